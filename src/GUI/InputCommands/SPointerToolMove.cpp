#include "GUI/InputCommands/SPointerToolMove.h"

#include <cstring>

namespace {
PointerToolMoveProc sPost = nullptr;
} // namespace

void SetPointerToolMove(PointerToolMoveProc post) {
    sPost = post;
}

void PostPointerToolMove(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                         const Placement& after) {
    // A press released where it started leaves no undo step.
    if (sPost == nullptr || std::memcmp(&before, &after, sizeof(Placement)) == 0) return;
    sPost(pane, grab, before, after);
}
