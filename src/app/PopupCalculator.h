#pragma once

#include <QDialog>

#include "core/DeskCalculator.h"

class QLineEdit;

// The desk calculator of the button bar over DeskCalculator. It exchanges no values with the
// calculator fields.
class PopupCalculator : public QDialog {
    Q_OBJECT
public:
    explicit PopupCalculator(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(DeskKey key);

    QLineEdit* display_;
    DeskCalculator calculator_;
};
