// Every window of the program exists at most once. The table here holds what the program knows
// of each window, once: its class, how the user reaches it, its place in the minimise step and
// how it is made. The registry, one object made in main() and handed to whoever opens windows,
// loads, shows and unloads them and keeps them in their order on the desktop; it gives each
// window it makes the key that opens the planner, Ctrl+F.
//
// A window's object name is its class's name: the window's constructor sets it, and the table
// and the registry know the window by its class alone.
#pragma once

#include "app/stacking.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class PlannerShared;

namespace Windows {

class Registry;

// How a window is reached.
enum class Reach {
    Start,      // the front screen: the program starts with it
    User,       // a button or a key of another window shows it
    NotOffered, // exists in full, but nothing the user can do shows it in this version
    LoadedOnly, // only ever loaded hidden, for what it holds (the picture bank)
};

// What the program knows of one window, written once.
struct Facts {
    const QMetaObject *type; // its class
    Reach reach;
    int minimiseOrder; // its place in the minimise step's unloading, from 1; 0 when it stays open
    QWidget *(*create)(Registry &); // makes it, with what it asks of the other windows connected

    // The window's object name, which is its class's name.
    QString Name() const { return QLatin1String(type->className()); }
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

// Ends the program at once: no window runs any closing step.
void EndProgram();

// The loaded windows. Made once, after the application; it unloads what is still loaded when it
// goes.
class Registry : public QObject {
    Q_OBJECT
public:
    Registry();
    ~Registry() override;

    // Loads the window when it is not loaded (its load step runs), then shows it modeless and
    // brings it to the front; an open window keeps its state.
    template <class W> W *Show() { return static_cast<W *>(Show(W::staticMetaObject)); }
    // Loads the window without showing it; a loaded window is returned as it is.
    template <class W> W *Load() { return static_cast<W *>(Load(W::staticMetaObject)); }
    // The loaded window, or nullptr when it is not loaded.
    template <class W> W *Find() const { return static_cast<W *>(Find(W::staticMetaObject)); }
    // Unloads the window: it disappears and its state is lost. Nothing happens when it is not
    // loaded.
    template <class W> void Unload() { Unload(W::staticMetaObject); }
    template <class W> bool IsLoaded() const { return Find<W>() != nullptr; }

    // The same by the window's class as a value.
    QWidget *Show(const QMetaObject &type);
    QWidget *Load(const QMetaObject &type);
    QWidget *Find(const QMetaObject &type) const;
    void Unload(const QMetaObject &type);

    // The same by the window's object name, for the tests and tools that go through every
    // window or take one from their command line; a name that is no window's is warned about.
    QWidget *Show(const QString &name);
    QWidget *Load(const QString &name);
    QWidget *Find(const QString &name) const;
    void Unload(const QString &name);
    bool IsLoaded(const QString &name) const { return Find(name) != nullptr; }

    // Unloads every window, the front screen included.
    void UnloadAll();

    // Raises every visible window of the program but one above it, keeping their order among
    // themselves: the front screen stays under the reference windows.
    void RaiseAllAbove(QWidget *bottom) { stacking_.RaiseAllAbove(bottom); }

    // What the planners opened through this registry share from one to the next.
    PlannerShared &Planner() { return *planner_; }

    // Whether the windows opened over the front screen are made its transient dialogs, as they
    // must be natively on Wayland (Platform::NeedsDialogsOverFront). Off in a new registry; set
    // by main() from the platform the program runs on, before it loads any window.
    void SetDialogsOverFront(bool on) { dialogsOverFront_ = on; }

private:
    QHash<const QMetaObject *, QPointer<QWidget>> loaded_;
    Stacking stacking_;
    std::unique_ptr<PlannerShared> planner_;
    bool dialogsOverFront_ = false;
};

} // namespace Windows
