/*
 * Checks typed event parameters, the life of objects of a registered view class, the order in
 * which event handlers run, and looking up and measuring views. ClassHandler, First and Second
 * write what they hear to gCalls, and the tests compare that list with the expected sequence. The
 * test class is registered once for the whole process, while each fixture test gets its own window
 * and content view. Views added below the content view are destroyed with the window.
 */
#include "Platform/HIView/HIView.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;
// A test sets this to make construction fail; SetUp puts it back to noErr.
OSStatus gConstructStatus = noErr;

// The caller owns the returned string and must release it.
CFStringRef Text(const char* text) {
    return CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman);
}

// The class handler of the tests: keeps an int as its instance data.
OSStatus ClassHandler(EventHandlerCallRef, EventRef event, void* data) {
    const UInt32 kind = GetEventKind(event);
    if (GetEventClass(event) == kEventClassHIObject && kind == kEventHIObjectConstruct) {
        gCalls.push_back("construct");
        if (gConstructStatus != noErr) return gConstructStatus;
        // The 7 shows up again as "data 7" in later calls, which proves that the handler gets back
        // the instance it made. The destruct branch deletes it.
        void* instance = new int(7);
        // The parameter holds the pointer itself, so its size and address are passed, not those of
        // the int.
        return SetEventParameter(event, kEventParamHIObjectInstance, typeVoidPtr, sizeof instance,
                                 &instance);
    }
    if (GetEventClass(event) == kEventClassHIObject && kind == kEventHIObjectDestruct) {
        gCalls.push_back("destruct " + std::to_string(*static_cast<int*>(data)));
        delete static_cast<int*>(data);
        return noErr;
    }
    // An event without instance data is noted as data 0 instead of reading through null.
    gCalls.push_back("class " + std::to_string(kind) + " data " +
                     std::to_string(data != nullptr ? *static_cast<int*>(data) : 0));
    // Kind 77 is handled here and 78 is not, which gives the tests one event of each sort.
    return kind == 77 ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
}

OSStatus First(EventHandlerCallRef, EventRef, void*) {
    gCalls.push_back("first");
    return eventNotHandledErr;
}

// Runs what follows it first, then notes what that answered.
OSStatus Second(EventHandlerCallRef call, EventRef event, void*) {
    // Because it calls on before it notes anything, its entry comes after those of the older
    // handlers, although it is entered first.
    const OSStatus next = CallNextEventHandler(call, event);
    gCalls.push_back("second after " + std::to_string(next));
    return next;
}

// The registration passes the count 4 by hand, so it has to change along with this list.
constexpr EventTypeSpec kTestEvents[] = {{kEventClassHIObject, kEventHIObjectConstruct},
                                         {kEventClassHIObject, kEventHIObjectDestruct},
                                         {'test', 77},
                                         {'test', 78}};

class HIViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        gConstructStatus = noErr;
        // The class stays registered between tests, so a static initialiser does it once; a second
        // attempt must answer hiObjectClassExistsErr, and that is checked here too.
        static const bool registered = [] {
            CFStringRef id = Text("org.test.View");
            CFStringRef base = Text(kHIViewClassID);
            const OSStatus status = HIObjectRegisterSubclass(id, base, 0, ClassHandler, 4,
                                                             kTestEvents, nullptr, nullptr);
            EXPECT_EQ(HIObjectRegisterSubclass(id, base, 0, ClassHandler, 4, kTestEvents, nullptr,
                                               nullptr),
                      hiObjectClassExistsErr);
            CFRelease(id);
            CFRelease(base);
            return status == noErr;
        }();
        ASSERT_TRUE(registered);
        mClass = Text("org.test.View");
        const Rect r{40, 40, 140, 240};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &r, &mWindow), noErr);
        ASSERT_EQ(HIViewFindByID(HIViewGetRoot(mWindow), kHIViewWindowContentID, &mContent), noErr);
    }
    void TearDown() override {
        // Null when the test has already disposed of the window.
        if (mWindow != nullptr) DisposeWindowWithViews(mWindow);
        CFRelease(mClass);
        WindowsReset();
    }

    OSStatus Send(HIViewRef view, UInt32 kind) {
        EventRef e = nullptr;
        CreateEvent(nullptr, 'test', kind, 0, 0, &e);
        const OSStatus status = SendEventToEventTarget(e, view);
        ReleaseEvent(e);
        return status;
    }

    CFStringRef mClass = nullptr;
    WindowRef mWindow = nullptr;
    HIViewRef mContent = nullptr;
};

TEST(CarbonEvents, ParametersKeepTheirTypeAndSize) {
    EventRef e = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, 'test', 1, 0, 0, &e), noErr);
    const UInt32 value = 0x01020304;
    SetEventParameter(e, 'abcd', typeUInt32, sizeof value, &value);
    UInt32 out = 0;
    EventParamType type = 0;
    UInt32 size = 0;
    EXPECT_EQ(GetEventParameter(e, 'abcd', typeUInt32, &type, sizeof out, &size, &out), noErr);
    EXPECT_EQ(out, value);
    EXPECT_EQ(type, typeUInt32);
    EXPECT_EQ(size, sizeof value);
    // The right name with another type counts as not found; the value is not converted.
    EXPECT_EQ(GetEventParameter(e, 'abcd', typeHIPoint, nullptr, sizeof out, nullptr, &out),
              eventParameterNotFoundErr);
    EXPECT_EQ(GetEventParameter(e, 'none', typeUInt32, nullptr, sizeof out, nullptr, &out),
              eventParameterNotFoundErr);
    // Two bytes cannot take the four-byte value: the call is refused and the buffer stays 0, with
    // no part copied.
    UInt16 small = 0;
    EXPECT_EQ(GetEventParameter(e, 'abcd', typeUInt32, nullptr, sizeof small, nullptr, &small),
              paramErr);
    EXPECT_EQ(small, 0);
    ReleaseEvent(e);
}

TEST_F(HIViewTest, HandlersRunNewestFirstThenTheClassThenTheBase) {
    HIObjectRef view = nullptr;
    ASSERT_EQ(HIObjectCreate(mClass, nullptr, &view), noErr);
    ASSERT_EQ(HIViewAddSubview(mContent, view), noErr);
    const EventTypeSpec both[] = {{'test', 77}, {'test', 78}};
    InstallEventHandler(GetControlEventTarget(view), First, 2, both, nullptr, nullptr);
    // The count of 1 registers Second for kind 77 only, so it does not appear when 78 is sent.
    InstallEventHandler(GetControlEventTarget(view), Second, 1, both, nullptr, nullptr);
    gCalls.clear();
    EXPECT_EQ(Send(view, 77), noErr);
    // Second is entered first and calls on; First passes, the class answers noErr, and only then
    // does Second note the 0.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "class 77 data 7", "second after 0"}));
    gCalls.clear();
    // An event nobody handles: the base behaviour answers not handled.
    EXPECT_EQ(Send(view, 78), eventNotHandledErr);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "class 78 data 7"}));
    gCalls.clear();
    DisposeWindowWithViews(mWindow);
    // Keeps TearDown from disposing of the window again.
    mWindow = nullptr;
    EXPECT_EQ(gCalls, (std::vector<std::string>{"destruct 7"}));
}

TEST_F(HIViewTest, AFailedConstructionLeavesNothing) {
    gConstructStatus = memFullErr;
    // Starts as a non-null value so that the check for null proves that the call cleared it.
    HIObjectRef view = reinterpret_cast<HIObjectRef>(1);
    EXPECT_EQ(HIObjectCreate(mClass, nullptr, &view), memFullErr);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"construct"}));
    CFRelease(mClass);
    // TearDown releases whatever mClass holds, so the old string is released before it is
    // replaced.
    mClass = Text("org.test.Unknown");
    EXPECT_EQ(HIObjectCreate(mClass, nullptr, &view), hiObjectClassNotFoundErr);
    CFStringRef base = Text("org.test.NoBase");
    EXPECT_EQ(HIObjectRegisterSubclass(mClass, base, 0, ClassHandler, 0, nullptr, nullptr, nullptr),
              hiObjectClassNotFoundErr);
    CFRelease(base);
}

TEST_F(HIViewTest, ViewsAreFoundByIdAndKeepTheirFrames) {
    HIViewRef scroll = nullptr;
    HIObjectRef view = nullptr;
    ASSERT_EQ(HIScrollViewCreate(kHIScrollViewOptionsVertScroll, &scroll), noErr);
    ASSERT_EQ(HIObjectCreate(mClass, nullptr, &view), noErr);
    HIViewAddSubview(scroll, view);
    HIViewAddSubview(mContent, scroll);
    EXPECT_EQ(HIViewAddSubview(mContent, scroll), paramErr) << "a view has one parent";
    const HIViewID id{'abcd', 3};
    SetControlID(view, &id);
    HIViewRef found = nullptr;
    EXPECT_EQ(HIViewFindByID(HIViewGetRoot(mWindow), id, &found), noErr);
    EXPECT_EQ(found, view);
    EXPECT_EQ(HIViewFindByID(HIViewGetRoot(mWindow), HIViewID{'abcd', 4}, &found),
              errUnknownControl);
    EXPECT_EQ(found, nullptr);
    const HIRect frame = CGRectMake(10, 20, 30, 40);
    HIViewSetFrame(scroll, &frame);
    HIViewSetBoundsOrigin(scroll, 0, 12);
    HIRect bounds{};
    HIViewGetBounds(scroll, &bounds);
    // Bounds take their size from the frame, 30 by 40, but their origin from the scroll position
    // and not from the frame's 10, 20.
    EXPECT_EQ(bounds.origin.y, 12);
    EXPECT_EQ(bounds.size.width, 30);
    EXPECT_EQ(bounds.size.height, 40);
    HIRect content{};
    HIViewGetBounds(mContent, &content);
    // The window's rectangle gives 240 - 40 = 200 across and 140 - 40 = 100 down.
    EXPECT_EQ(content.size.width, 200);
    EXPECT_EQ(content.size.height, 100);
}

} // namespace
