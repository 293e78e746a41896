// The drawing library's session: starting and finishing the library, the devices it opens one
// at a time with their parameter blocks, the Quartz context it begins on the port, and the
// library's result codes turned into failures.

#include "GUI/Sites/SVexLib.h"

#include "GUI/Sites/CheckVexResult.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the devices standing in for the library's were told: each open with a copy of its block
// and each finish.
std::vector<std::string> deviceLog;
PostQuickPrinterFlags lastBlock;

template <SInt16 index> void RecordInit(void* block) {
    deviceLog.push_back("init " + std::to_string(index));
    std::memset(&lastBlock, 0xEE, sizeof lastBlock);
    const size_t size = index == kQuartzPostScriptPrinterDevice ? sizeof(PostQuickPrinterFlags)
                                                                : sizeof(ScreenDeviceFlags);
    if (block != nullptr) std::memcpy(&lastBlock, block, size);
}
template <SInt16 index> void RecordFinish() {
    deviceLog.push_back("finish " + std::to_string(index));
}
template <SInt16 index> void RegisterRecorder() {
    DeviceOperations operations{};
    operations.init = &RecordInit<index>;
    operations.finish = &RecordFinish<index>;
    RegisterDrawDevice(index, operations);
}

class Session : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        deviceLog.clear();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    }
    void TearDown() override {
        ResetDrawlibState();
        MacResources::CloseAll();
    }

    // Devices that note their opening and finishing stand in for the library's screen, offscreen
    // and PostScript printer devices.
    static void RecordDevices() {
        RegisterRecorder<kScreenDevice>();
        RegisterRecorder<kOffscreenDevice>();
        RegisterRecorder<kQuartzPostScriptPrinterDevice>();
    }

    const Rect kBounds = MakeRect(0, 0, 40, 30);
};

TEST_F(Session, IsTheLibraryWhileItLives) {
    EXPECT_EQ(SVexLib::Library(), nullptr);
    {
        SVexLib session;
        EXPECT_EQ(SVexLib::Library(), &session);
        EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice);
    }
    EXPECT_EQ(SVexLib::Library(), nullptr);
}

// Without memory for its palette the library cannot start; the regions it made before it failed
// are freed and no session is registered.
TEST_F(Session, ALibraryThatCannotStartThrowsItsCode) {
    const SInt32 regions = QDCountRegions();
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    EXPECT_THROWS_CODE(SVexLib session, -108);
    MacMemory::SetHeapLimit(-1);
    EXPECT_EQ(SVexLib::Library(), nullptr);
    EXPECT_EQ(QDCountRegions(), regions);
}

struct OpenerCase {
    const char* name;
    std::function<void(SVexLib&, const Rect&)> open;
    SInt16 device;
    SInt32 monochrome;
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionOpeners : public Session, public testing::WithParamInterface<OpenerCase> {};

// Each opener closes the open device before its own opens, with the screen flags of depth 8
// (and, for the printer, the PostScript flags of the page); closing leaves the null device.
TEST_P(SessionOpeners, OpenTheirDeviceWithItsBlock) {
    const OpenerCase& c = GetParam();
    SVexLib session;
    RecordDevices();
    TestWorld port(kBounds);
    const Rect page = MakeRect(1, 2, 300, 400);
    session.InitOffscreenDevice(1);
    deviceLog.clear();
    c.open(session, page);
    EXPECT_EQ(deviceLog,
              (std::vector<std::string>{"finish 1", "init " + std::to_string(c.device)}));
    EXPECT_EQ(theMainDevice.deviceIndex, c.device);
    EXPECT_EQ(lastBlock.screen.monochrome, c.monochrome);
    EXPECT_EQ(lastBlock.screen.noClip, 0);
    EXPECT_EQ(lastBlock.screen.allBlack, 0);
    EXPECT_EQ(lastBlock.screen.depth, 8);
    if (c.device == kQuartzPostScriptPrinterDevice) {
        EXPECT_EQ(lastBlock.postScript.monochrome, c.monochrome);
        EXPECT_EQ(lastBlock.postScript.resolution, 300);
        EXPECT_EQ(Edges(lastBlock.postScript.frame), Edges(page));
        EXPECT_EQ(lastBlock.postScript.sendProc, nullptr);
    }
    session.CloseDrawDevice();
    EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice);
    EXPECT_EQ(theContext, nullptr);
    EXPECT_EQ(deviceLog.back(), "finish " + std::to_string(c.device));
}

INSTANTIATE_TEST_SUITE_P(
    EachDevice, SessionOpeners,
    testing::Values(
        OpenerCase{"standard in colour",
                   [](SVexLib& s, const Rect&) { s.InitStandardDrawDevice(1); }, kScreenDevice, 0},
        OpenerCase{"standard in black and white",
                   [](SVexLib& s, const Rect&) { s.InitStandardDrawDevice(0); }, kScreenDevice, 1},
        OpenerCase{"offscreen", [](SVexLib& s, const Rect&) { s.InitOffscreenDevice(1); },
                   kOffscreenDevice, 0},
        OpenerCase{"offscreen in black and white",
                   [](SVexLib& s, const Rect&) { s.InitOffscreenDevice(0); }, kOffscreenDevice, 1},
        OpenerCase{"printing", [](SVexLib& s, const Rect& r) { s.InitPrintingDevice(0, r, 300); },
                   kScreenDevice, 1},
        OpenerCase{"PostScript printer",
                   [](SVexLib& s, const Rect& r) { s.InitPostScriptDevice(1, r, 300); },
                   kQuartzPostScriptPrinterDevice, 0},
        OpenerCase{"PostScript printer in grey",
                   [](SVexLib& s, const Rect& r) { s.InitPostScriptDevice(0, r, 300); },
                   kQuartzPostScriptPrinterDevice, 1}),
    DescribedCaseName());

// The standard device draws through a Quartz context that the session begins on the current
// port, clipped to the port's clip region, and ends when the device closes.
TEST_F(Session, TheStandardDeviceDrawsThroughAContextOnThePort) {
    SVexLib session;
    TestWorld port(kBounds);
    const Rect clip = MakeRect(10, 0, 40, 30);
    ClipRect(&clip);
    session.InitStandardDrawDevice(1);
    ASSERT_NE(theContext, nullptr);
    EXPECT_EQ(thePort, port.get());
    EXPECT_EQ(ownContext, 1);
    EXPECT_NE(theColorspace, nullptr);
    const CGContextRef context = theContext;
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 40, 30));
    CGContextFlush(context);
    EXPECT_EQ(port.At(5, 15), 0xFFFFFFu); // outside the clip: untouched white
    EXPECT_EQ(port.At(20, 15), 0xFF0000u);
    session.CloseDrawDevice();
    EXPECT_EQ(theContext, nullptr);
    // The port takes a new context: the session's was ended.
    CGContextRef again = nullptr;
    EXPECT_EQ(QDBeginCGContext(port, &again), noErr);
    QDEndCGContext(port, &again);
}

// Without a port there is nothing to begin a context on: the device draws through QuickDraw.
TEST_F(Session, TheStandardDeviceWithoutAPortHasNoContext) {
    SVexLib session;
    SetPort(nullptr);
    session.InitStandardDrawDevice(1);
    EXPECT_EQ(theMainDevice.deviceIndex, kScreenDevice);
    EXPECT_EQ(theContext, nullptr);
    EXPECT_EQ(thePort, nullptr);
    session.CloseDrawDevice();
}

TEST_F(Session, TheStandardDeviceKeepsAContextAlreadyCurrent) {
    SVexLib session;
    TestWorld world(kBounds);
    CGContextRef context = nullptr;
    ASSERT_EQ(QDBeginCGContext(world, &context), noErr);
    struct Case {
        const char* what;
        CGContextRef printing;
        SInt16 deviceAfter;
    };
    // While printing, nothing changes at all; a context current without a port is kept by the
    // opened device.
    for (const Case& c : {Case{"printing", context, kOffscreenDevice},
                          Case{"given without a port", nullptr, kScreenDevice}}) {
        session.InitOffscreenDevice(1);
        theContext = context;
        thePort = nullptr;
        thePrContext = c.printing;
        session.InitStandardDrawDevice(1);
        EXPECT_EQ(theMainDevice.deviceIndex, c.deviceAfter) << c.what;
        EXPECT_EQ(theContext, context) << c.what;
        EXPECT_EQ(thePort, nullptr) << c.what;
    }
    thePrContext = nullptr;
    theContext = nullptr;
    session.CloseDrawDevice();
    EXPECT_EQ(QDEndCGContext(world, &context), noErr);
}

// A context given to the session stays current while its device is open, even with a port
// recorded from before, and stays the caller's: closing the device does not end it.
TEST_F(Session, AGivenContextStaysTheCallers) {
    SVexLib session;
    TestWorld world(kBounds);
    session.InitStandardDrawDevice(1); // a context of the session's own on the port
    CGContextRef given = nullptr;
    TestWorld other(kBounds);
    ASSERT_EQ(QDBeginCGContext(other, &given), noErr);
    session.InitContextDrawDevice(given);
    EXPECT_EQ(theMainDevice.deviceIndex, kScreenDevice);
    EXPECT_EQ(theContext, given);
    EXPECT_EQ(ownContext, 0);
    // The session's own context was ended when the new device opened.
    CGContextRef again = nullptr;
    EXPECT_EQ(QDBeginCGContext(world, &again), noErr);
    QDEndCGContext(world, &again);
    session.CloseDrawDevice();
    EXPECT_EQ(QDEndCGContext(other, &given), noErr);
}

// The port of an earlier device may be gone by the time a context is given: the given
// context's drawing takes its bounds from the current port instead.
TEST_F(Session, AGivenContextDrawsOnTheCurrentPort) {
    SVexLib session;
    {
        TestWorld gone(kBounds);
        session.InitStandardDrawDevice(1);
        session.CloseDrawDevice();
    }
    TestWorld current(kBounds);
    CGContextRef given = nullptr;
    ASSERT_EQ(QDBeginCGContext(current, &given), noErr);
    session.InitContextDrawDevice(given);
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(thePort, port);
    session.CloseDrawDevice();
    EXPECT_EQ(QDEndCGContext(current, &given), noErr);
}

TEST_F(Session, KeepsTheContextAndTheDrawingBounds) {
    SVexLib session;
    CGContextRef kept = reinterpret_cast<CGContextRef>(&lastBlock);
    theContext = kept;
    session.SaveTheContext();
    theContext = nullptr;
    session.RestoreTheContext();
    EXPECT_EQ(theContext, kept);
    theContext = nullptr;

    Rect bounds = MakeRect(-5, 6, 70, 80);
    session.ClipDrawing(bounds);
    EXPECT_EQ(Edges(theMainDevice.drawingBounds), Edges(MakeRect(-5, 6, 70, 80)));
    EXPECT_EQ(Edges(bounds), Edges(MakeRect(-5, 6, 70, 80)));
}

// The library's result codes: quiet, logged or thrown.
struct ResultCase {
    const char* name;
    UInt16 code;
    enum Outcome { kQuiet, kLogged, kCancel, kThrown } outcome;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class LibraryResult : public testing::TestWithParam<ResultCase> {};

TEST_P(LibraryResult, BecomesWhatItsCodeSays) {
    const ResultCase& c = GetParam();
    ErrorLogInTemporaryHome log;
    switch (c.outcome) {
    case ResultCase::kQuiet:
    case ResultCase::kLogged:
        EXPECT_NO_THROW(CheckVexResult(c.code));
        break;
    case ResultCase::kCancel:
        try {
            CheckVexResult(c.code);
            ADD_FAILURE() << "nothing thrown";
        } catch (long thrown) {
            EXPECT_EQ(thrown, 1);
        }
        break;
    case ResultCase::kThrown:
        EXPECT_THROWS_CODE(CheckVexResult(c.code), SInt16(c.code));
        break;
    }
    const bool logged = log.Text().find("GUI/Sites/CheckVexResult, Line 48") != std::string::npos;
    EXPECT_EQ(logged, c.outcome == ResultCase::kLogged);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, LibraryResult,
    testing::Values(ResultCase{"success", 0, ResultCase::kQuiet},
                    ResultCase{"nothing to draw", 17, ResultCase::kQuiet},
                    ResultCase{"a letter that cannot be made", 7, ResultCase::kLogged},
                    ResultCase{"stopped", 1, ResultCase::kCancel},
                    ResultCase{"unsupported", 2, ResultCase::kThrown},
                    ResultCase{"another font kind", 3, ResultCase::kThrown},
                    ResultCase{"path vertex limit", 11, ResultCase::kThrown},
                    ResultCase{"cannot lock", 13, ResultCase::kThrown},
                    ResultCase{"nested open", 15, ResultCase::kThrown},
                    ResultCase{"full polylist", 16, ResultCase::kThrown},
                    ResultCase{"colour set out of range", 18, ResultCase::kThrown},
                    ResultCase{"past the signed range", 0x8001, ResultCase::kThrown}),
    DescribedCaseName());

} // namespace
