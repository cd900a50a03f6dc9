#include "widgets/VerticalLabel.h"

#include <QPainter>

VerticalLabel::VerticalLabel(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    setFont(f);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void VerticalLabel::setText(const QString& text) {
    text_ = text;
    updateGeometry();
    update();
}

QSize VerticalLabel::sizeHint() const {
    QFontMetrics fm(font());
    return {fm.height() + 12, fm.horizontalAdvance(text_) + 24};
}

QSize VerticalLabel::minimumSizeHint() const {
    return {QFontMetrics(font()).height() + 12, 100};
}

void VerticalLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.translate(0, height());
    p.rotate(-90);
    // After the rotation the label's height is the text's width.
    p.drawText(QRect(12, 0, height() - 24, width()), Qt::AlignLeft | Qt::AlignVCenter, text_);
}
