#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

// A read-only table model over a sheet's grid of cell texts. The cell texts are the model
// (reports and documents read them); the view only shows them.
class StringTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Cells = std::vector<std::vector<std::string>>;

    StringTableModel(const Cells& cells, QStringList headers, QObject* parent = nullptr);

    // Call after the sheet's cells changed: the model shows the cells as they are then.
    void reload();
    void setHeaders(QStringList headers);
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The texts of a column that may be its widest, without measuring every cell: those of the
    // greatest length, one for each arrangement of digits and other characters among them (the
    // digits of a font are as wide as one another).
    QStringList longestTexts(int column) const;

private:
    void count();

    const Cells& cells_;
    // Counted at each reload, so a view asking for them per cell costs nothing.
    int rows_ = 0;
    int columns_ = 0;
    QStringList headers_;
    Qt::Alignment alignment_ = Qt::AlignRight | Qt::AlignVCenter;
};
