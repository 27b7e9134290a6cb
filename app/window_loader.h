#pragma once
// Loads the window's module (quillory_window.so, found through the program's run path) and runs
// the window. Only a program started without arguments gets here.

namespace quillory {

// The window's exit status; 1, with the reason on the standard error stream, when the module
// cannot be loaded.
int RunWindow(int argc, char* argv[]);

}  // namespace quillory
