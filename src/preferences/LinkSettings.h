#pragma once

#include <QString>
#include <QUrl>

// The addresses of the maker's web pages and mail boxes are settings (group "Links" of the user's
// settings, keyed by the menu item's name). Only web and mail addresses are opened, so a setting
// can never make the program run a local file or another program.
class LinkSettings {
public:
    static QUrl address(const QString& itemName);
    // The setting as written, for a caller that checks and reports the address itself.
    static QString text(const QString& itemName);
    // Where an item's address is set: the settings file and the key in it.
    static QString settingsFile();
    static QString key(const QString& itemName);
    static bool isOpenable(const QUrl& url);
};
