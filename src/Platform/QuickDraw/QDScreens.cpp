/*
 * Keeps the list of screens and answers questions about it through Mac-style device handles. The
 * list is created with a default screen on first use and is never left empty, which lets
 * GetDeviceList take its front unchecked. QDSetScreens swaps in a whole new list and then rebuilds
 * the desktop region if one has been made.
 */
#include "Platform/QuickDraw/QDScreens.h"

#include "Platform/QuickDraw/QDPortRecord.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <memory>
#include <vector>

namespace {

// A screen's device record with the master pointers its handles go through.
struct Screen {
    // The device and both master pointers point into this same object, so it must stay at one
    // address. The list holds screens by unique_ptr for that reason: growing it moves the
    // pointers, not the screens.
    explicit Screen(const QDScreenFacts& facts) {
        pixMap.pixelSize = facts.depth;
        pixMap.bounds = facts.bounds;
        device = {facts.bounds, &pixMapMaster};
    }
    PixMap pixMap;
    PixMap* pixMapMaster = &pixMap;
    GDevice device;
    GDPtr deviceMaster = &device;
};

constexpr QDScreenFacts kDefaultScreen = {{0, 0, 768, 1024}, 32};

std::vector<std::unique_ptr<Screen>>& Screens() {
    static std::vector<std::unique_ptr<Screen>> screens = [] {
        std::vector<std::unique_ptr<Screen>> list;
        list.push_back(std::make_unique<Screen>(kDefaultScreen));
        return list;
    }();
    return screens;
}

// The desktop region, made when first asked for and kept up to date with the list after.
RgnHandle sGrayRgn = nullptr;

void UpdateGrayRgn() {
    if (sGrayRgn == nullptr) return;
    // The region is refilled in place, so handles already given out by GetGrayRgn stay valid. It
    // stays empty if the scratch region cannot be made.
    SetEmptyRgn(sGrayRgn);
    RgnHandle one = NewRgn();
    if (one == nullptr) return;
    for (const auto& screen : Screens()) {
        RectRgn(one, &screen->device.gdRect);
        UnionRgn(sGrayRgn, one, sGrayRgn);
    }
    DisposeRgn(one);
}

} // namespace

GDHandle GetDeviceList() {
    return &Screens().front()->deviceMaster;
}

GDHandle GetNextDevice(GDHandle gd) {
    auto& screens = Screens();
    for (size_t i = 0; i + 1 < screens.size(); ++i)
        if (&screens[i]->deviceMaster == gd) return &screens[i + 1]->deviceMaster;
    return nullptr;
}

GDHandle GetMainDevice() {
    return GetDeviceList();
}

RgnHandle GetGrayRgn() {
    if (sGrayRgn == nullptr) {
        sGrayRgn = NewRgn();
        UpdateGrayRgn();
    }
    return sGrayRgn;
}

GDHandle GetMaxDevice(const Rect* globalRect) {
    if (globalRect == nullptr) return nullptr;
    GDHandle deepest = nullptr;
    SInt16 deepestDepth = 0;
    for (const auto& screen : Screens()) {
        Rect common;
        if (!SectRect(&screen->device.gdRect, globalRect, &common)) continue;
        // The strict comparison keeps the earlier screen on a tie; the null test lets the first
        // match in whatever its depth.
        if (deepest == nullptr || screen->pixMap.pixelSize > deepestDepth) {
            deepest = &screen->deviceMaster;
            deepestDepth = screen->pixMap.pixelSize;
        }
    }
    return deepest;
}

OSErr DMGetDisplayIDByGDevice(GDHandle device, DisplayIDType& displayID, Boolean failToMain) {
    const auto& screens = Screens();
    for (size_t i = 0; i < screens.size(); ++i) {
        if (&screens[i]->deviceMaster == device) {
            displayID = DisplayIDType(i + 1);
            return noErr;
        }
    }
    if (!failToMain) return kDMDisplayNotFoundErr;
    displayID = 1;
    return noErr;
}

void QDSetScreens(const QDScreenFacts* screens, SInt16 count) {
    if (count < 1) return;
    std::vector<std::unique_ptr<Screen>> list;
    for (SInt16 i = 0; i < count; ++i)
        list.push_back(std::make_unique<Screen>(screens[i]));
    // The old screens are destroyed here, and the device handles that pointed into them go too.
    Screens() = std::move(list);
    UpdateGrayRgn();
}

void QDResetScreens() {
    QDSetScreens(&kDefaultScreen, 1);
}
