#include "app/windows.h"

#include "app/frmFront.h"
#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "app/platform.h"
#include "cube/frmCube.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "planner/frmPlanner.h"
#include "planner/plannershared.h"
#include "runes/frmMain.h"
#include "runewords/frmBuild.h"
#include "runewords/frmRuneWord.h"
#include "saves/frmSaves.h"
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace Windows {
namespace {

template <class W> QWidget *Make(Registry &) { return new W; }

// The one table of the program's windows.
const QList<Facts> kTable{
    {&frmFront::staticMetaObject, Reach::Start, 0,
     [](Registry &windows) -> QWidget * { return new frmFront(windows); }},
    {&frmMain::staticMetaObject, Reach::User, 3, &Make<frmMain>},
    {&frmRuneWord::staticMetaObject, Reach::User, 5,
     [](Registry &windows) -> QWidget * {
         auto *words = new frmRuneWord;
         QObject::connect(words, &frmRuneWord::rulesRequested, &windows,
                          [&windows] { windows.Show<frmBuild>(); });
         return words;
     }},
    {&frmGemz::staticMetaObject, Reach::User, 2, &Make<frmGemz>},
    {&frmMerc::staticMetaObject, Reach::User, 0, &Make<frmMerc>},
    {&frmHelp::staticMetaObject, Reach::User, 0, &Make<frmHelp>},
    {&frmNotes::staticMetaObject, Reach::User, 7, &Make<frmNotes>},
    {&frmBuild::staticMetaObject, Reach::User, 1, &Make<frmBuild>},
    // The bank is loaded hidden with the guide, and stays.
    {&frmUp::staticMetaObject, Reach::NotOffered, 6,
     [](Registry &windows) -> QWidget * { return new frmUp(*windows.Load<frmPics>()); }},
    {&frmPics::staticMetaObject, Reach::LoadedOnly, 4, &Make<frmPics>},
    {&frmCube::staticMetaObject, Reach::NotOffered, 0, &Make<frmCube>},
    {&frmPlanner::staticMetaObject, Reach::User, 0,
     [](Registry &windows) -> QWidget * {
         auto *planner = new frmPlanner(windows.Planner());
         QObject::connect(planner, &frmPlanner::savesAsked, &windows,
                          [&windows] { windows.Show<frmSaves>(); });
         // The files it keeps in step, read again: the save files' list shows what they gave.
         QObject::connect(planner, &frmPlanner::savesRead, &windows,
                          [&windows](const std::vector<SaveEntry> &entries) {
                              if (auto *saves = windows.Find<frmSaves>())
                                  saves->showReadings(entries);
                          });
         QObject::connect(planner, &frmPlanner::followStopped, &windows, [&windows] {
             if (auto *saves = windows.Find<frmSaves>())
                 saves->showFollow(false);
         });
         return planner;
     }},
    // The planner's save files: the choice the planner keeps comes in, the counts chosen and Keep
    // in Step go out to the planner (shown for them when it was closed).
    {&frmSaves::staticMetaObject, Reach::User, 0,
     [](Registry &windows) -> QWidget * {
         auto *saves = new frmSaves;
         if (const auto *planner = windows.Find<frmPlanner>()) {
             const PlannerSaves &kept = planner->state().Saves;
             if (!kept.Files.isEmpty() || !kept.Folders.isEmpty() || kept.Follow)
                 saves->setChoice(kept.Files, kept.Folders, kept.Follow);
         }
         QObject::connect(saves, &frmSaves::countsChosen, &windows,
                          [&windows](const SaveChoice &choice) {
                              windows.Show<frmPlanner>()->countFromSaves(choice);
                          });
         QObject::connect(saves, &frmSaves::followChanged, &windows,
                          [&windows, saves](bool follow) {
                              auto *planner = windows.Find<frmPlanner>();
                              if (!planner)
                                  planner = windows.Show<frmPlanner>();
                              planner->followSaves(follow, saves->choice());
                          });
         return saves;
     }},
};

const Facts *FactsOf(const QMetaObject &type)
{
    for (const Facts &facts : kTable) {
        if (facts.type == &type)
            return &facts;
    }
    qWarning("%s is no window of the program", type.className());
    return nullptr;
}

// The class of the window of that name; nullptr, with a warning, for a name that is no window's.
const QMetaObject *TypeNamed(const QString &name)
{
    for (const Facts &facts : kTable) {
        if (facts.Name() == name)
            return facts.type;
    }
    qWarning("no window named \"%s\"", qPrintable(name));
    return nullptr;
}

} // namespace

const QList<Facts> &Table() { return kTable; }

QStringList Names()
{
    QStringList names;
    for (const Facts &facts : kTable)
        names << facts.Name();
    return names;
}

QStringList Names(Reach reach)
{
    QStringList names;
    for (const Facts &facts : kTable) {
        if (facts.reach == reach)
            names << facts.Name();
    }
    return names;
}

Reach ReachOf(const QString &name)
{
    const QMetaObject *type = TypeNamed(name);
    return type ? FactsOf(*type)->reach : Reach::NotOffered;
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
        names << facts->Name();
    return names;
}

void EndProgram() { QCoreApplication::exit(0); }

Registry::Registry() : stacking_(Platform::RaiseAbove), planner_(std::make_unique<PlannerShared>())
{
    // The desktop activates a window when the user clicks it or picks it in the taskbar; the
    // window manager raises it then.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (!focus)
            return;
        for (const QPointer<QWidget> &window : std::as_const(loaded_)) {
            if (window && window->windowHandle() == focus)
                stacking_.Activated(window);
        }
        // The front screen that the window manager has just put back on top, its focus gone
        // (Platform::WindowManagerMayRestackOnActivation): the others go back above it.
        QWidget *front = Find<frmFront>();
        if (front && front->windowHandle() != focus && front->isVisible() &&
            Platform::WindowManagerMayRestackOnActivation())
            stacking_.RaiseAllAbove(front);
    });
}

// The windows go before what they share.
Registry::~Registry() { UnloadAll(); }

QWidget *Registry::Load(const QMetaObject &type)
{
    const Facts *facts = FactsOf(type);
    if (!facts)
        return nullptr;
    if (QWidget *loaded = loaded_.value(&type))
        return loaded;
    // Made before it is entered: making one window may load another (the guide loads the bank).
    QWidget *window = facts->create(*this);
    loaded_.insert(&type, window);
    // Natively on Wayland only a transient dialog of the front screen stays above it.
    const bool overFront = facts->reach == Reach::User || facts->reach == Reach::NotOffered;
    if (overFront && dialogsOverFront_) {
        if (QWidget *front = Find<frmFront>())
            Platform::MakeDialogOfFront(window, front);
    }
    if (window->objectName() != facts->Name())
        qWarning("the window of class %s is named %s", type.className(),
                 qPrintable(window->objectName()));
    if (auto *form = qobject_cast<Form *>(window)) {
        // Its close box unloads it: it counts as unloaded at once.
        connect(form, &Form::unloaded, this, [this, &type](QWidget *closed) {
            if (loaded_.value(&type) == closed)
                loaded_.remove(&type);
        });
    }
    // Ctrl+F in any window finds rune words in the planner.
    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    connect(find, &QShortcut::activated, this, [this] { Show<frmPlanner>(); });
    return window;
}

QWidget *Registry::Show(const QMetaObject &type)
{
    QWidget *window = Load(type);
    if (!window)
        return nullptr;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    stacking_.Shown(window);
    window->activateWindow();
    return window;
}

QWidget *Registry::Find(const QMetaObject &type) const
{
    if (!FactsOf(type))
        return nullptr;
    return loaded_.value(&type).data();
}

void Registry::Unload(const QMetaObject &type)
{
    if (!FactsOf(type))
        return;
    delete loaded_.take(&type).data();
}

QWidget *Registry::Show(const QString &name)
{
    const QMetaObject *type = TypeNamed(name);
    return type ? Show(*type) : nullptr;
}

QWidget *Registry::Load(const QString &name)
{
    const QMetaObject *type = TypeNamed(name);
    return type ? Load(*type) : nullptr;
}

QWidget *Registry::Find(const QString &name) const
{
    const QMetaObject *type = TypeNamed(name);
    return type ? Find(*type) : nullptr;
}

void Registry::Unload(const QString &name)
{
    if (const QMetaObject *type = TypeNamed(name))
        Unload(*type);
}

void Registry::UnloadAll()
{
    for (const Facts &facts : kTable)
        delete loaded_.take(facts.type).data();
}

} // namespace Windows
