#pragma once

#include <QString>

class QTableView;

// Ctrl+C (and "Copy" on the grid's context menu) puts the selected cells on the clipboard as
// tab-separated lines, numbers without currency signs or separators, for spreadsheets.
void AddGridCopy(QTableView* grid);

// The selection's bounding rectangle, one line per row; cells inside it that are not selected
// stay empty.
QString SelectionAsText(const QTableView& grid);
