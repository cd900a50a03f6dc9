#pragma once

#include <QPalette>
#include <array>

#include "calculators/ls/LsCalculations.h"
#include "widgets/CalculatorPage.h"
#include "widgets/StringTableModel.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTableView;
class QVBoxLayout;

// The loan spread table: the sheet's 12 by 8 cell texts with the header row and column drawn as
// fixed cells, the centre column and row in the highlight colour and the centre cell yellow with
// red text. Every cell carries the table's status-bar hint.
class LsGridModel : public StringTableModel {
public:
    LsGridModel(const Cells& cells, QObject* parent = nullptr);

    void setStatusTip(const QString& tip) { statusTip_ = tip; }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPalette palette_;
    QString statusTip_;
};

// The loan spread calculator: four loan fields, the choice of the calculated one, two increment
// groups and the 11 by 7 table around the typed loan.
class LsPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit LsPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    void afterMathError(bool current) override;
    void cleanAfterFailedRepair() override;

    // A click on any item of the four radio groups.
    void rgCalculateClick();
    // Leaving any of the six fields.
    void ChooseLoanSpreadCalculator();
    void grdLSClick();
    void grdLSMouseMove();

protected:
    void refreshControls() override;

private:
    QGroupBox* createIncrementGroup(const char* name, LsGroup group);
    QGroupBox* groupOf(LsGroup group) const;
    void placeGroups(const LsLayout& layout);
    void focusField(const char* name);
    void selectCentre();
    // What the user's act could not compute: the refusal, or the notice of the cells left empty.
    static void tell(const Recalculation& result);
    // Printing is allowed once the table of a calculation is filled.
    void allowPrintingIfFilled(const Recalculation& result);

    std::array<MaskedEdit*, 4> fields_{};  // in the order of the items of rgCalculate
    QGroupBox* rgCalculate_ = nullptr;
    QButtonGroup* calculateButtons_ = nullptr;
    QGroupBox *rgLoan_ = nullptr, *rgInterest_ = nullptr, *rgPayments_ = nullptr;
    QButtonGroup *loanButtons_ = nullptr, *interestButtons_ = nullptr, *paymentButtons_ = nullptr;
    QLabel *lblLeft_ = nullptr, *lblRight_ = nullptr;
    QVBoxLayout *leftSlot_ = nullptr, *rightSlot_ = nullptr;
    const LsLayout* placed_ = nullptr;
    QTableView* grdLS_ = nullptr;
    LsGridModel* model_ = nullptr;
    bool selecting_ = false;
};
