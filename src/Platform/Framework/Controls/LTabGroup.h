#pragma once
// A tab group: a commander over the edit fields (and other commanders that are panes) under
// it; Tab makes the next of them that is shown and enabled the target, Shift-Tab the one
// before, round from the last to the first. When the group itself becomes the target it
// hands the target to its first such subcommander.
//
// From a layout: nothing of its own; the fields are its sub-objects.

#include "Platform/Framework/LCommander.h"

class LStream;

class LTabGroup : public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("tabg");

    explicit LTabGroup(LCommander* super = nullptr);
    explicit LTabGroup(LStream* stream);

    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    // Makes the next (or previous) tabbable subcommander after the one on duty the target;
    // false when there is none.
    Boolean RotateTarget(Boolean backward);

protected:
    void BeTarget() override;
};
