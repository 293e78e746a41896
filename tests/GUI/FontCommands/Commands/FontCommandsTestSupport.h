#pragma once
// The Font menu's commands on project documents headless: a document application with its
// scripting director, the font registry of a data folder holding two DejaVu families, signs and
// cards of text sites made by the test (drawn as boxes), selections by place, the commands'
// status as the menus ask for it, and undo and redo through the document's undoer.

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/ScriptingTestSupport.h"
#include "GUI/FontCommands/Commands/SFontScriptingProperties.h"
#include "GUI/FontCommands/SFontRegistry.h"

#include "Platform/Framework/Application/LMenuBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace FontCommandsTest {

using namespace ScriptingTest;
namespace fs = std::filesystem;

constexpr SInt16 kFontMenu = 144;
constexpr UInt16 kCheck = 18;

// A site of a panel made by the test.
struct Made {
    UInt16 kind = kTextSite;
    UInt16 pointSize = 240;
    UInt16 modifier = 0;
    bool bold = false;
    bool hidden = false;
    const char* font = "DejaVu Sans";
    UInt8 placementType = 1;
};

struct Status {
    bool enabled = false;
    UInt16 mark = 0;
    bool operator==(const Status&) const = default;
};

class FontCommandsFixture : public ScriptingFixture {
protected:
    void SetUp() override {
        ScriptingFixture::SetUp();
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, CanvasTest::BoxStructure::Make);
        SPanelModelObject::InstallInDocuments();
        FontScripting::Install();
        // The data folder's fonts: two families of the system's DejaVu.
        const fs::path data = mRoot / "Data";
        fs::create_directories(data / "Fonts");
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSerif.ttf"})
            fs::copy_file(fs::path("/usr/share/fonts/truetype/dejavu") / file,
                          data / "Fonts" / file);
        sData.emplace(Folder(data));
        SFontRegistry::SetDataFolderSource([]() -> const MFileSpec* { return &*sData; });
        new LMenuBar(128);
        mRegistry = std::make_unique<SFontRegistry>(kFontMenu);
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        delete LMenuBar::GetCurrentMenuBar();
        SFontRegistry::SetDataFolderSource(nullptr);
        sData.reset();
        FontScripting::Remove();
        SQuilloryDoc::InstallPanelModels({});
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, nullptr);
        ScriptingFixture::TearDown();
        mBoxes.reset();
    }

    static HORef<SSite> Site(const Made& made, SInt16 x) {
        HORef<SSite> site = new SSite(made.kind, 0, {x, 0}, 300, 120, 1,
                                      made.kind == kTextSite ? made.font : nullptr);
        if (made.kind == kTextSite) site->SetMiscPointSize(made.pointSize);
        site->GetSite().modifier = UInt16(site->GetSite().modifier | made.modifier);
        site->GetSite().placement.placementType = made.placementType;
        if (made.bold) site->SetBold(true);
        if (made.hidden) site->SetHidden();
        return site;
    }
    static HORef<SPanel> PanelOf(const HORef<SQuilloryModel>& model, UInt32 face,
                                 const std::vector<Made>& sites) {
        SiteList list;
        SInt16 x = -600;
        for (const Made& made : sites) {
            list.push_back(Site(made, x));
            x = SInt16(x + 400);
        }
        HORef<SPanel> panel = new SPanel(model->GetPanel(face)->GetPanel(), list);
        panel->SetSourceMap(model->GetDocMargin());
        return panel;
    }

    // A sign of the sites, back to front.
    SQuilloryDoc& Sign(const std::vector<Made>& sites) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        model->SetPanel(0, PanelOf(model, 0, sites));
        return Open(model);
    }
    // A card of a front and a back, each of its sites, the front shown.
    SQuilloryDoc& Card(const std::vector<Made>& front, const std::vector<Made>& back) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
        model->SetFaceCount(2);
        model->SetPanel(0, PanelOf(model, 0, front));
        model->SetPanel(3, PanelOf(model, 3, back));
        return Open(model);
    }

    SQuilloryPane& Pane() { return *mDoc->GetPane(); }
    SQuilloryModel& Model() { return *Pane().Model(); }
    HORef<SSite> At(size_t place, UInt32 face = 0) {
        return *std::next(Model().GetPanel(face)->GetSiteList().begin(), long(place));
    }

    // Selects the sites at the places, the first the current one; none clears the selection.
    void Select(const std::vector<size_t>& places) {
        Pane().ClearAllSelections();
        bool first = true;
        for (size_t place : places) {
            if (first)
                Pane().SetSelection(At(place));
            else
                At(place)->SetSelected();
            first = false;
        }
        Pane().OnSelectionChanged();
    }

    Status StatusOf(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled != 0, usesMark ? mark : UInt16(0)};
    }
    // The Font menu's item of the font.
    CommandT FontItem(const char* name) const {
        const SInt16 index = mRegistry->IndexFromName(name);
        EXPECT_GT(index, 0) << name;
        return mRegistry->GetFontCommand(index);
    }

    void Do(CommandT command) { Pane().ProcessCommand(command); }
    void Undo() { Do(cmd_Undo); }
    void Redo() { Do(cmd_Redo); }

    SQuilloryDoc* mDoc = nullptr;
    std::unique_ptr<SFontRegistry> mRegistry;

private:
    SQuilloryDoc& Open(const HORef<SQuilloryModel>& model) {
        mDoc = NewDoc(model);
        Pane().ZoomToFit();
        return *mDoc;
    }

    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
    static inline std::optional<MFileSpec> sData;
};

} // namespace FontCommandsTest
