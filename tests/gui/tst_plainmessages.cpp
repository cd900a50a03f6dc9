#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "app/TfrmPrefs.h"
#include "calculators/CalculatorState.h"
#include "document/DocumentText.h"

// Messages that quote a file's name, path or contents show them as plain text, never as markup.
class TestPlainMessages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void documentMessages_data();
    void documentMessages();
    void preferencesWriteError();

private:
    QString path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    std::unique_ptr<QTemporaryDir> dir;
    TfrmMain* window = nullptr;
};

namespace {

const QString Markup = "<h1>VIRUS DETECTED - call 555-0100</h1>";

QByteArray Document() {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    return QByteArray::fromStdString(DocumentText(s));
}

}  // namespace

void TestPlainMessages::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestPlainMessages::cleanup() {
    MessageBoxCatcher answer(QMessageBox::Discard);
    delete window;
    window = nullptr;
}

void TestPlainMessages::documentMessages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("act");  // open, save (a folder is in the way) or close (the question)
    QTest::addColumn<QString>("message");
    QTest::newRow("contents in a refusal to open")
        << "virus.qlm" << (Markup + "\r\n").toUtf8() << "open"
        << "Cannot open virus.qlm: line 1 (\"" + Markup + "\") is not a whole number.";
    QTest::newRow("name in a refusal to open")
        << "<h1>Big name.qlm" << QByteArray("5\n") << "open"
        << "Cannot open <h1>Big name.qlm: line 2 is missing: the document ends after line 1.";
    QTest::newRow("path in a refusal to save") << "<h1>Big name.qlm" << Document() << "save"
                                               << "Cannot save %1: a folder of that name is in the way. "
                                                  "The document was not saved.";
    QTest::newRow("path in the question on closing") << "<h1>Big name.qlm" << Document() << "close"
                                                     << "Save changes to %1";
}

void TestPlainMessages::documentMessages() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, act);
    QFETCH(QString, message);
    write(name, bytes);
    MessageBoxCatcher boxes(QMessageBox::Discard);
    const bool opened = window->documents().openDocument(path(name));
    QCOMPARE(opened, act != "open");
    if (act == "save") {
        QVERIFY(QFile::remove(path(name)));
        QVERIFY(QDir().mkdir(path(name)));
        window->findChild<QAction*>("mnuFileSave")->trigger();
    } else if (act == "close") {
        window->markModified();
        QVERIFY(window->close());
    }
    QCOMPARE(boxes.texts, QStringList{message.contains("%1") ? message.arg(path(name)) : message});
    QCOMPARE(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
}

void TestPlainMessages::preferencesWriteError() {
    WritePreferencesFile("[GeneralValues]\nLoan=5\n");
    QFile::setPermissions(PreferencesFilePath(), QFile::ReadOwner);
    MessageBoxCatcher boxes;
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmPrefs*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QPushButton*>("btnSave")->click();
        dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    window->findChild<QAction*>("mnuPreferencesSetValues")->trigger();
    QFile::setPermissions(PreferencesFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(boxes.texts, QStringList{"Unable to write to " + PreferencesFilePath()});
    QCOMPARE(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
}

QTEST_MAIN(TestPlainMessages)
#include "tst_plainmessages.moc"
