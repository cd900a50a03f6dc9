#pragma once

// How the window looks, kept with the links in the user's settings (not in the preferences file,
// which holds the calculators' values): whether the tool-bar buttons show their text under the icon.
class ViewSettings {
public:
    static bool toolbarText();
    static void setToolbarText(bool shown);
};
