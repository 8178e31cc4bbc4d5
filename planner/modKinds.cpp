/*
 * Names the word kinds and matches words to them. A WordKind other than All has its ItemKind's
 * value, so IsKind can turn it straight into an ItemKind flag.
 */
#include "planner/modKinds.h"

using namespace Qt::Literals::StringLiterals;

QString KindName(WordKind kind)
{
    switch (kind) {
    case WordKind::All:
        return u"All"_s;
    case WordKind::Armor:
        return u"Armor"_s;
    case WordKind::Helms:
        return u"Helms"_s;
    case WordKind::Shields:
        return u"Shields"_s;
    case WordKind::Weapons:
        return u"Weapons"_s;
    }
    return {};
}

std::optional<WordKind> KindNamed(QStringView name)
{
    for (const WordKind kind : WordKinds) {
        if (name.compare(KindName(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

bool IsKind(const RuneWordRecord &record, WordKind kind)
{
    // All matches every word; any other kind tests its own ItemKind flag among the word's kinds.
    return kind == WordKind::All || record.Kinds.testFlag(ItemKind(int(kind)));
}
