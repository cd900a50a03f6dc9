#include "calculators/ls/LsGridModel.h"

#include <QApplication>
#include <QBrush>

#include "calculators/ls/LsCalculations.h"

LsGridModel::LsGridModel(const Cells& cells, QObject* parent)
    : StringTableModel(cells, {}, parent), palette_(QApplication::palette()) {
    setAlignment(Qt::AlignCenter);
}

QVariant LsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool fixed = index.row() == 0 || index.column() == 0;
    const bool centre = index.row() == LsCentreRow && index.column() == LsCentreColumn;
    const bool band = !fixed && (index.row() == LsCentreRow || index.column() == LsCentreColumn);
    switch (role) {
        case Qt::BackgroundRole:
            if (centre)
                return QBrush(Qt::yellow);
            if (fixed)
                return palette_.brush(QPalette::Button);
            if (band)
                return palette_.brush(QPalette::Highlight);
            return {};
        case Qt::ForegroundRole:
            if (centre)
                return QBrush(Qt::red);
            if (fixed)
                return palette_.brush(QPalette::ButtonText);
            if (band)
                return palette_.brush(QPalette::HighlightedText);
            return {};
        case Qt::StatusTipRole:
            return statusTip_;
        default:
            return StringTableModel::data(index, role);
    }
}
