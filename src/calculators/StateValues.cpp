#include "calculators/StateValues.h"

#include <stdexcept>
#include <vector>

#include "calculators/CalculatorState.h"

namespace {

StateValue Field(MaskedValue& v) {
    StateValue line{v.name(), v.isCount() ? StateValue::Form::Integer : StateValue::Form::Real};
    line.field = &v;
    return line;
}

StateValue Real(const char* name, double& v) {
    StateValue line{name, StateValue::Form::Real};
    line.real = &v;
    return line;
}

StateValue Calculator(const char* name, CalcId& v) {
    StateValue line{name, StateValue::Form::Integer};
    line.calculator = &v;
    return line;
}

StateValue Integer(const char* name, int& v) {
    StateValue line{name, StateValue::Form::Integer};
    line.integer = &v;
    return line;
}

StateValue Text(const char* name, std::string& v) {
    StateValue line{name, StateValue::Form::Text};
    line.text = &v;
    return line;
}

StateValue Selection(const char* name, int& v) {
    StateValue line{name, StateValue::Form::Selection};
    line.integer = &v;
    return line;
}

}  // namespace

std::array<StateValue, StateValueCount> StateValues(CalculatorState& s) {
    PreferredValues& p = s.prefs;
    QcSheet& qc = s.qc;
    EccSheet& ecc = s.ecc;
    RvbSheet& rvb = s.rvb;
    RcSheet& rc = s.rc;
    BwSheet& bw = s.bw;
    LsSheet& ls = s.ls;
    AmortSheet& am = s.amort;
    PpcSheet& ppc = s.ppc;
    HspSheet& hsp = s.hsp;
    MqSheet& mq = s.mq;
    const std::vector<StateValue> lines = {
        // The general preferred values.
        Integer("DefaultValueSet", p.DefaultValueSet),
        Real("Loan", p.Loan),
        Real("Interest", p.Interest),
        Integer("Term", p.Term),
        Real("Payment", p.Payment),
        Real("Federal", p.Federal),
        Real("State", p.State),
        Real("Downpayment", p.Downpayment),
        Calculator("DefaultCalc", p.DefaultCalc),
        // Quick calculators.
        Field(qc.edtLA),
        Field(qc.edtIR),
        Field(qc.edtPMT),
        Field(qc.edtN),
        Field(qc.edtMPISalesPrice),
        Field(qc.edtMPIDownPaymentSum),
        Field(qc.edtMPIDownPaymentPercent),
        Field(qc.edtMPILoanAmount),
        Field(qc.edtMPIInterestRate),
        Field(qc.edtMPITermInMonths),
        Field(qc.edtMPIPayment),
        // Estimated closing costs: inputs and results.
        Field(ecc.edtECCIncome),
        Field(ecc.edtECCDebt),
        Field(ecc.edtEccInterest),
        Field(ecc.edtEccOriginationPoints),
        Field(ecc.edtEccDiscountPoints),
        Field(ecc.edtEccTerm),
        Field(ecc.edtEccDownPaymentPercent),
        Field(ecc.edtECCTax),
        Field(ecc.edtECCInsurance),
        Field(ecc.edtECCAssociationFee),
        Field(ecc.edtEccHousingRatio),
        Field(ecc.edtEccDebtRatio),
        Field(ecc.edtEccCPurchasePrice),
        Field(ecc.edtEccCDownPayment),
        Field(ecc.edtEccCLoanAmount),
        Field(ecc.edtEccCPandI),
        Field(ecc.edtEccCMonthlyTax),
        Field(ecc.edtEccCMonthlyInsurance),
        Field(ecc.edtEccCpmi),
        Field(ecc.edtEccCMonthlyPayment),
        Field(ecc.edtEccCEscrows),
        Field(ecc.edtEccCClosingCosts),
        Field(ecc.edtEccCCashRequiredToClose),
        Field(ecc.edtEccCHousingRatio),
        Field(ecc.edtEccCDebtRatio),
        // Its closing-cost and escrow line items.
        Field(ecc.edtLOF),
        Field(ecc.edtAF),
        Field(ecc.edtCR),
        Field(ecc.edtTSF),
        Field(ecc.edtLPF),
        Field(ecc.edtSTT),
        Field(ecc.edtTS),
        Field(ecc.edtTIF),
        Field(ecc.edtRF),
        Field(ecc.edtOF),
        Field(ecc.edtII),
        Field(ecc.edtPMII),
        Field(ecc.edtHOIP),
        Field(ecc.edtHOII),
        Field(ecc.edtPTI),
        Field(ecc.edtIIDays),
        Field(ecc.edtPMIPercent),
        Field(ecc.edtPMIIMonths),
        Field(ecc.edtHOIPMonths),
        Field(ecc.edtHOIIMonths),
        Field(ecc.edtPTIMonths),
        // Rent versus buy.
        Field(rvb.edtRVBMonthlyRent),
        Field(rvb.edtRVBRentIncrease),
        Field(rvb.edtRVBTerm),
        Field(rvb.edtRVBRentSpent),
        Field(rvb.edtRVBDownPayment),
        Field(rvb.edtRVBEstimatedReturn),
        Field(rvb.edtRVBInvestmentValue),
        Field(rvb.edtRVBInterestRate),
        Field(rvb.edtRVBLoanTerm),
        Field(rvb.edtRVBHousePrice),
        Field(rvb.edtRVBIncomeTax),
        Field(rvb.edtRVBPropertyTax),
        Field(rvb.edtRVBTaxDeductions),
        Field(rvb.edtRVBPropertyAppreciation),
        Field(rvb.edtRVBAppreciation),
        Field(rvb.edtRVBAnnualMaintenance),
        Field(rvb.edtRVBSellingCostPercent),
        Field(rvb.edtRVBValueOfPurchase),
        Field(rvb.edtRVBValueOfRenting),
        Field(rvb.edtRVBGain),
        // Refinancing.
        Field(rc.edtOldLoan),
        Field(rc.edtOldTerm),
        Field(rc.edtOldInterestRate),
        Field(rc.edtOldPaymentsMade),
        Field(rc.edtOldPaymentsRemaining),
        Field(rc.edtOldPayment),
        Field(rc.edtNewLoan),
        Field(rc.edtNewTerm),
        Field(rc.edtNewInterestRate),
        Field(rc.edtRefiClosingCosts),
        Field(rc.edtMonthsUntilSell),
        Field(rc.edtNewPayment),
        Field(rc.edtPaymentSaved),
        Field(rc.edtTotalPaymentSaved),
        Field(rc.edtOldEquity),
        Field(rc.edtNewEquity),
        Field(rc.edtEquitySavings),
        Field(rc.edtTotalSaved),
        // Biweekly payments.
        Field(bw.edtMortgageAmount),
        Field(bw.edtMortgageInterest),
        Field(bw.edtMortgagePeriods),
        Field(bw.edtMortgagePayments),
        Field(bw.edtMortgageTotalPaid),
        Field(bw.edtMortgageCostOfLoan),
        Field(bw.edtMortgageHalfPayments),
        Field(bw.edtMortgageHalfTotalPaid),
        Field(bw.edtMortgageHalfCostOfLoan),
        Field(bw.edtTimeSavedMonths),
        Field(bw.edtTimeSavedYears),
        Field(bw.edtInterestSaved),
        // Loan spread.
        Field(ls.edtLoan),
        Field(ls.edtInterest),
        Field(ls.edtTerm),
        Field(ls.edtPayment),
        Selection("rgCalculate", ls.rgCalculate),
        // Amortization loan.
        Field(am.edtMortAmt),
        Field(am.edtIRate),
        Field(am.edtNumPmts),
        Field(am.edtAmortPayment),
        // Prepayment calculator.
        Field(ppc.edtPPCAmountBorrowed),
        Field(ppc.edtPPCInterest),
        Field(ppc.edtPPCTerm),
        Field(ppc.edtPPCPropertyTaxes),
        Field(ppc.edtPPCInsurance),
        Field(ppc.edtPPCPMI),
        Field(ppc.edtPPCPayment),
        Field(ppc.edtPPCTotalPayment),
        Field(ppc.edtPPCTotalInterest),
        Field(ppc.edtPPCTotalPrincipalAndInterest),
        Field(ppc.edtPPCNewPayment),
        Field(ppc.edtPPCNewTotalPayment),
        Field(ppc.edtPPCTotalInterestWithPrepayments),
        Field(ppc.edtPPCTotalInterestAndPrincipalWithPrepayments),
        Field(ppc.edtPPCNewTerm),
        Field(ppc.edtPPCSavings),
        // Home seller's proceeds.
        Field(hsp.edtHSPHouseSalesPrice),
        Field(hsp.edtHSPFirstLoanBalance),
        Field(hsp.edtHSPSecondLoanBalance),
        Field(hsp.edtHSPOtherLoans),
        Field(hsp.edtHSPPropertyTaxes),
        Field(hsp.edtHSPTransferTaxPercent),
        Text("cbHSPClosingMonth", hsp.cbHSPClosingMonth),
        Field(hsp.edtHSPPrepaymentPenalty),
        Field(hsp.edtHSPSalesCommission),
        Field(hsp.edtHSPOtherSalesCommission),
        Field(hsp.edtHSPOtherFees),
        Field(hsp.edtHSPPropertyTaxesPaid),
        Field(hsp.edtHSPTransferTaxesPaid),
        Field(hsp.edtHSPCosts),
        Field(hsp.edtHSPNetGain),
        // Mortgage qualifier.
        Field(mq.edtIncome1),
        Field(mq.edtOIncome1),
        Field(mq.edtNotes1),
        Field(mq.edtAuto1),
        Field(mq.edtCards1),
        Field(mq.edtIncome2),
        Field(mq.edtOIncome2),
        Field(mq.edtNotes2),
        Field(mq.edtAuto2),
        Field(mq.edtCards2),
        Field(mq.edtMQDownPayment),
        Field(mq.edtHousingRatio),
        Field(mq.edtDebtRatio),
        Field(mq.edtMQir1),
        Field(mq.edtMQir2),
        Field(mq.edtMQir3),
        Field(mq.edtMQTerm1),
        Field(mq.edtMQTerm2),
        Field(mq.edtMQTerm3),
        Field(mq.edtMQPayment1),
        Field(mq.edtMQPayment2),
        Field(mq.edtMQPayment3),
        Field(mq.edtMQLoan1),
        Field(mq.edtMQLoan2),
        Field(mq.edtMQLoan3),
        Field(mq.edtMQPurchasePrice1),
        Field(mq.edtMQPurchasePrice2),
        Field(mq.edtMQPurchasePrice3),
        // The schedule's first month and year, then two fields the qualifier gained later.
        Text("cbMonth", am.cbMonth),
        Field(am.edtYear),
        Field(mq.edtMQPropertyTaxes),
        Field(mq.edtMQHomeownersInsurance),
    };
    if (lines.size() != StateValueCount)
        throw std::logic_error("the document layout must have 188 value lines");
    std::array<StateValue, StateValueCount> table{};
    std::copy(lines.begin(), lines.end(), table.begin());
    return table;
}
