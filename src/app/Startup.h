#pragma once

#include <QString>
#include <QStringList>

// Runs the program: application set-up, the one-copy check, the splash screen, the main window
// and the event loop.
int RunQuillmere(int argc, char** argv);

// The document named on the command line (`arguments` as QCoreApplication::arguments gives
// them), as an absolute path; empty when none. The program holds one document: further names
// are reported on stderr and ignored.
QString CommandLineDocument(const QStringList& arguments);
