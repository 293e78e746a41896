// The Customize dialog's print swatch: one job at the printer's best resolution, a page of the
// swatch sheet written to the test's PDF file and read back through Ghostscript.

#include "CustomizeColorsSupport.h"

#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintout.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Printing/PMPrinters.h"
#include "Platform/Printing/PdfPages.h"
#include "Support/TemporaryHome.h"

#include <cstdlib>
#include <filesystem>

using namespace CustomizeColorsTest;

namespace {

namespace fs = std::filesystem;

// The dialog printing into the test's PDF file.
class PrintingDialog : public SCustomizeDialog {
public:
    using SCustomizeDialog::SCustomizeDialog;
    static inline std::string sPdf;
    static inline SInt16 sResolution = 0;

protected:
    void WillPrintSwatch(SPrintSpec& spec) override {
        sResolution = spec.HRes();
        spec.SetDestinationFile(sPdf);
    }
};

class CustomizeSwatchPrint : public CustomizeColors {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mApplication =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mApplication, -1) << err;
        CustomizeColors::SetUp();
        TRegistrar<SPrintout>::Register();
        TRegistrar<LPlaceHolder>::Register();
        PMPrinters::InjectDefault("Test Printer", {{150, 150}, {300, 300}});
    }
    void TearDown() override {
        PMPrinters::ClearDefault();
        CustomizeColors::TearDown();
        CloseResFile(mApplication);
    }
    SInt16 mApplication = -1;
    TemporaryHome mHome{"bm-swatch"};
};

// The pixels of the page close to the drawing colour.
int Near(const PdfPages::Page& page, UInt32 color) {
    const RGBColor rgb = GetDrawLibColor(SInt16(color));
    const int r = rgb.red >> 8, g = rgb.green >> 8, b = rgb.blue >> 8;
    int found = 0;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const unsigned p = page.Pixel(x, y);
            if (std::abs(int(p >> 16 & 0xFF) - r) <= 8 && std::abs(int(p >> 8 & 0xFF) - g) <= 8 &&
                std::abs(int(p & 0xFF) - b) <= 8)
                ++found;
        }
    return found;
}

TEST_F(CustomizeSwatchPrint, PrintsTheSwatchSheetAtTheBestResolution) {
    const fs::path pdf = mHome.Root() / "swatches.pdf";
    PrintingDialog::sPdf = pdf.string();
    Open<PrintingDialog>(kTextSite);
    mDialog->OnDialogMessage(SCustomizeDialog::msg_PrintSwatch);
    EXPECT_EQ(PrintingDialog::sResolution, 300);
    ASSERT_TRUE(fs::exists(pdf));
    const std::vector<PdfPages::Page> pages = PdfPages::Render(pdf, 36);
    ASSERT_EQ(pages.size(), 1u);
    // Chips of the swatches (in the tests' map position and colour are one).
    for (UInt32 color : {40u, 100u, 200u})
        EXPECT_GT(Near(pages[0], color), 20) << color;
}

// A job that cannot begin is shown with the print failure's alert, and the dialog carries on.
TEST_F(CustomizeSwatchPrint, AJobThatFailsIsShownAndTheDialogGoesOn) {
    const fs::path pdf = mHome.Root() / "missing folder" / "swatches.pdf";
    PrintingDialog::sPdf = pdf.string();
    Open<PrintingDialog>(kTextSite);
    PrintTest::Answers answers;
    EXPECT_NO_THROW(mDialog->OnDialogMessage(SCustomizeDialog::msg_PrintSwatch));
    ASSERT_EQ(answers.Dialogs().size(), 1u);
    EXPECT_EQ(answers.Dialogs()[0].message, PrintTest::ItemText(SPrintout::ALRT_PrintFailed, 2));
    EXPECT_FALSE(fs::exists(pdf));
    Choose('clrm', kSet1Item, SCustomizeDialog::msg_ColorsetChanged);
    EXPECT_EQ(ColorsetWord(), 8);
}

} // namespace
