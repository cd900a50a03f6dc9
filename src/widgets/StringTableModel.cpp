#include "widgets/StringTableModel.h"

StringTableModel::StringTableModel(const Cells& cells, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells), headers_(std::move(headers)) {}

void StringTableModel::reload() {
    beginResetModel();
    endResetModel();
}

void StringTableModel::setHeaders(QStringList headers) {
    headers_ = std::move(headers);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, int(headers_.size()) - 1));
}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(cells_.size());
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    int columns = int(headers_.size());
    for (const auto& row : cells_)
        columns = std::max(columns, int(row.size()));
    return columns;
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(alignment_);
    if (role != Qt::DisplayRole)
        return {};
    const auto& row = cells_[index.row()];
    return index.column() < int(row.size()) ? QString::fromStdString(row[index.column()]) : QString();
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
