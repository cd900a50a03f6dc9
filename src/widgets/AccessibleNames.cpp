#include "widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSet>

#include "widgets/MaskedEdit.h"

namespace {

QString Caption(QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else
        return {};
    // A mnemonic's "&" is not read out; "&&" is one ampersand.
    text.replace("&&", "\x01").remove('&').replace('\x01', '&');
    return text.simplified();
}

QWidget* At(QGridLayout* grid, int row, int column) {
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

}  // namespace

void NameUnlabelledFields(QWidget* root) {
    QSet<QWidget*> labelled;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->buddy())
            labelled.insert(label->buddy());
    }
    for (QGridLayout* grid : root->findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QWidget* w = grid->itemAt(i)->widget();
            if (!w || labelled.contains(w) || !w->accessibleName().isEmpty() ||
                !(qobject_cast<MaskedEdit*>(w) || qobject_cast<QComboBox*>(w)))
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QStringList parts;
            for (int c = column - 1; c >= 0; --c) {
                if (const QString text = Caption(At(grid, row, c)); !text.isEmpty()) {
                    parts << text;
                    break;
                }
            }
            if (row > 0)
                parts << Caption(At(grid, 0, column));
            parts << Caption(At(grid, row, column + columns));
            parts.removeAll(QString());
            if (!parts.isEmpty())
                w->setAccessibleName(parts.join(", "));
        }
    }
}
