#pragma once

#include <QMessageBox>

// The program's message boxes. Their text is always plain: a file's name, path or contents in a
// message shows as it is and never renders as markup (a document named "<h1>Big.qlm").
QMessageBox::StandardButton PlainMessageBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
