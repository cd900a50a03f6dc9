#pragma once

#include "calculators/qc/QcSheet.h"
#include "widgets/CalculatorPage.h"

class QPushButton;
class QTabWidget;

class QcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit QcPage(PageHost& host, QWidget* parent = nullptr);

    void btnCalcQuickCalcClick();
    void nbkQuickCalcTabClick(int index);

protected:
    void refreshControls() override;

private:
    QWidget* createMissingTab();
    QWidget* createPaymentTab();
    void chooseMissing(QcSheet::Missing missing);

    QTabWidget* nbkQuickCalc_ = nullptr;
    QPushButton* btnCalcLA_ = nullptr;
    QPushButton* btnCalcQuickCalc_ = nullptr;
    MaskedEdit *edtLA_ = nullptr, *edtIR_ = nullptr, *edtPMT_ = nullptr, *edtN_ = nullptr;
    MaskedEdit* edtMPISalesPrice_ = nullptr;
};
