#pragma once

// Runs the program: the command line, application set-up, the one-copy check, the splash screen,
// the main window and the event loop.
int RunQuillmere(int argc, char** argv);
