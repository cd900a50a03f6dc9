#include "preferences/LinkSettings.h"

#include <QSettings>

QUrl LinkSettings::address(const QString& itemName) {
    QSettings settings("Tallowmark", "QLMR");
    QUrl url(settings.value("Links/" + itemName).toString().trimmed(), QUrl::StrictMode);
    return isOpenable(url) ? url : QUrl();
}

bool LinkSettings::isOpenable(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}
