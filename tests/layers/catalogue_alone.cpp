// One book's catalogue built on Qt Core alone: a program without widgets or pictures that links
// only the catalogue library (and the other books' catalogues it stands on). It links only when
// the catalogue calls nothing of base/, of a window or of the program, and it checks that
// neither Qt's Gui nor its Widgets library was loaded with it. It reads one thing of the
// catalogue and fails on an empty answer.
#include <QCoreApplication>

#if defined(BOOK_RUNES)
#include "runes/modInfo.h"
#elif defined(BOOK_RUNEWORDS)
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"
#elif defined(BOOK_GEMS)
#include "gems/modGems.h"
#elif defined(BOOK_MERCS)
#include "mercs/modMercs.h"
#elif defined(BOOK_CUBE)
#include "cube/modCube.h"
#elif defined(BOOK_UPGRADE)
#include "upgrade/modUp.h"
#elif defined(BOOK_PLANNER)
#include "planner/modPlanner.h"
#endif

#include <link.h>

#include <cstdio>
#include <cstring>

namespace {

// The loaded objects' names that hold the text, as one line.
QByteArray LoadedLike(const char *part)
{
    struct Search {
        const char *part;
        QByteArray found;
    } search{part, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, search->part))
                search->found += QByteArray(info->dlpi_name) + ' ';
            return 0;
        },
        &search);
    return search.found;
}

// Something the catalogue answers, never empty.
QString OneAnswer()
{
#if defined(BOOK_RUNES)
    return RuneNumber(u"jah") == 31 ? Rune(31).Name : QString();
#elif defined(BOOK_RUNEWORDS)
    const QStringList *words = WordListFor(SortEntries().value(0));
    const RuneWordRecord *record = words ? FindByLabel(words->value(0)) : nullptr;
    return record ? InfoText(*record) : QString();
#elif defined(BOOK_GEMS)
    const GemEntry *gem = GemAt(1);
    return gem ? gem->Name : QString();
#elif defined(BOOK_MERCS)
    return AllMercs().front().Info;
#elif defined(BOOK_CUBE)
    return AllRecipes().front().Text;
#elif defined(BOOK_UPGRADE)
    return ExamplePair().StatsPost;
#elif defined(BOOK_PLANNER)
    return PlanDetailText(PlanAll(RuneCounts{}, Edition::Classic).front());
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString answer = OneAnswer();
    if (answer.isEmpty()) {
        std::fprintf(stderr, "FAIL the catalogue answered nothing\n");
        return 1;
    }
    for (const char *library : {"libQt6Gui", "libQt6Widgets"}) {
        const QByteArray loaded = LoadedLike(library);
        if (!loaded.isEmpty()) {
            std::fprintf(stderr, "FAIL the catalogue brings in %s\n", loaded.constData());
            return 1;
        }
    }
    std::printf("the catalogue stands on Qt Core alone: %s\n",
                qPrintable(answer.section(u'\n', 0, 0).trimmed()));
    return 0;
}
