#include "app/MainToolBar.h"

#include <QToolButton>

#include "preferences/ViewSettings.h"
#include "widgets/SvgIcon.h"

MainToolBar::MainToolBar(QWidget* parent) : QToolBar("Buttons", parent) {
    setObjectName("pnlButtonBar");
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);

    btnOpen = addToolButton("btnOpen", "Open", "document-open", "Open ...");
    btnSave = addToolButton("btnSave", "Save", "document-save", "Save ...");
    btnReset = addToolButton("btnReset", "Reset", "edit-clear", "Reset values");
    btnReset->setPopupMode(QToolButton::InstantPopup);
    btnReset->setEnabled(false);
    btnPrint = addToolButton("btnPrint", "Preview", "document-print-preview", "Display Print Preview ...");
    btnPrint->setEnabled(false);
    btnUpdate = addToolButton("btnUpdate", "Update", "system-software-update", "Check for New Version ...");
    btnPopupCalculator = addToolButton("btnPopupCalculator", "Calculator", "accessories-calculator",
                                       "Display Popup Calculator ...");
    btnHelp = addToolButton("btnHelp", "Help", "help-contents", "Display Help ...");
    btnPrefs = addToolButton("btnPrefs", "Defaults", "preferences-system", "Configure Default Values ...");

    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);

    btnCalculators = new QToolButton(this);
    btnCalculators->setObjectName("btnCalculators");
    btnCalculators->setText("Calculator &Menu");
    btnCalculators->setToolTip("Display Calculator Menu ...");
    btnCalculators->setStatusTip("Display Calculator Menu ...");
    btnCalculators->setPopupMode(QToolButton::InstantPopup);
    btnCalculators->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(btnCalculators);
    btnExit = addToolButton("btnExit", "Exit", "application-exit", "Exit Quillmere ...");
    showButtonText(ViewSettings::toolbarText());
}

QToolButton* MainToolBar::addToolButton(const char* name, const QString& text, const QString& themeIcon,
                                        const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    // Our own drawing is rendered only when the theme has none and the button is first painted.
    b->setIcon(ThemeOrOwnIcon(themeIcon));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    addWidget(b);
    return b;
}

void MainToolBar::showButtonText(bool shown) {
    for (QToolButton* b : findChildren<QToolButton*>()) {
        // Ours only: the tool bar's own extension arrow keeps its look.
        if (b != btnCalculators && b->objectName().startsWith("btn"))
            b->setToolButtonStyle(shown ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}
