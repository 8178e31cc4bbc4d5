// The upgrading guide's data: the example pair it shows (a base item and its upgraded form)
// and the list of base item names, grouped by item kind.
#pragma once

#include <QString>
#include <QStringList>

struct UpgradeExample {
    QString NamePre;  // the item before upgrading
    QString NamePost; // the item after upgrading
    QString StatsPre; // its stat lines, joined by CRLF, no CRLF after the last
    QString StatsPost;
};

// The one example pair the guide shows.
const UpgradeExample &ExamplePair();

// The guide's list, in order: each group opened by its header entry, one empty entry between
// two groups.
const QStringList &UpgradeList();
