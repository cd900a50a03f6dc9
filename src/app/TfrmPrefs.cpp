#include "app/TfrmPrefs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/InfoDialogs.h"
#include "preferences/PreferencesFile.h"
#include "preferences/PreferencesLocation.h"
#include "preferences/PreferencesWriteError.h"
#include "widgets/EventGuard.h"
#include "widgets/FieldBinder.h"
#include "widgets/HelpContext.h"
#include "widgets/MaskedEdit.h"
#include "widgets/PlainMessageBox.h"

namespace {

void SetTip(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

}  // namespace

TfrmPrefs::TfrmPrefs(PreferredValues& prefs, QWidget* parent) : QDialog(parent), prefs_(prefs) {
    setObjectName("frmPrefs");
    setWindowTitle("Preferences");
    HelpContext::Set(this, HelpContext::Preferences);
    binder_ = new FieldBinder(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* pcPreferences = new QTabWidget(this);
    pcPreferences->setObjectName("pcPreferences");
    pcPreferences->addTab(createGeneralTab(), "General Values");
    layout->addWidget(pcPreferences);

    auto* buttons = new QHBoxLayout;
    auto* btnCancel = new QPushButton(" &Close Preferences Without Saving", this);
    btnCancel->setObjectName("btnCancel");
    SetTip(btnCancel, " Click to cancel");
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, Guarded([this] { btnCancelClick(); }));
    auto* btnSave = new QPushButton(" &Save Preferred Values and Close", this);
    btnSave->setObjectName("btnSave");
    SetTip(btnSave, " Click to save new values and close Preferences");
    btnSave->setAutoDefault(false);
    connect(btnSave, &QPushButton::clicked, this, Guarded([this] { btnSaveClick(); }));
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnSave);
    layout->addLayout(buttons);
}

QWidget* TfrmPrefs::createGeneralTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    auto field = [this](QWidget* parent, MaskedValue& value) {
        auto* edit = new MaskedEdit(value.mask(), parent);
        return binder_->bind(edit, value);
    };
    auto labelled = [&](QGridLayout* g, int row, const QString& label, MaskedValue& value, QWidget* parent) {
        auto* caption = new QLabel(label, parent);
        MaskedEdit* edit = field(parent, value);
        caption->setBuddy(edit);
        g->addWidget(caption, row, 0);
        g->addWidget(edit, row, 1);
        return edit;
    };

    auto* general = new QGroupBox(" General Global Variables: ", tab);
    auto* g = new QGridLayout(general);
    int row = 0;
    edtP_LoanAmount_ = labelled(g, row++, "Loan Amount", sheet_.edtP_LoanAmount, general);
    labelled(g, row++, "Interest Rate", sheet_.edtP_InterestRate, general);
    labelled(g, row++, "Monthly Payment", sheet_.edtP_MonthlyPayment, general);
    labelled(g, row++, "Term in Months", sheet_.edtP_TermInMonths, general);
    labelled(g, row++, "Federal Tax Rate", sheet_.edtP_FederalTaxRate, general);
    labelled(g, row++, "State Tax Rate", sheet_.edtP_StateTaxRate, general);
    labelled(g, row++, "Downpayment", sheet_.edtP_Downpayment, general);
    grid->addWidget(general, 0, 0, 2, 1);

    auto* ratios = new QGroupBox(" Qualification Ratios (%): ", tab);
    auto* r = new QGridLayout(ratios);
    labelled(r, 0, "Housing", sheet_.edtP_Housing, ratios);
    labelled(r, 1, "Debt", sheet_.edtP_Debt, ratios);
    grid->addWidget(ratios, 0, 1);

    auto* pmi = new QGroupBox(" PMI Premiums: ", tab);
    auto* p = new QGridLayout(pmi);
    p->addWidget(new QLabel("Loan-to-Value (%)", pmi), 0, 0);
    p->addWidget(new QLabel("30 Year Term\nAnnual Premium (%)", pmi), 0, 1, Qt::AlignHCenter);
    p->addWidget(new QLabel("15 Year Term\nAnnual Premium (%)", pmi), 0, 2, Qt::AlignHCenter);
    const char* bands[] = {"80 to 85", "85 to 90", "90 to 95", "95 to 97"};
    MaskedValue* thirty[] = {&sheet_.edtP_308085, &sheet_.edtP_308590, &sheet_.edtP_309095,
                             &sheet_.edtP_309597};
    MaskedValue* fifteen[] = {&sheet_.edtP_158085, &sheet_.edtP_158590, &sheet_.edtP_159095,
                              &sheet_.edtP_159597};
    for (int b = 0; b < 4; ++b)
        p->addWidget(new QLabel(bands[b], pmi), b + 1, 0);
    // Down the 30-year column first, then the 15-year one.
    for (int b = 0; b < 4; ++b)
        p->addWidget(field(pmi, *thirty[b]), b + 1, 1);
    for (int b = 0; b < 4; ++b)
        p->addWidget(field(pmi, *fifteen[b]), b + 1, 2);
    grid->addWidget(pmi, 1, 1);

    auto* valueSet = new QGroupBox(" Select the Startup Values you wish: ", tab);
    valueSet->setObjectName("rgDefaultValueSet");
    auto* items = new QHBoxLayout(valueSet);
    rgDefaultValueSet_ = new QButtonGroup(valueSet);
    const char* names[] = {"Zero Values", "Application Defaults"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(names[i], valueSet);
        rgDefaultValueSet_->addButton(item, i);
        items->addWidget(item);
    }
    grid->addWidget(valueSet, 2, 0, 1, 2);
    return tab;
}

void TfrmPrefs::refresh() {
    binder_->refresh();
    if (QAbstractButton* item = rgDefaultValueSet_->button(sheet_.rgDefaultValueSet.toInt()))
        item->setChecked(true);
}

void TfrmPrefs::ShowPreferences() {
    replaced_.clear();
    sheet_ = ::ShowPreferences(PreferencesLocation::fileToRead(), &replaced_);
    refresh();
}

void TfrmPrefs::btnSaveClick() {
    // A field still being edited (Alt+S) is taken as if it had been left.
    QWidget* focused = focusWidget();
    if (focused)
        focused->clearFocus();
    sheet_.rgDefaultValueSet = rgDefaultValueSet_->checkedId() > 0 ? 1 : 0;
    try {
        ::SavePreferences(sheet_, prefs_, PreferencesLocation::fileToWrite());
    } catch (const PreferencesWriteError& error) {
        // The dialog stays open with what the user typed.
        PlainMessageBox(this, QMessageBox::Information, error.what());
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (parentWidget())
        parentWidget()->update();
    accept();
}

void TfrmPrefs::btnCancelClick() {
    if (parentWidget())
        parentWidget()->update();
    reject();
}

void TfrmPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtP_LoanAmount_->setFocus(Qt::OtherFocusReason);
    if (replaced_.empty())
        return;
    QString keys;
    for (const std::string& key : replaced_)
        keys += (keys.isEmpty() ? "" : ", ") + QString::fromStdString(key);
    replaced_.clear();  // said once
    QTimer::singleShot(0, this, [this, keys] {
        PlainMessageBox(this, QMessageBox::Information,
                        "These preferred values could not be read from the preferences file and show "
                        "their defaults: " +
                            keys + ". Save Preferred Values to write them.");
    });
}

bool TfrmPrefs::mnuPreferencesSetValuesClick(PreferredValues& prefs, QWidget* owner) {
    TfrmPrefs dialog(prefs, owner);
    dialog.ShowPreferences();
    ShowCentred(dialog, owner);
    return dialog.result() == QDialog::Accepted;
}
