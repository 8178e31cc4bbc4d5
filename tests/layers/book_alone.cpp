// One book's windows library linked with what it links itself (base/, its own catalogue and the
// other books' catalogues it may use), without the program above it or another book's windows:
// this links only when no window of the book calls up into the program (the registry, the front
// screen) or into another book's window. A window asks the program for something by a signal.
// Each window is made, shown and closed once.
#include <QApplication>

#if defined(BOOK_RUNES)
#include "runes/frmMain.h"
#elif defined(BOOK_RUNEWORDS)
#include "runewords/frmBuild.h"
#include "runewords/frmRuneWord.h"
#elif defined(BOOK_GEMS)
#include "gems/frmGemz.h"
#elif defined(BOOK_MERCS)
#include "mercs/frmMerc.h"
#elif defined(BOOK_CUBE)
#include "cube/frmCube.h"
#elif defined(BOOK_UPGRADE)
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"
#elif defined(BOOK_PLANNER)
#include "planner/frmPlanner.h"
#include "planner/plannershared.h"
#endif

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#if defined(BOOK_PLANNER)
    PlannerShared shared; // outlives the planner
#endif
    std::vector<std::unique_ptr<QWidget>> windows;
#if defined(BOOK_RUNES)
    windows.push_back(std::make_unique<frmMain>());
#elif defined(BOOK_RUNEWORDS)
    windows.push_back(std::make_unique<frmRuneWord>());
    windows.push_back(std::make_unique<frmBuild>());
#elif defined(BOOK_GEMS)
    windows.push_back(std::make_unique<frmGemz>());
#elif defined(BOOK_MERCS)
    windows.push_back(std::make_unique<frmMerc>());
#elif defined(BOOK_CUBE)
    windows.push_back(std::make_unique<frmCube>());
#elif defined(BOOK_UPGRADE)
    auto bank = std::make_unique<frmPics>();
    windows.push_back(std::make_unique<frmUp>(*bank));
    windows.push_back(std::move(bank));
#elif defined(BOOK_PLANNER)
    windows.push_back(std::make_unique<frmPlanner>(shared));
#endif
    for (const auto &window : windows)
        window->show();
    QApplication::processEvents();
    for (const auto &window : windows)
        window->close();
    return windows.empty() ? 1 : 0;
}
