#include "widgets/StringTableModel.h"

#include <unordered_set>

StringTableModel::StringTableModel(const Cells& cells, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells), headers_(std::move(headers)) {
    count();
}

void StringTableModel::count() {
    rows_ = int(cells_.size());
    columns_ = int(headers_.size());
    for (const auto& row : cells_)
        columns_ = std::max(columns_, int(row.size()));
}

void StringTableModel::reload() {
    beginResetModel();
    count();
    endResetModel();
}

void StringTableModel::setHeaders(QStringList headers) {
    const int before = columns_;
    headers_ = std::move(headers);
    if (int(headers_.size()) > before) {
        reload();
        return;
    }
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, int(headers_.size()) - 1));
}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QStringList StringTableModel::longestTexts(int column) const {
    const size_t c = size_t(column);
    size_t longest = 0;
    for (int r = 0; r < rows_ && size_t(r) < cells_.size(); ++r) {
        if (c < cells_[size_t(r)].size())
            longest = std::max(longest, cells_[size_t(r)][c].size());
    }
    QStringList texts;
    std::unordered_set<std::string> shapes;
    for (int r = 0; r < rows_ && size_t(r) < cells_.size(); ++r) {
        if (c >= cells_[size_t(r)].size() || cells_[size_t(r)][c].size() != longest || longest == 0)
            continue;
        const std::string& text = cells_[size_t(r)][c];
        std::string shape = text;
        for (char& ch : shape) {
            if (ch >= '0' && ch <= '9')
                ch = '0';
        }
        if (shapes.insert(shape).second)
            texts << QString::fromStdString(text);
    }
    return texts;
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(alignment_);
    if (role != Qt::DisplayRole || size_t(index.row()) >= cells_.size())
        return {};
    const auto& row = cells_[size_t(index.row())];
    return index.column() < int(row.size()) ? QString::fromStdString(row[index.column()]) : QString();
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
