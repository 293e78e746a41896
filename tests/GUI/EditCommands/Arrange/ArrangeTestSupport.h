#pragma once
// Project documents for the Arrange and View commands' tests: a sign whose panel holds boxes
// made by the test (plain sites, groups of them, calendar sites), each told apart by its fore
// shape as its tag; the document's undoer behind the canvas; selections by tag; the order of
// the tags along the panel; and the commands' status as the menus ask for it.

#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/DocumentTestSupport.h"

#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ArrangeTest {

// A site of the panel: its tag, its members when it is a group (the sites that follow it), and
// whether it is a calendar site; then its placement.
struct Box {
    UInt8 tag;
    UInt16 members = 0;
    bool calendar = false;
    APoint pivot = {0, 0};
    UInt16 length = 200;
    UInt16 breadth = 100;
};

struct Status {
    bool enabled = false;
    UInt16 mark = 0;
    bool operator==(const Status&) const = default;
};

class ArrangeFixture : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, CanvasTest::BoxStructure::Make);
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
    }
    void TearDown() override {
        CloseAll();
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, nullptr);
        DocumentFixture::TearDown();
        mBoxes.reset();
    }

    // A sign of the boxes, back to front, on a panel of the layout size given (0 keeps the
    // sign's), zoomed to fit, in a window shown or not.
    SQuilloryDoc& Project(const std::vector<Box>& boxes, UInt16 width = 0, UInt16 height = 0,
                          bool visible = false) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        Panel record = model->GetPanel(0)->GetPanel();
        if (width != 0) record.layoutWidth = width;
        if (height != 0) record.layoutHeight = height;
        SiteList sites;
        for (const Box& box : boxes) {
            HORef<SSite> site = box.members != 0
                                    ? HORef<SSite>(new SSite(kGroupSite, 0, box.pivot, box.length,
                                                             box.breadth, 1, nullptr))
                                    : CanvasTest::BoxSite(box.pivot, box.length, box.breadth, 0);
            site->SetForeShape(box.tag);
            site->SetGroupCount(box.members);
            if (box.calendar) site->SetCalendarSite();
            sites.push_back(site);
        }
        HORef<SPanel> panel = new SPanel(record, sites);
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        mDoc = new SQuilloryDoc(&mApp, model, visible, false);
        Pane().ZoomToFit();
        return *mDoc;
    }

    SQuilloryPane& Pane() { return *mDoc->GetPane(); }
    SQuilloryModel& Model() { return *Pane().Model(); }
    SiteList& Sites() { return Model().Panel()->GetSiteList(); }

    HORef<SSite> Tagged(UInt8 tag) {
        for (const HORef<SSite>& site : Sites())
            if (site->ForeShape() == tag) return site;
        ADD_FAILURE() << "no site tagged " << int(tag);
        return nullptr;
    }

    // Selects the sites of the tags, the first the current one, the members of a group with it;
    // none clears the selection.
    void Select(const std::vector<UInt8>& tags) {
        Pane().ClearAllSelections();
        bool first = true;
        for (UInt8 tag : tags) {
            const HORef<SSite> site = Tagged(tag);
            if (first)
                Pane().SetSelection(site);
            else
                site->SetSelected();
            first = false;
            for (auto it = Sites().begin(); it != Sites().end(); ++it) {
                if (*it != site) continue;
                auto member = std::next(it);
                for (UInt16 n = site->GroupCount(); n > 0 && member != Sites().end(); --n)
                    (*member++)->SetSubSelected();
            }
        }
        Pane().OnSelectionChanged();
    }

    // The tags along the panel, back to front.
    std::vector<int> Order() {
        std::vector<int> tags;
        for (const HORef<SSite>& site : Sites())
            tags.push_back(site->ForeShape());
        return tags;
    }

    Status StatusOf(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled != 0, usesMark ? mark : UInt16(0)};
    }
    bool Enabled(CommandT command) { return StatusOf(command).enabled; }

    // The Undo item's text.
    std::string UndoText() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    void Undo() { ASSERT_TRUE(Pane().ProcessCommand(cmd_Undo)); }
    void Redo() { ASSERT_TRUE(Pane().ProcessCommand(cmd_Redo)); }
    bool CanUndo() { return Enabled(cmd_Undo); }

    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
    SQuilloryDoc* mDoc = nullptr;
};

} // namespace ArrangeTest
