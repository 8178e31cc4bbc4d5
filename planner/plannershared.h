// What every planner window of one run shares: the states it could not write, for the next
// planner to show, and the pictures of the list's ladder marks. The program makes one (its window
// registry keeps it) and hands it to each planner it opens.
#pragma once

#include "planner/modState.h"

#include <QIcon>

class PlannerShared {
public:
    UnsavedStates &unsaved() { return unsaved_; }

    // The mark of the ladder-only words, and the empty room the other words keep instead, so that
    // every label starts in one line. Loaded the first time, then the same pictures for every
    // planner: the list draws its icons through the toolkit's pixmap cache, which keeps every
    // picture it has drawn, and new pictures each time the planner opens would pile up there.
    const QIcon &mark(bool ladderOnly);

private:
    UnsavedStates unsaved_;
    QIcon ladderOnly_;
    QIcon none_;
};
