#include "app/windows.h"

#include "app/frmBuild.h"
#include "app/frmFront.h"
#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "app/windowmanager.h"
#include "cube/frmCube.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "runes/frmMain.h"
#include "runewords/frmRuneWord.h"
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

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

// Bottom first. Closed windows drop out by themselves.
QList<QPointer<QWidget>> &Stacking()
{
    static QList<QPointer<QWidget>> stacking;
    return stacking;
}

void PutOnTop(QWidget *window)
{
    QList<QPointer<QWidget>> &stacking = Stacking();
    stacking.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
    stacking.append(window);
}

// The desktop activates a window when the user clicks it or picks it in the taskbar; the window
// manager raises it then.
void FollowActivation()
{
    static const bool following = qGuiApp && QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *focus) {
            if (!focus)
                return;
            for (const Entry &entry : Table()) {
                if (entry.window && entry.window->windowHandle() == focus)
                    PutOnTop(entry.window);
            }
        });
    Q_UNUSED(following);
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
    FollowActivation();
    PutOnTop(window);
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

QList<QWidget *> StackingOrder()
{
    QList<QWidget *> order;
    for (const QPointer<QWidget> &window : Stacking()) {
        if (window)
            order << window;
    }
    return order;
}

void RaiseAllAbove(QWidget *bottom)
{
    QWidgetList above;
    for (QWidget *window : StackingOrder()) {
        if (window != bottom && window->isVisible() && !window->isMinimized())
            above << window;
    }
    // The window manager knows the order best: the user may have raised a window without the
    // program seeing it, and it reports activations late.
    for (QWidget *window : InStackingOrder(above))
        window->raise();
}

} // namespace Windows
