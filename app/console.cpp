/*
 * On Windows, standard output and error streams that have no destination are joined to the console
 * of the parent process, which is released later. The attached flag makes sure Release frees only
 * a console that was really joined. On other systems both calls do nothing.
 */
#include "app/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>

namespace {

bool attached = false;

// Whether the stream already goes somewhere the starting program chose: a file, a pipe.
bool Redirected(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void Console::AttachToParent(int argc)
{
    if (argc < 2)
        return;
    const bool output = Redirected(STD_OUTPUT_HANDLE);
    const bool error = Redirected(STD_ERROR_HANDLE);
    // If both streams are already redirected, there is nothing to join.
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    attached = true;
    // Only the streams with no destination are reopened onto the console.
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

void Console::Release()
{
    if (!attached)
        return;
    // The buffers are flushed first so that pending text reaches the console before it is
    // detached.
    std::fflush(stdout);
    std::fflush(stderr);
    FreeConsole();
    attached = false;
}

#else

void Console::AttachToParent(int) {}

void Console::Release() {}

#endif
