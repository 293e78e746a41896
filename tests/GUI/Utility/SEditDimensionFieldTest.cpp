// Dimension and integer fields over edit fields and spinners made in memory: conversions of
// typed text into steps, the spinner's steps, validity, changed and revert, the key filter.

#include "GUI/Utility/SEditDimensionField.h"
#include "GUI/Utility/SEditIntegerField.h"

#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Text/PascalText.h"
#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

SPaneInfo Pane(PaneIDT id) {
    SPaneInfo info{};
    info.paneID = id;
    info.width = 80;
    info.height = 20;
    info.visible = true;
    info.enabled = true;
    info.superView = -1;
    return info;
}

class DimensionFieldTest : public ::testing::Test {
protected:
    DimensionFieldTest()
        : parts(-1), format(PText("##0.00").s, parts, 0, 0),
          text(Pane('text'), nullptr, PText("").s, 0, 255, 0, 'text') {}

    // A spinner of 0 to 1000 steps.
    std::unique_ptr<LControl> Spinner() {
        return std::make_unique<LControl>(Pane('spin'), 'spin', 0, 0, 1000);
    }
    void Type(const char* typed) { text.SetText(typed); }

    // Declared ahead of format because members are built in declaration order and format's
    // constructor reads parts.
    MNumberParts parts;
    MNumFormatString format;
    LEditText text;
};

struct TextCase {
    const char* typed;
    bool valid;
    UInt16 dimension; // when valid
};

TEST_F(DimensionFieldTest, TypedTextBecomesStepsOnlyWithinSixteenBits) {
    // At 100 steps to the displayed unit, 655.35 gives 65535, the largest value 16 bits hold,
    // while 655.36 would give 65536 and is refused. Empty text is refused as well; it does not
    // count as zero.
    const TextCase cases[] = {
        {"1.25", true, 125}, {"0", true, 0},    {"655.35", true, 65535}, {"655.36", false, 0},
        {"1000", false, 0},  {"2.", true, 200}, {"abc", false, 0},       {"", false, 0},
    };
    SEditDimensionField field(500, 100, parts, format, &text, nullptr);
    for (const TextCase& c : cases) {
        Type(c.typed);
        field.GetEditDimension();
        EXPECT_EQ(field.IsValid(), c.valid) << c.typed;
        // After refused text GetDimension returns the 500 the field was built with, not the last
        // good value: "655.36" follows a valid "655.35" and still gives 500.
        EXPECT_EQ(field.GetDimension(), c.valid ? c.dimension : 500) << c.typed;
    }
}

TEST_F(DimensionFieldTest, ValuesOutsideTheRangeFailBeforeConverting) {
    // The conversion uses only the units, so the field works here with neither an edit field nor a
    // spinner.
    SEditDimensionField field(0, 100, parts, format, nullptr, nullptr);
    // The range is tested on the double, since converting one that does not fit an integer type is
    // undefined in C++. 655.355 gives 65535.5, already past the limit, so it fails instead of
    // being cut to 65535. 0.004 gives 0.4, which becomes 0. NaN must fail too, though it compares
    // as neither below nor above a limit.
    const struct {
        double x;
        bool converts;
        UInt16 dimension;
    } cases[] = {
        {1.25, true, 125},     {-1, false, 0},   {-1e12, false, 0}, {655.355, false, 0},
        {655.35, true, 65535}, {1e12, false, 0}, {0.004, true, 0},  {__builtin_nan(""), false, 0}};
    for (const auto& c : cases) {
        UInt16 dimension = 7;
        EXPECT_EQ(field.DoubleToDimension(dimension, c.x), c.converts) << c.x;
        if (c.converts) {
            EXPECT_EQ(dimension, c.dimension) << c.x;
        }
    }
}

TEST_F(DimensionFieldTest, ShowsTheDimensionInDisplayedUnits) {
    // The text is the dimension divided by the units, to two decimals: 1280 / 256 is 5.00 and 1625
    // / 256 is 6.347, shown as 6.35.
    SEditDimensionField field(1280, 256, parts, format, &text, nullptr);
    EXPECT_EQ(text.GetText(), "5.00");
    field.SetDimension(1625);
    EXPECT_EQ(text.GetText(), "6.35");
    field.SetUnits(128);
    PText shown;
    // Writes a Pascal string into the caller's buffer using the units now set: 1625 / 128 is
    // 12.695, shown as 12.70.
    field.DimensionToString(shown.s, 1625);
    EXPECT_EQ(shown.Text(), "12.70");
}

TEST_F(DimensionFieldTest, TheSpinnerCountsTenthsOfTheDisplayedUnit) {
    auto spinner = Spinner();
    // With 100 steps to the unit, a tenth is 10 steps, and that is the count kept in the spinner's
    // UserCon. 125 / 10 is 12.5 and rounds up to 13, which converts back to 130, so a trip through
    // the spinner can change a dimension.
    SEditDimensionField field(125, 100, parts, format, &text, spinner.get());
    EXPECT_EQ(spinner->GetUserCon(), 10);
    EXPECT_EQ(field.DimensionToSpin(125), 13);
    EXPECT_EQ(field.SpinToDimension(13), 130);
    EXPECT_EQ(spinner->GetValue(), 13);
    // Building the field replaces the spinner's own maximum of 1000 with the spin value of 65280.
    EXPECT_EQ(spinner->GetMaxValue(), field.DimensionToSpin(0xFF00));

    // OnFieldChanged carries the spinner's value into the text, 20 * 10 = 200 steps or "2.00";
    // OnFieldEdited below carries typed text to the spinner, 350 / 10 = 35.
    spinner->SetValue(20);
    field.OnFieldChanged();
    EXPECT_EQ(field.GetDimension(), 200);
    EXPECT_EQ(text.GetText(), "2.00");

    Type("3.5");
    field.OnFieldEdited();
    EXPECT_TRUE(field.IsValid());
    EXPECT_EQ(spinner->GetValue(), 35);
}

TEST_F(DimensionFieldTest, AValueBeyondTheSpinnersRangeIsInvalidAndKeepsItsText) {
    auto spinner = Spinner();
    spinner->SetMinValue(10);
    spinner->SetMaxValue(50);
    SEditDimensionField field(200, 100, parts, format, &text, spinner.get());
    spinner->SetMaxValue(50);
    // The spinner's 10 to 50 stand for 100 to 500 steps. "0.50" is 50 steps and "6.00" is 600, so
    // both fall outside, and neither the spinner nor the dimension follows them.
    for (const char* typed : {"0.50", "6.00"}) {
        Type(typed);
        field.OnFieldEdited();
        EXPECT_FALSE(field.IsValid()) << typed;
        EXPECT_EQ(text.GetText(), typed);
        EXPECT_EQ(spinner->GetValue(), 20) << typed;
        EXPECT_EQ(field.GetDimension(), 200) << typed;
    }
    EXPECT_EQ(field.GetMinDimension(), 100);
    EXPECT_EQ(field.GetMaxDimension(), 500);
}

TEST_F(DimensionFieldTest, ChangedAndRevert) {
    SEditDimensionField field(300, 100, parts, format, &text, nullptr);
    EXPECT_FALSE(field.FieldHasChanged());
    // Typing the starting value again is no change, because the comparison is with the 300 given
    // at construction.
    Type("3.00");
    field.OnFieldEdited();
    EXPECT_FALSE(field.FieldHasChanged());
    Type("4");
    field.OnFieldEdited();
    EXPECT_TRUE(field.FieldHasChanged());
    // Text that does not convert counts as changed even though GetDimension falls back to the
    // starting 300.
    Type("x");
    field.OnFieldEdited();
    EXPECT_TRUE(field.FieldHasChanged());
    EXPECT_EQ(field.GetDimension(), 300);
    field.OnRevert();
    EXPECT_FALSE(field.FieldHasChanged());
    EXPECT_EQ(text.GetText(), "3.00");

    // Exactly as long as "3.00", with no room for a terminator, so the string below is built from
    // the length. With a null buffer of size 0 the length comes back as 0, not as the size needed.
    char buffer[4];
    SInt32 length = 0;
    field.GetText(buffer, sizeof buffer, length);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(buffer, 4), "3.00");
    field.GetText(nullptr, 0, length);
    EXPECT_EQ(length, 0);
}

TEST_F(DimensionFieldTest, WithoutASpinnerTheRangeIsOneTo65280) {
    SEditDimensionField field(300, 100, parts, format, &text, nullptr);
    EXPECT_EQ(field.GetMinDimension(), 1);
    EXPECT_EQ(field.GetMaxDimension(), 65280);
    // With no spinner there is no division into tenths: one spin step is one dimension step. A
    // value past 16 bits wraps, 70000 - 65536 = 4464.
    EXPECT_EQ(field.DimensionToSpin(300), 300);
    EXPECT_EQ(field.SpinToDimension(70000), UInt16(70000));
}

// Only the character code is filled in; the key code and modifiers stay zero.
EventRecord KeyDown(UInt8 ch) {
    EventRecord event{};
    event.what = keyDown;
    event.message = ch;
    return event;
}

TEST(FloatFieldTest, TakesDigitsAndPeriodsOnly) {
    // Comma and minus are rejected, so neither a decimal comma nor a negative number can be typed.
    // 0x08 and 0x7F are backspace and delete, 0x1C to 0x1F the arrow keys, and return (0x0D) is
    // passed up instead of being taken as input.
    const struct {
        UInt8 ch;
        EKeyStatus status;
    } cases[] = {
        {'0', keyStatus_Input},     {'9', keyStatus_Input},     {'.', keyStatus_Input},
        {',', keyStatus_Reject},    {'a', keyStatus_Reject},    {'-', keyStatus_Reject},
        {' ', keyStatus_Reject},    {0x08, keyStatus_TEDelete}, {0x7F, keyStatus_TEDelete},
        {0x1C, keyStatus_TECursor}, {0x1F, keyStatus_TECursor}, {0x01, keyStatus_ExtraEdit},
        {0x0D, keyStatus_PassUp}};
    for (const auto& c : cases)
        EXPECT_EQ(FloatField(KeyDown(c.ch)), c.status) << int(c.ch);
}

TEST_F(DimensionFieldTest, TheFieldTypesOnlyWhatTheFilterTakes) {
    SEditDimensionField field(0, 100, parts, format, &text, nullptr);
    // Selecting the text shown at construction makes the first accepted key replace it; otherwise
    // the digits would join the old text.
    text.SelectAll();
    for (char ch : std::string("1a,2.5-x"))
        text.HandleKeyPress(KeyDown(UInt8(ch)));
    EXPECT_EQ(text.GetText(), "12.5");
    text.HandleKeyPress(KeyDown(0x08));
    EXPECT_EQ(text.GetText(), "12.");
}

TEST_F(DimensionFieldTest, IntegerFieldKeepsItsSpinnerInStep) {
    auto spinner = Spinner();
    spinner->SetMinValue(5);
    spinner->SetMaxValue(100);
    SEditIntegerField field(42, &text, spinner.get());
    EXPECT_EQ(text.GetText(), "42");
    EXPECT_EQ(spinner->GetValue(), 42);
    EXPECT_FALSE(field.FieldHasChanged());

    // A refused entry leaves the two sides apart: GetDimension gives the starting 42, while the
    // spinner keeps the last accepted 60. The 19-digit number is far beyond 32 bits and must be
    // refused, not wrapped into some value in range.
    const struct {
        const char* typed;
        bool valid;
        SInt32 value;
        SInt32 spin;
    } cases[] = {{"60", true, 60, 60},
                 {"200", false, 42, 60},
                 {"1", false, 42, 60},
                 {"1234567890123456789", false, 42, 60},
                 {"77", true, 77, 77}};
    for (const auto& c : cases) {
        Type(c.typed);
        field.OnFieldEdited();
        EXPECT_EQ(field.IsValid(), c.valid) << c.typed;
        EXPECT_EQ(field.GetDimension(), c.value) << c.typed;
        EXPECT_EQ(spinner->GetValue(), c.spin) << c.typed;
    }
    spinner->SetValue(9);
    field.OnFieldChanged();
    EXPECT_EQ(text.GetText(), "9");
    // Clamping works straight from the typed text, with no OnFieldEdited before it, and rewrites
    // that text to the nearer limit: 500 becomes 100 and 2 becomes 5.
    Type("500");
    field.OnClampValue();
    EXPECT_EQ(text.GetText(), "100");
    Type("2");
    field.OnClampValue();
    EXPECT_EQ(text.GetText(), "5");
    // Reverting goes back to the value from construction, past all the edits and clamps above, and
    // moves the spinner with the text.
    field.OnRevert();
    EXPECT_EQ(text.GetText(), "42");
    EXPECT_EQ(spinner->GetValue(), 42);
    EXPECT_FALSE(field.FieldHasChanged());
}

} // namespace
