// The working forms of messages, graphics and symbols: filled from the site side's records,
// opened and closed again, and the functions they take from the installed table.

#include "Drawlib/v_typegraphic.h"
#include "Drawlib/v_typemessage.h"
#include "Drawlib/v_typesymbol.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_grab.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

namespace {

// The two hooks differ in address and in answer: round trips check which one was installed, and
// the polling test relies on the 1 of StopDrawing to end a drawing.
UInt8 KeepDrawing() {
    return 0;
}
UInt8 StopDrawing() {
    return 1;
}

// The tests compare this table by its address, so its entries play no part in them.
constexpr UInt32 kColorTable[23] = {1, 2, 3};

// No two fields share a value and two are negative, so a swapped field or a lost sign shows up in
// SameEffect.
EffectData SomeEffect() {
    return {7, 0x21, 3, -40, 0x2000, 0x1100, -0x2200, 0x3300};
}
// The flags are a parameter so that a record's shape and its background shape differ and a mix-up
// of the two is noticed.
ShapeData SomeShape(UInt16 flags) {
    ShapeData shape{};
    shape.shapeFlags = flags;
    shape.topEdge.leftHeight = 100;
    shape.bottomEdge.control2Y = 0x3000;
    return shape;
}
bool SameEffect(const EffectData& a, const EffectData& b) {
    return a.effectType == b.effectType && a.effectFlags == b.effectFlags &&
           a.effectCount == b.effectCount && a.effectDepth == b.effectDepth &&
           a.effectAngle == b.effectAngle && a.effectPointX == b.effectPointX &&
           a.effectPointY == b.effectPointY && a.effectExtra == b.effectExtra;
}
// Comparing bytes holds only while the struct has no padding, since copying a struct need not
// preserve padding bytes.
bool SameShape(const ShapeData& a, const ShapeData& b) {
    return std::memcmp(&a, &b, sizeof a) == 0; // no pointers, no padding
}

class WorkingForms : public DrawlibTest {
protected:
    // The table is global, and the next test must find its slots empty again, as the test of empty
    // slots depends on it.
    void TearDown() override { installedTypeObjectFunctions = {}; }

    const Placement placement = MakeFrame(200, 50, 10, -20, 0x1000);
    // Only the address of fontBytes is used here, so it does no harm that the array is declared,
    // and thus initialised, after this pointer.
    PolyFont* const font = reinterpret_cast<PolyFont*>(fontBytes);
    alignas(8) UInt8 fontBytes[16] = {};
    char text[6] = "Hello";
    UInt8 someChart = 0;
    // The handle is the address of a single byte. It is there to be compared, and nothing may
    // follow it as a real handle.
    Handle chart = reinterpret_cast<Handle>(&someChart);

    VexMessage Message() {
        VexMessage m{};
        m.placement = placement;
        // The length counts the five letters and leaves out the terminating zero of the array.
        m.textLength = 5;
        m.text = text;
        m.chart = chart;
        m.font = font;
        m.fontKind = kTrueTypeFontKind;
        m.pointSize = 36;
        m.rowScale = 1126;
        m.gapScale = -12;
        m.spaceScale = 1024;
        m.fontStretch = 900;
        m.characterAngle = 0x0800;
        m.outlineDiameter = 256;
        m.modifiers = 0x0042;
        m.effect = SomeEffect();
        m.shape = SomeShape(0x0012);
        m.backgroundShape = SomeShape(0x0034);
        m.alignment = 0x54;
        m.colorTable = kColorTable;
        m.abortFunction = &KeepDrawing;
        m.doLevel = -1;
        return m;
    }
};

TEST_F(WorkingForms, AMessageRoundTrips) {
    VexMessage record = Message();
    Typemessage form{};
    ASSERT_EQ(OpenTypemessage(&form, &record), 1);
    EXPECT_EQ(theResult, 0);
    EXPECT_EQ(form.placement, placement);
    EXPECT_EQ(form.textLength, 5);
    EXPECT_EQ(form.chart, chart);
    EXPECT_EQ(form.pointSize, 36);
    EXPECT_EQ(form.rowScale, 1126);
    EXPECT_EQ(form.gapScale, -12);
    EXPECT_EQ(form.spaceScale, 1024);
    EXPECT_EQ(form.fontStretch, 900);
    EXPECT_EQ(form.characterAngle, 0x0800);
    EXPECT_EQ(form.outlineDiameter, 256);
    EXPECT_EQ(form.modifiers, 0x0042);
    EXPECT_TRUE(SameEffect(form.effect, record.effect));
    EXPECT_TRUE(SameShape(form.shape, record.shape));
    EXPECT_TRUE(SameShape(form.backgroundShape, record.backgroundShape));
    EXPECT_EQ(form.alignment, 0x54);
    EXPECT_EQ(form.colorTable, kColorTable);
    // The form never holds the record's own hook. It gets the library's DrawAbortFunction, while
    // the record's hook goes into the global theAbortFunction.
    EXPECT_EQ(form.abortFunction, &DrawAbortFunction);
    EXPECT_EQ(form.doLevel, -1);
    EXPECT_EQ(theAbortFunction, &KeepDrawing);
    // Text and font aren't checked in the form but in globals, where the foundry finds them.
    // Opening a second message therefore replaces those of the first.
    EXPECT_EQ(foundryMessage, text);
    EXPECT_EQ(foundryFont, fontBytes);

    // The engine charts the message; closing hands the chart and the level back and nothing
    // else.
    UInt8 newChart = 0;
    form.chart = reinterpret_cast<Handle>(&newChart);
    form.doLevel = 3;
    form.pointSize = 12;
    form.placement.length = 1;
    CloseTypemessage(&form, &record);
    EXPECT_EQ(record.chart, reinterpret_cast<Handle>(&newChart));
    EXPECT_EQ(record.doLevel, 3);
    EXPECT_EQ(record.pointSize, 36);
    EXPECT_EQ(record.placement, placement);
}

TEST_F(WorkingForms, AMessageWithoutATrueTypeFontDoesNotOpen) {
    struct Case {
        const char* what;
        bool hasFont;
        UInt16 fontKind;
        UInt16 result;
        // The two failures show the order of the steps. A missing font gives 17 before the text is
        // bound; a wrong font kind gives 3 when the text is already bound but the font is not.
        bool textBound;
    };
    const Case cases[] = {{"no font", false, kTrueTypeFontKind, 17, false},
                          {"another font kind", true, 1023, 3, true}};
    for (const Case& c : cases) {
        // Without the reset, a text bound in an earlier round could pass for one bound in this
        // round.
        ResetDrawlibState();
        VexMessage record = Message();
        if (!c.hasFont) record.font = nullptr;
        record.fontKind = c.fontKind;
        Typemessage form{};
        EXPECT_EQ(OpenTypemessage(&form, &record), 0) << c.what;
        EXPECT_EQ(theResult, c.result) << c.what;
        EXPECT_EQ(foundryMessage, c.textBound ? text : nullptr) << c.what;
        EXPECT_EQ(foundryFont, nullptr) << c.what;
        EXPECT_EQ(record.chart, chart) << c.what;
        EXPECT_EQ(record.doLevel, -1) << c.what;
    }
}

// Handing back the font through the answer and the character as the result lets a test see that
// both arguments arrived.
UInt16 AnswerWithFont(FoundryCommand, void* answer, UInt8* font, UInt16 character, UInt16, UInt16) {
    *static_cast<UInt8**>(answer) = font;
    return character;
}
// 18 differs from the 7 of an empty slot, so the result tells which function was called.
UInt16 ReadNothing(GraphicData*, GraphicItemData*, Outline*, const void*, UInt32, SInt16, int) {
    return 18;
}
UInt32 ColorTimesTwo(UInt8 color) {
    return color * 2u;
}

TEST_F(WorkingForms, FunctionsOfEmptySlotsCannotServe) {
    VexMessage message = Message();
    Typemessage form{};
    ASSERT_EQ(OpenTypemessage(&form, &message), 1);
    void* answer = nullptr;
    EXPECT_EQ(form.messageFunction(kFoundryBuildPath, &answer, 0, 0, 0, 0), kFoundryNotServed);
    EXPECT_EQ(foundryFunction(kFoundryOpen, &answer, foundryFont, 'A', 0, 0), kFoundryNotServed);
    VexGraphic graphic{};
    Typegraphic graphicForm{};
    // SetTypegraphic fills the form without the checks of OpenTypegraphic, which would turn this
    // record down with 17 for having neither data nor image.
    SetTypegraphic(&graphicForm, &graphic);
    // An empty slot still leaves a callable function in the form, so callers need no null test:
    // the reader reports 7 and the colour function gives 0.
    EXPECT_EQ(graphicForm.studioFunction(nullptr, nullptr, nullptr, nullptr, 0, 0, 0), 7);
    EXPECT_EQ(graphicForm.colorFunction(5), 0u);

    installedTypeObjectFunctions.trueTypeFoundry = &AnswerWithFont;
    installedTypeObjectFunctions.vexStudio = &ReadNothing;
    installedTypeObjectFunctions.graphicColor = &ColorTimesTwo;
    ASSERT_EQ(OpenTypemessage(&form, &message), 1);
    EXPECT_EQ(foundryFunction(kFoundryOpen, &answer, foundryFont, 'A', 0, 0), 'A');
    EXPECT_EQ(answer, fontBytes);
    // A form keeps the address of the reader it was filled with, so it has to be filled again to
    // pick up the slots set above.
    SetTypegraphic(&graphicForm, &graphic);
    EXPECT_EQ(graphicForm.studioFunction(nullptr, nullptr, nullptr, nullptr, 0, 0, 0), 18);
    EXPECT_EQ(graphicForm.colorFunction(5), 10u);
}

class GraphicForms : public WorkingForms {
protected:
    void SetUp() override {
        WorkingForms::SetUp();
        // Unlike the chart, this has to be a real handle, because opening a form locks it and
        // takes its size. The tests look at its address, length and lock, not at its 32 zero
        // bytes.
        data = NewHandleClear(32);
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        DisposeHandle(data);
        WorkingForms::TearDown();
    }

    bool Locked() const { return (HGetState(data) & kHandleLockedMask) != 0; }

    VexGraphic Graphic(Handle graphicData, UInt16 format) {
        VexGraphic g{};
        g.placement = placement;
        g.graphicData = graphicData;
        g.graphicFormat = format;
        g.modifiers = 0x0100;
        g.effect = SomeEffect();
        g.shape = SomeShape(0x0021);
        g.alignment = 0x11;
        // The value is used twice: the whole of it goes to the global graphicColorSpecial, and its
        // low byte, 0x05, becomes the form's colour set.
        g.colorSpecial = 0x8805;
        g.colorTable = kColorTable;
        g.abortFunction = &StopDrawing;
        // An unusual level, so that a failed open can be seen to have left the record alone.
        g.doLevel = -2;
        return g;
    }

    VexSymbol Symbol(Handle graphicData) {
        VexSymbol s{};
        s.placement = placement;
        s.graphicData = graphicData;
        s.characterAngle = 0x0400;
        s.outlineDiameter = 256;
        s.modifiers = 0x0008;
        s.effect = SomeEffect();
        s.shape = SomeShape(0x0005);
        s.backgroundShape = SomeShape(0x0006);
        s.alignment = 0x22;
        s.colorTable = kColorTable;
        s.abortFunction = &KeepDrawing;
        s.doLevel = 7;
        return s;
    }

    Handle data = nullptr;
};

TEST_F(GraphicForms, AGraphicRoundTripsWithItsDataLocked) {
    installedTypeObjectFunctions.vexStudio = &ReadNothing;
    VexGraphic record = Graphic(data, 300);
    Typegraphic form{};
    ASSERT_EQ(OpenTypegraphic(&form, &record), 1);
    // The form holds the bare address of the block, which stays valid only while the handle is
    // locked. The lock must last until CloseTypegraphic, which releases it and hands the level
    // back.
    EXPECT_EQ(form.graphicData, *data);
    EXPECT_EQ(form.graphicSize, UInt32(GetHandleSize(data)));
    EXPECT_TRUE(Locked());
    EXPECT_EQ(form.placement, placement);
    EXPECT_EQ(form.modifiers, 0x0100);
    EXPECT_TRUE(SameEffect(form.effect, record.effect));
    EXPECT_TRUE(SameShape(form.shape, record.shape));
    EXPECT_EQ(form.alignment, 0x11);
    EXPECT_EQ(form.colorSet, 0x05);
    EXPECT_EQ(form.studioFunction, &ReadNothing);
    EXPECT_EQ(form.abortFunction, &DrawAbortFunction);
    EXPECT_EQ(form.doLevel, -2);
    EXPECT_EQ(theAbortFunction, &StopDrawing);
    EXPECT_EQ(graphicColorSpecial, 0x8805);
    // The record's one table serves both as the transform colours and as the preset colours.
    EXPECT_EQ(graphicTransformColors, kColorTable);
    EXPECT_EQ(graphicPresetColors, kColorTable);

    form.doLevel = 4;
    CloseTypegraphic(&form, &record);
    EXPECT_EQ(record.doLevel, 4);
    EXPECT_EQ(record.graphicData, data);
    EXPECT_FALSE(Locked());
}

TEST_F(GraphicForms, TheSecondVectorFormatHasItsOwnReader) {
    installedTypeObjectFunctions.vexStudio = &ReadNothing;
    // A lambda without captures converts to the plain function pointer of the slot. The return
    // type is spelled out because 19 alone would make it int, which doesn't match.
    installedTypeObjectFunctions.psdStudio = [](GraphicData*, GraphicItemData*, Outline*,
                                                const void*, UInt32, SInt16,
                                                int) -> UInt16 { return 19; };
    // The range runs from 210 to 225 with both ends included. The four formats are those ends and
    // their neighbours outside, so a bound that is off by one fails.
    for (UInt16 format : {209, 210, 225, 226}) {
        VexGraphic record = Graphic(data, format);
        Typegraphic form{};
        SetTypegraphic(&form, &record);
        const bool second = format >= 210 && format <= 225;
        EXPECT_EQ(form.studioFunction(nullptr, nullptr, nullptr, nullptr, 0, 0, 0),
                  second ? 19 : 18)
            << format;
    }
}

TEST_F(GraphicForms, AGraphicNeedsDataThatLocksOrAnImage) {
    VexGraphic record = Graphic(nullptr, 230);
    Typegraphic form{};
    EXPECT_EQ(OpenTypegraphic(&form, &record), 0);
    EXPECT_EQ(theResult, 17);

    // The image is only tested for being there.
    record.image = reinterpret_cast<CGImageRef>(&someChart);
    // Clears the 17 of the failed open above, so that it can't be mistaken for a result of this
    // one.
    theResult = 0;
    EXPECT_EQ(OpenTypegraphic(&form, &record), 1);
    EXPECT_EQ(form.graphicData, nullptr);
    EXPECT_EQ(theResult, 0);

    // A purged block fails and is not left locked: a failed open is never closed.
    EmptyHandle(data);
    // EmptyHandle frees the block but keeps the handle, whose master pointer is now null. The
    // handle can therefore still be asked for its state here and disposed of in TearDown.
    record = Graphic(data, 300);
    EXPECT_EQ(OpenTypegraphic(&form, &record), 0);
    EXPECT_EQ(theResult, 13);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(record.doLevel, -2);
}

TEST_F(GraphicForms, ASymbolRoundTrips) {
    VexSymbol record = Symbol(data);
    Typesymbol form{};
    ASSERT_EQ(OpenTypesymbol(&form, &record), 1);
    EXPECT_EQ(form.graphicData, *data);
    EXPECT_EQ(form.graphicSize, UInt32(GetHandleSize(data)));
    EXPECT_TRUE(Locked());
    EXPECT_EQ(form.placement, placement);
    EXPECT_EQ(form.characterAngle, 0x0400);
    EXPECT_EQ(form.outlineDiameter, 256);
    EXPECT_EQ(form.modifiers, 0x0008);
    EXPECT_TRUE(SameEffect(form.effect, record.effect));
    EXPECT_TRUE(SameShape(form.shape, record.shape));
    EXPECT_TRUE(SameShape(form.backgroundShape, record.backgroundShape));
    EXPECT_EQ(form.alignment, 0x22);
    EXPECT_EQ(form.colorTable, kColorTable);
    EXPECT_EQ(form.abortFunction, &DrawAbortFunction);
    EXPECT_EQ(form.doLevel, 7);
    EXPECT_EQ(theAbortFunction, &KeepDrawing);

    form.doLevel = 0;
    CloseTypesymbol(&form, &record);
    EXPECT_EQ(record.doLevel, 0);
    EXPECT_FALSE(Locked());
}

TEST_F(GraphicForms, APlainShapeOpensAndAPurgedSymbolDoesNot) {
    VexSymbol record = Symbol(nullptr);
    Typesymbol form{};
    // Missing data is no error for a symbol, whereas a graphic without data or image fails with
    // 17. Closing must then cope with having no handle to unlock.
    EXPECT_EQ(OpenTypesymbol(&form, &record), 1);
    EXPECT_EQ(form.graphicData, nullptr);
    CloseTypesymbol(&form, &record);

    EmptyHandle(data);
    record = Symbol(data);
    // A handle that is there but purged is an error, with the same 13 as for a graphic, and it too
    // ends up unlocked.
    EXPECT_EQ(OpenTypesymbol(&form, &record), 0);
    EXPECT_EQ(theResult, 13);
    EXPECT_FALSE(Locked());
}

// The abort function of the record filled last is the one the devices poll.
class AbortPolling : public RecordingDeviceTest {};

TEST_F(AbortPolling, TheHookOfTheObjectStopsItsEntryWithOne) {
    OpenRecorder(kScreenDevice);
    RecordingDevice::pathQueryResult = 0;
    VexSymbol record{};
    record.abortFunction = &StopDrawing;
    const SInt16 xs[] = {0, 10, 10};
    const SInt16 ys[] = {0, 0, 10};
    const UInt16 counts[] = {3, 0};
    // The entry is begun before the form is opened, and VextypeExit ends it by returning what was
    // stored in theResult.
    ASSERT_EQ(VextypeEnter(&record), 0);
    Typesymbol form{};
    ASSERT_EQ(OpenTypesymbol(&form, &record), 1);
    // This calls DrawAbortFunction, which passes on the 1 of the record's StopDrawing.
    EXPECT_EQ(form.abortFunction(), 1);
    // The fill is stopped by the hook, and its result has to be stored by hand for VextypeExit to
    // report it.
    theResult = UInt16(FillPolylist(xs, ys, 3, nullptr, nullptr, counts));
    EXPECT_EQ(VextypeExit(), 1);

    // An outline drawn for editing clears the hook and is drawn whole.
    ASSERT_EQ(OpenTypesymbol(&form, &record), 1);
    const Placement frame = MakeFrame(20, 10, 20, 15);
    // The open just above installed StopDrawing again, so the null hook found afterwards is the
    // work of this call. With the hook still in place the drawing would have been stopped.
    EXPECT_EQ(VextypeDrawPlacement(nullptr, 0, &frame, 0), 0);
    EXPECT_EQ(theAbortFunction, nullptr);
    EXPECT_FALSE(RecordingDevice::Drawing().empty());
}

} // namespace
