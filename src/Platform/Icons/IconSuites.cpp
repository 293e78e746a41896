/*
 * Keeps an icon suite as one handle whose block is an array of icon handles, a slot for each kind
 * in IconKinds. Suites are filled from the resource chain, or from the desktop theme when the
 * resources have nothing, and can then be changed slot by slot. SlotsOf checks a suite before its
 * block is read as slots, and the kind's slot number is the index that links the icon types to the
 * array.
 */
#include "Platform/Icons/IconSuites.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Icons/IconKinds.h"
#include "Platform/Icons/ThemeIcons.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

using Slots = std::array<Handle, IconKinds::kKindCount>;

// Null unless the block has exactly the size of the slot array. The pointer goes into the handle's
// block, so callers fetch it when needed and do not keep it beyond the suite's life.
Slots* SlotsOf(IconSuiteRef suite) {
    if (suite == nullptr || *suite == nullptr || GetHandleSize(suite) != Size(sizeof(Slots)))
        return nullptr;
    return reinterpret_cast<Slots*>(*suite);
}

// An icon read from a resource stays with its resource map, which frees it with the file: the
// map gives every suite of the family the same handle, so releasing it here would leave the
// other suites pointing at freed data.
void DisposeIcon(Handle icon) {
    if (icon == nullptr || (HGetState(icon) & kHandleIsResourceMask) != 0) return;
    DisposeHandle(icon);
}

} // namespace

OSErr NewIconSuite(IconSuiteRef* theIconSuite) {
    *theIconSuite = NewHandleClear(sizeof(Slots));
    return *theIconSuite != nullptr ? OSErr(noErr) : OSErr(memFullErr);
}

OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue selector) {
    *theIconSuite = nullptr;
    IconSuiteRef suite = nullptr;
    if (OSErr err = NewIconSuite(&suite); err != noErr) return err;
    // Matched with kKinds by index, so both must list the kinds in the same order.
    const IconSelectorValue bits[] = {kSelectorLarge1Bit, kSelectorLarge4Bit, kSelectorLarge8Bit,
                                      kSelectorSmall1Bit, kSelectorSmall4Bit, kSelectorSmall8Bit};
    bool found = false;
    for (size_t i = 0; i < IconKinds::kKindCount; ++i) {
        if (!(selector & bits[i])) continue;
        Handle icon = GetResource(IconKinds::kKinds[i].type, theResID);
        if (icon == nullptr) continue;
        (*SlotsOf(suite))[i] = icon;
        found = true;
    }
    // A system family the resources lack is the theme's icon of its name.
    const bool fromResources = found;
    for (size_t i = 0; !fromResources && i < IconKinds::kKindCount; ++i) {
        std::vector<UInt8> data;
        // Slots count from 0 but theme kinds from 1, hence i + 1. An id without a theme name gives
        // null, which NamedIconData answers with false.
        if (!(selector & bits[i]) ||
            !ThemeIcons::NamedIconData(ThemeIcons::SystemIconName(theResID), int(i + 1), &data))
            continue;
        Handle icon = NewHandle(Size(data.size()));
        if (icon == nullptr) continue;
        std::memcpy(*icon, data.data(), data.size());
        (*SlotsOf(suite))[i] = icon;
    }
    for (Handle icon : *SlotsOf(suite))
        found = found || icon != nullptr;
    if (!found) {
        // Every slot is empty here, so the suite's own handle is all there is to free.
        DisposeHandle(suite);
        return resNotFound;
    }
    *theIconSuite = suite;
    return noErr;
}

// A handle already in the slot is replaced without being disposed, so the caller still has to see
// to it.
OSErr AddIconToSuite(Handle theIconData, IconSuiteRef theSuite, ResType theType) {
    Slots* slots = SlotsOf(theSuite);
    const int slot = IconKinds::Slot(theType);
    if (slots == nullptr || slot < 0) return paramErr;
    (*slots)[size_t(slot)] = theIconData;
    return noErr;
}

OSErr GetIconFromSuite(Handle* theIconData, IconSuiteRef theSuite, ResType theType) {
    *theIconData = nullptr;
    Slots* slots = SlotsOf(theSuite);
    const int slot = IconKinds::Slot(theType);
    if (slots == nullptr || slot < 0) return paramErr;
    *theIconData = (*slots)[size_t(slot)];
    return *theIconData != nullptr ? OSErr(noErr) : OSErr(resNotFound);
}

OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean disposeData) {
    Slots* slots = SlotsOf(theIconSuite);
    if (slots == nullptr) return paramErr;
    if (disposeData) {
        // The slots live in the suite's block, so they are copied out and their icons freed before
        // the suite itself goes.
        Slots icons = *slots;
        for (Handle icon : icons)
            DisposeIcon(icon);
    }
    DisposeHandle(theIconSuite);
    return noErr;
}
