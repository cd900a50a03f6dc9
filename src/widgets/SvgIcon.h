#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG resource when a size is first asked for, at the screen's scale, and
// kept per size: crisp at any scale, and nothing is rendered before the icon is shown.
QIcon SvgIcon(const QString& resource);

// The desktop theme's icon of that name, else the program's own drawing ":/icons/<name>.svg".
QIcon ThemeOrOwnIcon(const QString& name);
