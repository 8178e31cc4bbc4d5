// Every window of the program exists at most once. This is the one place that knows, for
// each window name, how to load it, show it, unload it and whether it is loaded.
#pragma once

#include <QString>
#include <QWidget>

namespace Windows {

// Loads the window when it is not loaded (its load step runs), then shows it modeless and
// brings it to the front; an open window keeps its state. Unknown names give nullptr.
QWidget *Show(const QString &name);

// Loads the window without showing it; a loaded window is returned as it is.
QWidget *Load(const QString &name);

// Unloads the window: it disappears and its state is lost. Nothing happens when it is not
// loaded.
void Unload(const QString &name);

bool IsLoaded(const QString &name);

// The loaded window of that name, or nullptr.
QWidget *Find(const QString &name);

template <class T> T *Find(const QString &name) { return qobject_cast<T *>(Find(name)); }

// Every window name the program knows, in no particular order.
QStringList Names();

// Unloads every window, the front screen included.
void UnloadAll();

// Called by a window that is being closed: it counts as unloaded from now on.
void Forget(QWidget *window);

// Ends the program at once: no window runs any closing step.
void EndProgram();

// The program's open windows from the bottom of the stacking order to the top, as far as the
// program saw it: a window goes on top when it is shown or when it becomes the active window.
QList<QWidget *> StackingOrder();

// Raises every visible window of the program but one above it, keeping their order among
// themselves (the window manager's, where it tells): the front screen stays under the reference
// windows.
void RaiseAllAbove(QWidget *bottom);

} // namespace Windows
