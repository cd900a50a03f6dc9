#pragma once

#include <functional>

class QMenu;

// Fills the "&Internet" menu: the links read from the settings (a link without an address stays
// in view, disabled, and says where its address is set) and the version check.
void FillInternetMenu(QMenu* internet, std::function<void()> checkForNewVersion);
