#include "preferences/PreferencesLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "preferences/PreferencesFile.h"

namespace {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool noHome = false;

}  // namespace

bool PreferencesLocation::settleHomeFolder() {
    const passwd* user = ::getpwuid(::geteuid());
    return settleHomeFolder(user ? user->pw_dir : nullptr);
}

bool PreferencesLocation::settleHomeFolder(const char* passwordHome) {
    noHome = false;
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return true;
    const QByteArray home(passwordHome);
    if (!home.isEmpty() && home != "/") {
        qputenv("HOME", home);
        return true;
    }
    noHome = true;
    // The settings kept beside the preferences would go under "/.config" as well: they are
    // pointed at a folder that can never be made, so they read as empty and are never written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    std::fputs(
        "quillmere: HOME is unset and the password database names no home folder; the default "
        "preferences are used and nothing is saved\n",
        stderr);
    return false;
}

QString PreferencesLocation::userFolder() {
    if (noHome)
        return {};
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
    if (program.isEmpty() && userFolder.isEmpty())
        return {};  // no file at all: the defaults
    return program.isEmpty() ? QDir(userFolder).filePath(PreferencesFileName) : program;
}

QString PreferencesLocation::fileToWrite(const QString& userFolder, const QString& programFolder) {
    // No folder of the user's: nothing is written (an empty path refuses every write).
    if (userFolder.isEmpty())
        return {};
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
