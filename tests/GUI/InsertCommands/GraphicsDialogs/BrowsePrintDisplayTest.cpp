// Print of the graphics browser into PDF files that Ghostscript renders back: the preview laid
// out on one page at the printer's best resolution (its frame enlarged by the printer's dots per
// point, so it keeps its size on paper), and the pane given its frame and screen preview back
// after every job, one that fails included.

#include "BrowseDialogsSupport.h"

#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseCategoriesDialog.h"
#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Printing/PMPrinters.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Support/CaseNames.h"

#include <functional>

namespace {

using namespace BrowseTest;

constexpr SInt16 kPreviewWidth = 224;
constexpr SInt16 kPreviewHeight = 216;

// The preview pane of the tests: it paints its frame black, so the page shows where it lies,
// and tells what it was while it was printed.
class PaintedPreview : public SPreviewPane {
public:
    explicit PaintedPreview(LStream* stream) : SPreviewPane(stream) {}
    void DrawSelf() override {
        Rect frame;
        if (!CalcLocalFrameRect(frame)) return;
        const RGBColor black = {0, 0, 0};
        RGBForeColor(&black);
        PaintRect(&frame);
        if (dynamic_cast<LPlaceHolder*>(GetSuperView()) != nullptr && sPrinted) sPrinted(*this);
    }
    static inline std::function<void(PaintedPreview&)> sPrinted;
};

// The browser printing into the test's PDF file.
class PrintingDialog : public SBrowseCategoriesDialog {
public:
    PrintingDialog(const HORef<SSite>& site, LCommander* commander, std::string pdf)
        : SBrowseCategoriesDialog(7800, commander, site, nullptr), mPdf(std::move(pdf)) {}

protected:
    void WillPrint(SPrintSpec& spec) override { spec.SetDestinationFile(mPdf); }

private:
    std::string mPdf;
};

struct PrintCase {
    const char* name;
    std::vector<PMResolution> resolutions; // the default printer's
    bool fails;                            // the job's file cannot be written
    SInt16 printedWidth, printedHeight, printedResolution;
};

const PrintCase kPrints[] = {
    {"at the printers best resolution", {{150, 150}, {300, 300}}, false, 933, 900, 300},
    {"a printer without resolutions prints at a scale of 1", {}, false, 224, 216, 72},
    {"a job that fails", {{300, 300}}, true, 0, 0, 0},
};

class BrowsePrint : public BrowseDialogTest, public testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override {
        BrowseDialogTest::SetUp();
        TRegistrar<PaintedPreview>::Register();
        PMPrinters::InjectDefault("Test Printer", GetParam().resolutions);
    }
    void TearDown() override {
        PaintedPreview::sPrinted = nullptr;
        PMPrinters::ClearDefault();
        BrowseDialogTest::TearDown();
    }
};

TEST_P(BrowsePrint, PrintsThePreviewAndGivesThePaneBack) {
    const PrintCase& c = GetParam();
    const fs::path pdf = folder.parent_path() / (c.fails ? "missing folder/job.pdf" : "job.pdf");
    HORef<SSite> site = GraphicSite();
    PrintingDialog dialog(site, &app, pdf.string());
    dialog.ListCollection(primary);
    Select(dialog, {"Animals", "cat.png"});
    LPane* pane = dialog.GetPreviewPane();
    LView* home = pane->GetSuperView();

    struct Printed {
        SDimension16 size;
        SInt16 resolution;
        UInt16 mask;
    };
    std::vector<Printed> printed;
    PaintedPreview::sPrinted = [&](PaintedPreview& preview) {
        Printed p{};
        preview.GetFrameSize(p.size);
        const auto* attachment =
            dynamic_cast<const SSitePreviewAttachment*>(dialog.GetPreviewAttachment());
        p.resolution = attachment != nullptr ? attachment->GetPrintValue() : 0;
        p.mask = attachment != nullptr ? attachment->GetMask() : 0;
        printed.push_back(p);
    };

    if (c.fails) {
        EXPECT_THROW(dialog.OnDialogMessage(SBrowseGraphicsDialog::msg_PrintGraphic), LException);
        EXPECT_TRUE(printed.empty());
        EXPECT_FALSE(fs::exists(pdf));
    } else {
        dialog.OnDialogMessage(SBrowseGraphicsDialog::msg_PrintGraphic);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].size.width, c.printedWidth);
        EXPECT_EQ(printed[0].size.height, c.printedHeight);
        EXPECT_EQ(printed[0].resolution, c.printedResolution);
        EXPECT_EQ(printed[0].mask, SBrowseGraphicsDialog::kPrintMask);
        // On paper the preview keeps its screen size: 224 points wide, at 72 dots per inch
        // as many pixels, across the middle of the black box.
        const std::vector<PdfPages::Page> pages = PdfPages::Render(pdf, 72);
        ASSERT_EQ(pages.size(), 1u);
        const PdfPages::Page& page = pages[0];
        int top = -1, bottom = -1, left = page.Width(), right = -1;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (page.Pixel(x, y) == 0) {
                    if (top < 0) top = y;
                    bottom = y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(right - left + 1, kPreviewWidth, 2);
        EXPECT_NEAR(bottom - top + 1, kPreviewHeight, 2);
    }

    // However the job ended, the pane is back in the dialog with its frame and the preview
    // at the screen's resolution.
    SDimension16 size;
    pane->GetFrameSize(size);
    EXPECT_EQ(size.width, kPreviewWidth);
    EXPECT_EQ(size.height, kPreviewHeight);
    EXPECT_EQ(pane->GetSuperView(), home);
    const auto* attachment =
        dynamic_cast<const SSitePreviewAttachment*>(dialog.GetPreviewAttachment());
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->GetPrintValue(), 72);
    EXPECT_EQ(attachment->GetMask(), SSitePreviewAttachment::sUseMask);
    int previews = 0;
    const TArray<LAttachment*>& attachments = pane->GetAttachmentsList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(attachments.GetCount()); ++i)
        previews += dynamic_cast<SSitePreviewAttachment*>(attachments[i]) != nullptr;
    EXPECT_EQ(previews, 1);
}

INSTANTIATE_TEST_SUITE_P(BrowseDialogTest, BrowsePrint, testing::ValuesIn(kPrints),
                         DescribedCaseName());

} // namespace
