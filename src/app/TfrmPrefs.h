#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "calculators/PrefsSheet.h"

class FieldBinder;
class QButtonGroup;
class MaskedEdit;
struct PreferredValues;

// The "Preferences" dialog: the general values, the qualifying ratios, the PMI premium table and
// the startup value set, shown from the preferences file and saved back to it.
class TfrmPrefs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrefs(PreferredValues& prefs, QWidget* parent = nullptr);

    // Opens the dialog over `owner`. The dialog only opens when every value of the file could be
    // shown: a bad one throws (the error report says so) and nothing can be saved. Whether the
    // values were saved.
    static bool mnuPreferencesSetValuesClick(PreferredValues& prefs, QWidget* owner);

    // Fills the fields from the file; throws ConversionError for a real value that is no number.
    // Saving writes the user's file (made on the first save, not when the dialog opens).
    void ShowPreferences();
    void btnSaveClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createGeneralTab();
    void refresh();

    PreferredValues& prefs_;
    PrefsSheet sheet_;
    std::vector<std::string> replaced_;  // keys of the file shown with their defaults
    FieldBinder* binder_ = nullptr;
    QButtonGroup* rgDefaultValueSet_ = nullptr;
    MaskedEdit* edtP_LoanAmount_ = nullptr;
};
