/*
 * Builds both ladder-mark icons on the first call, the blank one a transparent pixmap with the
 * picture's size and pixel ratio, and returns the kept icons on every later call.
 */
#include "planner/plannershared.h"

#include "base/pictures.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

const QIcon &PlannerShared::mark(bool ladderOnly)
{
    if (ladderOnly_.isNull()) {
        const QPixmap picture = Picture(u"planner/ladder.png"_s);
        QPixmap empty(picture.size());
        empty.setDevicePixelRatio(picture.devicePixelRatio());
        empty.fill(Qt::transparent);
        ladderOnly_ = QIcon(picture);
        none_ = QIcon(empty);
    }
    return ladderOnly ? ladderOnly_ : none_;
}
