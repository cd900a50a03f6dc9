#pragma once

#include <QString>
#include <QStringList>

// The document type on the desktop: a desktop entry that opens "*.qlm" files with the program,
// a shared-mime-info type for them (a kind of plain text) and the two icons. An installed
// program has them from `cmake --install`; a program run from its build folder writes the same
// files for its user under the data folder (XDG_DATA_HOME), and nowhere else.
class DesktopRegistration {
public:
    static constexpr const char* MimeType = "application/x-quillmere";

    // The program path as one argument of an Exec line: always quoted, with the escapes the
    // desktop entry format asks for. Empty when the path cannot be written on one line.
    static QString ExecArgument(const QString& programPath);
    // The desktop entry that runs `programPath` with the document's path.
    static QString DesktopEntry(const QString& programPath);

    struct Result {
        QStringList written;   // the files that were missing or different
        QStringList toolsRun;  // the desktop database tools started afterwards
        QString error;         // why a file could not be written; empty when all went well
    };
    // Writes under `dataHome` the files that are missing or differ, then, when `runTools` and
    // something changed, starts update-mime-database and update-desktop-database on the user's
    // folders where they are installed.
    static Result Register(const QString& dataHome, const QString& programPath, bool runTools);
};

// The start-up step: registers the running program for its user unless it runs from the folder
// it installs to. QM_NO_DESKTOP_TOOLS=1 keeps the database tools from running.
void RegisterAFile();
