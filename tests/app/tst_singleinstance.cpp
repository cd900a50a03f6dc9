#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>

#include "app/DocumentCommands.h"
#include "app/MissingDocumentsNotice.h"
#include "app/SingleInstance.h"
#include "app/TfrmMain.h"
#include "calculators/StartDate.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"

// One running copy per user: the runtime folder's check, the lock and the socket, a second start
// of the real program handing its document over, several starts at once, a socket left by a
// crash, and (as root) another user who cannot reach the socket.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runtimeFolderCheck_data();
    void runtimeFolderCheck();
    void runtimeFolderWithoutXdgIsMadeForTheUser();
    void secondStartHandsOverToTheWindow();
    void handOverWaitsForAnOpenDialog();
    void startsAtOnceGiveOneCopy();
    void fileWritingStartNeverHandsOver();
    void staleSocketDoesNotBlock();
    void liveSocketIsNeverRemoved();
    void anotherUserCannotConnect();
    void floodOfIdlePeersLeavesTheSocketAnswering();
    void stoppedServerListensAgain();
    void missingHandoversShareOneMessage();

private:
    QString folder() const { return dir->filePath("run"); }
    // The program started with `arguments`, in the test's runtime folder and data folders.
    // `inChild` runs in the child before the program does.
    std::unique_ptr<QProcess> start(const QStringList& arguments, const QString& workingFolder = {},
                                    const std::function<void()>& inChild = {});
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// A socket file nobody listens on, as a copy that crashed leaves it.
bool MakeStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()) + 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

void WriteDocumentWithLoan(const QString& path, double loan) {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    s.qc.edtLA = loan;
    SaveDocumentFile(path, WriteDocument(s));
}

// Whether the running copy on `path` takes an empty handover (raise the window) and confirms it,
// turning the event loop meanwhile so a server in this process can answer.
bool Confirms(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(QByteArray(4, '\0'));
    return QTest::qWaitFor([&] { return socket.bytesAvailable() > 0; }, 10000) && socket.read(1) == "\x06";
}

unsigned ModeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

void TestSingleInstance::initTestCase() {
    QCoreApplication::setOrganizationName("Tallowmark");
    QCoreApplication::setApplicationName("QLMR");
    QVERIFY2(QFileInfo::exists(QM_PROGRAM), QM_PROGRAM);
}

void TestSingleInstance::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkdir(folder()));
    QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

std::unique_ptr<QProcess> TestSingleInstance::start(const QStringList& arguments,
                                                    const QString& workingFolder,
                                                    const std::function<void()>& inChild) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", folder());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = dir->filePath(QString("user/") + name);
        QDir().mkpath(path);
        env.insert(name, path);
    }
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingFolder.isEmpty() ? dir->path() : workingFolder);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (inChild)
        process->setChildProcessModifier(inChild);
    process->start(QM_PROGRAM, arguments);
    return process;
}

void TestSingleInstance::runtimeFolderCheck_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal");  // a part of the message; empty: accepted
    QTest::newRow("own folder, 0700") << "0700"
                                      << "";
    QTest::newRow("readable by the group") << "0750"
                                           << "has mode 0750, not 0700";
    QTest::newRow("open to everyone") << "0777"
                                      << "has mode 0777, not 0700";
    QTest::newRow("sticky temporary folder") << "1777"
                                             << "has mode 1777, not 0700";
    QTest::newRow("owner without search") << "0600"
                                          << "has mode 0600, not 0700";
    QTest::newRow("symbolic link to a good folder") << "link"
                                                    << "is not a folder";
    QTest::newRow("a plain file") << "file"
                                  << "is not a folder";
    QTest::newRow("missing") << "missing"
                             << "cannot be used";
    QTest::newRow("relative path") << "relative"
                                   << "is not an absolute path";
    QTest::newRow("another user's folder") << "foreign"
                                           << "belongs to another user";
    // A socket's path has at most 107 bytes; beyond, every start would wait in vain.
    QTest::newRow("socket path of 107 bytes") << "socket 107"
                                              << "";
    QTest::newRow("socket path of 108 bytes")
        << "socket 108"
        << "is too long for a socket (its path would have 108 bytes, at most 107)";
}

void TestSingleInstance::runtimeFolderCheck() {
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    QString path = dir->filePath("checked");
    bool ok = true;
    if (kind == "link") {
        ok = QFile::link(folder(), path);
    } else if (kind == "file") {
        QFile f(path);
        ok = f.open(QIODevice::WriteOnly);
    } else if (kind == "relative") {
        path = "run";
    } else if (kind == "foreign") {
        if (::geteuid() != 0)
            QSKIP("a folder of another user can only be made by root");
        ok = QDir().mkdir(path) && ::chmod(QFile::encodeName(path), 0700) == 0 &&
             ::chown(QFile::encodeName(path), 65534, 65534) == 0;
    } else if (kind.startsWith("socket")) {
        const qsizetype room =
            kind.mid(7).toInt() - dir->path().size() - qsizetype(strlen("//quillmere.socket"));
        path = dir->filePath(QString(room, 'r'));
        ok = QDir().mkdir(path) && ::chmod(QFile::encodeName(path), 0700) == 0;
    } else if (kind != "missing") {
        ok = QDir().mkdir(path) && ::chmod(QFile::encodeName(path), mode_t(kind.toUInt(nullptr, 8))) == 0;
    }
    QVERIFY(ok);
    const QString why = SingleInstance::CheckRuntimeFolder(path);
    if (refusal.isEmpty())
        QCOMPARE(why, QString());
    else
        QVERIFY2(why.contains(refusal), qPrintable(why));
}

void TestSingleInstance::runtimeFolderWithoutXdgIsMadeForTheUser() {
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(dir->path()));
    QString error;
    const QString made = SingleInstance::RuntimeFolder(&error);
    const QString expected = dir->filePath(QString("quillmere-%1").arg(::geteuid()));
    QCOMPARE(made, expected);
    QCOMPARE(error, QString());
    QCOMPARE(ModeOf(made), 0700u);
    // Someone else's choice of mode is not taken over: the folder is refused, not changed.
    QCOMPARE(::chmod(QFile::encodeName(made).constData(), 0755), 0);
    QCOMPARE(SingleInstance::RuntimeFolder(&error), QString());
    QVERIFY2(error.contains("not 0700"), qPrintable(error));
    // An XDG folder that is refused is not replaced by one of the temporary folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->filePath("absent")));
    QCOMPARE(SingleInstance::RuntimeFolder(&error), QString());
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("TMPDIR", oldTemp);
}

void TestSingleInstance::secondStartHandsOverToTheWindow() {
    SingleInstance first(folder());
    QCOMPARE(first.claim({}), SingleInstance::Role::Primary);
    TfrmMain window;
    connect(&first, &SingleInstance::documentsReceived, &window, &TfrmMain::openHandedOver);
    const QString older = dir->filePath("older.qlm"), document = dir->filePath("docs/house.qlm");
    QVERIFY(QDir().mkpath(dir->filePath("docs")));
    WriteDocumentWithLoan(older, 111);
    WriteDocumentWithLoan(document, 222000);
    QVERIFY(window.documents().openDocument(older));
    window.showMinimized();
    QSignalSpy received(&first, &SingleInstance::documentsReceived);

    // Named relative to the second start's own folder; two names: only the first is sent.
    auto second = start({"house.qlm", "other.qlm"}, dir->filePath("docs"));
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 30000);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{document});
    // The window came forward and opened it as Open does: the old document went to "Reopen".
    QTRY_COMPARE(window.state().CurrentFileName, document.toStdString());
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QCOMPARE(window.documents().recentFiles().paths().value(0), older);
    QCOMPARE(window.state().qc.edtLA.value(), 222000.0);
    // The second start ended before registering the document type or touching preferences.
    QCOMPARE(FilesUnder(dir->filePath("user")), QStringList());
}

void TestSingleInstance::handOverWaitsForAnOpenDialog() {
    TfrmMain window;
    const QString document = dir->filePath("later.qlm");
    WriteDocumentWithLoan(document, 333);
    window.show();
    QMessageBox box(QMessageBox::Information, "Quillmere", "busy", QMessageBox::Ok, &window);
    box.setWindowModality(Qt::ApplicationModal);
    box.open();
    QTRY_VERIFY(QApplication::activeModalWidget() == &box);
    window.openHandedOver({document});
    QTest::qWait(400);
    QCOMPARE(window.state().CurrentFileName, std::string());
    box.accept();
    QTRY_COMPARE(window.state().CurrentFileName, document.toStdString());
}

void TestSingleInstance::startsAtOnceGiveOneCopy() {
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(start({}));
    auto ended = [&] {
        int n = 0;
        for (const auto& p : starts)
            n += p->state() == QProcess::NotRunning;
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), 2, 30000);
    for (const auto& p : starts) {
        if (p->state() == QProcess::NotRunning)
            QCOMPARE(p->exitCode(), 0);
    }
    // The one left runs the window and answers a further start.
    QVERIFY(SingleInstance::HandOver(QDir(folder()).filePath("quillmere.socket"), {}, 10000));
    QCOMPARE(ended(), 2);
    for (const auto& p : starts) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            QVERIFY(p->waitForFinished(10000));
        }
    }
}

void TestSingleInstance::fileWritingStartNeverHandsOver() {
    SingleInstance first(folder());
    QCOMPARE(first.claim({}), SingleInstance::Role::Primary);
    QSignalSpy received(&first, &SingleInstance::documentsReceived);
    WriteDocumentWithLoan(dir->filePath("house.qlm"), 150000);
    auto pdf = start({"--pdf", "MQ", "house.qlm", "house.pdf"});
    QTRY_VERIFY_WITH_TIMEOUT(pdf->state() == QProcess::NotRunning, 30000);
    QCOMPARE(pdf->exitCode(), 0);
    QVERIFY(QFileInfo(dir->filePath("house.pdf")).size() > 0);
    QTest::qWait(100);
    QCOMPARE(received.size(), 0);
}

void TestSingleInstance::staleSocketDoesNotBlock() {
    const QString socket = QDir(folder()).filePath("quillmere.socket");
    QVERIFY(MakeStaleSocket(socket));
    SingleInstance first(folder());
    QCOMPARE(first.claim({}), SingleInstance::Role::Primary);
    QSignalSpy received(&first, &SingleInstance::documentsReceived);
    // A later start reaches it through the socket made anew.
    auto second = start({"a.qlm"});
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 30000);
    QCOMPARE(second->exitCode(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{dir->filePath("a.qlm")});
}

void TestSingleInstance::liveSocketIsNeverRemoved() {
    // A copy still listens, though its lock file is gone: the new start keeps out of its way.
    QLocalServer running;
    const QString socket = QDir(folder()).filePath("quillmere.socket");
    QVERIFY(running.listen(socket));
    SingleInstance late(folder());
    QCOMPARE(late.claim({}), SingleInstance::Role::Alone);
    QVERIFY(running.isListening());
    QVERIFY(QFileInfo::exists(socket));
}

void TestSingleInstance::anotherUserCannotConnect() {
    if (::geteuid() != 0)
        QSKIP("starting a process as another user needs root");
    SingleInstance first(folder());
    QCOMPARE(first.claim({}), SingleInstance::Role::Primary);
    const QByteArray socket = QFile::encodeName(first.socketPath());
    const QByteArray lock = QFile::encodeName(QDir(folder()).filePath("quillmere.lock"));
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls here: the child is another user trying the socket and the lock.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()) + 1);
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const bool locked = ::open(lock.constData(), O_RDWR) >= 0;
        ::_exit(connected || locked ? 1 : 0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// Idle connections by the hundred at a low open-file limit: the running copy keeps only the
// newest few, so it never runs out of files and stops accepting (it used to close and delete
// its socket for good, and every later start waited and ran a copy of its own).
void TestSingleInstance::floodOfIdlePeersLeavesTheSocketAnswering() {
    const QString socket = QDir(folder()).filePath("quillmere.socket");
    auto running = start({}, {}, [] {
        const rlimit few{160, 160};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) && Confirms(socket), 30000);
    std::vector<int> idle;
    const QByteArray name = QFile::encodeName(socket);
    for (int i = 0; i < 400; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()) + 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            idle.push_back(fd);
        else
            ::close(fd);
        if (i % 50 == 49)
            QTest::qWait(100);  // the running copy accepts the waiting ones meanwhile
    }
    QTest::qWait(500);
    const bool answers = QFileInfo::exists(socket) && Confirms(socket);
    for (int fd : idle)
        ::close(fd);
    QVERIFY(idle.size() > 160);
    QVERIFY2(answers, "the running copy stopped answering");
    running->kill();
    running->waitForFinished();
}

void TestSingleInstance::stoppedServerListensAgain() {
    SingleInstance first(folder());
    QCOMPARE(first.claim({}), SingleInstance::Role::Primary);
    auto* server = first.findChild<QLocalServer*>();
    QVERIFY(server);
    // As when accepting fails: the server closes and removes its socket.
    server->close();
    QVERIFY(!QFileInfo::exists(first.socketPath()));
    QTRY_VERIFY_WITH_TIMEOUT(server->isListening(), 3 * SingleInstance::RelistenMs);
    QVERIFY(Confirms(first.socketPath()));
}

// A flood of handovers naming missing files gives one message naming them, not a box each.
void TestSingleInstance::missingHandoversShareOneMessage() {
    TfrmMain window;
    window.show();
    for (int i = 0; i < 30; ++i)
        window.openHandedOver({dir->filePath(QString("gone-%1.qlm").arg(i))});
    QTRY_VERIFY(window.findChild<QMessageBox*>("msgMissingDocuments"));
    auto* box = window.findChild<QMessageBox*>("msgMissingDocuments");
    QVERIFY(box->isVisible());
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QStringList lines = box->text().split('\n');
    QCOMPARE(lines.size(), MissingDocumentsNotice::MostListed + 1);
    QCOMPARE(lines.front(), "Cannot open gone-0.qlm: the file does not exist.");
    QCOMPARE(lines.back(), "... and 10 more.");
    // One arriving while the box is open joins it.
    window.openHandedOver({dir->filePath("late.qlm")});
    QCOMPARE(window.findChildren<QMessageBox*>().size(), 1);
    QCOMPARE(box->text().split('\n').back(), "... and 11 more.");
    box->accept();
    QTRY_VERIFY(!window.findChild<QMessageBox*>("msgMissingDocuments"));
    // The next one starts a message of its own.
    window.openHandedOver({dir->filePath("next.qlm")});
    QTRY_VERIFY(window.findChild<QMessageBox*>("msgMissingDocuments"));
    QCOMPARE(window.findChild<QMessageBox*>("msgMissingDocuments")->text(),
             "Cannot open next.qlm: the file does not exist.");
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
