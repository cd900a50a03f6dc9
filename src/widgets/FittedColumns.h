#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

class QTableView;

// Keeps each of a grid's columns as wide as the widest text it can hold (given), its heading and
// any longer cell it does hold, asks that much room of the layout, and shares out what the view
// has beyond it, so the grid fills its width and never cuts a number short.
class FittedColumns : public QObject {
public:
    FittedColumns(QTableView* grid, QStringList widest);

    // Measures the cells again: after the model's cells changed (a reset also forgets widths).
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void spread();

    QTableView* grid_;
    QStringList widest_;
    std::vector<int> fitted_;  // what the texts need, before the room is shared out
};
