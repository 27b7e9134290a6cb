// With arguments the program answers on the command line (cli/), without them it opens the
// window, which lives in a module of its own (window_main.cpp).
#include "app/window_loader.h"
#include "cli/command_line.h"

int main(int argc, char* argv[]) {
    if (argc > 1) return quillory::cli::RunCommandLine(argc, argv);
    return quillory::RunWindow(argc, argv);
}
