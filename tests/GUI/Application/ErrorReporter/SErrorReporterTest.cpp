/*
 * Raises alerts through SErrorReporter with nobody at the keyboard, and compares what they showed
 * with the application's own texts. ReportError does not return while its alert is up, so the
 * checks on a running alert are made from an idle callback, which also injects the key that ends
 * it. The callback is a plain function and reaches the current test's watch through a static
 * pointer, set before the callback is installed and cleared after it is removed. Further tests lay
 * an error table of their own over the application's to try damaged records.
 */
#include "GUI/Application/ErrorReporter/SErrorReporter.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Serves as the id of the alert, of its ERR# table and of the string list. In the tables below it
// appears as the bytes 04 24, since 0x0424 is 1060.
constexpr SInt16 kAlert = 1060;
constexpr UInt8 kReturnKey = 0x24; // the virtual key code of Return

// Takes a Pascal string: the first byte is the length and the characters follow it without a
// terminator.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// What the user saw of each alert that came up: its ^0 text, its icon kind and how many
// dialogs were alive while it showed.
struct Shown {
    std::string text;
    // Starts at -1 because 0 is a real kind, the stop alert.
    SInt16 icon = -1;
    int liveDialogs = 0;
};

// While an alert runs its modal loop, the nested-loop idler notes what it shows, makes the
// reports the test asks for from inside the alert, then presses Return to dismiss it.
struct AlertWatch {
    std::vector<Shown> shown;
    std::vector<long> reportsInside;
    // The alert already dealt with. The idler runs again and again while an alert is up, and
    // without this it would note the same one repeatedly and inject surplus Return keys.
    DialogRef handled = nullptr;

    static AlertWatch* sCurrent;

    static void Idle() {
        AlertWatch& watch = *sCurrent;
        DialogRef alert = Dialogs::RunningAlert();
        if (alert == nullptr || alert == watch.handled) return;
        // Set before the reports are made, so that an idle call arriving during them returns at
        // once for this alert.
        watch.handled = alert;
        Str255 shown;
        // Expands ^0 to the text that the reporter supplied for the alert; the leading 2 is the
        // length of the string.
        SubstituteParamText(reinterpret_cast<const unsigned char*>("\x02^0"), shown);
        watch.shown.push_back({Text(shown), Dialogs::AlertIconKind(alert), Dialogs::LiveDialogs()});
        for (long code : watch.reportsInside)
            SErrorReporter::Reporter()->ReportError(code);
        EventRecord e{};
        e.what = keyDown;
        // The key code goes in the second byte and the character in the lowest: 0x24 and 0x0D give
        // 0x240D.
        e.message = (EventMessage(kReturnKey) << 8) | 0x0D;
        EventsInject(e);
    }
};
AlertWatch* AlertWatch::sCurrent = nullptr;

class ErrorReporterTest : public testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        AlertWatch::sCurrent = &mWatch;
        EventsSetNestedLoopIdler(&AlertWatch::Idle);
    }
    void TearDown() override {
        EventsSetNestedLoopIdler(nullptr);
        AlertWatch::sCurrent = nullptr;
        // The overlay lies above the application's file and is closed first; -1 means that the
        // test opened none.
        if (mOverlay != -1) CloseResFile(mOverlay);
        CloseResFile(mResources);
        WindowsReset();
        EventsReset();
    }

    // Reports the code with the ticker running, so the watch sees and ends the alert.
    void Report(SErrorReporter& reporter, long code) {
        StNestedLoopTicker ticker;
        // A new alert may get the address of one already disposed of. Were the old pointer kept,
        // the idler would skip the new alert and nothing would dismiss it.
        mWatch.handled = nullptr;
        reporter.ReportError(code);
    }

    // A resource file in memory above the application's, holding an error-text table of the
    // bytes given with the alert's id, which hides the application's own.
    void OverlayTable(const std::string& bytes) {
        OSErr err = noErr;
        mOverlay = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mOverlay, -1) << err;
        Handle h = NewHandle(Size(bytes.size()));
        ASSERT_NE(h, nullptr);
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        // The resource file takes over the handle here, so it is not disposed of in this method.
        AddResource(h, FourCC("ERR#"), kAlert, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }

    // Indexes count from 1.
    std::string Listed(SInt16 index) {
        Str255 text;
        GetIndString(text, kAlert, index);
        return Text(text);
    }

    SInt16 mResources = -1;
    SInt16 mOverlay = -1;
    AlertWatch mWatch;
};

TEST_F(ErrorReporterTest, ShowsTheListedTextOrTheNumberInAStopAlert) {
    SErrorReporter reporter(kAlert, 8192);
    EXPECT_EQ(SErrorReporter::Reporter(), &reporter);
    // The first two codes are in the table, as items 1 and 6; 4242 and -4242 are not, so their
    // decimal numbers appear instead.
    Report(reporter, memFullErr);
    Report(reporter, -61);
    Report(reporter, 4242);
    Report(reporter, -4242);
    ASSERT_EQ(mWatch.shown.size(), 4u);
    EXPECT_EQ(mWatch.shown[0].text, Listed(1));
    EXPECT_NE(mWatch.shown[0].text.find("memory"), std::string::npos);
    EXPECT_EQ(mWatch.shown[1].text, Listed(6)) << "two codes may share a text";
    EXPECT_EQ(mWatch.shown[2].text, "4242");
    EXPECT_EQ(mWatch.shown[3].text, "-4242");
    for (const Shown& shown : mWatch.shown)
        EXPECT_EQ(shown.icon, 0) << "a stop alert";
    EXPECT_EQ(Dialogs::LiveDialogs(), 0);
}

TEST_F(ErrorReporterTest, EveryRecordOfTheApplicationsTableNamesAText) {
    Handle table = GetResource(FourCC("ERR#"), kAlert);
    ASSERT_NE(table, nullptr);
    const auto* bytes = reinterpret_cast<const UInt8*>(*table);
    const size_t size = size_t(GetHandleSize(table));
    EXPECT_GT(size, 0u);
    EXPECT_EQ(size % 8, 0u);
    for (size_t at = 0; at + 8 <= size; at += 8) {
        Str255 text;
        // A record is 8 big-endian bytes: the code in 4, the string list's id in 2 at offset 4,
        // and the index in 2 at offset 6. A string that does not exist comes back with length 0.
        GetIndString(text, SInt16(ReadBE16(bytes + at + 4)), SInt16(ReadBE16(bytes + at + 6)));
        EXPECT_NE(text[0], 0) << "the record of code " << SInt32(ReadBE32(bytes + at));
    }
}

TEST_F(ErrorReporterTest, AReportWhileTheAlertIsUpIsDroppedAndLaterOnesShow) {
    SErrorReporter reporter(kAlert, 8192);
    mWatch.reportsInside = {-34, -43};
    Report(reporter, memFullErr);
    // A second alert would be a dialog the idler had not handled, so it would have added another
    // entry.
    ASSERT_EQ(mWatch.shown.size(), 1u) << "only the first failure's alert came up";
    EXPECT_EQ(mWatch.shown[0].text, Listed(1));
    EXPECT_EQ(mWatch.shown[0].liveDialogs, 1);
    mWatch.reportsInside.clear();
    // One of the codes dropped before now gets its alert, so the block ends with the alert that
    // caused it.
    Report(reporter, -34);
    ASSERT_EQ(mWatch.shown.size(), 2u);
    EXPECT_EQ(mWatch.shown[1].text, Listed(2));
}

TEST_F(ErrorReporterTest, NothingShowsWithoutATable) {
    // Alert 501 exists, but no error-text table of that id.
    SErrorReporter reporter(501, 16);
    // Returns without help from the idler, as there is no alert to dismiss.
    Report(reporter, memFullErr);
    EXPECT_TRUE(mWatch.shown.empty());
}

TEST_F(ErrorReporterTest, TheReporterIsClearedAndAReserveItCannotHaveIsAMemoryError) {
    {
        // The inner scope ends the reporter's life, so that the check after it sees the pointer
        // cleared.
        SErrorReporter reporter(kAlert, 0);
        EXPECT_EQ(SErrorReporter::Reporter(), &reporter);
    }
    EXPECT_EQ(SErrorReporter::Reporter(), nullptr);
    // The constructor throws, and the check that follows makes sure no pointer to the unfinished
    // object stays behind.
    EXPECT_THROWS_CODE(SErrorReporter(kAlert, -1), memFullErr);
    EXPECT_EQ(SErrorReporter::Reporter(), nullptr);
}

// A table from outside: only whole 8-byte records count, and a record whose string is missing
// shows the code's number.
struct DamagedTable {
    const char* name;
    std::string bytes;
    long code;
    std::string shown; // empty: the listed string 1 of the application's texts
};

class ErrorReporterDamagedTable : public ErrorReporterTest,
                                  public testing::WithParamInterface<DamagedTable> {};

TEST_P(ErrorReporterDamagedTable, ShowsWhatTheWholeRecordsSay) {
    OverlayTable(GetParam().bytes);
    SErrorReporter reporter(kAlert, 64);
    Report(reporter, GetParam().code);
    ASSERT_EQ(mWatch.shown.size(), 1u);
    // The overlay holds just the ERR# table, so the string list is still found in the
    // application's file below it.
    const std::string expected = GetParam().shown.empty() ? Listed(1) : GetParam().shown;
    EXPECT_EQ(mWatch.shown[0].text, expected);
}

// The s suffix keeps the zero byte, at which a plain literal would end when made into a string.
const std::string kMemoryRecord = "\xFF\xFF\xFF\x94\x04\x24\x00\x01"s; // -108: 1060 item 1

// In the bytes, FF FF FF DE is -34, 00 63 is index 99 and 10 92 is list 4242. The last code,
// 0x1FFFFFF94, has the same low 32 bits as -108, so it would match the memory record if it were
// cut to 32 bits; its full number must show instead.
INSTANTIATE_TEST_SUITE_P(
    Tables, ErrorReporterDamagedTable,
    testing::Values(
        DamagedTable{"empty", "", memFullErr, "-108"},
        DamagedTable{"shorter than a record", "\xFF\xFF\xFF\x94\x04\x24\x00"s, memFullErr, "-108"},
        DamagedTable{"a whole record before a cut one", kMemoryRecord + "\xFF\xFF"s, memFullErr,
                     ""},
        DamagedTable{"the code only in the cut record", kMemoryRecord + "\xFF\xFF\xFF\xDE\x04"s,
                     -34, "-34"},
        DamagedTable{"an index past the list", "\xFF\xFF\xFF\xDE\x04\x24\x00\x63"s, -34, "-34"},
        DamagedTable{"an index of zero", "\xFF\xFF\xFF\xDE\x04\x24\x00\x00"s, -34, "-34"},
        DamagedTable{"a missing list", "\xFF\xFF\xFF\xDE\x10\x92\x00\x01"s, -34, "-34"},
        DamagedTable{"the first of two records counts",
                     kMemoryRecord + "\xFF\xFF\xFF\x94\x04\x24\x00\x02"s, memFullErr, ""},
        DamagedTable{"a code beyond 32 bits matches nothing", kMemoryRecord, 0x1FFFFFF94L,
                     "8589934484"}),
    DescribedCaseName());

} // namespace
