#pragma once

#include <QWidget>

// A bold label whose text runs up the left edge of the window, turned 90 degrees.
class VerticalLabel : public QWidget {
    Q_OBJECT
public:
    explicit VerticalLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
