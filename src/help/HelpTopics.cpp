#include "help/HelpTopics.h"

#include <array>
#include <utility>

#include "widgets/HelpContext.h"

namespace {

constexpr std::array<std::pair<int, const char*>, 17> Topics{{
    {HelpContext::MainWindow, "main-window.html"},
    {HelpContext::HelpWindow, HelpTopics::HowToUseHelp},
    {HelpContext::UpdateWizard, "main-window.html#update"},
    {HelpContext::Preferences, "preferences.html"},
    {20, "quick-calculators.html"},
    {30, "mortgage-qualifier.html"},
    {40, "loan-spread.html"},
    {50, "amortization.html"},
    {70, "closing-costs.html"},
    {HelpContext::ClosingCostItems, "closing-costs.html#closing-line-items"},
    {HelpContext::EscrowItems, "closing-costs.html#escrow-line-items"},
    {80, "refinancing.html"},
    {90, "rent-vs-buy.html"},
    {100, "biweekly.html"},
    {120, "prepayment.html"},
    {130, "sellers-proceeds.html"},
    {HelpContext::Glossary, "glossary.html"},
}};

}  // namespace

QString HelpTopics::ForContext(int context) {
    for (auto [number, topic] : Topics)
        if (number == context)
            return topic;
    return {};
}

QUrl HelpTopics::Url(const QString& topic) {
    return QUrl("qthelp://org.quillmere.help/doc/" + topic);
}
