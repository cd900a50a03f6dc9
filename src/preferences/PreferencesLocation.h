#pragma once

#include <QString>
#include <string>

// Where the preferences file lives. The program's folder is not writable for an installed
// program, so the file is kept in the user's configuration folder; while the user has none yet, a
// file in the program's folder (a portable or site-wide default) is read in its place and is the
// start of the user's file when something is first written.
class PreferencesLocation {
public:
    // Before the application starts: with HOME unset or empty, the password database's home
    // becomes HOME (every per-user folder derives from it). When it names none, or "/", there is
    // no user folder at all: false, said on stderr; the preferences are then the defaults (or
    // the program folder's file) and nothing is written, rather than under "/.config".
    static bool settleHomeFolder();
    // The same with the password database's home for the user given (null for none).
    static bool settleHomeFolder(const char* passwordHome);

    static std::string fileToRead();
    // Makes the user's folder and, the first time, copies the program folder's file into it.
    static std::string fileToWrite();

    // The same for given folders.
    static QString fileToRead(const QString& userFolder, const QString& programFolder);
    static QString fileToWrite(const QString& userFolder, const QString& programFolder);

    // Empty when there is no home folder (see settleHomeFolder).
    static QString userFolder();
    static QString programFolder();

private:
    // The file in `folder`, whatever the case of its name; empty when there is none.
    static QString existingFile(const QString& folder);
};
