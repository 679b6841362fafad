// The program's command line. It takes no job: the window is the program. But it answers
// --help and --version as a Linux program does, with no window and no display.
#pragma once

#include <cstdio>
#include <optional>

// The usage line that --help prints, and an unknown argument is told.
inline constexpr char kUsage[] = "Usage: beam-deflection [--help | --version]\n";

// The exit status of a command line answered here, which ends the program: 0 for --help (the
// usage on `output`) and --version (the version the window's credit line shows), 2 for anything
// else (what is wrong and the usage on `errors`). Nothing for no argument: the window opens.
std::optional<int> answerCommandLine(int argc, const char *const argv[], std::FILE *output, std::FILE *errors);
