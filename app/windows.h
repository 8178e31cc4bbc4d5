// Every window of the program exists at most once. This is the one place that knows every
// window: how to load it, show it and unload it, whether it is loaded, and the facts the rest of
// the program and its tests read about it (how the user reaches it, whether the minimise step
// unloads it).
#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Windows {

// How a window is reached.
enum class Reach {
    Start,      // the front screen: the program starts with it
    User,       // a button or a key of another window shows it
    NotOffered, // exists in full, but nothing the user can do shows it in this version
    LoadedOnly, // only ever loaded hidden, for what it holds (the picture bank)
};

// What the program knows of one window, written once.
struct Facts {
    const char *name;        // the window's object name
    const QMetaObject *type; // its class
    Reach reach;
    int minimiseOrder; // its place in the minimise step's unloading, from 1; 0 when it stays open
    QWidget *(*create)(); // makes it, with what it asks of the other windows connected
};

// Every window, in the order they are written in the table.
const QList<Facts> &Table();

// Every window name, in the table's order.
QStringList Names();

// The names of the windows reached that way, in the table's order.
QStringList Names(Reach reach);

// How the window of that name is reached; a name that is no window's, with a warning, counts as
// not offered.
Reach ReachOf(const QString &name);

// The windows the front screen's minimise step unloads, in the order it unloads them.
QStringList MinimiseStepUnloads();

// The object name of the window of that class; empty, with a warning, for a class that is no
// window of the program.
QString NameOf(const QMetaObject &type);

// Loads the window when it is not loaded (its load step runs), then shows it modeless and
// brings it to the front; an open window keeps its state.
QWidget *Show(const QString &name);

// Loads the window without showing it; a loaded window is returned as it is.
QWidget *Load(const QString &name);

// Unloads the window: it disappears and its state is lost. Nothing happens when it is not
// loaded.
void Unload(const QString &name);

bool IsLoaded(const QString &name);

// The loaded window of that name, or nullptr when it is not loaded.
QWidget *Find(const QString &name);

// The same by the window's class: Show<frmMain>().
template <class W> W *Show() { return static_cast<W *>(Show(NameOf(W::staticMetaObject))); }
template <class W> W *Load() { return static_cast<W *>(Load(NameOf(W::staticMetaObject))); }
template <class W> W *Find() { return static_cast<W *>(Find(NameOf(W::staticMetaObject))); }
template <class W> void Unload() { Unload(NameOf(W::staticMetaObject)); }
template <class W> bool IsLoaded() { return IsLoaded(NameOf(W::staticMetaObject)); }

// Unloads every window, the front screen included.
void UnloadAll();

// Ends the program at once: no window runs any closing step.
void EndProgram();

// Raises every visible window of the program but one above it, keeping their order among
// themselves (the order the program saw: a window goes on top when it is shown or when the
// desktop activates it): the front screen stays under the reference windows.
void RaiseAllAbove(QWidget *bottom);

} // namespace Windows
