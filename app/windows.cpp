#include "app/windows.h"

#include "app/frmBuild.h"
#include "app/frmFront.h"
#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "cube/frmCube.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "runes/frmMain.h"
#include "runewords/frmRuneWord.h"
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace Windows {
namespace {

struct Entry {
    const char *name;
    QWidget *(*create)();
    QPointer<QWidget> window;
};

template <class W> QWidget *Create() { return new W; }

std::array<Entry, 11> &Table()
{
    static std::array<Entry, 11> table{{
        {"frmFront", &Create<frmFront>, {}},
        {"frmMain", &Create<frmMain>, {}},
        {"frmRuneWord", &Create<frmRuneWord>, {}},
        {"frmGemz", &Create<frmGemz>, {}},
        {"frmMerc", &Create<frmMerc>, {}},
        {"frmHelp", &Create<frmHelp>, {}},
        {"frmNotes", &Create<frmNotes>, {}},
        {"frmBuild", &Create<frmBuild>, {}},
        {"frmUp", &Create<frmUp>, {}},
        {"frmPics", &Create<frmPics>, {}},
        {"frmCube", &Create<frmCube>, {}},
    }};
    return table;
}

Entry *Lookup(const QString &name)
{
    for (Entry &entry : Table()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace

QWidget *Load(const QString &name)
{
    Entry *entry = Lookup(name);
    if (!entry)
        return nullptr;
    if (!entry->window)
        entry->window = entry->create();
    return entry->window;
}

QWidget *Show(const QString &name)
{
    QWidget *window = Load(name);
    if (!window)
        return nullptr;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Unload(const QString &name)
{
    if (Entry *entry = Lookup(name)) {
        QWidget *window = entry->window;
        entry->window = nullptr;
        delete window;
    }
}

bool IsLoaded(const QString &name) { return Find(name) != nullptr; }

QWidget *Find(const QString &name)
{
    const Entry *entry = Lookup(name);
    return entry ? entry->window.data() : nullptr;
}

QStringList Names()
{
    QStringList names;
    for (const Entry &entry : Table())
        names << QLatin1String(entry.name);
    return names;
}

void UnloadAll()
{
    for (Entry &entry : Table()) {
        QWidget *window = entry.window;
        entry.window = nullptr;
        delete window;
    }
}

void Forget(QWidget *window)
{
    for (Entry &entry : Table()) {
        if (entry.window == window)
            entry.window = nullptr;
    }
}

void EndProgram() { QCoreApplication::exit(0); }

} // namespace Windows
