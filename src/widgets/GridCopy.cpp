#include "widgets/GridCopy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <climits>

#include "core/NumberText.h"

QString SelectionAsText(const QTableView& grid) {
    const QModelIndexList cells =
        grid.selectionModel() ? grid.selectionModel()->selectedIndexes() : QModelIndexList{};
    if (cells.isEmpty())
        return {};
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    std::vector<std::vector<QString>> table(bottom - top + 1, std::vector<QString>(right - left + 1));
    for (const QModelIndex& i : cells)
        table[i.row() - top][i.column() - left] =
            QString::fromStdString(PlainNumberText(i.data(Qt::DisplayRole).toString().toStdString()));
    QStringList lines;
    for (const auto& row : table)
        lines << QStringList(row.begin(), row.end()).join('\t');
    return lines.join('\n') + '\n';
}

void AddGridCopy(QTableView* grid) {
    auto* copy = new QAction("&Copy", grid);
    copy->setObjectName(grid->objectName() + "Copy");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, grid, [grid] {
        const QString text = SelectionAsText(*grid);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    grid->addAction(copy);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}
