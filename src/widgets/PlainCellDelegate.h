#pragma once

#include <QStyledItemDelegate>

// Paints a grid cell plainly: the background, text colour and alignment the model gives (the
// selected cell in the view's highlight colours) and the text, cut at the cell's edge. The full
// item-view styling costs several times more, and the schedule and loan spread grids are
// repainted after every recalculation.
class PlainCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
