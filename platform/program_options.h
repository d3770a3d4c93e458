#pragma once
// The two programs' command line, read before any window system is asked for: --help and
// --version answer without a display, --toggle asks the running instance to show or hide its
// window, and Qt's own options (-platform, -style, -session, ...) are left for QApplication.

#include <optional>

#include "tools/tool_options.h"

namespace zm {

struct ProgramOptions {
  bool toggle = false;
};

// Reads argv. Returns the exit status when the command line is answered without starting the
// program (--help, --version on standard output with 0; an unknown option or argument a line
// on standard error with 2), none to start with `options`.
std::optional<int> ReadProgramOptions(int argc, char** argv, const tools::Tool& program,
                                      ProgramOptions& options);

}  // namespace zm
