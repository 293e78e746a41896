// The Edit menu's clipboard commands on a project document, headless (the clipboard is the
// program's own record): their status for each selection and flavour, the toolbar of every
// project window following Paste, a clipboard that cannot be read, Paste Into against a list
// that changed after its status, and Copy, Cut and Paste through the events the program sends
// itself.

#include "GUI/EditCommands/Clipboard/ClipboardEvents.h"
#include "GUI/EditCommands/Clipboard/SClearCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SCopyCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SCopyEventHandler.h"
#include "GUI/EditCommands/Clipboard/SPasteCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SPasteEventHandler.h"
#include "GUI/EditCommands/Clipboard/SPasteIntoCommandAttachment.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Scrap/ScrapTesting.h"
#include "Platform/Scrap/UScrap.h"
#include "Toolbox/MAEList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DocumentTest;

constexpr CommandT cmd_PasteInto = 1231;
// The places of the sign's sites: a text, a graphic, a symbol, a shape, then a group.
enum : long { kText = 0, kGraphic = 1, kShape = 3 };

// A document that notes the toolbar items it is told to set.
class ToolbarProbeDoc : public SQuilloryDoc {
public:
    ToolbarProbeDoc(LCommander* super, const HORef<SQuilloryModel>& model, bool visible,
                    bool calendar)
        : SQuilloryDoc(super, model, visible, calendar) {}
    void UpdateToolbar(long command, bool enabled) override {
        updates.emplace_back(command, enabled);
    }
    std::vector<std::pair<long, bool>> updates;
};

std::string Bytes(Handle h) {
    return h == nullptr ? std::string() : std::string(*h, size_t(GetHandleSize(h)));
}

// The flavour's bytes on the clipboard; empty when it is absent.
std::string Flavor(ResType flavor) {
    Handle h = NewHandle(0);
    UScrap::GetData(flavor, h);
    const std::string bytes = Bytes(h);
    DisposeHandle(h);
    return bytes;
}

// The flattened list of the sites.
std::string ListOf(const SiteList& sites) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    const AEDesc& desc = list;
    const Size size = AESizeOfFlattenedDesc(&desc);
    std::string bytes(size_t(size), '\0');
    AEFlattenDesc(&desc, bytes.data(), size, nullptr);
    return bytes;
}

void Put(ResType flavor, const std::string& bytes, bool reset = true) {
    UScrap::SetData(flavor, bytes.data(), SInt32(bytes.size()), reset);
}

SiteList& Sites(SQuilloryDoc& doc) {
    return doc.GetPane()->Model()->Panel()->GetSiteList();
}
HORef<SSite> At(SQuilloryDoc& doc, long place) {
    return *std::next(Sites(doc).begin(), place);
}
// Every site of the panel as the clipboard would hold them, to tell whether anything changed.
std::string Snapshot(SQuilloryDoc& doc) {
    return ListOf(Sites(doc));
}

// Selects the sites at the places, the first the current one; none clears the selection.
void Select(SQuilloryDoc& doc, std::initializer_list<long> places) {
    SQuilloryPane& pane = *doc.GetPane();
    pane.ClearAllSelections();
    bool first = true;
    for (long place : places) {
        if (first)
            pane.SetSelection(At(doc, place));
        else
            At(doc, place)->SetSelected();
        first = false;
    }
    pane.OnSelectionChanged();
}

bool Enabled(SQuilloryDoc& doc, CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    doc.GetPane()->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
}

class ClipboardCommands : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        SQuilloryDoc::InstallDocumentEvents(&ClipboardEvents::Add);
        UScrap::ClearData();
    }
    void TearDown() override {
        ScrapSetReadFailureForTesting(noErr);
        CloseAll();
        SQuilloryDoc::InstallDocumentEvents(nullptr);
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        UScrap::ClearData();
        DocumentFixture::TearDown();
    }

    // The document with the five clipboard commands on its canvas.
    template <class Doc = SQuilloryDoc> Doc& Project() {
        auto* doc = new Doc(&mApp, Sign(1), false, false);
        new SCutCommandAttachment(doc, cmd_Cut);
        new SCopyCommandAttachment(doc, cmd_Copy);
        new SPasteCommandAttachment(doc, cmd_Paste);
        new SClearCommandAttachment(doc->GetPane(), cmd_Clear);
        new SPasteIntoCommandAttachment(doc->GetPane(), cmd_PasteInto);
        return *doc;
    }

    // One site of a sign, as a clipboard list.
    static std::string SitesOfSign(size_t count) {
        SiteList sites = ProjectTest::EveryKindOfSite(5);
        sites.erase(std::next(sites.begin(), long(count)), sites.end());
        return ListOf(sites);
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
};

TEST_F(ClipboardCommands, CutCopyAndClearNeedASelection) {
    SQuilloryDoc& doc = Project();
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "a site selected" : "nothing selected");
        if (selected)
            Select(doc, {kShape});
        else
            Select(doc, {});
        for (const CommandT command : {cmd_Cut, cmd_Copy, cmd_Clear})
            EXPECT_EQ(Enabled(doc, command), selected) << "command " << command;
    }
}

TEST_F(ClipboardCommands, PasteFollowsTheFlavoursItTakes) {
    struct Case {
        const char* name;
        std::vector<std::pair<ResType, std::string>> flavors;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"an empty clipboard", {}, false},
        {"text", {{'TEXT', "hello"}}, true},
        {"a picture", {{'PICT', std::string(20, '\x01')}}, true},
        {"a site list", {{'Sit#', SitesOfSign(1)}}, true},
        {"merge text alone", {{'MTex', "hello"}}, false},
        {"another program's flavour", {{'styl', "xx"}}, false},
    };
    SQuilloryDoc& doc = Project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UScrap::ClearData();
        for (const auto& [flavor, bytes] : c.flavors)
            Put(flavor, bytes, false);
        EXPECT_EQ(Enabled(doc, cmd_Paste), c.enabled);
    }
}

TEST_F(ClipboardCommands, PasteIntoNeedsASelectionAndExactlyOneSite) {
    struct Case {
        const char* name;
        bool selected;
        std::string list;
        bool enabled;
    };
    const Case cases[] = {
        {"one site", true, SitesOfSign(1), true},
        {"no site", true, SitesOfSign(0), false},
        {"two sites", true, SitesOfSign(2), false},
        {"one site, nothing selected", false, SitesOfSign(1), false},
        {"a damaged list", true, SitesOfSign(1).substr(0, 30), false},
    };
    SQuilloryDoc& doc = Project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.selected)
            Select(doc, {kShape});
        else
            Select(doc, {});
        Put('Sit#', c.list);
        EXPECT_EQ(Enabled(doc, cmd_PasteInto), c.enabled);
    }
}

TEST_F(ClipboardCommands, PasteIntoReadsTheListAgainWhenItRuns) {
    SQuilloryDoc& doc = Project();
    Select(doc, {kShape});
    Put('Sit#', SitesOfSign(1));
    ASSERT_TRUE(Enabled(doc, cmd_PasteInto));
    // The clipboard changes between the status and the choice.
    Put('Sit#', SitesOfSign(0));
    const std::string before = Snapshot(doc);
    EXPECT_NO_THROW(doc.GetPane()->ProcessCommand(cmd_PasteInto, nullptr));
    EXPECT_EQ(Snapshot(doc), before);

    // With the one site back, the selected shape takes the listed text site's record.
    Put('Sit#', SitesOfSign(1));
    doc.GetPane()->ProcessCommand(cmd_PasteInto, nullptr);
    EXPECT_NE(Snapshot(doc), before);
    EXPECT_EQ(At(doc, kShape)->SiteType(), kTextSite);
}

TEST_F(ClipboardCommands, AClipboardThatCannotBeReadLeavesPasteDisabled) {
    SQuilloryDoc& doc = Project();
    Select(doc, {kShape});
    Put('TEXT', "hello");
    Put('Sit#', SitesOfSign(1), false);
    ASSERT_TRUE(Enabled(doc, cmd_Paste));
    ScrapSetReadFailureForTesting(internalScrapErr);
    EXPECT_NO_THROW(EXPECT_FALSE(Enabled(doc, cmd_Paste)));
    EXPECT_NO_THROW(EXPECT_FALSE(Enabled(doc, cmd_PasteInto)));
    // Running the paste still reports the failure, for the command's handler to show.
    SPasteEventHandler handler(&doc, ClipboardEvents::kPasteStrings);
    AEDesc event{}, reply{}, result{};
    const std::string before = Snapshot(doc);
    try {
        handler.HandleAppleEvent(event, reply, result, ClipboardEvents::ae_Paste);
        ADD_FAILURE() << "the paste did not fail";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), internalScrapErr);
    }
    EXPECT_EQ(Snapshot(doc), before);
}

TEST_F(ClipboardCommands, PastesStatusReachesTheToolbarOfEveryProjectWindow) {
    auto& first = Project<ToolbarProbeDoc>();
    auto& second = Project<ToolbarProbeDoc>();
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "text on the clipboard" : "an empty clipboard");
        UScrap::ClearData();
        if (full) Put('TEXT', "hello");
        first.updates.clear();
        second.updates.clear();
        EXPECT_EQ(Enabled(first, cmd_Paste), full);
        const std::vector<std::pair<long, bool>> expected = {{cmd_Paste, full}};
        EXPECT_EQ(first.updates, expected);
        EXPECT_EQ(second.updates, expected);
    }
}

// Copy, Cut and Paste through their events: the menu command sends the event to the program,
// whose document hands it to the handler registered for its number.
TEST_F(ClipboardCommands, CopyPutsTheSelectionsListAndTextWithoutAPicture) {
    SQuilloryDoc& doc = Project();
    Put('TEXT', "stale text of another program");
    Select(doc, {kShape, kText});
    doc.GetPane()->ProcessCommand(cmd_Copy, nullptr);
    SiteList pasted;
    Handle list = NewHandle(0);
    UScrap::GetData('Sit#', list);
    SClipboardSiteParser(pasted).ParseFlattened(list);
    DisposeHandle(list);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted.front()->SiteType(), kTextSite);
    EXPECT_EQ(pasted.back()->SiteType(), kShapeSite);
    // This fixture opens no session of the drawing library (the program opens one as it
    // starts), so the export drawer cannot draw and no picture is made; a picture that cannot
    // be made leaves the site list and the text written all the same. The display tests open
    // a session and read the picture.
    EXPECT_TRUE(Flavor('PICT').empty());
    // The message alone, without the NUL that ends it in the site.
    EXPECT_EQ(Flavor('TEXT'), ProjectTest::TextOf(*At(doc, kText)));

    // Without a text site selected no text is left on the clipboard.
    Select(doc, {kShape});
    doc.GetPane()->ProcessCommand(cmd_Copy, nullptr);
    EXPECT_TRUE(Flavor('TEXT').empty());
    EXPECT_FALSE(Flavor('Sit#').empty());
}

TEST_F(ClipboardCommands, CutRemovesOnlyWhatItCopied) {
    SQuilloryDoc& doc = Project();
    Put('TEXT', "kept");
    Select(doc, {});
    const std::string before = Snapshot(doc);
    SCutEventHandler cut(&doc, ClipboardEvents::kCutStrings);
    AEDesc event{}, reply{}, result{};
    try {
        cut.HandleAppleEvent(event, reply, result, ClipboardEvents::ae_Cut);
        ADD_FAILURE() << "a cut of nothing did not fail";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), -10013);
    }
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(Flavor('TEXT'), "kept");

    const size_t count = Sites(doc).size();
    Select(doc, {kGraphic});
    doc.GetPane()->ProcessCommand(cmd_Cut, nullptr);
    EXPECT_EQ(Sites(doc).size(), count - 1);
    EXPECT_FALSE(Flavor('Sit#').empty());
}

TEST_F(ClipboardCommands, PasteTakesTheFirstFlavourItKnows) {
    struct Case {
        const char* name;
        std::vector<std::pair<ResType, std::string>> flavors;
        size_t added;
        std::vector<SInt16> alerts;
        // The text of the last site after the paste, when one was added as text.
        const char* text;
    };
    const std::vector<Case> cases = {
        {"sites win over text", {{'Sit#', SitesOfSign(2)}, {'TEXT', "text"}}, 2, {}, nullptr},
        {"merge text before text", {{'TEXT', "plain"}, {'MTex', "merged"}}, 1, {}, "merged"},
        {"text of 255 bytes", {{'TEXT', std::string(255, 'a')}}, 1, {}, nullptr},
        {"text of 256 bytes", {{'TEXT', std::string(256, 'a')}}, 0, {1214}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SQuilloryDoc& doc = Project();
        UScrap::ClearData();
        for (const auto& [flavor, bytes] : c.flavors)
            Put(flavor, bytes, false);
        const size_t count = Sites(doc).size();
        AlertAnswers answers;
        {
            StNestedLoopTicker ticker;
            doc.GetPane()->ProcessCommand(cmd_Paste, nullptr);
        }
        EXPECT_EQ(Sites(doc).size(), count + c.added);
        EXPECT_EQ(answers.Shown().size(), c.alerts.size());
        if (c.text != nullptr) {
            EXPECT_EQ(ProjectTest::TextOf(*Sites(doc).back()), c.text);
        }
        delete &doc;
    }
}

} // namespace
