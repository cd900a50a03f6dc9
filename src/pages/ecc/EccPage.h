#pragma once

#include <string>

#include "widgets/CalculatorPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class StringTableModel;
class QToolButton;
struct EccSheet;

// Estimated closing costs: the inputs on the left (or one of the two line-item panels over them),
// the results with their lock buttons on the right.
class EccPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit EccPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;

    void btnUnlockPurchasePriceClick();
    void btnLockPurchasePriceClick();
    void btnUnlockDownPaymentClick();
    void btnLockDownPaymentClick();
    void btnUnlockLoanAmountClick();
    void btnLockLoanAmountClick();

    void btnCalcClosingClick();
    void btnClosePnlClosingClick();
    void btnClosePnlClosingExit();
    void btnCalcEscrowsClick();
    void btnClosePnlEscrowClick();
    void btnClosePnlEscrowExit();

protected:
    void refreshControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createInputs();
    QWidget* createClosingPanel();
    QWidget* createEscrowPanel();
    QWidget* createResults();
    // "In 5 Years", the total interest percentage and the projected payments.
    QWidget* createLoanEstimate();
    // "Save as my defaults", unchecked whenever its panel opens: OK keeps the panel's values in
    // the preferences only when it is checked.
    QCheckBox* defaultsBox(const char* name, QWidget* panel);
    QToolButton* lockButton(const char* name, bool locks, const QString& hint, void (EccPage::*click)());
    void calc();
    // Takes the focus off every field and button before controls are hidden or disabled, so no
    // field is entered (and left) on the way.
    void parkFocus();
    // What every lock button does: `change` on the sheet, then the focus to `next` (the unlocked
    // field, or the button that unlocks again), or to the income once all three are computed.
    void changeLock(void (*change)(EccSheet&), QWidget* next);
    void saveFailed(const std::string& error);

    QStackedWidget* leftColumn_ = nullptr;
    QWidget *inputs_ = nullptr, *pnlClosing_ = nullptr, *pnlEscrow_ = nullptr;
    MaskedEdit *edtECCIncome_ = nullptr, *edtECCDebt_ = nullptr, *edtEccInterest_ = nullptr,
               *edtEccDownPaymentPercent_ = nullptr;
    MaskedEdit *edtEccCPurchasePrice_ = nullptr, *edtEccCDownPayment_ = nullptr,
               *edtEccCLoanAmount_ = nullptr;
    MaskedEdit *edtAF_ = nullptr, *edtIIDays_ = nullptr;
    QToolButton *btnUnlockPurchasePrice_ = nullptr, *btnLockPurchasePrice_ = nullptr,
                *btnUnlockDownPayment_ = nullptr, *btnLockDownPayment_ = nullptr,
                *btnUnlockLoanAmount_ = nullptr, *btnLockLoanAmount_ = nullptr;
    QPushButton *btnCalcClosing_ = nullptr, *btnCalcEscrows_ = nullptr;
    QPushButton *btnClosePnlClosing_ = nullptr, *btnClosePnlEscrow_ = nullptr;
    QCheckBox *cbClosingCostsDefaults_ = nullptr, *cbEscrowDefaults_ = nullptr;
    QLabel* lblEccPmiEnd_ = nullptr;
    StringTableModel* projectedModel_ = nullptr;
    QTableView* grdEccProjected_ = nullptr;
};
