#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "document/RecentFiles.h"

// Document files on disk: what reading refuses, and saves that fail without touching the file
// they were to replace. The recent-file list in the user's settings.
class TestDocumentFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readRefuses_data();
    void readRefuses();
    void readTakesTheWholeFile();
    void saveReplacesTheFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void recentListOrderAndLimit();
    void recentListInSettings();
    void recentListDropsObsolete();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

const std::string OldText = "the document saved before\r\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString ReasonOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DocumentError& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

// A small file system of its own, mounted for one test (needs root; tests skip without it).
class Tmpfs {
public:
    Tmpfs(const QString& folder, const char* size) : folder_(folder) {
        QDir().mkpath(folder);
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=") + size, "tmpfs", folder}) == 0;
    }
    ~Tmpfs() {
        if (mounted_)
            QProcess::execute("umount", {folder_});
    }
    bool mounted() const { return mounted_; }
    bool remountReadOnly() { return QProcess::execute("mount", {"-o", "remount,ro", folder_}) == 0; }

private:
    QString folder_;
    bool mounted_ = false;
};

// Fills the file system of `folder` to the last byte.
void Fill(const QString& folder) {
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

}  // namespace

void TestDocumentFile::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestDocumentFile::readRefuses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing"
                                  << "the file does not exist";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a document";
    QTest::newRow("named pipe") << "fifo"
                                << "it is not a regular file";
    QTest::newRow("over 10 MB") << "large"
                                << "the file is larger than 10 MB, far too large for a calculator document";
}

void TestDocumentFile::readRefuses() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString target = path("house.qlm");
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == "large") {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(MaxDocumentBytes + 1));  // sparse: no 10 MB are written
    }
    QCOMPARE(ReasonOf([&] { ReadDocumentFile(target); }), reason);
}

void TestDocumentFile::readTakesTheWholeFile() {
    // Any bytes, the line ends untouched, up to the limit itself.
    const QByteArray bytes = QByteArray("1\r\n2\n3\r") + QByteArray(1, '\0') + "\xe9";
    WriteFile(path("a.qlm"), bytes);
    QCOMPARE(QByteArray::fromStdString(ReadDocumentFile(path("a.qlm"))), bytes);
    {
        QFile f(path("limit.qlm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(MaxDocumentBytes));
    }
    QCOMPARE(qint64(ReadDocumentFile(path("limit.qlm")).size()), MaxDocumentBytes);
}

void TestDocumentFile::saveReplacesTheFile() {
    const QString target = path("house.qlm");
    SaveDocumentFile(target, "first\r\n");
    QCOMPARE(FileBytes(target), QByteArray("first\r\n"));
    SaveDocumentFile(target, OldText);
    QCOMPARE(FileBytes(target), QByteArray::fromStdString(OldText));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"house.qlm"});
}

void TestDocumentFile::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "readonly" << QString();
    QTest::newRow("folder in the way") << "folder"
                                       << "a folder of that name is in the way";
    QTest::newRow("full file system") << "full"
                                      << "No space left on device";
}

void TestDocumentFile::failedSaveKeepsTheOldFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString folder = path("disk");
    const QString target = folder + "/house.qlm";
    std::unique_ptr<Tmpfs> fs;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(target + "/inside"));
    } else if (kind == "readonly" && geteuid() != 0) {
        // Permissions bind everyone but root.
        QVERIFY(QDir().mkpath(folder));
        WriteFile(target, QByteArray::fromStdString(OldText));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        fs = std::make_unique<Tmpfs>(folder, "64k");
        if (!fs->mounted())
            QSKIP("mounting a small file system needs root");
        WriteFile(target, QByteArray::fromStdString(OldText));
        if (kind == "full")
            Fill(folder);
        else if (!fs->remountReadOnly())
            QSKIP("cannot make the file system read-only");
    }
    // Bigger than anything left on the full disk and than the file buffer.
    const std::string document(200 * 1024, 'd');
    const QString got = ReasonOf([&] { SaveDocumentFile(target, document); });
    QVERIFY2(!got.isEmpty(), "the save reported success");
    if (!reason.isEmpty())
        QCOMPARE(got, reason);
    if (kind == "readonly" && geteuid() != 0)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (kind == "folder") {
        QVERIFY(QFileInfo(target + "/inside").isDir());
    } else {
        QCOMPARE(FileBytes(target), QByteArray::fromStdString(OldText));
        // No temporary file is left behind.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("filler");
        QCOMPARE(left, QStringList{"house.qlm"});
    }
}

void TestDocumentFile::recentListOrderAndLimit() {
    RecentFiles list;
    for (int i = 0; i < 12; ++i)
        list.add(path(QString("doc%1.qlm").arg(i)));
    QCOMPARE(list.paths().size(), RecentFiles::MaxEntries);
    QCOMPARE(list.paths().first(), path("doc11.qlm"));
    QCOMPARE(list.paths().last(), path("doc2.qlm"));
    // A path already listed moves to the top instead of appearing twice.
    list.add(path("doc5.qlm"));
    QCOMPARE(list.paths().size(), RecentFiles::MaxEntries);
    QCOMPARE(list.paths().first(), path("doc5.qlm"));
    QCOMPARE(list.paths().count(path("doc5.qlm")), 1);
    QCOMPARE(list.paths()[1], path("doc11.qlm"));
}

void TestDocumentFile::recentListInSettings() {
    QSettings settings("Tallowmark", "QLMR");
    settings.remove("MRU Items");
    settings.setValue("MRU Items/F7", "/stale/entry.qlm");
    settings.setValue("Other/kept", 1);
    settings.sync();

    RecentFiles list;
    list.add("/b/second.qlm");
    list.add("/a/first.qlm");
    list.save();
    settings.sync();
    settings.beginGroup("MRU Items");
    QCOMPARE(settings.childKeys(), (QStringList{"F0", "F1"}));
    QCOMPARE(settings.value("F0").toString(), QString("/a/first.qlm"));
    QCOMPARE(settings.value("F1").toString(), QString("/b/second.qlm"));
    settings.endGroup();
    QCOMPARE(settings.value("Other/kept").toInt(), 1);

    RecentFiles loaded;
    loaded.load();
    QCOMPARE(loaded.paths(), list.paths());
}

void TestDocumentFile::recentListDropsObsolete() {
    WriteFile(path("kept.qlm"), "x");
    RecentFiles list;
    list.add(path("gone.qlm"));
    list.add(path("kept.qlm"));
    list.add(path("also-gone.qlm"));
    list.removeObsolete();
    QCOMPARE(list.paths(), QStringList{path("kept.qlm")});
}

QTEST_APPLESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
