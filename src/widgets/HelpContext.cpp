#include "widgets/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* Property = "helpContext";
}

void HelpContext::Set(QWidget* widget, int context) {
    widget->setProperty(Property, context);
}

int HelpContext::Of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property(Property).toInt();
        if (context != 0 && context != CalculatorTopic)
            return context;
    }
    return 0;
}
