#pragma once
// What the fuzz targets of layouts ('PPob') share: the objects the bytes describe made and
// deleted again by the reanimator's check, a refusal of the bytes being no finding, and nothing
// left behind after it: no default attachable, commander or view.

#include "FuzzSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/UReanimator.h"

inline void CheckLayoutBytes(const uint8_t* data, SInt32 size) {
    try {
        UReanimator::CheckObjectsFromBytes(data, size);
    } catch (const LException&) {
    }
    FUZZ_CHECK(LAttachable::GetDefaultAttachable() == nullptr, "a default attachable left behind");
    FUZZ_CHECK(LCommander::GetDefaultCommander() == nullptr, "a default commander left behind");
    FUZZ_CHECK(LPane::GetDefaultView() == nullptr, "a default view left behind");
}
