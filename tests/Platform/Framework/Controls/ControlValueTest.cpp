/*
 * Checks how LControl keeps its value, minimum and maximum consistent, both when it is built from
 * layout bytes and when setters change it. The parameterised half writes a big-endian record,
 * reads it through LDataStream and compares the getters. The other half attaches a recorder as
 * listener and compares the broadcasts it hears, in order.
 */
#include "Platform/Framework/Controls/LControl.h"

#include "ControlTestSupport.h"
#include "Platform/Framework/LDataStream.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first three numbers go into the layout; the kept ones are what the control must answer after
// reading them.
struct LayoutRange {
    const char* name;
    SInt32 value, minValue, maxValue;
    SInt32 keptValue, keptMin, keptMax;
};

// A layout is outside data: the range and value it gives are made consistent.
const LayoutRange kRanges[] = {
    {"a value inside is kept", 5, 0, 10, 5, 0, 10},
    {"a value below is the minimum", -4, 0, 10, 0, 0, 10},
    {"a value above is the maximum", 40, 0, 10, 10, 0, 10},
    {"a maximum below the minimum is the minimum", 3, 7, 2, 7, 7, 7},
};

class ControlFromLayout : public testing::TestWithParam<LayoutRange> {};

// A control's layout data: the pane record, then the control record.
std::vector<UInt8> ControlBytes(SInt32 value, SInt32 minValue, SInt32 maxValue) {
    std::vector<UInt8> bytes;
    // Most significant byte first, so 77 becomes 0, 0, 0, 77.
    auto put32 = [&](SInt32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(UInt8(UInt32(v) >> shift));
    };
    // The pane record: id, size, visible, enabled, bindings, left, top, user constant, none.
    put32('ctl1');
    // Two 16-bit sizes, 40 by 20, then one byte each for visible, enabled and the four bindings.
    bytes.insert(bytes.end(), {0, 40, 0, 20, 1, 1, 0, 0, 0, 0});
    for (SInt32 v : {0, 0, 0, 0})
        put32(v);
    for (SInt32 v : {SInt32(77), value, minValue, maxValue})
        put32(v);
    return bytes;
}

TEST_P(ControlFromLayout, KeepsItsValueInItsRange) {
    const LayoutRange& c = GetParam();
    std::vector<UInt8> bytes = ControlBytes(c.value, c.minValue, c.maxValue);
    LDataStream stream(bytes.data(), SInt32(bytes.size()));
    LControl control(&stream);
    EXPECT_EQ(control.GetValue(), c.keptValue);
    EXPECT_EQ(control.GetMinValue(), c.keptMin);
    EXPECT_EQ(control.GetMaxValue(), c.keptMax);
    EXPECT_EQ(control.GetValueMessage(), 77);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlFromLayout, testing::ValuesIn(kRanges), DescribedCaseName());

TEST(ControlValue, BroadcastsEachChangeOnceAndFollowsItsRange) {
    // SetValue(3) is silent because the value is already 3. 12 is cut to 10, and -4 then gives 6.
    // Lowering the maximum to 5 pulls the value to 5, and raising the minimum to 8 lifts both
    // value and maximum to 8.
    LControl control(SPaneInfo{}, 55, 3, 0, 10);
    ControlTestSupport::Recorder heard;
    control.AddListener(&heard);
    control.SetValue(3);
    control.SetValue(12);
    control.IncrementValue(-4);
    control.SetMaxValue(5);
    control.SetMinValue(8);
    const std::vector<std::pair<MessageT, SInt32>> expected = {{55, 10}, {55, 6}, {55, 5}, {55, 8}};
    EXPECT_EQ(heard.heard, expected);
    EXPECT_EQ(control.GetMaxValue(), 8);
    // Without a value message nothing is broadcast.
    control.SetValueMessage(msg_Nothing);
    control.SetValue(0);
    EXPECT_EQ(heard.heard.size(), expected.size());
}

} // namespace
