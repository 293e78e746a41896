// The colour chip grid headless: which chip each cell is, the commands its clicks issue, the
// chip the inspector selects, the disabled grid, the space key, and what its drawing leaves in
// a memory context (the crossed chip 0, the outline of the selected chip, the disabled alpha).

#include "ChipGridSupport.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Quartz/CGBitmapContext.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace ChipGridTest;

class ChipGrid : public ChipGridFixture {
protected:
    // The grid drawn into memory as the display draws it, y down.
    void DrawInto() {
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        mPicture.reset(
            CGBitmapContextCreate(nullptr, 14 * kChip, 17 * kChip, 8, 0, rgb,
                                  kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host));
        CGColorSpaceRelease(rgb);
        ASSERT_NE(mPicture, nullptr);
        CGContextRef context = mPicture.get();
        CGContextTranslateCTM(context, 0, 17 * kChip);
        CGContextScaleCTM(context, 1, -1);
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlDraw, 0, 0, &event);
        SetEventParameter(event, kEventParamCGContextRef, typeCGContextRef, sizeof context,
                          &context);
        EXPECT_EQ(SendEventToEventTarget(event, mView), noErr);
        ReleaseEvent(event);
    }
    // The pixel (premultiplied ARGB) at the point of the drawing.
    UInt32 PixelAt(int x, int y) const {
        const auto* row = static_cast<const UInt8*>(CGBitmapContextGetData(mPicture.get())) +
                          size_t(y) * CGBitmapContextGetBytesPerRow(mPicture.get());
        return reinterpret_cast<const UInt32*>(row)[x];
    }
    // The palette entry of the chip's code in 8-bit components, opaque.
    UInt32 PaletteOf(UInt8 chip) const {
        const RGBColor& c = the256DefaultPalette[mRegistry->ColorCodeToSwatchIndex(chip)];
        return 0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 |
               UInt32(c.blue >> 8);
    }

    struct ContextDeleter {
        void operator()(CGContextRef c) const { CGContextRelease(c); }
    };
    std::unique_ptr<CGContext, ContextDeleter> mPicture;
};

constexpr UInt32 kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Each component within 1 of the expected one (16-bit components round either way).
::testing::AssertionResult Near(UInt32 pixel, UInt32 expected) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(int((pixel >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 1)
            return ::testing::AssertionFailure() << std::hex << pixel << " is not " << expected;
    return ::testing::AssertionSuccess();
}
// Opaque and no component above half.
bool Dark(UInt32 pixel) {
    return pixel >> 24 == 0xFF && ((pixel >> 16) & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 &&
           (pixel & 0xFF) < 0x80;
}

struct CellCase {
    int row, column;
    UInt8 chip;
};

TEST_F(ChipGrid, ChipsAreNumberedDownEachColumn) {
    const CellCase cases[] = {{1, 1, 0},  {2, 1, 1},  {17, 1, 16},
                              {1, 2, 17}, {2, 3, 35}, {17, 14, 237}};
    // The grid measures its cells when the inspector selects a chip.
    mBrowser->SelectSwatchIndex(0);
    for (const CellCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        EXPECT_EQ(mBrowser->SelectCell(Middle(c.row, c.column)), c.chip);
        EXPECT_EQ(mBrowser->GetSelectedCell().row, TableIndexT(c.row));
        EXPECT_EQ(mBrowser->GetSelectedCell().col, TableIndexT(c.column));
        const TRect cell = mBrowser->GetSelectedCellRect();
        EXPECT_EQ(cell.MinX(), CGFloat((c.column - 1) * kChip));
        EXPECT_EQ(cell.MinY(), CGFloat((c.row - 1) * kChip));
        EXPECT_EQ(cell.Width(), CGFloat(kChip));
    }
    // Beyond the grid: no cell, and the selection stays.
    EXPECT_EQ(mBrowser->SelectCell({CGFloat(14 * kChip), 5}), 0);
    EXPECT_EQ(mBrowser->GetSelectedCell().row, 17u);
    EXPECT_FALSE(mBrowser->ValidCell(18, 1));
    EXPECT_FALSE(mBrowser->ValidCell(1, 15));
    EXPECT_TRUE(mBrowser->GetCellBounds(15, 1).IsEmpty());
}

struct ClickCase {
    const char* what;
    std::vector<std::pair<int, int>> clicks;
    std::vector<UInt8> issued;
};

TEST_F(ChipGrid, AClickIssuesTheLayerColourOfItsChipUnlessItWasTheLastOne) {
    const ClickCase cases[] = {
        {"chip 0", {{1, 1}}, {0}},
        {"the same chip twice", {{2, 1}, {2, 1}}, {1}},
        {"another, then the first again", {{2, 1}, {1, 2}, {2, 1}}, {1, 17, 1}},
        {"the last chip", {{17, 14}}, {237}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh grid's last chip is 0: leave it on a chip outside the case first.
        mBrowser->SelectSwatchIndex(mRegistry->ColorCodeToSwatchIndex(100));
        mTarget.commands.clear();
        for (const auto& [row, column] : c.clicks)
            Click(row, column);
        std::vector<CommandT> expected;
        for (UInt8 chip : c.issued)
            expected.push_back(CommandOf(chip));
        EXPECT_EQ(mTarget.commands, expected);
    }
}

TEST_F(ChipGrid, AFreshGridTakesChipZeroForTheLastOne) {
    Click(1, 1);
    EXPECT_TRUE(mTarget.commands.empty());
    // A press beyond the grid's bounds selects nothing.
    EXPECT_EQ(Press({5, CGFloat(17 * kChip + 2)}), kControlNoPart);
    EXPECT_EQ(Press({-1, 5}), kControlNoPart);
    EXPECT_EQ(mBrowser->GetSelectedCell().row, 1u);
    EXPECT_TRUE(mTarget.commands.empty());
    Click(2, 1);
    EXPECT_EQ(mTarget.commands, std::vector<CommandT>{CommandOf(1)});
}

TEST_F(ChipGrid, TheInspectorsSwatchSelectsItsChipWithoutACommand) {
    const UInt32 swatch = mRegistry->ColorCodeToSwatchIndex(40);
    ASSERT_TRUE(mBrowser->SelectSwatchIndex(swatch));
    EXPECT_TRUE(mTarget.commands.empty());
    const UInt8 chip = mRegistry->SwatchIndexToColorCode(swatch);
    EXPECT_EQ(mBrowser->GetLastChip(), chip);
    EXPECT_EQ(mBrowser->GetSelectedCell().row, TableIndexT(chip % 17 + 1));
    EXPECT_EQ(mBrowser->GetSelectedCell().col, TableIndexT(chip / 17 + 1));
    Click(chip % 17 + 1, chip / 17 + 1);
    EXPECT_TRUE(mTarget.commands.empty());

    // A swatch that no code shows selects chip 0.
    UInt32 unshown = 0;
    while (mRegistry->SwatchIndexToColorCode(unshown) != 0 ||
           mRegistry->ColorCodeToSwatchIndex(0) == unshown)
        ++unshown;
    ASSERT_TRUE(mBrowser->SelectSwatchIndex(unshown));
    EXPECT_EQ(mBrowser->GetLastChip(), 0);
    EXPECT_EQ(mBrowser->GetSelectedCell().row, 1u);
    EXPECT_EQ(mBrowser->GetSelectedCell().col, 1u);
}

TEST_F(ChipGrid, ADisabledGridIgnoresClicksAndDrawsFaded) {
    ASSERT_EQ(DisableControl(mView), noErr);
    Click(3, 3);
    EXPECT_TRUE(mTarget.commands.empty());
    EXPECT_EQ(mBrowser->GetSelectedCell().row, 0u);
    ASSERT_NO_FATAL_FAILURE(DrawInto());
    // White at 0.6 between the chips, the chips at 0.6 over it; chip 0 at full alpha.
    EXPECT_EQ(PixelAt(kChip, kChip + 5), 0x99999999u);
    EXPECT_EQ(PixelAt(2 * kChip + 5, 2 * kChip + 5) >> 24, 214u);
    EXPECT_EQ(PixelAt(5, 1), kWhite);
    ASSERT_EQ(EnableControl(mView), noErr);
    Click(3, 3);
    EXPECT_EQ(mTarget.commands, std::vector<CommandT>{CommandOf(36)});
}

TEST_F(ChipGrid, ChipsShowTheirPaletteEntriesAndOnlyTheSelectedOneIsOutlined) {
    Click(4, 2);
    ASSERT_NO_FATAL_FAILURE(DrawInto());
    for (int row = 1; row <= 17; ++row)
        for (int column = 1; column <= 14; ++column) {
            const UInt8 chip = UInt8((column - 1) * 17 + row - 1);
            if (chip == 0) continue;
            const HIPoint m = Middle(row, column);
            EXPECT_TRUE(Near(PixelAt(int(m.x), int(m.y)), PaletteOf(chip))) << int(chip);
        }
    // Chip 0: white, crossed in black (through its middle and near its top right corner).
    EXPECT_EQ(PixelAt(5, 1), kWhite);
    EXPECT_TRUE(Dark(PixelAt(5, 5)));
    EXPECT_TRUE(Dark(PixelAt(kChip - 3, 2)));
    // The selected chip (20) has a black outline over its edge; its neighbour has none.
    EXPECT_EQ(PixelAt(kChip + 5, 3 * kChip + 1), kBlack);
    EXPECT_TRUE(Near(PixelAt(kChip + 5, 2 * kChip + 1), PaletteOf(19)));

    // Chip 0 chosen is never outlined.
    Click(1, 1);
    ASSERT_NO_FATAL_FAILURE(DrawInto());
    EXPECT_EQ(PixelAt(5, 1), kWhite);
    EXPECT_TRUE(Near(PixelAt(kChip + 5, 3 * kChip + 1), PaletteOf(20)));
}

// Notes the part of each hit the grid gets, and lets the hit go on.
OSStatus NoteHit(EventHandlerCallRef, EventRef event, void* data) {
    ControlPartCode part = -99;
    GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part,
                      nullptr, &part);
    static_cast<std::vector<ControlPartCode>*>(data)->push_back(part);
    return eventNotHandledErr;
}

TEST_F(ChipGrid, ASpaceWithTheFocusClicksTheFocusPart) {
    std::vector<ControlPartCode> hits;
    const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
    ASSERT_EQ(InstallEventHandler(GetControlEventTarget(mView), NoteHit, 1, &hit, &hits, nullptr),
              noErr);
    ASSERT_EQ(SetKeyboardFocus(mWindow, mView, 1), noErr);
    const auto type = [&](UInt16 character) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &event);
        SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, sizeof character,
                          &character);
        const OSStatus status = SendEventToEventTarget(event, mView);
        ReleaseEvent(event);
        return status;
    };
    EXPECT_EQ(type('a'), eventNotHandledErr);
    EXPECT_EQ(type(13), eventNotHandledErr);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(type(' '), noErr);
    // The click on the focus part issues no command.
    EXPECT_EQ(hits, std::vector<ControlPartCode>{1});
    EXPECT_TRUE(mTarget.commands.empty());
}

TEST_F(ChipGrid, TheGridsRegionReachesThreePointsPastItsBounds) {
    RgnHandle region = NewRgn();
    for (ControlPartCode part : {kControlStructureMetaPart, kControlContentMetaPart}) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlGetPartRegion, 0, 0, &event);
        SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
        SetEventParameter(event, kEventParamControlRegion, typeQDRgnHandle, sizeof region, &region);
        EXPECT_EQ(SendEventToEventTarget(event, mView), noErr);
        ReleaseEvent(event);
        Rect box{};
        GetRegionBounds(region, &box);
        EXPECT_EQ(box.left, -3);
        EXPECT_EQ(box.top, -3);
        EXPECT_EQ(box.right, 14 * kChip + 3);
        EXPECT_EQ(box.bottom, 17 * kChip + 3);
    }
    DisposeRgn(region);
}

TEST_F(ChipGrid, TheNameQueriesAnswerNone) {
    EXPECT_EQ(SColorChipBrowserGetMapName(mView), nullptr);
    EXPECT_EQ(SColorChipBrowserGetSelectedName(mView), nullptr);
    EXPECT_EQ(mBrowser->SetGradientType(2), 0);
    EXPECT_EQ(mBrowser->SetGradientType(1), 2);
    EXPECT_EQ(mBrowser->GetGradientType(), 1);
}

} // namespace
