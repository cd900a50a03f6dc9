#include "preferences/ViewSettings.h"

#include <QSettings>

namespace {
constexpr const char* ToolbarTextKey = "View/ToolbarText";
constexpr const char* WindowSizeKey = "View/WindowSize";
}  // namespace

bool ViewSettings::toolbarText() {
    return QSettings("Tallowmark", "QLMR").value(ToolbarTextKey, true).toBool();
}

void ViewSettings::setToolbarText(bool shown) {
    QSettings("Tallowmark", "QLMR").setValue(ToolbarTextKey, shown);
}

QSize ViewSettings::windowSize() {
    const QSize size = QSettings("Tallowmark", "QLMR").value(WindowSizeKey).toSize();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

void ViewSettings::setWindowSize(QSize size) {
    QSettings("Tallowmark", "QLMR").setValue(WindowSizeKey, size);
}
