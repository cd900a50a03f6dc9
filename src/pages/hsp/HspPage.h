#pragma once

#include "calculators/hsp/HspCalculations.h"
#include "widgets/CalculatorPage.h"

class QComboBox;

// The home seller's proceeds: the sales price less the loans paid off and the costs of the
// sale. The closing-month box recomputes on every change of its text and when it is left.
class HspPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit HspPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;

protected:
    void refreshControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The user's act: the results, and the error of an impossible input told.
    void recalculate();
    // The user changed the month box's text (typing, choosing, leaving).
    void closingMonthChanged(const QString& text);

    QComboBox* cbHSPClosingMonth_ = nullptr;
    MaskedEdit* edtHSPHouseSalesPrice_ = nullptr;
};
