#include "Platform/QuickDraw/QDScreens.h"

#include "Platform/QuickDraw/QDPortRecord.h"

#include <memory>
#include <vector>

namespace {

// A screen's device record with the master pointers its handles go through.
struct Screen {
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

void QDSetScreens(const QDScreenFacts* screens, SInt16 count) {
    if (count < 1) return;
    std::vector<std::unique_ptr<Screen>> list;
    for (SInt16 i = 0; i < count; ++i)
        list.push_back(std::make_unique<Screen>(screens[i]));
    Screens() = std::move(list);
}

void QDResetScreens() {
    QDSetScreens(&kDefaultScreen, 1);
}
