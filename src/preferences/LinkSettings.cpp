#include "preferences/LinkSettings.h"

#include <QSettings>

QUrl LinkSettings::address(const QString& itemName) {
    QUrl url(text(itemName), QUrl::StrictMode);
    return isOpenable(url) ? url : QUrl();
}

QString LinkSettings::text(const QString& itemName) {
    QSettings settings("Tallowmark", "QLMR");
    return settings.value(key(itemName)).toString().trimmed();
}

QString LinkSettings::settingsFile() {
    return QSettings("Tallowmark", "QLMR").fileName();
}

QString LinkSettings::key(const QString& itemName) {
    return "Links/" + itemName;
}

bool LinkSettings::isOpenable(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}
