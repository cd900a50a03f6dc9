#include "app/DesktopRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>
#include <vector>

#ifndef QM_INSTALL_BINDIR
#define QM_INSTALL_BINDIR ""
#endif

namespace {

QByteArray Resource(const QString& name) {
    QFile f(":/desktop/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` to `path` unless it already holds exactly them. True when it wrote.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes, QString& error) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
        return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = "cannot create the folder of " + path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        error = path + ": " + file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace

QString DesktopRegistration::ExecArgument(const QString& programPath) {
    for (QChar c : programPath) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    // Quoting first: inside double quotes '"', '`', '$' and '\' take a backslash.
    QString quoted = "\"";
    for (QChar c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // Then the string escapes of the file format (a backslash is written twice) and the field
    // codes ('%' is written twice).
    quoted.replace("\\", "\\\\");
    quoted.replace("%", "%%");
    return quoted;
}

QString DesktopRegistration::DesktopEntry(const QString& programPath, bool opensDocuments) {
    QString entry = QString::fromUtf8(Resource("quillmere.desktop.in"))
                        .replace("@QM_DESKTOP_EXEC@", ExecArgument(programPath))
                        .replace("@QM_DESKTOP_NAME@", BuildFolderName);
    if (!opensDocuments)
        entry.remove(QString("MimeType=%1;\n").arg(MimeType));
    return entry;
}

bool DesktopRegistration::InstalledEntryIn(const QStringList& dataDirs) {
    const QString entry = QString("applications/%1.desktop").arg(InstalledId);
    for (const QString& dir : dataDirs) {
        if (!dir.isEmpty() && QFileInfo(QDir(dir).filePath(entry)).isFile())
            return true;
    }
    return false;
}

bool DesktopRegistration::IsInstalledProgram() {
    const QString program = QCoreApplication::applicationFilePath();
    const QString installed = QString::fromUtf8(QM_INSTALL_BINDIR);
    return !program.isEmpty() && !installed.isEmpty() &&
           QFileInfo(program).canonicalPath() == QFileInfo(installed).canonicalFilePath();
}

DesktopRegistration::Result DesktopRegistration::Register(const QString& dataHome, const QString& programPath,
                                                          bool runTools, bool installedPresent) {
    Result result;
    if (dataHome.isEmpty() || ExecArgument(programPath).isEmpty()) {
        result.error = "no data folder or a program path that no desktop entry can hold";
        return result;
    }
    const QDir home(dataHome);
    struct Target {
        QString path;
        QByteArray bytes;
    };
    const Target desktop{home.filePath(QString("applications/%1.desktop").arg(BuildFolderId)),
                         DesktopEntry(programPath, !installedPresent).toUtf8()};
    const Target mime{home.filePath("mime/packages/quillmere.xml"), Resource("quillmere.xml")};
    std::vector<Target> targets{desktop};
    // The installed program's package already gives the type, its icons and the opener.
    if (!installedPresent) {
        targets.push_back(mime);
        targets.push_back(
            {home.filePath("icons/hicolor/scalable/apps/quillmere.svg"), Resource("quillmere.svg")});
        targets.push_back({home.filePath("icons/hicolor/scalable/mimetypes/application-x-quillmere.svg"),
                           Resource("application-x-quillmere.svg")});
    }
    for (const Target& t : targets) {
        if (WriteIfDifferent(t.path, t.bytes, result.error))
            result.written << t.path;
        if (!result.error.isEmpty())
            return result;
    }
    if (!runTools)
        return result;
    // Fixed programs with our own folders as their only argument; no shell is involved.
    auto run = [&result](const QString& tool, const QString& folder) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (!program.isEmpty() && QProcess::startDetached(program, {folder}))
            result.toolsRun << tool;
    };
    if (result.written.contains(mime.path))
        run("update-mime-database", home.filePath("mime"));
    if (result.written.contains(desktop.path))
        run("update-desktop-database", home.filePath("applications"));
    return result;
}

void RegisterAFile() {
    if (DesktopRegistration::IsInstalledProgram())
        return;
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        return;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList systemDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    systemDirs.removeAll(dataHome);
    const bool tools = qgetenv("QM_NO_DESKTOP_TOOLS") != "1";
    DesktopRegistration::Result result = DesktopRegistration::Register(
        dataHome, program, tools, DesktopRegistration::InstalledEntryIn(systemDirs));
    if (!result.error.isEmpty())
        qWarning("Quillmere: the document type is not registered: %s", qPrintable(result.error));
}
