#pragma once

#include <QString>
#include <QStringList>

#include "core/BuildInfo.h"

// The document type on the desktop: a desktop entry that opens "*.qlm" files with the program,
// a shared-mime-info type for them (a kind of plain text) and the two icons. An installed
// program has them from its package or `cmake --install` and writes nothing. A program run from
// its build folder writes the same files for its user under the data folder (XDG_DATA_HOME), and
// nowhere else, under a desktop id and menu name of its own, so it never hides the installed
// entry; while an installed entry exists it leaves the document type to that one.
class DesktopRegistration {
public:
    static constexpr const char* MimeType = "application/x-quillmere";
    // The installed program's desktop id (also its AppStream id), and the build folder's.
    static constexpr const char* InstalledId = BuildInfo::DesktopId;
    static constexpr const char* BuildFolderId = BuildInfo::BuildFolderDesktopId;
    static constexpr const char* BuildFolderName = "Quillmere (build folder)";

    // The program path as one argument of an Exec line: always quoted, with the escapes the
    // desktop entry format asks for. Empty when the path cannot be written on one line.
    static QString ExecArgument(const QString& programPath);
    // The build folder's desktop entry that runs `programPath` with the document's path; it
    // claims the document type only when `opensDocuments`.
    static QString DesktopEntry(const QString& programPath, bool opensDocuments = true);
    // Whether one of `dataDirs` (the system's, not the user's) holds the installed entry.
    static bool InstalledEntryIn(const QStringList& dataDirs);
    // Whether the running program is the one the build installs (in its installed folder).
    static bool IsInstalledProgram();

    struct Result {
        QStringList written;   // the files that were missing or different
        QStringList toolsRun;  // the desktop database tools started afterwards
        QString error;         // why a file could not be written; empty when all went well
    };
    // Writes under `dataHome` the files that are missing or differ (only the desktop entry, without
    // the document type, when `installedPresent`), then, when `runTools` and something changed,
    // starts update-mime-database and update-desktop-database on the user's folders where they
    // are installed.
    static Result Register(const QString& dataHome, const QString& programPath, bool runTools,
                           bool installedPresent = false);
};

// The start-up step: registers the running program for its user unless it is the installed one.
// QM_NO_DESKTOP_TOOLS=1 keeps the database tools from running.
void RegisterAFile();
