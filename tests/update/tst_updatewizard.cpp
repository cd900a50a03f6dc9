#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "LoopbackServer.h"
#include "app/TfrmMain.h"
#include "core/BuildInfo.h"
#include "update/PlainMessage.h"
#include "update/TWebFileInfo.h"
#include "update/TfrmUpdate.h"

namespace {

// Short bounds, so the silent and the slow server fail in a fraction of a second.
TransferLimits TestLimits() {
    TransferLimits limits;
    limits.stall = std::chrono::milliseconds(300);
    limits.deadline = std::chrono::milliseconds(800);
    limits.maxDownloadBytes = 4096;
    return limits;
}

QByteArray Page(const QByteArray& version, const QByteArray& more = {}) {
    return "<html><head>\r\n<META HTTP-EQUIV=\"name\" CONTENT=\"Quillmere\">\r\n"
           "<META HTTP-EQUIV=\"version\" CONTENT=\"" +
           version + "\">\r\n<META HTTP-EQUIV=\"date\" CONTENT=\"Nov 29, 2000\">\r\n" + more +
           "</head><body>Quillmere</body></html>\r\n";
}

QByteArray Meta(const QByteArray& tag, const QByteArray& value) {
    return "<META HTTP-EQUIV=\"" + tag + "\" CONTENT=\"" + value + "\">\r\n";
}

const QByteArray Payload = QByteArray("QUILLMERE UPDATE ").repeated(100);

// The versions the pages offer, relative to the program's own, so that a new version passes:
// the last part moved by `step`, with its width kept ("2.0.03" and 7 give "2.0.10").
QByteArray Moved(int step) {
    QList<QByteArray> parts = QByteArray(BuildInfo::Version).split('.');
    const QByteArray last = parts.takeLast();
    const QByteArray moved = QByteArray::number(last.toInt() + step).rightJustified(last.size(), '0');
    parts.append(moved);
    return parts.join('.');
}
const QByteArray Current = BuildInfo::Version;
const QByteArray Newer = Moved(7);
const QByteArray Older = Moved(-1);
const QByteArray Newest = Moved(11);

// The update check as it runs for a version page that came over https: the loopback server
// speaks plain http, so its pages are taken as https where the address rules judge them.
class SeenAsHttps : public TWebFileInfo {
public:
    using TWebFileInfo::TWebFileInfo;

protected:
    QString addressProblem(const QUrl& url, const QUrl& from) const override {
        QUrl seen = from;
        if (from.host() == "127.0.0.1")
            seen.setScheme("https");
        return TWebFileInfo::addressProblem(url, seen);
    }
};

// Answers whatever modal window the code under test opens, and records what it showed.
class ModalDriver : public QObject {
public:
    QStringList seen;  // "title|text" of every message box, "Read Me|text", "save|proposed name"
    QHash<QString, QMessageBox::StandardButton> answers;  // by box title; others take their escape button
    QString saveAs;                                       // empty: the save dialog is cancelled
    bool cancelDownload = false;
    std::function<bool()> wizardDone = [] { return true; };

    ModalDriver() {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(10);
    }

    QString last() const { return seen.isEmpty() ? QString() : seen.last(); }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen << box->windowTitle() + "|" + box->text();
            QAbstractButton* b = box->button(answers.value(box->windowTitle(), QMessageBox::NoButton));
            if (!b)
                b = box->escapeButton();
            b ? b->click() : box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            seen << "save|" + QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (saveAs.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectNameFilter(dialog->nameFilters().value(0));
            dialog->selectFile(saveAs);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public base
        } else if (w && w->objectName() == "frmDownloadProgress") {
            // Cancelled once some bytes have come, noting what the box shows then.
            const QString shown = w->findChild<QLabel*>("lblProgress")->text();
            if (!cancelDownload || shown.startsWith("0 "))
                return;
            const bool busy = w->findChild<QProgressBar*>("pbProgress")->maximum() == 0;
            seen << "progress|" + shown + (busy ? "|busy" : "");
            w->findChild<QPushButton*>("btnCancel")->click();
        } else if (w && w->objectName() == "frmReadMe") {
            seen << "Read Me|" + w->findChild<QPlainTextEdit*>("memReadMe")->toPlainText();
            w->findChild<QPushButton*>("btnOk")->click();
        } else if (w && w->objectName() == "frmUpdate" && wizardDone()) {
            w->findChild<QPushButton*>("btnClose")->click();
        }
    }

    QTimer timer_;
};

QString Label(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

}  // namespace

class TestUpdateWizard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void checkUpdate_data();
    void checkUpdate();
    void checksOnceAndKeepsWhatItFetched();
    void download_data();
    void download();
    void readMeIsPlainText();
    void linksOfAnHttpsPageStayOnHttps();
    void responseHeadersAreCapped();
    void downloadHasAnOverallDeadline();
    void mainWindowOpensTheWizard();

private:
    LoopbackServer server_;
};

void TestUpdateWizard::initTestCase() {
    // Loopback requests must not go to a proxy of the machine running the tests.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qputenv("no_proxy", "127.0.0.1,localhost");
    LoopbackServer& s = server_;
    s.page("/newer", Page(Newer));
    s.page("/once", Page(Newer));
    s.page("/same", Page(Current));
    s.page("/older", Page(Older));
    s.page("/lower", "<html>\r\n<meta http-equiv=\"version\" content=\"" + Newest + "\">\r\n</html>\r\n");
    s.page("/capital-tag", "<html>\r\n" + Meta("Version", Newest) + "</html>\r\n");
    s.route("/missing", {LoopbackServer::Behaviour::Respond, "404 Not Found", {}, "gone"});
    s.route("/broken", {LoopbackServer::Behaviour::Respond, "500 Internal Server Error", {}, "oops"});
    s.redirect("/hop1", "302 Found", "/hop2");
    s.redirect("/hop2", "301 Moved Permanently", server_.url("/hop3").toEncoded());
    s.redirect("/hop3", "307 Temporary Redirect", "newer");
    s.redirect("/loop", "302 Found", "/loop");
    s.redirect("/to-file", "302 Found", "file:///etc/passwd");
    s.page("/meta1", Page("1.0", Meta("redirect", server_.url("/meta2").toEncoded())));
    s.page("/meta2", Page("1.5", Meta("redirect", "hop3")));
    s.page("/meta-loop", Page("1.0", Meta("redirect", "/meta-loop")));
    s.route("/silent", {LoopbackServer::Behaviour::Silent, {}, {}, {}});
    s.route("/drip", {LoopbackServer::Behaviour::Drip, {}, {}, {}});
    s.page("/big", Page(Newest, QByteArray(70 * 1024, ' ')));

    for (const char* name : {"ok", "truncated", "drip", "missing", "big"})
        s.page(QByteArray("/offer-") + name,
               Page(Newest, Meta("url", QByteArray("/dl-") + name + "/quillmere-2.1.deb")));
    s.page("/offer-file", Page(Newest, Meta("url", "file:///etc/passwd")));
    s.page("/dl-ok/quillmere-2.1.deb", Payload);
    s.route("/dl-truncated/quillmere-2.1.deb", {LoopbackServer::Behaviour::Truncate, {}, {}, Payload});
    s.route("/dl-drip/quillmere-2.1.deb", {LoopbackServer::Behaviour::Drip, {}, {}, {}});
    s.page("/dl-big/quillmere-2.1.deb", QByteArray(8192, 'x'));

    s.page("/readme-page",
           Page(Newest, Meta("readme", "readme.txt") + Meta("url", "/dl-ok/quillmere-2.1.deb")));
    s.page("/readme.txt", "<b>Bold</b> & <a href=\"http://x\">more</a>");

    // Absolute plain-http links, as an https page (SeenAsHttps) would hold them.
    s.page("/secure-page",
           Page(Newest, Meta("readme", server_.url("/secure-readme.txt").toEncoded()) +
                           Meta("url", server_.url("/dl-secure/quillmere-2.1.deb").toEncoded())));
    s.page("/secure-readme.txt", "read me");
    s.page("/dl-secure/quillmere-2.1.deb", Payload);
    QByteArray headers;
    for (int i = 0; i < 10; ++i)
        headers += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(7000, 'a') + "\r\n";
    s.route("/huge-headers", {LoopbackServer::Behaviour::Respond, {}, headers, Page(Newest)});
}

void TestUpdateWizard::checkUpdate_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("boxes");  // a part of each box's "title|text", in order
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("retrieve");
    const QString unknown = "Status Unknown", failed = "Update Status:  Unknown", info = "Update Information",
                  none = "No Updated Version Available";
    QTest::newRow("newer") << "/newer" << QStringList() << QString(Newer) << info << true;
    QTest::newRow("same") << "/same" << QStringList() << QString(Current) << none << false;
    QTest::newRow("older") << "/older" << QStringList() << QString(Older) << none << false;
    QTest::newRow("page in lower case") << "/lower" << QStringList() << "" << none << false;
    QTest::newRow("tag Version") << "/capital-tag" << QStringList() << "" << none << false;
    QTest::newRow("404") << "/missing"
                         << QStringList{"Quillmere|404", "Quillmere|Get Info failed due to:\nNot Found"}
                         << unknown << failed << false;
    QTest::newRow("500") << "/broken"
                         << QStringList{"Quillmere|500",
                                        "Quillmere|Get Info failed due to:\nInternal Server Error"}
                         << unknown << failed << false;
    QTest::newRow("HTTP redirect chain") << "/hop1" << QStringList() << QString(Newer) << info << true;
    const QString tooMany =
        "Exception|Error retrieving update information.\nException: The server redirected "
        "more than 5 times in a row.";
    QTest::newRow("HTTP redirect loop")
        << "/loop" << QStringList{tooMany, "Get Info failed due to:\nThe server"} << unknown << failed
        << false;
    QTest::newRow("HTTP redirect to file:")
        << "/to-file"
        << QStringList{"\"file:///etc/passwd\" is not an http or https address.", "Get Info failed"}
        << unknown << failed << false;
    QTest::newRow("page redirect chain, then HTTP redirect")
        << "/meta1" << QStringList() << QString(Newer) << info << true;
    QTest::newRow("page redirect loop")
        << "/meta-loop"
        << QStringList{"The version page redirected more than 5 times in a row.", "Get Info failed"}
        << unknown << failed << false;
    QTest::newRow("silent server") << "/silent"
                                   << QStringList{"Exception: The server sent nothing for 0.3 seconds.",
                                                  "Get Info failed due to:\nThe server sent nothing"}
                                   << unknown << failed << false;
    QTest::newRow("slow drip") << "/drip"
                               << QStringList{"The server did not finish sending within 0.8 seconds.",
                                              "Get Info failed"}
                               << unknown << failed << false;
    QTest::newRow("oversized page") << "/big"
                                    << QStringList{"more than the 65,536 allowed.", "Get Info failed"}
                                    << unknown << failed << false;

    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QString refused = QString("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    QTest::newRow("nothing listening")
        << refused << QStringList{"Exception: Connection refused.", "Get Info failed"} << unknown << failed
        << false;
    QTest::newRow("no address set")
        << "" << QStringList{"Missing Home URL|Can not retrieve version information\nbecause no home url was provided.",
                             "Get Info failed due to:\nNo address is set"}
        << unknown << failed << false;
    QTest::newRow("home address file:")
        << "file:///etc/passwd" << QStringList{"is not an http or https address.", "Get Info failed"}
        << unknown << failed << false;
}

void TestUpdateWizard::checkUpdate() {
    QFETCH(QString, path);
    QFETCH(QStringList, boxes);
    QFETCH(QString, version);
    QFETCH(QString, status);
    QFETCH(bool, retrieve);
    TWebFileInfo web(TestLimits());
    web.setHomeURL(path.startsWith('/') ? server_.url(path).toString() : path);
    TfrmUpdate wizard(web);
    ModalDriver driver;
    wizard.CheckUpdate();
    QCOMPARE(driver.seen.size(), boxes.size());
    for (int k = 0; k < boxes.size(); ++k)
        QVERIFY2(driver.seen[k].contains(boxes[k]), qPrintable(driver.seen[k]));
    QCOMPARE(Label(wizard, "lblVersion"), version);
    QCOMPARE(Label(wizard, "lblUpdateStatus"), status);
    QCOMPARE(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isVisibleTo(&wizard), retrieve);
    QCOMPARE(web.Active(), status != "Update Status:  Unknown");
}

void TestUpdateWizard::checksOnceAndKeepsWhatItFetched() {
    TWebFileInfo web(TestLimits());
    web.setHomeURL(server_.url("/once").toString());
    ModalDriver driver;
    {
        TfrmUpdate wizard(web);
        wizard.show();
        QTRY_COMPARE(Label(wizard, "lblVersion"), QString(Newer));
        QCOMPARE(Label(wizard, "lblDate"), "Nov 29, 2000");
        QCOMPARE(Label(wizard, "lblCurrentVersion"), QString(Current));
        QVERIFY(!Label(wizard, "lblCurrentCompileDate").contains('-'));
        // A box over the wizard and the wizard shown again do not check again.
        PlainMessage(&wizard, QMessageBox::Information, "Other", "a box");
        wizard.hide();
        wizard.show();
        QTest::qWait(50);
    }
    QCOMPARE(server_.hits("/once"), 1);
    TfrmUpdate again(web);
    again.show();
    QTRY_COMPARE(Label(again, "lblVersion"), QString(Newer));
    QVERIFY(again.findChild<QPushButton*>("btnRetrieveUpdate")->isVisible());
    QCOMPARE(server_.hits("/once"), 1);
    QCOMPARE(driver.seen, QStringList{"Other|a box"});
}

void TestUpdateWizard::download_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("existing");  // the file already at the target; empty: none
    QTest::addColumn<bool>("overwrite");       // the answer to "File Exists"
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("result");  // the target afterwards; empty: no file
    QTest::addColumn<QString>("lastBox");
    const QString complete = "Download Complete|The update has been saved as\n";
    const QString error = "Download Error|Error occurred while downloading update.\nError: \"";
    QTest::newRow("whole") << "/offer-ok" << QByteArray() << true << false << Payload << complete;
    QTest::newRow("truncated") << "/offer-truncated" << QByteArray() << true << false << QByteArray()
                               << error + "The transfer ended after 850 of 1,700 bytes.\"";
    QTest::newRow("cancelled") << "/offer-drip" << QByteArray() << true << true << QByteArray()
                               << error + "The transfer was cancelled.\"";
    QTest::newRow("not found") << "/offer-missing" << QByteArray() << true << false << QByteArray()
                               << error + "Not Found.\"";
    QTest::newRow("larger than allowed")
        << "/offer-big" << QByteArray() << true << false << QByteArray()
        << error + "The server offers 8,192 bytes, more than the 4,096 allowed.\"";
    QTest::newRow("download address file:")
        << "/offer-file" << QByteArray() << true << false << QByteArray()
        << error + "The address \"file:///etc/passwd\" is not an http or https address.\"";
    QTest::newRow("onto an existing file")
        << "/offer-ok" << QByteArray("old") << true << false << Payload << complete;
    QTest::newRow("existing file kept")
        << "/offer-ok" << QByteArray("old") << false << false << QByteArray("old") << "File Exists|The file ";
    QTest::newRow("truncated onto an existing file") << "/offer-truncated" << QByteArray("old") << true
                                                     << false << QByteArray("old") << error + "The transfer";
}

void TestUpdateWizard::download() {
    QFETCH(QString, page);
    QFETCH(QByteArray, existing);
    QFETCH(bool, overwrite);
    QFETCH(bool, cancel);
    QFETCH(QByteArray, result);
    QFETCH(QString, lastBox);
    QTemporaryDir dir;
    const QString target = dir.filePath("quillmere.deb");
    if (!existing.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    TWebFileInfo web(TestLimits());
    QString opened;
    web.OpenFolder = [&opened](const QString& folder) { opened = folder; };
    web.setHomeURL(server_.url(page).toString());
    TfrmUpdate wizard(web);
    ModalDriver driver;
    driver.answers = {{"Update Available", QMessageBox::Yes},
                      {"File Exists", overwrite ? QMessageBox::Yes : QMessageBox::No},
                      {"Download Complete", QMessageBox::Yes}};
    driver.saveAs = dir.filePath("quillmere");  // the package filter adds ".deb"
    driver.cancelDownload = cancel;
    wizard.CheckUpdate();
    QVERIFY(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isVisibleTo(&wizard));
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    QVERIFY2(driver.last().startsWith(lastBox), qPrintable(driver.last()));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(left, result.isEmpty() ? QStringList() : QStringList{"quillmere.deb"});
    if (!result.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), result);
    }
    if (cancel)  // the drip gives no length: bytes so far and a busy bar
        QVERIFY(driver.seen.indexOf(
                    QRegularExpression("^progress\\|[1-9][0-9,]* bytes received\\.\\|busy$")) >= 0);
    const bool saved = lastBox.startsWith("Download Complete");
    QCOMPARE(web.SavedPath(), saved ? target : QString());
    QCOMPARE(opened, saved ? dir.path() : QString());
}

void TestUpdateWizard::readMeIsPlainText() {
    TWebFileInfo web(TestLimits());
    web.setHomeURL(server_.url("/readme-page").toString());
    TfrmUpdate wizard(web);
    ModalDriver driver;
    driver.answers = {{"Update Available", QMessageBox::Yes}};
    wizard.CheckUpdate();
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();
    QCOMPARE(driver.seen, (QStringList{"Update Available|Current version is " + Current + ".\nVersion " +
                                           Newest + " is available.\nWould you like to view the ReadMe file?",
                                       "Read Me|<b>Bold</b> & <a href=\"http://x\">more</a>",
                                       "Update Available|Current version is " + Current + ".\nVersion " +
                                           Newest + " is available.\nDownload the update?",
                                       "save|quillmere-2.1.deb"}));
}

// Every address taken from an https page keeps to https, as its redirects do: the read-me and
// the download it names over plain http are refused and never asked for.
void TestUpdateWizard::linksOfAnHttpsPageStayOnHttps() {
    SeenAsHttps web(TestLimits());
    web.setHomeURL(server_.url("/secure-page").toString());
    TfrmUpdate wizard(web);
    ModalDriver driver;
    driver.answers = {{"Update Available", QMessageBox::Yes}};
    wizard.CheckUpdate();
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();
    const QString refused = "A redirect or link from https to the plain http address \"%1\" was refused.";
    QCOMPARE(driver.seen.filter("Exception|").value(0),
             "Exception|Error retrieving update information.\nException: " +
                 refused.arg(server_.url("/secure-readme.txt").toString()));
    QVERIFY2(driver.last().startsWith("Download Error|"), qPrintable(driver.last()));
    QVERIFY(driver.last().contains(refused.arg(server_.url("/dl-secure/quillmere-2.1.deb").toString())));
    QCOMPARE(server_.hits("/secure-readme.txt"), 0);
    QCOMPARE(server_.hits("/dl-secure/quillmere-2.1.deb"), 0);
    QVERIFY(!web.DownloadUpdate(QDir::temp().filePath("never.deb")));
    QCOMPARE(server_.hits("/dl-secure/quillmere-2.1.deb"), 0);
}

void TestUpdateWizard::responseHeadersAreCapped() {
    // Time enough to send them all on a busy machine: the cap, not the stall, must end it.
    TransferLimits limits = TestLimits();
    limits.stall = std::chrono::seconds(10);
    limits.deadline = std::chrono::seconds(20);
    TWebFileInfo web(limits);
    web.setHomeURL(server_.url("/huge-headers").toString());
    ModalDriver driver;
    QVERIFY(!web.GetInfo());
    QVERIFY2(web.LastError().contains("of headers, more than the 65,536 allowed"),
             qPrintable(web.LastError()));
}

// A server that sends a byte now and then never stalls, but the download still ends.
void TestUpdateWizard::downloadHasAnOverallDeadline() {
    TransferLimits limits = TestLimits();
    limits.downloadDeadline = std::chrono::milliseconds(1000);
    TWebFileInfo web(limits);
    web.setHomeURL(server_.url("/offer-drip").toString());
    ModalDriver driver;
    QVERIFY(web.GetInfo());
    QTemporaryDir dir;
    QVERIFY(!web.DownloadUpdate(dir.filePath("quillmere.deb")));
    QCOMPARE(web.LastError(), QString("The server did not finish sending within 1 seconds"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestUpdateWizard::mainWindowOpensTheWizard() {
    TfrmMain window;
    ModalDriver driver;
    driver.wizardDone = [&driver] { return driver.seen.size() >= 2; };
    window.findChild<QToolButton*>("btnUpdate")->click();
    QCOMPARE(driver.seen.size(), 2);
    QVERIFY2(
        driver.seen[0].startsWith("Missing Home URL|") && driver.seen[0].contains("\"Links/VersionPage\""),
        qPrintable(driver.seen[0]));

    QSettings("Tallowmark", "QLMR").setValue("Links/VersionPage", server_.url("/newer").toString());
    QString shown;
    driver.wizardDone = [&shown] {
        shown = Label(*QApplication::activeModalWidget(), "lblVersion");
        return shown != "Status Unknown";
    };
    QAction* item = window.findChild<QAction*>("mnuInternetCheckVersion");
    QVERIFY(item->isEnabled());
    item->trigger();
    QCOMPARE(shown, QString(Newer));
    QCOMPARE(driver.seen.size(), 2);
}

QTEST_MAIN(TestUpdateWizard)
#include "tst_updatewizard.moc"
