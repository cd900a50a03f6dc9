#pragma once

// Runs the program: application set-up, the main window and the event loop.
int RunQuillmere(int argc, char** argv);
