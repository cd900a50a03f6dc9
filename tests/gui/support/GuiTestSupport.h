#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTimer>

class QAccessibleInterface;
class QWidget;
class TfrmMain;

// Answers the modal message boxes a test sets off and records their texts.
class MessageBoxCatcher : public QObject {
    Q_OBJECT
public:
    // `button` is the standard button to press (0: the default button, e.g. OK).
    explicit MessageBoxCatcher(int button = 0);
    ~MessageBoxCatcher() override;

    QStringList texts;
    QList<Qt::TextFormat> formats;  // of each box's text

private:
    void poll();
    QTimer timer_;
    int button_;
};

// Shows the window, waits until it is exposed and makes it active so focus events arrive offscreen.
void ShowAndActivate(QWidget& window);
// Types `text` into the named field of `window` after focusing it, then moves the focus on with Tab.
void TypeAndLeave(QWidget& window, const char* fieldName, const QString& text);
// Puts the focus on a control the way the user's Tab key would.
void FocusByTab(QWidget* widget);
// The name of the first of a table cell's header cells. Qt hands header cells out without keeping
// them, so this deletes them all.
QString FirstHeaderName(const QList<QAccessibleInterface*>& headers);
// The text a named field shows.
QString FieldText(QWidget& window, const char* fieldName);

// The user's preferences file: its path, writing it whole, and its text ("<no file>" when missing).
QString PreferencesFilePath();
void WritePreferencesFile(const QByteArray& text);
QString PreferencesFileText();
// A preferences file that starts the calculators on zero values ("Zero Values"), for tests that
// begin from empty fields.
void StartWithZeroValues();
