/*
 * Tests the life of the drawing device: opening, resetting, saving and closing it, and the table
 * from which its operations are taken. InitDrawDevice copies a table entry into theMainDevice, and
 * a recording device logs which operations then run and in what order. PostScript devices also
 * leave a copy of their parameter block in thePSInterruptData. The last part starts the real
 * library and compares its eight devices slot by slot. All this state is global, so tests without
 * the recording fixture reset it before and after.
 */
#include "Drawlib/d_devices.h"

#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_eps.h"
#include "Drawlib/d_offscreen.h"
#include "Drawlib/d_pencolor.h"
#include "Drawlib/d_pinprinter.h"
#include "Drawlib/d_psdevices.h"
#include "Drawlib/d_psdraw.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_pspath.h"
#include "Drawlib/d_quartzps.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_screen_image.h"
#include "Drawlib/d_screen_path.h"
#include "Drawlib/d_state.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include "Support/CaseNames.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using DeviceTableTest = RecordingDeviceTest;

TEST_F(DeviceTableTest, OpeningADeviceFinishesTheOpenOneFirst) {
    OpenRecorder(kQuartzPostScriptPrinterDevice);
    RegisterDrawDevice(kScreenDevice, RecordingDevice::Operations());
    // Cleared so that the default palette found afterwards can only have been set by
    // InitDrawDevice.
    theMainDevice.palette = nullptr;
    InitDrawDevice(kScreenDevice, nullptr);
    // Device 7's finish sees itself still open; the screen's init sees index 0.
    EXPECT_THAT(RecordingDevice::log, ElementsAre("finish 7", "init 0"));
    EXPECT_EQ(theMainDevice.deviceIndex, kScreenDevice);
    EXPECT_EQ(theMainDevice.palette, the256DefaultPalette);
    // Without this, two null pointers would pass the comparison above.
    EXPECT_NE(theMainDevice.palette, nullptr);
}

// Index -1 is no way to close a device: nothing is finished and even a replaced palette stays.
// FinisDrawDevice does the closing.
TEST_F(DeviceTableTest, IndexMinusOneChangesNothing) {
    OpenRecorder(kOffscreenDevice);
    RGBColor other[VEX_COLOR_COUNT] = {};
    theMainDevice.palette = other;
    int block = 0;
    InitDrawDevice(kNoDevice, &block);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    EXPECT_EQ(theMainDevice.deviceIndex, kOffscreenDevice);
    EXPECT_EQ(theMainDevice.palette, other);
}

// Index -2 runs the reset operation of the open device and neither its finish nor its init. The
// device gets the caller's own block pointer, and the palette returns to the default.
TEST_F(DeviceTableTest, IndexMinusTwoResetsTheOpenDeviceWithTheBlock) {
    OpenRecorder(kOffscreenDevice);
    RGBColor other[VEX_COLOR_COUNT] = {};
    theMainDevice.palette = other;
    ScreenDeviceFlags flags = {1, 0, 0, 8};
    InitDrawDevice(kResetDevice, &flags);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("reset 1"));
    EXPECT_THAT(RecordingDevice::blocks, ElementsAre(&flags));
    EXPECT_EQ(theMainDevice.deviceIndex, kOffscreenDevice);
    EXPECT_EQ(theMainDevice.palette, the256DefaultPalette);
}

TEST_F(DeviceTableTest, AnIndexBeyondTheTableLeavesTheNullDevice) {
    // The table has indexes 0 to 7, so 8 is the first one past it, and -3 is the first negative
    // value without a meaning of its own. The open device is finished even though no other takes
    // its place.
    for (SInt16 index : {SInt16(8), SInt16(100), SInt16(-3), SInt16(0x7FFF)}) {
        // Each turn leaves the null device behind, so the recorder has to be opened again before
        // the next index.
        OpenRecorder(kScreenDevice);
        InitDrawDevice(index, nullptr);
        EXPECT_THAT(RecordingDevice::log, ElementsAre("finish 0")) << index;
        EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice) << index;
        EXPECT_EQ(theMainDevice.fillPolylist, nullptr) << index;
    }
}

TEST_F(DeviceTableTest, AnIndexWithNothingRegisteredOpensADeviceWithoutOperations) {
    RegisterDrawDevice(kPostScriptClipboardDevice, {});
    InitDrawDevice(kPostScriptClipboardDevice, nullptr);
    EXPECT_EQ(theMainDevice.deviceIndex, kPostScriptClipboardDevice);
    // The reference selects just the operations within theMainDevice, so the byte comparison
    // covers the slots and not the index or the palette.
    const DeviceOperations& ops = theMainDevice;
    DeviceOperations none = {};
    EXPECT_EQ(std::memcmp(&ops, &none, sizeof none), 0);
}

TEST_F(DeviceTableTest, ClosingRunsFinishAndLeavesTheNullDevice) {
    OpenRecorder(kOffscreenDevice);
    // Values other than 1 are needed here to show that closing puts the brush back to 1x1.
    theMainDevice.brushWidth = 7;
    theMainDevice.brushHeight = 9;
    FinisDrawDevice();
    EXPECT_THAT(RecordingDevice::log, ElementsAre("finish 1"));
    EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice);
    EXPECT_EQ(theMainDevice.finish, nullptr);
    EXPECT_EQ(theMainDevice.brushWidth, 1);
    EXPECT_EQ(theMainDevice.brushHeight, 1);
}

// The init gets the caller's block; the PostScript devices keep a copy to restart with.
TEST_F(DeviceTableTest, PostScriptDevicesKeepACopyOfTheirBlock) {
    for (SInt16 index = kPostScriptClipboardDevice; index <= kPostScriptOnlyDevice; ++index) {
        PostScriptFlags flags = {1, 300, {0, 0, 3300, 2550}, nullptr};
        OpenRecorder(index);
        InitDrawDevice(index, &flags);
        EXPECT_THAT(RecordingDevice::blocks, ElementsAre(&flags)) << index;
        // Changing the caller's block after the call tells a copy from a kept pointer: the stored
        // resolution must still be 300.
        flags.resolution = 72;
        EXPECT_EQ(thePSInterruptData.block.postScript.resolution, 300) << index;
        EXPECT_EQ(thePSInterruptData.block.postScript.frame.bottom, 3300) << index;
        // The init and finish operations are kept beside the block, as a restart needs all three.
        EXPECT_EQ(thePSInterruptData.init, RecordingDevice::Operations().init) << index;
        EXPECT_EQ(thePSInterruptData.finish, RecordingDevice::Operations().finish) << index;
    }
}

TEST_F(DeviceTableTest, ThePrinterDeviceKeepsTheCombinedBlock) {
    // This block has the screen flags in front of the PostScript ones, so it needs a copy of its
    // own shape. Copied as a plain PostScript block, its resolution of 600 would be read from the
    // wrong place.
    PostQuickPrinterFlags flags = {{0, 0, 1, 8}, {0, 600, {0, 0, 100, 200}, nullptr}};
    OpenRecorder(kQuartzPostScriptPrinterDevice);
    InitDrawDevice(kQuartzPostScriptPrinterDevice, &flags);
    EXPECT_EQ(thePSInterruptData.block.printer.screen.allBlack, 1);
    EXPECT_EQ(thePSInterruptData.block.printer.screen.depth, 8);
    EXPECT_EQ(thePSInterruptData.block.printer.postScript.resolution, 600);
    EXPECT_EQ(thePSInterruptData.block.printer.postScript.frame.right, 200);
}

TEST_F(DeviceTableTest, ScreenDevicesCopyNothingAndANullBlockCopiesZeros) {
    PostScriptFlags flags = {1, 300, {0, 0, 10, 10}, nullptr};
    OpenRecorder(kPostScriptOnlyDevice);
    InitDrawDevice(kPostScriptOnlyDevice, &flags);
    ScreenDeviceFlags screen = {0, 0, 0, 32};
    // Opening a screen device must leave the earlier PostScript block as it was, hence the 300
    // below.
    OpenRecorder(kScreenDevice);
    InitDrawDevice(kScreenDevice, &screen);
    EXPECT_EQ(thePSInterruptData.block.postScript.resolution, 300);
    OpenRecorder(kEPSDevice);
    // A null block does not keep the previous copy: the stored block is zeroed, so the resolution
    // drops from 300 to 0.
    InitDrawDevice(kEPSDevice, nullptr);
    EXPECT_EQ(thePSInterruptData.block.postScript.resolution, 0);
}

TEST_F(DeviceTableTest, SaveAndRestoreKeepTheWholeDevice) {
    OpenRecorder(kOffscreenDevice);
    SetBrushSize(5, 6);
    DrawWithDrawingColor(9);
    // Saving moves the device away and leaves the null device in its place, without operations,
    // until it is restored.
    SaveDevice();
    EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice);
    EXPECT_EQ(theMainDevice.coloring, nullptr);
    EXPECT_EQ(theSavedDevice.deviceIndex, kOffscreenDevice);

    RecordingDevice::log.clear();
    RestoreDevice();
    // Restoring resets the device with a null block and does not run its init again. Colour and
    // brush come back from the saved record, with no colouring call in the log.
    EXPECT_THAT(RecordingDevice::log, ElementsAre("reset 1"));
    EXPECT_THAT(RecordingDevice::blocks, ElementsAre(nullptr));
    EXPECT_EQ(theMainDevice.deviceIndex, kOffscreenDevice);
    EXPECT_EQ(GetDrawingColor(), 9u);
    UInt16 w = 0, h = 0;
    GetBrushSize(&w, &h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(theMainDevice.palette, the256DefaultPalette);
}

TEST_F(DeviceTableTest, ColouringGoesThroughTheDeviceOnlyWithAPalette) {
    OpenRecorder(kScreenDevice);
    DrawWithDrawingColor(5);
    // Without a palette the colour number is still remembered, but the device's colouring
    // operation is not called, and lightening returns the index it was given.
    theMainDevice.palette = nullptr;
    DrawWithDrawingColor(6);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("color 5"));
    EXPECT_EQ(GetDrawingColor(), 6u);
    EXPECT_EQ(LightenDrawingColor(6), 6u);
}

TEST_F(DeviceTableTest, ClosingEndsTheSessionsOwnContext) {
    OpenRecorder(kScreenDevice);
    TestWorld world(MakeRect(0, 0, 20, 20));
    ASSERT_EQ(QDBeginCGContext(world, &theContext), noErr);
    thePort = world;
    theColorspace = CGColorSpaceCreateDeviceRGB();
    // The flag marks the context as the session's own, so closing must end it and not merely
    // forget it. Context, port and colour space are set by hand to imitate such a session.
    ownContext = 1;
    FinisDrawDevice();
    EXPECT_EQ(theContext, nullptr);
    EXPECT_EQ(theColorspace, nullptr);
    // The port is free for a new context.
    CGContextRef again = nullptr;
    EXPECT_EQ(QDBeginCGContext(world, &again), noErr);
    QDEndCGContext(world, &again);
}

TEST_F(DeviceTableTest, ClosingForgetsAContextItWasGiven) {
    TestWorld world(MakeRect(0, 0, 20, 20));
    CGContextRef given = nullptr;
    ASSERT_EQ(QDBeginCGContext(world, &given), noErr);
    OpenRecorder(kScreenDevice);
    theContext = given;
    thePort = world;
    // With the flag at 0 the context belongs to the caller. Closing clears the pointer, and the
    // caller's own QDEndCGContext must still succeed afterwards.
    ownContext = 0;
    FinisDrawDevice();
    EXPECT_EQ(theContext, nullptr);
    EXPECT_EQ(QDEndCGContext(world, &given), noErr);
}

TEST(DrawLibraryLifeTest, StartAndFinishMakeAndFreeTheRegions) {
    ResetDrawlibState();
    SInt32 before = QDCountRegions();
    ASSERT_EQ(InitializeDrawLibrary(), 0);
    EXPECT_NE(saveClip, nullptr);
    EXPECT_NE(sPSRestoreRgn, nullptr);
    // The two new regions are saveClip and sPSRestoreRgn. Counting from a baseline keeps regions
    // that existed earlier out of the result.
    EXPECT_EQ(QDCountRegions(), before + 2);
    EXPECT_EQ(theMainDevice.deviceIndex, kNoDevice);
    FinishDrawLibrary();
    EXPECT_EQ(QDCountRegions(), before);
    EXPECT_EQ(the256DefaultPalette, nullptr);
    ResetDrawlibState();
}

TEST(DrawLibraryLifeTest, NoMemoryForThePaletteIsReported) {
    ResetDrawlibState();
    // A limit equal to the bytes already in use makes the next allocation fail.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    SInt16 result = InitializeDrawLibrary();
    // The limit is lifted before the checks and the cleanup, so that they run with memory
    // available.
    MacMemory::SetHeapLimit(-1);
    // -108 is the Mac OS error memFullErr. FinishDrawLibrary is called after the failed start as
    // well, so it has to cope with a library that is only partly set up.
    EXPECT_EQ(result, -108);
    FinishDrawLibrary();
    ResetDrawlibState();
}

// The devices the library brings itself, slot by slot.
struct LibraryDeviceCase {
    const char* what;
    SInt16 index;
    DeviceOperations operations;
};

// GoogleTest finds this overload by its name and prints the device's name in a failure message;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LibraryDeviceCase& c, std::ostream* os) {
    *os << c.what;
}

// The initialisers are positional: reset, init, finish, colouring, then the polylist, line, path
// and image slots, and the error slot last. A null marks an operation the device does not have, so
// a new slot in DeviceOperations means adjusting every row.
const LibraryDeviceCase kLibraryDevices[] = {
    {"screen",
     kScreenDevice,
     {Q_ResetDrawScreen, Q_InitDrawScreen, nullptr, StdDrawColoring, Q_FillPolylist,
      Q_BrushPolylist, Q_DrawLine, Q_BrushLine, Q_DrawPathQuery, Q_DrawPathStart, Q_DrawPathMoveto,
      Q_DrawPathLineto, Q_DrawPathCurveto, Q_DrawPathClose, Q_DrawPathStop, Q_FlexImage,
      Q_FlexImage, nullptr}},
    {"offscreen",
     kOffscreenDevice,
     {OSQ_ResetOffScreen, OSQ_InitOffScreen, nullptr, StdDrawColoring, OSQ_FillPolylist,
      Q_BrushPolylist, OSQ_DrawLine, OSQ_DrawLine, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, Q_FlexImage, nullptr, nullptr}},
    {"pin printer",
     kPinPrinterDevice,
     {P_InitPrintDevice, P_InitPrintDevice, nullptr, P_DrawColoring, P_FillPolylist,
      P_BrushPolylist, P_DrawLine, P_DrawLine, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, P_DrawError}},
    {"PostScript clipboard",
     kPostScriptClipboardDevice,
     {nullptr, InitPostScriptClipboard, FinisPostScriptClipboard, PS_DrawColoring, PS_FillPolylist,
      PS_BrushPolylist, PS_DrawLine, PS_BrushLine, PS_DrawPathQuery, PS_DrawPathStart,
      PS_DrawPathMoveto, PS_DrawPathLineto, PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop,
      nullptr, nullptr, nullptr}},
    {"Quartz PostScript",
     kQuartzPostScriptDevice,
     {nullptr, QPS_InitPostQuick, QPS_FinisPostQuick, QPS_DrawColoring, QPS_FillPolylist,
      QPS_BrushPolylist, QPS_DrawLine, QPS_DrawLine, PS_DrawPathQuery, PS_DrawPathStart,
      PS_DrawPathMoveto, PS_DrawPathLineto, PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop,
      nullptr, nullptr, nullptr}},
    {"EPS",
     kEPSDevice,
     {nullptr, InitEPS, FinisEPS, PS_DrawColoring, PS_FillPolylist, PS_BrushPolylist, PS_DrawLine,
      PS_DrawLine, PS_DrawPathQuery, PS_DrawPathStart, PS_DrawPathMoveto, PS_DrawPathLineto,
      PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop, nullptr, nullptr, nullptr}},
    {"PostScript only",
     kPostScriptOnlyDevice,
     {nullptr, InitPostScriptOnly, FinisPostScriptOnly, PS_DrawColoring, PS_FillPolylist,
      PS_BrushPolylist, PS_DrawLine, PS_DrawLine, PS_DrawPathQuery, PS_DrawPathStart,
      PS_DrawPathMoveto, PS_DrawPathLineto, PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop,
      nullptr, nullptr, nullptr}},
    {"Quartz-PostScript printer",
     kQuartzPostScriptPrinterDevice,
     {nullptr, InitPostQuickPrinter, FinisPostScriptOnly, QPS_DrawColoring, OSQPS_FillPolylist,
      OSQPS_BrushPolylist, OSQPS_DrawLine, OSQPS_DrawLine, nullptr, PS_DrawPathStart,
      PS_DrawPathMoveto, PS_DrawPathLineto, PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop,
      PS_PathFlexImage, PS_PathFlexImage, P_DrawError}},
};

// The 18 slots as numbers, so a failure names the slots that differ.
using Slots = std::array<std::uintptr_t, 18>;
// The copy below needs both types to have the same size. Adding or removing a slot stops the build
// here, so the count of 18 has to follow.
static_assert(sizeof(DeviceOperations) == sizeof(Slots));

Slots SlotsOf(const DeviceOperations& operations) {
    Slots slots;
    // The slots are function pointers of different types, so their bytes are copied into integers
    // that can be compared and printed alike.
    std::memcpy(slots.data(), &operations, sizeof slots);
    return slots;
}

class LibraryDeviceTest : public ::testing::TestWithParam<LibraryDeviceCase> {
protected:
    void SetUp() override { ResetDrawlibState(); }
    void TearDown() override {
        // The library is finished first, while its pointers are still there to be freed; the reset
        // then clears what remains.
        FinishDrawLibrary();
        ResetDrawlibState();
    }
};

// Starting the library is enough to draw on its own devices: nothing needs to register them.
TEST_P(LibraryDeviceTest, StartingTheLibraryFillsTheTable) {
    const LibraryDeviceCase& c = GetParam();
    ASSERT_EQ(InitializeDrawLibrary(), 0);
    // The table is checked before any device is opened, and the copy in theMainDevice after the
    // device's init has run, so an init that altered a slot would fail below.
    EXPECT_EQ(SlotsOf(DrawDevices[c.index]), SlotsOf(c.operations));
    InitDrawDevice(c.index, nullptr);
    EXPECT_EQ(theMainDevice.deviceIndex, c.index);
    EXPECT_EQ(SlotsOf(theMainDevice), SlotsOf(c.operations));
    // The rounded outlines paint their ovals on the pin printer through its own oval paint.
    EXPECT_EQ(paintQuadOvalProc, PaintQuadOval);
}

INSTANTIATE_TEST_SUITE_P(Devices, LibraryDeviceTest, ::testing::ValuesIn(kLibraryDevices),
                         DescribedCaseName());

TEST(DrawLibraryLifeTest, TheResetForgetsEveryRegistration) {
    ResetDrawlibState();
    // Index 4 is the Quartz PostScript device. Its slots hold the recorder now, so finding the
    // library's own functions there at the end proves that the reset emptied them.
    RegisterDrawDevice(4, RecordingDevice::Operations());
    RegisterPinPrinterDevice();
    // Registering the pin printer also sets this pointer outside the device table, so the reset
    // has to clear it separately.
    ASSERT_NE(paintQuadOvalProc, nullptr);
    ResetDrawlibState();
    EXPECT_EQ(paintQuadOvalProc, nullptr);
    ASSERT_EQ(InitializeDrawLibrary(), 0);
    // Starting again does not bring back what was registered before the reset: the library's
    // own device is there.
    EXPECT_EQ(DrawDevices[4].init, QPS_InitPostQuick);
    EXPECT_EQ(DrawDevices[4].fillPolylist, QPS_FillPolylist);
    FinishDrawLibrary();
    ResetDrawlibState();
}

} // namespace
