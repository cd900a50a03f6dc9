#pragma once

#include <QDialog>

class QLineEdit;

// The desk calculator of the button bar: four functions, percent, sign, clear. It exchanges
// no values with the calculator fields.
class PopupCalculator : public QDialog {
    Q_OBJECT
public:
    explicit PopupCalculator(QWidget* parent = nullptr);

    QString display() const;
    // Feeds one key as the buttons do: digits, ".", "+", "-", "*", "/", "=", "%", "C", "CE", "+/-".
    void press(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showNumber(double value);
    double current() const;
    void applyPending();

    QLineEdit* display_;
    double accumulator_ = 0;
    QChar pending_;
    bool startNew_ = true;
    bool error_ = false;
};
