#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG resource when a size is first asked for, at the screen's scale, and
// kept per size: crisp at any scale, and nothing is rendered before the icon is shown.
QIcon SvgIcon(const QString& resource);

// Whether the desktop has an icon theme with the standard action icons; decided once.
bool DesktopThemeHasActionIcons();
// The desktop theme's icon of that name, else the program's own drawing ":/icons/<name>.svg".
// Without a theme that has action icons no lookup is made.
QIcon ThemeOrOwnIcon(const QString& name);
