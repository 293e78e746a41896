/*
 * Settings of the drawing library are written through their setters and read back through their
 * getters, starting from the values they have before anything is set. They are shared state that
 * outlives a call, and ResetDrawlibState brings the starting values back. The gradient angle is
 * the one value here that is not simply returned: it is combined with the printing rotation when
 * read.
 */
#include "Drawlib/d_settings.h"

#include "Drawlib/DrawlibTestSupport.h"

namespace {

using SettingsTest = DrawlibTest;

bool Same(RGBColor a, RGBColor b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(SettingsTest, ValuesAtStart) {
    EXPECT_EQ(TSDraw_Monochrome(), 0);
    EXPECT_EQ(TSDraw_DirectColor(), 0);
    EXPECT_EQ(TSDraw_FillStyle(), kSolidFill);
    EXPECT_EQ(TSDraw_GradientAngle(), 0);
    EXPECT_EQ(TSDraw_PrintingRotation(), 0);
    EXPECT_TRUE(Same(TSDraw_GradientStart(), {0, 0, 0}));
    EXPECT_TRUE(Same(TSDraw_GradientEnd(), {0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_TRUE(Same(TSDraw_GradientOutline(), {0xFFFF, 0, 0}));
    EXPECT_EQ(TSDraw_GradientOutlineWidth(), 0);
    // Starting from 0 shows that the getter really writes both values.
    SInt16 h = 0, v = 0;
    TSDraw_RadialCenter(&h, &v);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(v, 50);
    EXPECT_EQ(Edges(TSDraw_FillBounds()), std::make_tuple(0, 0, 0, 0));
}

struct AngleCase {
    SInt16 angle, rotation, want;
};

TEST_F(SettingsTest, TheGradientTurnsWithThePage) {
    // The sum is reduced to less than a full turn and keeps its sign: 300 + 90 = 390 gives 30,
    // -300 - 90 = -390 gives -30, and -30 stays as it is instead of becoming 330.
    const AngleCase cases[] = {
        {300, 90, 30}, {-30, 0, -30}, {45, 0, 45}, {-300, -90, -30}, {359, 1, 0}, {-90, 270, 180},
    };
    for (const auto& c : cases) {
        TSDraw_Set_GradientAngle(c.angle);
        TSDraw_SetPrintingRotation(c.rotation);
        EXPECT_EQ(TSDraw_GradientAngle(), c.want) << c.angle << " + " << c.rotation;
        EXPECT_EQ(TSDraw_PrintingRotation(), c.rotation);
    }
}

TEST_F(SettingsTest, SettersAndGetters) {
    TSDraw_Set_Monochrome(1);
    TSDraw_Set_DirectColor(1);
    TSDraw_Set_FillStyle(kRadialGradientFill);
    // Nine different values, so that an exchange of channels or of whole colours would show.
    TSDraw_SetGradientColors({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    TSDraw_Set_GradientOutlineWidth(3);
    TSDraw_Set_RadialCenter(10, 90);
    TSDraw_Set_FillBounds(MakeRect(1, 2, 3, 4));
    EXPECT_EQ(TSDraw_Monochrome(), 1);
    EXPECT_EQ(TSDraw_DirectColor(), 1);
    EXPECT_EQ(TSDraw_FillStyle(), kRadialGradientFill);
    EXPECT_TRUE(Same(TSDraw_GradientStart(), {1, 2, 3}));
    EXPECT_TRUE(Same(TSDraw_GradientEnd(), {4, 5, 6}));
    EXPECT_TRUE(Same(TSDraw_GradientOutline(), {7, 8, 9}));
    EXPECT_EQ(TSDraw_GradientOutlineWidth(), 3);
    SInt16 h = 0, v = 0;
    TSDraw_RadialCenter(&h, &v);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(v, 90);
    EXPECT_EQ(Edges(TSDraw_FillBounds()), std::make_tuple(1, 2, 3, 4));

    // Styles outside the three are kept as they are; painting refuses them.
    TSDraw_Set_FillStyle(7);
    EXPECT_EQ(TSDraw_FillStyle(), 7);

    // Everything returns with the library's state.
    ResetDrawlibState();
    EXPECT_EQ(TSDraw_Monochrome(), 0);
    EXPECT_EQ(TSDraw_FillStyle(), kSolidFill);
    // Both variables still hold 10 and 90 from above, so the 50 can only come from this call.
    TSDraw_RadialCenter(&h, &v);
    EXPECT_EQ(h, 50);
}

} // namespace
