#include "widgets/PlainCellDelegate.h"

#include <QPainter>

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QBrush background = selected ? option.palette.brush(group, QPalette::Highlight)
                                       : index.data(Qt::BackgroundRole).value<QBrush>();
    if (background.style() != Qt::NoBrush)
        painter->fillRect(option.rect, background);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor text = selected               ? option.palette.color(group, QPalette::HighlightedText)
                        : foreground.isValid() ? foreground.value<QBrush>().color()
                                               : option.palette.color(group, QPalette::Text);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(3, 0, -3, 0),
                      alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
