#pragma once

// `quillmere --pdf <Page> <document.qlm> <out.pdf> [--page-size A4|Letter]`: writes the report the
// page would show after opening the document, without a window. It never hands over to a running
// copy of the program.

// Exit codes of the command.
enum class PdfExit { Written = 0, Usage = 2, BadDocument = 3, NothingToPrint = 4, NotWritten = 5 };

// Whether the arguments ask for the command (its option comes first).
bool IsPdfCommand(int argc, char** argv);
// Runs it, with messages on stderr; returns the exit code.
int RunPdfCommand(int argc, char** argv);
