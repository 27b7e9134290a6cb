#pragma once
// The program's command line: `quillory SUBCOMMAND [options] [arguments]` prints facts and exits,
// without a display, in the conventions of cli/arguments.h (-h/--help, -v/--version, --option
// value or --option=value, -- before arguments that begin with "-"). Facts go to the standard
// output with status 0; a message the window would show goes to the standard error stream with
// status 1; a usage error gets a one-line hint there and status 2.

namespace quillory::cli {

int RunCommandLine(int argc, char* argv[]);

}  // namespace quillory::cli
