#include "preferences/PreferencesLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "preferences/PreferencesFile.h"

namespace {
std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
}  // namespace

QString PreferencesLocation::userFolder() {
    // Named here rather than taken from the application's name, which is free to change: the
    // users' files stay where earlier versions kept them.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + "/Tallowmark/QLMR";
}

QString PreferencesLocation::programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString PreferencesLocation::existingFile(const QString& folder) {
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    // Name filters compare without regard to case, as the file's users always did.
    const QStringList found = dir.entryList({PreferencesFileName}, QDir::Files);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

QString PreferencesLocation::fileToRead(const QString& userFolder, const QString& programFolder) {
    QString user = existingFile(userFolder);
    if (!user.isEmpty())
        return user;
    QString program = existingFile(programFolder);
    return program.isEmpty() ? QDir(userFolder).filePath(PreferencesFileName) : program;
}

QString PreferencesLocation::fileToWrite(const QString& userFolder, const QString& programFolder) {
    QString user = existingFile(userFolder);
    if (!user.isEmpty())
        return user;
    user = QDir(userFolder).filePath(PreferencesFileName);
    QDir().mkpath(userFolder);
    QString program = existingFile(programFolder);
    if (!program.isEmpty() && QFile::copy(program, user))
        QFile::setPermissions(user,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    return user;
}

std::string PreferencesLocation::fileToRead() {
    return Native(fileToRead(userFolder(), programFolder()));
}

std::string PreferencesLocation::fileToWrite() {
    return Native(fileToWrite(userFolder(), programFolder()));
}
