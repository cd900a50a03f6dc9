#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/DesktopRegistration.h"

// The document type on the desktop: the Exec line's quoting, the per-user files written only
// when missing or different and only under the data folder, and the database tools.
class TestDocumentType : public QObject {
    Q_OBJECT
private slots:
    void init();
    void execArgument_data();
    void execArgument();
    void desktopEntryOpensTheDocument();
    void registersOnlyWhatDiffers();
    void toolsRunOnlyWhenAskedAndChanged();
    void theInstalledEntryStaysInEffect();
    void startUpStepRegistersThisProgram();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

const QString Entry = "applications/com.tallowmark.quillmere.build.desktop";
const QStringList RegisteredFiles = {
    Entry,
    "icons/hicolor/scalable/apps/quillmere.svg",
    "icons/hicolor/scalable/mimetypes/application-x-quillmere.svg",
    "mime/packages/quillmere.xml",
};

}  // namespace

void TestDocumentType::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestDocumentType::execArgument_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("plain") << "/usr/bin/quillmere"
                           << "\"/usr/bin/quillmere\"";
    QTest::newRow("blanks") << "/home/a b/build dir/quillmere"
                            << "\"/home/a b/build dir/quillmere\"";
    // Inside quotes '"', '`' and '$' take a backslash, which the file format writes twice.
    QTest::newRow("double quote") << "/x/\"q\"/quillmere"
                                  << "\"/x/\\\\\"q\\\\\"/quillmere\"";
    QTest::newRow("backtick and dollar") << "/x/`id`/$HOME/quillmere"
                                         << "\"/x/\\\\`id\\\\`/\\\\$HOME/quillmere\"";
    QTest::newRow("backslash") << "/x/back\\slash/quillmere"
                               << "\"/x/back\\\\\\\\slash/quillmere\"";
    QTest::newRow("percent is no field code") << "/x/100%f/quillmere"
                                              << "\"/x/100%%f/quillmere\"";
    QTest::newRow("single quote and semicolon") << "/x/it's;ok/quillmere"
                                                << "\"/x/it's;ok/quillmere\"";
    QTest::newRow("a line break cannot be written") << "/x/two\nlines/quillmere" << QString();
}

void TestDocumentType::execArgument() {
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(DesktopRegistration::ExecArgument(path), argument);
}

void TestDocumentType::desktopEntryOpensTheDocument() {
    const QString entry = DesktopRegistration::DesktopEntry("/opt/my apps/quillmere");
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("\nExec=\"/opt/my apps/quillmere\" %f\n"));
    QVERIFY(entry.contains("\nMimeType=application/x-quillmere;\n"));
    QVERIFY(entry.contains("\nIcon=quillmere\n"));
    // A menu name of its own, beside the installed program's "Quillmere".
    QVERIFY(entry.contains("\nName=Quillmere (build folder)\n"));
    QVERIFY(!entry.contains('@'));
    const QString menuOnly = DesktopRegistration::DesktopEntry("/opt/my apps/quillmere", false);
    QVERIFY(!menuOnly.contains("MimeType"));
    QVERIFY(menuOnly.contains("\nExec=\"/opt/my apps/quillmere\" %f\n"));

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        return;
    const QString file = dir->filePath("quillmere.desktop");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(DesktopRegistration::DesktopEntry("/x/\"odd\" `name` $1 100%/quillmere").toUtf8());
    f.close();
    QProcess p;
    p.start(validate, {file});
    QVERIFY(p.waitForFinished());
    QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput().constData());
}

void TestDocumentType::registersOnlyWhatDiffers() {
    const QString home = dir->filePath("data");
    auto first = DesktopRegistration::Register(home, "/opt/q/quillmere", false);
    QCOMPARE(first.error, QString());
    QCOMPARE(first.written.size(), 4);
    QCOMPARE(FilesUnder(home), RegisteredFiles);
    // Nothing is written anywhere but under the data folder.
    QCOMPARE(FilesUnder(dir->path()).size(), 4);

    const QByteArray mime = FileBytes(home + "/mime/packages/quillmere.xml");
    QVERIFY(mime.contains("<mime-type type=\"application/x-quillmere\">"));
    QVERIFY(mime.contains("<sub-class-of type=\"text/plain\"/>"));
    QVERIFY(mime.contains("<glob pattern=\"*.qlm\"/>"));
    QVERIFY(FileBytes(home + "/icons/hicolor/scalable/apps/quillmere.svg").startsWith("<?xml"));

    QVERIFY(DesktopRegistration::Register(home, "/opt/q/quillmere", false).written.isEmpty());

    // A program elsewhere changes only the desktop entry; a damaged icon is written again.
    QFile icon(home + "/icons/hicolor/scalable/apps/quillmere.svg");
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.write("broken");
    icon.close();
    auto moved = DesktopRegistration::Register(home, "/elsewhere/quillmere", false);
    QCOMPARE(moved.written,
             (QStringList{home + "/" + Entry, home + "/icons/hicolor/scalable/apps/quillmere.svg"}));
    QVERIFY(FileBytes(home + "/" + Entry).contains("Exec=\"/elsewhere/quillmere\" %f"));
}

void TestDocumentType::toolsRunOnlyWhenAskedAndChanged() {
    // Stand-ins for the two tools record how they were started.
    const QString bin = dir->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
        QFile script(bin + "/" + tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho \"$@\" > '%1/%2.ran'\n").arg(dir->path(), tool).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    const QString home = dir->filePath("data");

    auto quiet = DesktopRegistration::Register(home, "/opt/q/quillmere", false);
    QVERIFY(quiet.toolsRun.isEmpty());
    QTest::qWait(100);
    QVERIFY(!QFile::exists(dir->filePath("update-mime-database.ran")));

    // Only the entry changes: only its database is updated.
    auto entryOnly = DesktopRegistration::Register(home, "/elsewhere/quillmere", true);
    QCOMPARE(entryOnly.toolsRun, QStringList{"update-desktop-database"});
    QTRY_COMPARE(FileBytes(dir->filePath("update-desktop-database.ran")),
                 (home + "/applications\n").toUtf8());
    QVERIFY(!QFile::exists(dir->filePath("update-mime-database.ran")));

    QVERIFY(QFile::remove(home + "/mime/packages/quillmere.xml"));
    auto mimeOnly = DesktopRegistration::Register(home, "/elsewhere/quillmere", true);
    QCOMPARE(mimeOnly.toolsRun, QStringList{"update-mime-database"});
    QTRY_COMPARE(FileBytes(dir->filePath("update-mime-database.ran")), (home + "/mime\n").toUtf8());

    QVERIFY(DesktopRegistration::Register(home, "/elsewhere/quillmere", true).toolsRun.isEmpty());
    qputenv("PATH", oldPath);
}

// The default opener of the type as the desktop sees it, for these data folders alone.
QString DefaultOpener(const QString& xdgMime, const QString& dataHome, const QString& dataDirs,
                      const QString& config) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX", "DE"})
        env.remove(name);
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("XDG_DATA_DIRS", dataDirs);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_CONFIG_DIRS", config + "/xdg");
    p.setProcessEnvironment(env);
    p.start(xdgMime, {"query", "default", DesktopRegistration::MimeType});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void TestDocumentType::theInstalledEntryStaysInEffect() {
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    const QString updateDesktop = QStandardPaths::findExecutable("update-desktop-database");
    if (xdgMime.isEmpty() || updateDesktop.isEmpty())
        QSKIP("xdg-mime or update-desktop-database is not installed");
    // A system folder with the installed program's entry and its desktop database.
    const QString system = dir->filePath("system");
    QVERIFY(QDir().mkpath(system + "/applications"));
    QString installed = DesktopRegistration::DesktopEntry("/usr/bin/quillmere");
    installed.replace("Name=Quillmere (build folder)", "Name=Quillmere");
    QFile entry(system + "/applications/com.tallowmark.quillmere.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write(installed.toUtf8());
    entry.close();
    QCOMPARE(QProcess::execute(updateDesktop, {system + "/applications"}), 0);
    QVERIFY(DesktopRegistration::InstalledEntryIn({dir->filePath("elsewhere"), system}));
    QVERIFY(!DesktopRegistration::InstalledEntryIn({dir->filePath("elsewhere")}));

    // A build folder's start: its own entry in the menu, the document type left to the package.
    const QString home = dir->filePath("data"), config = dir->filePath("config");
    const auto r = DesktopRegistration::Register(home, "/src/build/quillmere", true, true);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.written, QStringList{home + "/" + Entry});
    QCOMPARE(r.toolsRun, QStringList{"update-desktop-database"});
    QTRY_VERIFY(QFile::exists(home + "/applications/mimeinfo.cache"));
    QVERIFY(!FileBytes(home + "/applications/mimeinfo.cache").contains(DesktopRegistration::MimeType));
    QCOMPARE(DefaultOpener(xdgMime, home, system, config), QString("com.tallowmark.quillmere.desktop"));

    // Without an installed program the build folder's entry opens the documents.
    const QString alone = dir->filePath("alone");
    QVERIFY(DesktopRegistration::Register(alone, "/src/build/quillmere", true, false).error.isEmpty());
    QTRY_VERIFY(FileBytes(alone + "/applications/mimeinfo.cache").contains(DesktopRegistration::MimeType));
    QCOMPARE(DefaultOpener(xdgMime, alone, dir->filePath("empty"), config),
             QString("com.tallowmark.quillmere.build.desktop"));
}

void TestDocumentType::startUpStepRegistersThisProgram() {
    // The test runner points XDG_DATA_HOME at a fresh folder and sets QM_NO_DESKTOP_TOOLS=1.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    QCOMPARE(home, qEnvironmentVariable("XDG_DATA_HOME"));
    RegisterAFile();
    const QByteArray entry = FileBytes(home + "/" + Entry);
    QVERIFY(entry.contains(("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f").toUtf8()));
    for (const QString& file : RegisteredFiles)
        QVERIFY2(QFile::exists(home + "/" + file), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestDocumentType)
#include "tst_documenttype.moc"
