// What the program does from the command line without opening a window: counting the runes in
// the game's save files (--count-runes), its help and its version. Runs on a QCoreApplication,
// so it needs no display.
#pragma once

namespace CommandLine {

// Whether the arguments ask for the command line's work rather than the windows: --count-runes,
// the help or the version.
bool Wanted(int argc, char *argv[]);

// Does it, with a QCoreApplication of its own, and gives the exit status: 0 when every file was
// read, 1 when any was refused, 2 on a usage error.
int Run(int argc, char *argv[]);

} // namespace CommandLine
