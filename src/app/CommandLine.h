#pragma once

#include <QString>
#include <QStringList>

#include "printing/PdfCommand.h"

// The program's command line, read before any window system is needed:
//   quillmere [document.qlm]
//   quillmere --pdf <page> <document.qlm> <out.pdf> [--page-size A4|Letter]
//   quillmere --help | --version
// Qt's own options (-platform, -style, ...) pass through to the application untouched.
struct CommandLine {
    enum class Action { Window, Pdf, Help, Version, Refused };
    // The exit code of a command line that cannot be carried out.
    static constexpr int UsageExit = 2;

    Action action = Action::Window;
    QString document;     // Window: the document to open, as an absolute path; empty when none
    QStringList ignored;  // Window: further documents, which one window cannot hold
    PdfRequest pdf;       // Pdf: what to write
    QString error;        // Refused: why

    // `arguments` as the program received them, the program's name first.
    static CommandLine Parse(const QStringList& arguments);
    // The text of --help and --version.
    static QString HelpText();
    static QString VersionText();
};

// The program's arguments as text, the way QCoreApplication decodes them.
QStringList ArgumentsOf(int argc, char** argv);
