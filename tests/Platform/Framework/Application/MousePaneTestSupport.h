#pragma once
// A view for the tests of mouse tracking: it notes the mouse coming, moving and going, with the
// global point it is given ("enter Left 110,60", "within Left 120,60", "leave Left").

#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <string>
#include <vector>

namespace MousePaneTest {

// What the panes heard, in order.
inline std::vector<std::string> gHeard;

class MousePane : public LView {
public:
    MousePane(PaneIDT id, SInt16 width, SInt16 height, SInt32 left, SInt32 top)
        : LView(PanesTest::PaneInfo(id, width, height, left, top), SViewInfo{}) {}
    void MouseEnter(Point where, const EventRecord&) override { Note("enter", where); }
    void MouseWithin(Point where, const EventRecord&) override { Note("within", where); }
    void MouseLeave() override { gHeard.push_back("leave " + PanesTest::IdText(GetPaneID())); }

private:
    void Note(const char* what, Point where) {
        gHeard.push_back(std::string(what) + " " + PanesTest::IdText(GetPaneID()) + " " +
                         std::to_string(where.h) + "," + std::to_string(where.v));
    }
};

} // namespace MousePaneTest
