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

const QStringList RegisteredFiles = {
    "applications/quillmere.desktop",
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
    QVERIFY(!entry.contains('@'));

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
    QCOMPARE(moved.written, (QStringList{home + "/applications/quillmere.desktop",
                                         home + "/icons/hicolor/scalable/apps/quillmere.svg"}));
    QVERIFY(FileBytes(home + "/applications/quillmere.desktop").contains("Exec=\"/elsewhere/quillmere\" %f"));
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

void TestDocumentType::startUpStepRegistersThisProgram() {
    // The test runner points XDG_DATA_HOME at a fresh folder and sets QM_NO_DESKTOP_TOOLS=1.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    QCOMPARE(home, qEnvironmentVariable("XDG_DATA_HOME"));
    RegisterAFile();
    const QByteArray entry = FileBytes(home + "/applications/quillmere.desktop");
    QVERIFY(entry.contains(("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f").toUtf8()));
    for (const QString& file : RegisteredFiles)
        QVERIFY2(QFile::exists(home + "/" + file), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestDocumentType)
#include "tst_documenttype.moc"
