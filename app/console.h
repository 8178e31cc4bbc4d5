// The console of the program that started this one, for what a command-line option prints.
//
// On Windows the program is a desktop (GUI-subsystem) program, which Windows starts without a
// console: run from a Command Prompt, what it printed would go nowhere. Elsewhere the standard
// streams are already the terminal's, and these do nothing.
#pragma once

namespace Console {

// Before any command-line option is handled. When the program was given arguments, its standard
// output and error that go nowhere are joined to the console of the program that started it
// (a Command Prompt, PowerShell); streams already going to a file or a pipe stay there. Started
// without arguments (from the desktop), or from a program without a console, nothing changes.
void AttachToParent(int argc);

// Once the options are handled and the windows are about to open: the program lets go of that
// console, so that closing it does not end the program.
void Release();

} // namespace Console
