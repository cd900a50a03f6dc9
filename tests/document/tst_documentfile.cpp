#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "document/RecentFiles.h"
#include "preferences/PreferencesWriteError.h"
#include "preferences/ProfileFile.h"

// Document files on disk: what reading refuses, and saves that fail without touching the file
// they were to replace; the preferences file is saved the same way. The recent-file list in the
// user's settings.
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
    void saveRefusesWhatIsNotARegularFile_data();
    void saveRefusesWhatIsNotARegularFile();
    void saveThroughALinkKeepsTheLink_data();
    void saveThroughALinkKeepsTheLink();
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
    } catch (const PreferencesWriteError& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

// Saves `text` as a document or, for `preferences`, as the preferences file's one key; the reason
// of a failure, empty on success.
QString Save(bool preferences, const QString& target, const std::string& text) {
    return ReasonOf([&] {
        if (!preferences)
            return SaveDocumentFile(target, text);
        ProfileFile file(QFile::encodeName(target).toStdString());
        file.writeString("GeneralValues", "Text", text);
        file.flush();
    });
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
    QTest::addColumn<bool>("preferences");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "readonly" << false << QString();
    QTest::newRow("folder in the way") << "folder" << false << "a folder of that name is in the way";
    QTest::newRow("full file system") << "full" << false << "No space left on device";
    QTest::newRow("preferences, read-only folder") << "readonly" << true << QString();
    QTest::newRow("preferences, full file system") << "full" << true << QString();
}

void TestDocumentFile::failedSaveKeepsTheOldFile() {
    QFETCH(QString, kind);
    QFETCH(bool, preferences);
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
    const QString got = Save(preferences, target, document);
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

void TestDocumentFile::saveRefusesWhatIsNotARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("preferences");
    for (const bool preferences : {false, true}) {
        for (const char* kind : {"pipe", "device node"}) {
            for (const bool link : {false, true}) {
                QTest::addRow("%s%s%s", preferences ? "preferences onto " : "", link ? "a link to a " : "a ",
                              kind)
                    << kind << link << preferences;
            }
        }
    }
}

// Renaming over a pipe or a device node would replace it (as root, even /dev/null), and the save
// would say it succeeded.
void TestDocumentFile::saveRefusesWhatIsNotARegularFile() {
    QFETCH(QString, kind);
    QFETCH(bool, link);
    QFETCH(bool, preferences);
    const QString special = path("special");
    const QByteArray name = QFile::encodeName(special);
    if (kind == "pipe")
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    else if (mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)  // a null device
        QSKIP("making a device node needs root");
    const QString target = link ? path("house.qlm") : special;
    if (link)
        QVERIFY(QFile::link(special, target));
    const QString reason = Save(preferences, target, "text\r\n");
    QVERIFY2(!reason.isEmpty(), "the save reported success");
    if (!preferences)
        QCOMPARE(reason, QString("it is not a regular file"));
    struct stat st {};
    QCOMPARE(lstat(name.constData(), &st), 0);
    QVERIFY(kind == "pipe" ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode));
    QCOMPARE(QFileInfo(target).isSymLink(), link);
    QStringList left =
        QDir(dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), link ? 2 : 1);  // no temporary file is left behind
}

void TestDocumentFile::saveThroughALinkKeepsTheLink_data() {
    QTest::addColumn<bool>("preferences");
    QTest::newRow("document") << false;
    QTest::newRow("preferences") << true;
}

// A link to a regular file is saved through: the file it names gets the text and the link stays.
// A link planted where an older save put its temporary file ("QLMR.INI.new") is never followed.
void TestDocumentFile::saveThroughALinkKeepsTheLink() {
    QFETCH(bool, preferences);
    const QString real = path("real.qlm"), target = path("QLMR.INI"), victim = path("victim");
    WriteFile(real, "old\r\n");
    WriteFile(victim, "not to be touched");
    QVERIFY(QFile::link(real, target));
    QVERIFY(QFile::link(victim, target + ".new"));
    QVERIFY(QFile::link(victim, target + ".tmp"));
    QCOMPARE(Save(preferences, target, "new text"), QString());
    QVERIFY(QFileInfo(target).isSymLink());
    QVERIFY(FileBytes(real).contains("new text"));
    QCOMPARE(FileBytes(victim), QByteArray("not to be touched"));
    QCOMPARE(QDir(dir->path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
             5);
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
