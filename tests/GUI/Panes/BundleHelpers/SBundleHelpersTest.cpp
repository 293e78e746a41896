/*
 * Calls the numbered SBundleHelpers shapes against exports of a small test bundle and checks how
 * each turns an export's answer into its own result. A table pairs one call with the result, the
 * stored value and the number of export runs it should give; the parameterized tests run that
 * table once with the loaded bundle and once with none. What reached an export is read back from
 * variables the bundle itself exports. Those variables outlive a single test, so a test compares
 * differences or sets them first.
 */
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

// The test bundle beside the test program, loaded once for the run.
CFBundleRef Shapes() {
    // A failed load is kept too: the static stays null for the run, so the tests assert on it
    // before they use the bundle.
    static CFBundleRef bundle = SBundleHelpers::LoadCocoaBundle(CFSTR("Shapes.bundle"));
    return bundle;
}

// The reference is to the bundle's own variable, so assigning through it changes what the exports
// see next. The cast is unchecked, so Value must be the type the bundle declares for that name.
template <typename Value> Value& Exported(const char* name) {
    void* address = CFBundleGetDataPointerForName(Shapes(), CFStringMakeConstantString(name));
    EXPECT_NE(address, nullptr) << name;
    return *static_cast<Value*>(address);
}

// The counter runs on across tests and is not reset, so take it before and after a call and
// compare the difference.
int& Calls() {
    return Exported<int>("gCalls");
}

TEST(SBundleHelpersTest, LoadsOnlyWhatLiesBesideTheProgram) {
    ASSERT_NE(Shapes(), nullptr);
    EXPECT_EQ(SBundleHelpers::LoadCocoaBundle(CFSTR("NoSuch.bundle")), nullptr);
    // A name that would leave the program's folder is no bundle name.
    EXPECT_EQ(SBundleHelpers::LoadCocoaBundle(CFSTR("../BundleHelpers/Shapes.bundle")), nullptr);
    EXPECT_EQ(SBundleHelpers::LoadCocoaBundle(nullptr), nullptr);
}

// One call of a shape: its result, and the value it stored for the caller (the out parameter,
// or what the export recorded).
struct Outcome {
    int result;
    int value;
};

// The bundle is an argument of the call so that the same case can also run with a null bundle.
struct ShapeCase {
    const char* name;
    std::function<Outcome(CFBundleRef)> call;
    Outcome expected;
    int calls; // how often the export ran
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the object's bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Its address alone matters: the exports record the pointer and test it for null, but never read
// through it.
int gWindowStandIn;
char gYes[] = "yes";
char gNo[] = "no";

const ShapeCase kShapeCases[] = {
    {"0 passes any result on",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_0(b, CFSTR("Shapes_seven")), 0};
     },
     {7, 0},
     1},
    {"0 passes minus one on",
     [](CFBundleRef b) {
         // The export's own -1 looks the same as the -1 for a missing export; the call count, 1
         // here and 0 there, tells them apart.
         return Outcome{SBundleHelpers::RunMethod_0(b, CFSTR("Shapes_minusOne")), 0};
     },
     {-1, 0},
     1},
    {"0 missing export",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_0(b, CFSTR("Shapes_none")), 0};
     },
     {-1, 0},
     0},
    {"0 export that throws",
     [](CFBundleRef b) {
         // The export raises its counter before it throws, so the call counts as 1 while the
         // exception has to end as -1 inside the helper.
         return Outcome{SBundleHelpers::RunMethod_0(b, CFSTR("Shapes_throws")), 0};
     },
     {-1, 0},
     1},
    {"1 stores minus one and succeeds",
     [](CFBundleRef b) {
         // Starting from 99 shows whether the helper wrote: the export's -1 lands in v and the
         // result is 0, since -1 is a value here and not a failure.
         int v = 99;
         int r = SBundleHelpers::RunMethod_1(b, CFSTR("Shapes_minusOne"), v);
         return Outcome{r, v};
     },
     {0, -1},
     1},
    {"1 missing export leaves the value",
     [](CFBundleRef b) {
         int v = 99;
         int r = SBundleHelpers::RunMethod_1(b, CFSTR("Shapes_none"), v);
         return Outcome{r, v};
     },
     {-1, 99},
     0},
    {"2 passes the array through",
     [](CFBundleRef b) {
         int a[2] = {0, 0};
         int r = SBundleHelpers::RunMethod_2(b, CFSTR("Shapes_array"), a);
         return Outcome{r, a[0]};
     },
     {0, 42},
     1},
    {"2 one is a failure",
     [](CFBundleRef b) {
         // With 1 in the first slot the export still writes 42 and then returns 1, so the result
         // is -1 but the written value stays.
         int a[2] = {1, 0};
         int r = SBundleHelpers::RunMethod_2(b, CFSTR("Shapes_array"), a);
         return Outcome{r, a[0]};
     },
     {-1, 42},
     1},
    {"3 passes the row through",
     [](CFBundleRef b) {
         CFStringRef s = nullptr;
         int r = SBundleHelpers::RunMethod_3(b, CFSTR("Shapes_row"), 3, &s);
         // The text in s is whatever gHeldText holds at that moment, which depends on earlier
         // calls, so the recorded row is compared instead.
         return Outcome{r, Exported<int>("gLastInt")};
     },
     {0, 3},
     1},
    {"3 failure of the export",
     [](CFBundleRef b) {
         // Row 4 makes the export return before it touches the text, so s stays null and the
         // comparison yields 0.
         CFStringRef s = nullptr;
         int r = SBundleHelpers::RunMethod_3(b, CFSTR("Shapes_row"), 4, &s);
         return Outcome{r, s != nullptr};
     },
     {-1, 0},
     1},
    {"5 stores the low byte",
     [](CFBundleRef b) {
         // The export returns 0x12345601, of which the byte 0x01 is kept in place of the 9.
         unsigned char c = 9;
         int r = SBundleHelpers::RunMethod_5(b, CFSTR("Shapes_byte"), c);
         return Outcome{r, c};
     },
     {0, 1},
     1},
    {"5 missing export leaves the answer",
     [](CFBundleRef b) {
         unsigned char c = 9;
         int r = SBundleHelpers::RunMethod_5(b, CFSTR("Shapes_none"), c);
         return Outcome{r, c};
     },
     {-1, 9},
     0},
    {"6 passes the text through",
     [](CFBundleRef b) {
         int r = SBundleHelpers::RunMethod_6(b, CFSTR("Shapes_text"), gYes);
         return Outcome{r, Exported<const void*>("gLastPointer") == gYes};
     },
     {0, 1},
     1},
    {"6 failure of the export",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_6(b, CFSTR("Shapes_text"), gNo), 0};
     },
     {-1, 0},
     1},
    {"7 zero succeeds",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_7(b, CFSTR("Shapes_int"), 0), 0};
     },
     {0, 0},
     1},
    {"7 non zero is a failure",
     [](CFBundleRef b) {
         // The export returns its argument, so 5 becomes -1; gLastInt still shows that the 5
         // arrived.
         int r = SBundleHelpers::RunMethod_7(b, CFSTR("Shapes_int"), 5);
         return Outcome{r, Exported<int>("gLastInt")};
     },
     {-1, 5},
     1},
    {"8 passes the string through",
     [](CFBundleRef b) {
         int r = SBundleHelpers::RunMethod_8(b, CFSTR("Shapes_string"), CFSTR("playlists"));
         // This compares pointers, so it relies on equal literals giving the same constant string
         // object.
         return Outcome{r, Exported<const void*>("gLastPointer") == CFSTR("playlists")};
     },
     {0, 1},
     1},
    {"8 failure of the export",
     [](CFBundleRef b) {
         // For null the export returns 2, which must come back as -1 and not as 2.
         return Outcome{SBundleHelpers::RunMethod_8(b, CFSTR("Shapes_string"), nullptr), 0};
     },
     {-1, 0},
     1},
    {"9 passes the object through",
     [](CFBundleRef b) {
         int r = SBundleHelpers::RunMethod_9(b, CFSTR("Shapes_object"), &gWindowStandIn);
         return Outcome{r, Exported<const void*>("gLastPointer") == &gWindowStandIn};
     },
     {0, 1},
     1},
    {"9 failure of the export",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_9(b, CFSTR("Shapes_object"), nullptr), 0};
     },
     {-1, 0},
     1},
    {"10 true succeeds",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_10(b, CFSTR("Shapes_flag"), true), 0};
     },
     {0, 0},
     1},
    {"10 failure of the export",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_10(b, CFSTR("Shapes_flag"), false), 0};
     },
     {-1, 0},
     1},
    {"11 passes the window through",
     [](CFBundleRef b) {
         auto* w = reinterpret_cast<OpaqueWindowPtr*>(&gWindowStandIn);
         int r = SBundleHelpers::RunMethod_11(b, CFSTR("Shapes_window"), w);
         return Outcome{r, Exported<const void*>("gLastPointer") == w};
     },
     {0, 1},
     1},
    {"11 failure of the export",
     [](CFBundleRef b) {
         return Outcome{SBundleHelpers::RunMethod_11(b, CFSTR("Shapes_window"), nullptr), 0};
     },
     {-1, 0},
     1},
};

class SBundleHelpersShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SBundleHelpersShape, AppliesItsResultRule) {
    ASSERT_NE(Shapes(), nullptr);
    const int before = Calls();
    const Outcome outcome = GetParam().call(Shapes());
    EXPECT_EQ(outcome.result, GetParam().expected.result);
    EXPECT_EQ(outcome.value, GetParam().expected.value);
    EXPECT_EQ(Calls() - before, GetParam().calls);
}

// Without a bundle every shape answers -1 and calls nothing; out parameters stay as they were.
TEST_P(SBundleHelpersShape, WithoutBundleFailsAndCallsNothing) {
    ASSERT_NE(Shapes(), nullptr);
    const int before = Calls();
    // The value is not compared, because some cases read it from the bundle's recorders, which
    // still hold what an earlier call left.
    EXPECT_EQ(GetParam().call(nullptr).result, -1);
    EXPECT_EQ(Calls(), before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SBundleHelpersShape, ::testing::ValuesIn(kShapeCases),
                         DescribedCaseName());

TEST(SBundleHelpersTest, StringGetterHandsTheCallerItsOwnCopy) {
    ASSERT_NE(Shapes(), nullptr);
    CFMutableStringRef slot = nullptr;
    // Cleared first because the string shape's cases leave their argument in this variable.
    Exported<CFStringRef>("gHeldText") = nullptr;
    EXPECT_EQ(SBundleHelpers::RunMethod_4(Shapes(), CFSTR("Shapes_heldText"), slot), -1);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(SBundleHelpers::RunMethod_4(nullptr, CFSTR("Shapes_heldText"), slot), -1);
    EXPECT_EQ(SBundleHelpers::RunMethod_4(Shapes(), CFSTR("Shapes_none"), slot), -1);
    EXPECT_EQ(slot, nullptr);

    CFStringRef held = CFStringCreateFromUTF8("/Users/export");
    Exported<CFStringRef>("gHeldText") = held;
    ASSERT_EQ(SBundleHelpers::RunMethod_4(Shapes(), CFSTR("Shapes_heldText"), slot), 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot, held);
    EXPECT_EQ(CFStringToUTF8(slot), "/Users/export");
    EXPECT_EQ(CFGetRetainCount(held), 1); // the bundle's string is neither kept nor released
    // The copy belongs to the caller, so the test releases it apart from the held string.
    CFRelease(slot);
    // Cleared before the release so that a later call of the row or text export does not hand out
    // a freed string.
    Exported<CFStringRef>("gHeldText") = nullptr;
    CFRelease(held);
}

} // namespace
