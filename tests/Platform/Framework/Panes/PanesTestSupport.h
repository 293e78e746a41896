/*
 * Supplies panes and views that write to one shared record, with helpers to build them and to turn
 * IDs and clips into text. The Recording template adds the bookkeeping to either base class, and
 * its constructor and destructor keep the live count. A test resets the record before it makes
 * panes, compares the event strings after acting on them, and checks the count once their owner is
 * deleted. Resetting while panes are alive would make the count go negative later.
 */
#pragma once
// Pane classes for the tests of panes, views and windows: each records what happened to it
// (clicks, drawing with the clip it drew under, hot-spot results) and counts the live ones, so a
// test sees every pane deleted exactly once.

#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <string>
#include <vector>

namespace PanesTest {

struct Record {
    std::vector<std::string> events;
    int alive = 0;
    int deleted = 0;
};
// Being inline, this is one object across all source files that include the header, so every test
// must clear what an earlier one left.
inline Record gRecord;

// Packs four characters with the first in the highest byte: "home" gives 0x686F6D65. The text must
// have at least four characters; later ones are ignored.
inline PaneIDT IdOf(const char* text) {
    UInt32 id = 0;
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | UInt8(text[i]);
    return PaneIDT(id);
}

// The reverse of IdOf: shifts of 24, 16, 8 and 0 take the bytes from the highest down.
inline std::string IdText(PaneIDT id) {
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i)
        s[size_t(i)] = char((UInt32(id) >> (24 - 8 * i)) & 0xFF);
    return s;
}

// The clip of the current port, in port coordinates, as "left,top,right,bottom".
inline std::string ClipInPort(const LPane& pane) {
    // GetClip fills a region the caller supplies, so it is made here and disposed of once its
    // bounds are read.
    RgnHandle clip = NewRgn();
    GetClip(clip);
    Rect bounds;
    GetRegionBounds(clip, &bounds);
    DisposeRgn(clip);
    Point topLeft{bounds.top, bounds.left}, botRight{bounds.bottom, bounds.right};
    // The clip is read in the pane's local coordinates, which move with scrolling; converting both
    // corners makes the text independent of the scroll position.
    pane.LocalToPortPoint(topLeft);
    pane.LocalToPortPoint(botRight);
    return std::to_string(topLeft.h) + "," + std::to_string(topLeft.v) + "," +
           std::to_string(botRight.h) + "," + std::to_string(botRight.v);
}

// The overrides of ClickSelf, DrawSelf and HotSpotResult only record and do not call the base, so
// a subclass that wants both recording and painting calls this version first.
template <class Base> class Recording : public Base {
public:
    // Counted only after the base is fully built, so each count is matched by one run of the
    // destructor.
    template <class... Args> explicit Recording(Args&&... args) : Base(args...) { ++gRecord.alive; }
    ~Recording() override {
        --gRecord.alive;
        ++gRecord.deleted;
    }
    void ClickSelf(const SMouseDownEvent& e) override {
        gRecord.events.push_back("click " + IdText(this->GetPaneID()) + " at " +
                                 std::to_string(e.whereLocal.h) + "," +
                                 std::to_string(e.whereLocal.v));
    }
    void DrawSelf() override {
        gRecord.events.push_back("draw " + IdText(this->GetPaneID()) + " in " + ClipInPort(*this));
    }
    void HotSpotResult(SInt16 hotSpot) override {
        gRecord.events.push_back("press " + IdText(this->GetPaneID()) + " " +
                                 std::to_string(hotSpot));
    }
};

class TestPane : public Recording<LPane> {
public:
    static constexpr ClassIDT class_ID = FourCC("Tpan");
    explicit TestPane(LStream* stream) : Recording<LPane>(stream) {}
    explicit TestPane(const SPaneInfo& info) : Recording<LPane>(info) {}
};

class TestView : public Recording<LView> {
public:
    static constexpr ClassIDT class_ID = FourCC("Tvew");
    explicit TestView(LStream* stream) : Recording<LView>(stream) {}
    TestView(const SPaneInfo& pane, const SViewInfo& view) : Recording<LView>(pane, view) {}
};

inline void RegisterTestClasses() {
    TRegistrar<TestPane>::Register();
    TRegistrar<TestView>::Register();
}

// Width and height come before left and top. The position is relative to the enclosing view, and
// the pane is made visible and enabled. By default no edge is bound, so the pane keeps its size
// when its superview is resized.
inline SPaneInfo PaneInfo(PaneIDT id, SInt16 width, SInt16 height, SInt32 left, SInt32 top,
                          SBooleanRect bindings = {false, false, false, false}) {
    return SPaneInfo{id, width, height, true, true, bindings, left, top, 0, kEnclosingSuperView};
}

} // namespace PanesTest
