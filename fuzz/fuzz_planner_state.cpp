// The planner's saved state as anyone may leave it: whatever the bytes, reading gives a state
// with counts in their range, and that state written and read again is the same state, with
// nothing left unread and every line it did not know kept in its place.
#include "planner/modState.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool holds, const char *what)
{
    if (!holds) {
        fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool InRange(const PlannerState &state)
{
    for (const int count : state.Counts) {
        if (count < 0 || count > MaxOwnedRunes)
            return false;
    }
    const int sockets = state.Filter.Sockets;
    return sockets == 0 || (sockets >= FewestSockets && sockets <= MostSockets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const PlannerStateReading first = ReadPlannerState(bytes);
    Require(InRange(first.State), "counts and sockets within their range");
    Require(first.Problems.size() <= PlannerStateReading::kProblemsTold,
            "no more problems told than the notice shows");

    const QByteArray written = PlannerStateText(first.State);
    const PlannerStateReading second = ReadPlannerState(written);
    Require(second.Problems.isEmpty() && second.MoreProblems == 0,
            "what the planner writes reads without a problem");
    Require(second.State == first.State, "what is read, written and read again is the same");
    Require(PlannerStateText(second.State) == written,
            "writing the same state gives the same text");
    return 0;
}
