// The captions of a project window's selected site, given their attachments when the document
// makes its window: they follow the canvas's selection through its repeater.

#include "GUI/Attachments/Status/SiteCaptions.h"

#include "GUI/Document/DocumentTestSupport.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/FileCommands/SMergeInfo.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// Makes whole documents and reads their captions back, as text found by pane ID or as pixels of
// the window's port. Selections and direct reports from the canvas pane are the two ways a caption
// is changed here. InstallSiteCaptions has to run before a document is made, because the
// attachments are given while its window is built.
constexpr PaneIDT kDescription = FourCC("desc");
constexpr PaneIDT kPosition = FourCC("pos ");

class SiteCaptionsWindowTest : public DocumentTest::DocumentFixture {
protected:
    void TearDown() override {
        // Ends the installation, so a later test's documents get no attachments unless it installs
        // them itself. This also runs after the test that installs nothing.
        RemoveSiteCaptions();
        DocumentFixture::TearDown();
    }

    static std::string Caption(SQuilloryDoc& doc, PaneIDT id) {
        LPane* caption = doc.GetWindow()->FindPaneByID(id);
        // Keeps a window without the pane apart from a caption that is merely empty.
        if (caption == nullptr) return "<none>";
        Str255 text;
        caption->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
};

TEST_F(SiteCaptionsWindowTest, TheCaptionsFollowTheSelection) {
    InstallSiteCaptions();
    SQuilloryDoc* doc = New();
    SQuilloryPane* pane = doc->GetPane();
    pane->SetSelection(Shape(*doc));
    EXPECT_EQ(Caption(*doc, kDescription), "Shape");
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // shape's coordinates open.
    EXPECT_EQ(Caption(*doc, kPosition).rfind("X: ", 0), 0u) << Caption(*doc, kPosition);
    pane->SetSelection(HORef<SSite>(nullptr));
    EXPECT_EQ(Caption(*doc, kDescription), "");
    EXPECT_EQ(Caption(*doc, kPosition), "");
}

TEST_F(SiteCaptionsWindowTest, ATextShowsItsMergeFieldsByTheDocumentsFieldNames) {
    InstallSiteCaptions();
    SQuilloryDoc* doc = New();
    SQuilloryPane* pane = doc->GetPane();
    SMergeInfo& merge = *pane->Model()->MergeInfo();
    // Fields count from 1 in the message, so M02 is the second name, index 1 in this list.
    merge.SetFieldNames(MergeFieldList{new std::string("First"), new std::string("Last")});
    HORef<SSite> text = new SSite(kTextSite, 0, APoint{0, 0}, 100, 40, 1, nullptr);
    text->SetAllLabels(0);
    // The tab makes two records. The first is the two fields with a comma between them, so its
    // first word is the last name's field with the comma attached.
    const std::string message = "\x01M02, \x01M01\tJones, Bert";
    Handle block = GlobalAlloc(0, SInt32(message.size() + 1));
    std::memcpy(*block, message.c_str(), message.size() + 1);
    text->AdoptMiscMessage(block);
    pane->Model()->Panel()->GetSiteList().push_back(text);
    pane->SetSelection(text);
    // The first word of the current record, the last name's field shown by its display name.
    const std::string last = *(*merge.GetFieldNames())[1];
    EXPECT_EQ(Caption(*doc, kDescription), "Text: " + last + ", (record 1 of 2)");
}

TEST_F(SiteCaptionsWindowTest, ASizeShowsInInchesAtEveryLayoutScale) {
    InstallSiteCaptions();
    struct Case {
        const SModelType* type;
        SInt32 scale;
    };
    for (const Case& c : {Case{&sSign, 1}, Case{&sGreetingCard, 2}}) {
        SCOPED_TRACE(c.scale);
        HORef<SQuilloryModel> model =
            new SQuilloryModel(c.type->GetPanelType(0, 0), "Times", c.type, 0);
        // The sizes below are multiplied by the case's scale, so they mean inches only if the
        // model really has it.
        ASSERT_EQ(model->GetLayoutScale(), c.scale);
        auto* doc = new SQuilloryDoc(&mApp, model, false, false);
        // Two inches by one, and the pivot half an inch from the panel's top left corner.
        Rect map;
        Rotangle rotangle;
        ASSERT_NE(model->Panel(), nullptr);
        model->Panel()->GetRotangleMap(map, rotangle);
        Placement placement{};
        // At scale 2 an inch is 512 units, so a length of 1024 must still read 2.00 in.
        placement.length = UInt16(512 * c.scale);
        placement.breadth = UInt16(256 * c.scale);
        // The position is measured from the panel's corner: 128 units times the scale is half an
        // inch at either scale.
        placement.pivot = APoint{SInt16(map.left + 128 * c.scale), SInt16(map.top + 128 * c.scale)};
        doc->GetPane()->ReportDimensions(&placement);
        EXPECT_EQ(Caption(*doc, kPosition), "W: 2.00 in  H: 1.00 in  Angle: 0\xA1  Arc: 0\xA1");
        doc->GetPane()->ReportPosition(&placement.pivot);
        EXPECT_EQ(Caption(*doc, kPosition), "X: 0.50 in  Y: 0.50 in");
        delete doc;
    }
}

// The caption's pixels in the window's port.
std::vector<UInt32> CaptionPixels(SQuilloryDoc& doc) {
    LPane* caption = doc.GetWindow()->FindPaneByID(kPosition);
    Rect frame = {0, 0, 0, 0};
    // An empty result means no pane or no frame. Two such results would compare equal, so the
    // caller first asserts that it got pixels.
    if (caption == nullptr || !caption->CalcPortFrameRect(frame)) return {};
    std::vector<UInt32> pixels;
    for (SInt16 v = frame.top; v < frame.bottom; ++v)
        for (SInt16 h = frame.left; h < frame.right; ++h)
            pixels.push_back(WindowTestSupport::PixelAt(doc.GetWindow()->GetMacWindow(), h, v));
    return pixels;
}

TEST_F(SiteCaptionsWindowTest, APositionOrSizeIsDrawnAtOnceOverWhatWasShown) {
    InstallSiteCaptions();
    auto* doc = new SQuilloryDoc(&mApp, Sign(1), true, false);
    // Draws the window once, so the first picture is the caption drawn without text.
    doc->GetWindow()->UpdatePort();
    const std::vector<UInt32> empty = CaptionPixels(*doc);
    ASSERT_FALSE(empty.empty());
    SQuilloryPane* pane = doc->GetPane();
    Placement placement = Shape(*doc)->GetPlacement();
    // Forces a full redraw and takes the picture again. It must run after the direct picture is
    // taken, or it would hide a text that had not been drawn at once.
    const auto redrawn = [&] {
        doc->GetWindow()->Refresh();
        doc->GetWindow()->UpdatePort();
        return CaptionPixels(*doc);
    };
    // Each text is in the port before any update, as a whole redraw would show it.
    pane->ReportPosition(&placement.pivot);
    const std::vector<UInt32> position = CaptionPixels(*doc);
    EXPECT_NE(position, empty);
    EXPECT_EQ(position, redrawn());
    pane->ReportDimensions(&placement);
    const std::vector<UInt32> size = CaptionPixels(*doc);
    EXPECT_NE(size, position);
    EXPECT_EQ(size, redrawn());
    pane->ReportPosition(&placement.pivot);
    // Back to the position after the size: the pixels must match the earlier picture exactly, so
    // nothing of the size's text may remain.
    EXPECT_EQ(CaptionPixels(*doc), position);
}

TEST_F(SiteCaptionsWindowTest, WithoutTheInstallationTheCaptionsStayAsTheLayoutHasThem) {
    SQuilloryDoc* doc = New();
    doc->GetPane()->SetSelection(Shape(*doc));
    EXPECT_EQ(Caption(*doc, kDescription), "");
    EXPECT_EQ(Caption(*doc, kPosition), "");
}

} // namespace
