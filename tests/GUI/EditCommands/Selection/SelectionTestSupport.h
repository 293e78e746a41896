#pragma once
// Projects for the selection commands' tests: a sign whose panel holds texts, graphics,
// symbols, shapes and groups made by the test, each told apart by its fore shape as its tag,
// with the panel's scripting objects installed so the select commands' events reach it.

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"

#include <string>
#include <vector>

namespace SelectionTest {

// A site of the panel: its tag and kind, the font of a text or the graphic of the others, its
// members when it is a group (the sites after it), whether it is hidden, its internal marks.
struct Made {
    UInt8 tag;
    UInt16 kind = kShapeSite;
    const char* name = "";
    UInt16 members = 0;
    bool hidden = false;
    UInt16 marks = 0;
};

class SelectionFixture : public ArrangeTest::ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        SPanelModelObject::InstallInDocuments();
    }
    void TearDown() override {
        CloseAll();
        SQuilloryDoc::InstallPanelModels({});
        ArrangeFixture::TearDown();
    }

    SQuilloryDoc& WithSites(const std::vector<Made>& made) {
        SQuilloryDoc& doc = Project({});
        SInt16 x = -600;
        for (const Made& m : made) {
            HORef<SSite> site =
                new SSite(m.kind, 0, {x, 0}, 200, 100, 1, m.kind == kTextSite ? m.name : nullptr);
            if (m.kind != kTextSite && m.kind != kGroupSite) site->SetMiscGraphicName(m.name);
            site->SetForeShape(m.tag);
            site->SetGroupCount(m.members);
            if (m.hidden) site->SetHidden();
            site->SetInternalStatusFlag(m.marks);
            Sites().push_back(site);
            x = SInt16(x + 50);
        }
        Pane().ClearAllSelections();
        return doc;
    }

    // The tags of the selected sites and of the sub-selected ones, in panel order.
    std::vector<int> SelectedTags() { return Tags(kSiteSelected); }
    std::vector<int> SubSelectedTags() { return Tags(kSiteSubSelected); }
    int SelectedSiteTag() {
        return Model().SelectedSite() != nullptr ? Model().SelectedSite()->ForeShape() : -1;
    }

private:
    std::vector<int> Tags(UInt16 mark) {
        std::vector<int> tags;
        for (const HORef<SSite>& site : Sites())
            if ((site->StatusFlags() & mark) != 0) tags.push_back(site->ForeShape());
        return tags;
    }
};

} // namespace SelectionTest
