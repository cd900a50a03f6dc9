#include "preferences/ViewSettings.h"

#include <QSettings>

namespace {
constexpr const char* ToolbarTextKey = "View/ToolbarText";
}

bool ViewSettings::toolbarText() {
    return QSettings("Tallowmark", "QLMR").value(ToolbarTextKey, true).toBool();
}

void ViewSettings::setToolbarText(bool shown) {
    QSettings("Tallowmark", "QLMR").setValue(ToolbarTextKey, shown);
}
