#include "help/HelpTopics.h"

#include <array>
#include <utility>

#include "calculators/CalculatorModule.h"
#include "widgets/HelpContext.h"

namespace {

// The topics of the dialogs and the glossary; each page's (the main menu's too) is in its module.
constexpr std::array<std::pair<int, const char*>, 7> Topics{{
    {HelpContext::HelpWindow, HelpTopics::HowToUseHelp},
    {HelpContext::UpdateWizard, "main-window.html#update"},
    {HelpContext::Preferences, "preferences.html"},
    {HelpContext::ClosingCostItems, "closing-costs.html#closing-line-items"},
    {HelpContext::EscrowItems, "closing-costs.html#escrow-line-items"},
    {HelpContext::AdjustableRate, "adjustable-rate.html"},
    {HelpContext::Glossary, "glossary.html"},
}};

}  // namespace

QString HelpTopics::ForContext(int context) {
    for (const CalculatorModule& module : Modules()) {
        if (module.helpContext == context)
            return module.helpTopic;
    }
    for (auto [number, topic] : Topics)
        if (number == context)
            return topic;
    return {};
}

QUrl HelpTopics::Url(const QString& topic) {
    return QUrl("qthelp://org.quillmere.help/doc/" + topic);
}
