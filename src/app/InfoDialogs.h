#pragma once

#include <QDialog>

// The About box: version, compile date, the maker and a link to its site (when one is set).
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

// The Disclaimer window.
class TfrmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDisclaimer(QWidget* parent = nullptr);
};

// The build's date as the About box shows it ("November 29, 2000").
QString CompileDate();

// Shows a dialog modally, centred over `owner`.
void ShowCentred(QDialog& dialog, QWidget* owner);
