#include "widgets/FittedColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <numeric>
#include "widgets/StringTableModel.h"

FittedColumns::FittedColumns(QTableView* grid, QStringList widest)
    : QObject(grid), grid_(grid), widest_(std::move(widest)) {
    grid_->viewport()->installEventFilter(this);
    fit();
}

void FittedColumns::fit() {
    const QAbstractItemModel* model = grid_->model();
    const QFontMetrics cell = grid_->fontMetrics();
    const QFontMetrics heading = grid_->horizontalHeader()->fontMetrics();
    constexpr int CellPadding = 12;
    const int columns = model != nullptr ? model->columnCount() : 0;
    // A grid of cell texts names its longest texts; any other model is measured cell by cell.
    const auto* texts = qobject_cast<const StringTableModel*>(model);
    fitted_.assign(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        int w = c < widest_.size() ? cell.horizontalAdvance(widest_[c]) : 0;
        w = std::max(w, heading.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()));
        if (texts) {
            for (const QString& text : texts->longestTexts(c))
                w = std::max(w, cell.horizontalAdvance(text));
        } else {
            for (int r = 0; r < model->rowCount(); ++r)
                w = std::max(w, cell.horizontalAdvance(model->index(r, c).data().toString()));
        }
        fitted_[size_t(c)] = w + CellPadding;
    }
    const int needed = std::accumulate(fitted_.begin(), fitted_.end(), 0);
    grid_->setMinimumWidth(needed + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width());
    spread();
}

void FittedColumns::spread() {
    const int needed = std::accumulate(fitted_.begin(), fitted_.end(), 0);
    const int room = std::max(0, grid_->viewport()->width() - needed);
    int given = 0;
    for (size_t c = 0; c < fitted_.size(); ++c) {
        // In proportion to the widths; the last column takes what rounding left over.
        const int extra = c + 1 < fitted_.size() ? room * fitted_[c] / std::max(needed, 1) : room - given;
        given += extra;
        grid_->setColumnWidth(int(c), fitted_[c] + extra);
    }
}

bool FittedColumns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        spread();
    return QObject::eventFilter(watched, event);
}
