#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;
class MessageSink;
class QWidget;

// The help commands of the program. The help window and its engine are made on the first
// request (start-up pays nothing for help) and released when the window closes. While the
// service lives, F1 in any window of the program opens the topic of the focused control's
// context, or of its nearest parent's (widgets/HelpContext.h): a dialog needs only a context
// of its own. A help file that is missing or damaged is reported through `messages`.
class HelpService : public QObject {
    Q_OBJECT
public:
    explicit HelpService(MessageSink& messages, QObject* parent = nullptr);
    ~HelpService() override;

    // The topic of a context number; a number without a topic shows the contents.
    void showContext(int context);
    void showTopic(const QString& topic);
    void showContents();
    void showSearch();
    // The topic of the control that has the keyboard focus in `window`.
    void showFocusedContext(const QWidget* window);
    void close();

    // The help window, while it is open.
    HelpWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window shown and raised, made first if need be; null when the help cannot be opened.
    HelpWindow* present();
    void followModalDialog();

    MessageSink& messages_;
    QPointer<HelpWindow> window_;
    // A modal dialog blocks every window but its own children, so while one is open the help
    // window is made its child, and given back its own place when the dialog hides.
    QPointer<QWidget> modal_;
};
