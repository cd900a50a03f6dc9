#pragma once

#include <QMessageBox>

// A modal message box whose text is always shown as plain text: addresses and page text from
// the server are never read as markup.
QMessageBox::StandardButton PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok);
