#include "GuiTestSupport.h"

#include <QAccessible>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "preferences/PreferencesLocation.h"

MessageBoxCatcher::MessageBoxCatcher(int button) : button_(button) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::poll);
    timer_.start(20);
}

MessageBoxCatcher::~MessageBoxCatcher() {
    timer_.stop();
}

void MessageBoxCatcher::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    texts << box->text();
    formats << box->textFormat();
    QAbstractButton* b = button_ ? box->button(QMessageBox::StandardButton(button_)) : nullptr;
    if (b)
        b->click();
    else
        box->accept();
}

void ShowAndActivate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    window.activateWindow();
}

void FocusByTab(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void TypeAndLeave(QWidget& window, const char* fieldName, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(fieldName);
    QVERIFY2(edit, fieldName);
    // A message box that just closed may have left no window active offscreen.
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(&window);
    FocusByTab(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

QString FieldText(QWidget& window, const char* fieldName) {
    auto* edit = window.findChild<QLineEdit*>(fieldName);
    return edit ? edit->text() : QString("<no %1>").arg(fieldName);
}

QString PreferencesFilePath() {
    return PreferencesLocation::userFolder() + "/QLMR.INI";
}

void WritePreferencesFile(const QByteArray& text) {
    QDir().mkpath(PreferencesLocation::userFolder());
    QFile f(PreferencesFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString PreferencesFileText() {
    QFile f(PreferencesFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<no file>");
}

void StartWithZeroValues() {
    WritePreferencesFile("[GeneralValues]\nDefaultValueSet=0\n");
}

QString FirstHeaderName(const QList<QAccessibleInterface*>& headers) {
    const QString name = headers.isEmpty() ? QString() : headers.front()->text(QAccessible::Name);
    for (QAccessibleInterface* header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    return name;
}
