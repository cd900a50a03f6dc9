#pragma once

class QWidget;

// Help topics are addressed by context numbers that controls carry: a page carries its
// calculator's number, a dialog or panel its own. The help key asks the focused control for its
// number, or its nearest parent's.
namespace HelpContext {

constexpr int MainWindow = 5;
constexpr int HelpWindow = 6;
constexpr int UpdateWizard = 7;
constexpr int Preferences = 10;
// Carried by some controls of a calculator: they show the topic of the calculator they are on.
constexpr int CalculatorTopic = 45;
constexpr int ClosingCostItems = 71;  // the closing-cost line items panel
constexpr int EscrowItems = 72;       // the prepaids and reserves panel
constexpr int AdjustableRate = 73;    // the amortization schedule's adjustable-rate panel
constexpr int Glossary = 5000;

void Set(QWidget* widget, int context);
// The number of `widget` or of its nearest parent that has one (CalculatorTopic counts as none,
// so it is the page's); 0 when none has.
int Of(const QWidget* widget);

}  // namespace HelpContext
