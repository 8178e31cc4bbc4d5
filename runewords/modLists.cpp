#include "runewords/modLists.h"

const QStringList &SortEntries()
{
    static const QStringList entries;
    return entries;
}

const QStringList *WordListFor(const QString &sortEntry)
{
    Q_UNUSED(sortEntry);
    return nullptr;
}
