#pragma once

#include <QSize>

// How the window looks, kept with the links in the user's settings (not in the preferences file,
// which holds the calculators' values): whether the tool-bar buttons show their text under the
// icon, and the window's size.
class ViewSettings {
public:
    static bool toolbarText();
    static void setToolbarText(bool shown);
    // The main window's size at its last close; invalid before the first.
    static QSize windowSize();
    static void setWindowSize(QSize size);
};
