#pragma once

#include <QStackedWidget>

// The window's notebook of pages. It asks the room of the page showing, not of the largest page
// ever built, so building or showing a page never widens the window; the scroll area around it
// shows a page larger than the window with scroll bars instead.
class PageStack : public QStackedWidget {
public:
    explicit PageStack(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
