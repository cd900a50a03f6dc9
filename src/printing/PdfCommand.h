#pragma once

#include <QString>

// `quillmere --pdf <Page> <document.qlm> <out.pdf> [--page-size A4|Letter]`: writes the report the
// page would show after opening the document, without a window. It never hands over to a running
// copy of the program.

// Exit codes of the command.
enum class PdfExit { Written = 0, Usage = 2, BadDocument = 3, NothingToPrint = 4, NotWritten = 5 };

// The command's arguments as the command line gave them; the command checks the page's and the
// paper's names itself.
struct PdfRequest {
    QString page, document, output;
    QString pageSize;  // empty for the default, Letter
};

// Runs it, with messages on stderr; returns the exit code. `argc` and `argv` go to the
// application object, which needs no display.
int RunPdfCommand(int argc, char** argv, const PdfRequest& request);

// The pages the command prints, as it takes their names: every calculator that prints a report,
// and the schedule's annual view after the schedule ("MQ LS Amort AmortAnnual ...").
QString PdfPageNames();
