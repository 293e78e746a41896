/*
 * Runs CheckDisplay and ValidPrinter over tables of made-up screens and printers, and DeviceMeets
 * on a null device. A table row is injected into the screen list or the printer settings, the
 * function is called and its answer compared with the row. Those settings outlive a test, so the
 * fixtures reset them in TearDown. The last test injects nothing and asks whether printing to a
 * file is offered.
 */
#include "GUI/Application/Startup/StartupChecks.h"
#include "Support/CaseNames.h"

#include "Platform/Printing/PMPrinters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct DisplayCase {
    const char* name;
    std::vector<QDScreenFacts> screens; // the first is the main screen
    short result;
    int chosen; // index of the screen chosen, -1 none
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DisplayCase. Failures then show the row's name instead of raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckDisplayTest : public ::testing::TestWithParam<DisplayCase> {
protected:
    void TearDown() override { QDResetScreens(); }
};

TEST_P(CheckDisplayTest, ChoosesTheFirstScreenThatMeetsTheRequirement) {
    const DisplayCase& c = GetParam();
    QDSetScreens(c.screens.data(), SInt16(c.screens.size()));
    // 7 is a value the check must overwrite: state has to be 0 afterwards, also in the rows where
    // no screen is good enough.
    short state = 7;
    GDHandle device = nullptr;
    EXPECT_EQ(CheckDisplay(state, device), c.result);
    EXPECT_EQ(state, 0);
    if (c.chosen < 0) return;
    // Injected screens are expected in the device list in table order, so chosen = 1 means one
    // step from the head.
    GDHandle expected = GetDeviceList();
    for (int i = 0; i < c.chosen; ++i)
        expected = GetNextDevice(expected);
    EXPECT_EQ(device, expected);
}

// Rectangles are top, left, bottom, right: {0, 0, 440, 640} is 440 high and 640 wide. In the row
// with three screens the third would do as well, so index 1 shows that the first match wins. The
// last row gives -60 + 500 = 440 rows and -60 + 700 = 640 columns.
const DisplayCase kDisplayCases[] = {
    {"exactly 640 by 440 at 8 bits", {{{0, 0, 440, 640}, 8}}, 0, 0},
    {"640 by 480 at 8 bits", {{{0, 0, 480, 640}, 8}}, 0, 0},
    {"one row short", {{{0, 0, 439, 640}, 8}}, -1, -1},
    {"one column short", {{{0, 0, 480, 639}, 8}}, -1, -1},
    {"4 bits deep", {{{0, 0, 768, 1024}, 4}}, -1, -1},
    {"main screen first", {{{0, 0, 768, 1024}, 32}, {{0, 1024, 768, 2048}, 32}}, 0, 0},
    {"small main screen, large second",
     {{{0, 0, 400, 600}, 32}, {{0, 600, 768, 1624}, 32}, {{0, 1624, 768, 2648}, 32}},
     0,
     1},
    {"no screen meets it", {{{0, 0, 400, 600}, 32}, {{0, 600, 768, 1624}, 1}}, -1, -1},
    {"offset rectangle measured by size", {{{-500, -700, -60, -60}, 8}}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Screens, CheckDisplayTest, ::testing::ValuesIn(kDisplayCases),
                         DescribedCaseName());

TEST(DeviceMeetsTest, RefusesANullDevice) {
    // The area and depth would pass on a real screen, so only the null device can cause the
    // refusal.
    Rect area = {0, 0, 440, 640};
    EXPECT_FALSE(DeviceMeets(nullptr, 8, area));
}

struct PrinterCase {
    const char* name;
    unsigned hidden;
    bool injectDestination; // a CUPS default printer named by the test, else none
    bool valid;
};

void PrintTo(const PrinterCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidPrinterTest : public ::testing::TestWithParam<PrinterCase> {
protected:
    void TearDown() override {
        PMPrinters::Hide(PMPrinters::kHideNone);
        PMPrinters::ClearDefault();
    }
};

TEST_P(ValidPrinterTest, IsFalseOnlyWhenNeitherAFileNorADestinationCanBePrintedTo) {
    const PrinterCase& c = GetParam();
    // Both branches set the default destination, so that a row does not depend on the printers of
    // the machine.
    if (c.injectDestination)
        PMPrinters::InjectDefault("Office", {{300, 300}});
    else
        PMPrinters::InjectNone();
    PMPrinters::Hide(c.hidden);
    EXPECT_EQ(ValidPrinter(), c.valid);
}

// In the last row a destination exists but is hidden, which has to count the same as having none.
const PrinterCase kPrinterCases[] = {
    {"the file printer without destinations", PMPrinters::kHideDestinations, false, true},
    {"the file printer with a destination", PMPrinters::kHideNone, true, true},
    {"a destination alone", PMPrinters::kHideFilePrinter, true, true},
    {"no file printer and no destination", PMPrinters::kHideFilePrinter, false, false},
    {"both hidden", PMPrinters::kHideFilePrinter | PMPrinters::kHideDestinations, true, false},
};

INSTANTIATE_TEST_SUITE_P(Printers, ValidPrinterTest, ::testing::ValuesIn(kPrinterCases),
                         DescribedCaseName());

// Every GTK 3 installation has the file backend: a machine without printers can still print.
TEST(FilePrinterTest, TheDesktopOffersPrintingToAFile) {
    EXPECT_TRUE(PMPrinters::CanPrintToFile());
}

} // namespace
