#pragma once
// The process-wide settings that the state guards keep for a block: the printing subsystem's
// reduced-colour flag, the drawing library's preview flag and its fill style. They belong to
// layers above the foundation classes, so each of those layers installs its setting's accessors
// here from the source that holds the setting, as the program starts. A setting that no layer
// installed reads as 0 and ignores what is set: nothing linked into the program could read it.

#include "Platform/Core/MacTypes.h"

class GuardedSetting {
public:
    using Getter = SInt32 (*)();
    using Setter = void (*)(SInt32);

    constexpr GuardedSetting() = default;

    void Install(Getter get, Setter set) {
        mGet = get;
        mSet = set;
    }
    SInt32 Get() const { return mGet != nullptr ? mGet() : 0; }
    void Set(SInt32 value) const {
        if (mSet != nullptr) mSet(value);
    }

    static GuardedSetting& ReducedColor();
    static GuardedSetting& PrintPreview();
    static GuardedSetting& FillStyle();

private:
    Getter mGet = nullptr;
    Setter mSet = nullptr;
};
