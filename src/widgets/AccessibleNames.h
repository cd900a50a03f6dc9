#pragma once

class QWidget;

// Names for screen readers where no label is a field's buddy: the fields of a table-like grid
// (a row caption on the left, a column heading above, a unit on the right) take the texts of
// their row and column, "Borrower, Monthly Income". Labelled fields are named by their labels and
// described by their tooltips already; nothing here overrides a name given in code.
void NameUnlabelledFields(QWidget* root);
