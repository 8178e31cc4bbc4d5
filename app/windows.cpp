#include "app/windows.h"

#include "app/frmFront.h"
#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "app/platform.h"
#include "cube/frmCube.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "planner/frmPlanner.h"
#include "runes/frmMain.h"
#include "runewords/frmBuild.h"
#include "runewords/frmRuneWord.h"
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace Windows {
namespace {

template <class W> QWidget *Make() { return new W; }

// The one table of the program's windows.
const QList<Facts> kTable{
    {"frmFront", &frmFront::staticMetaObject, Reach::Start, 0, &Make<frmFront>},
    {"frmMain", &frmMain::staticMetaObject, Reach::User, 3, &Make<frmMain>},
    {"frmRuneWord", &frmRuneWord::staticMetaObject, Reach::User, 5,
     []() -> QWidget * {
         auto *words = new frmRuneWord;
         QObject::connect(words, &frmRuneWord::rulesRequested, [] { Show<frmBuild>(); });
         return words;
     }},
    {"frmGemz", &frmGemz::staticMetaObject, Reach::User, 2, &Make<frmGemz>},
    {"frmMerc", &frmMerc::staticMetaObject, Reach::User, 0, &Make<frmMerc>},
    {"frmHelp", &frmHelp::staticMetaObject, Reach::User, 0, &Make<frmHelp>},
    {"frmNotes", &frmNotes::staticMetaObject, Reach::User, 7, &Make<frmNotes>},
    {"frmBuild", &frmBuild::staticMetaObject, Reach::User, 1, &Make<frmBuild>},
    // The bank is loaded hidden with the guide, and stays.
    {"frmUp", &frmUp::staticMetaObject, Reach::NotOffered, 6,
     []() -> QWidget * { return new frmUp(*Load<frmPics>()); }},
    {"frmPics", &frmPics::staticMetaObject, Reach::LoadedOnly, 4, &Make<frmPics>},
    {"frmCube", &frmCube::staticMetaObject, Reach::NotOffered, 0, &Make<frmCube>},
    {"frmPlanner", &frmPlanner::staticMetaObject, Reach::User, 0, &Make<frmPlanner>},
};

// The loaded windows, by name.
QHash<QString, QPointer<QWidget>> &Loaded()
{
    static QHash<QString, QPointer<QWidget>> loaded;
    return loaded;
}

// The facts of the window of that name; nullptr, with a warning, for a name that is no window's.
const Facts *FactsOf(const QString &name)
{
    for (const Facts &facts : kTable) {
        if (name == QLatin1String(facts.name))
            return &facts;
    }
    qWarning("no window named \"%s\"", qPrintable(name));
    return nullptr;
}

bool Known(const QString &name) { return FactsOf(name) != nullptr; }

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

// The window the program last asked the desktop to activate, until the desktop has done so. The
// toolkit may still report an earlier activation after that request, and that one must not put
// an older window back on top; a request the desktop never grants is forgotten after a second.
struct PendingActivation {
    QPointer<QWidget> window;
    QElapsedTimer since;

    bool outdates(const QWidget *activated) const
    {
        return window && window != activated && since.isValid() && since.elapsed() < 1000;
    }
};

PendingActivation &Pending()
{
    static PendingActivation pending;
    return pending;
}

// The desktop activates a window when the user clicks it or picks it in the taskbar; the window
// manager raises it then.
void FollowActivation()
{
    static const bool following =
        qGuiApp && QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                                    [](QWindow *focus) {
                                        if (!focus)
                                            return;
                                        for (const QPointer<QWidget> &window : Loaded()) {
                                            if (!window || window->windowHandle() != focus)
                                                continue;
                                            if (Pending().outdates(window))
                                                return;
                                            Pending().window = nullptr;
                                            PutOnTop(window);
                                        }
                                    });
    Q_UNUSED(following);
}

} // namespace

const QList<Facts> &Table() { return kTable; }

QStringList Names()
{
    QStringList names;
    for (const Facts &facts : kTable)
        names << QLatin1String(facts.name);
    return names;
}

QStringList Names(Reach reach)
{
    QStringList names;
    for (const Facts &facts : kTable) {
        if (facts.reach == reach)
            names << QLatin1String(facts.name);
    }
    return names;
}

Reach ReachOf(const QString &name)
{
    const Facts *facts = FactsOf(name);
    return facts ? facts->reach : Reach::NotOffered;
}

QStringList MinimiseStepUnloads()
{
    QList<const Facts *> unloaded;
    for (const Facts &facts : kTable) {
        if (facts.minimiseOrder > 0)
            unloaded << &facts;
    }
    std::sort(unloaded.begin(), unloaded.end(),
              [](const Facts *a, const Facts *b) { return a->minimiseOrder < b->minimiseOrder; });
    QStringList names;
    for (const Facts *facts : unloaded)
        names << QLatin1String(facts->name);
    return names;
}

QString NameOf(const QMetaObject &type)
{
    for (const Facts &facts : kTable) {
        if (facts.type == &type)
            return QLatin1String(facts.name);
    }
    qWarning("%s is no window of the program", type.className());
    return {};
}

QWidget *Load(const QString &name)
{
    const Facts *facts = FactsOf(name);
    if (!facts)
        return nullptr;
    QPointer<QWidget> &window = Loaded()[name];
    if (!window) {
        window = facts->create();
        // Natively on Wayland only a transient dialog of the front screen stays above it.
        const bool overFront = facts->reach == Reach::User || facts->reach == Reach::NotOffered;
        if (overFront && Platform::DialogsOverFront()) {
            if (QWidget *front = Find<frmFront>())
                Platform::MakeDialogOfFront(window, front);
        }
        if (auto *form = qobject_cast<Form *>(window.data())) {
            // Its close box unloads it: it counts as unloaded at once.
            QObject::connect(form, &Form::unloaded, form, [name](QWidget *closed) {
                if (Loaded().value(name) == closed)
                    Loaded().remove(name);
            });
            // Ctrl+F in any window finds rune words in the planner.
            QObject::connect(form, &Form::findRequested, form, [] { Show<frmPlanner>(); });
        }
    }
    return window;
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
    Pending().window = window;
    Pending().since.start();
    PutOnTop(window);
    return window;
}

void Unload(const QString &name)
{
    if (!Known(name))
        return;
    delete Loaded().take(name).data();
}

bool IsLoaded(const QString &name) { return Find(name) != nullptr; }

QWidget *Find(const QString &name)
{
    if (!Known(name))
        return nullptr;
    return Loaded().value(name).data();
}

void UnloadAll()
{
    for (const Facts &facts : kTable)
        delete Loaded().take(QLatin1String(facts.name)).data();
}

void EndProgram() { QCoreApplication::exit(0); }

void RaiseAllAbove(QWidget *bottom)
{
    // A copy: raising a window may report an activation that reorders the list.
    const QList<QPointer<QWidget>> stacking = Stacking();
    for (QWidget *window : stacking) {
        if (window && window != bottom && window->isVisible() && !window->isMinimized())
            window->raise();
    }
}

} // namespace Windows
