// The view kit over the views' stand-in: a factory that refuses leaves no view, an instance
// whose initialisation fails is deleted, an instance goes with its window, and text input
// reaches TextInput only once the keyboard-focus interface is on.

#include "Platform/HIView/TView.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

namespace {

// Creates instances of a registered TView subclass through HIObjectCreate and checks when they are
// deleted and which events reach them. The globals steer the next creation: the factory and
// Initialize read them while the view is being made, so a test sets them before it calls Make.
// gLive rises in the constructor and falls in the destructor, and TearDown expects it back at zero
// once the window is gone.
int gLive = 0;
OSStatus gFactoryStatus = noErr;
OSStatus gInitializeStatus = noErr;
bool gWithFocus = false;

class Probe : public TView {
public:
    explicit Probe(HIViewRef view) : TView(view) { ++gLive; }
    ~Probe() override { --gLive; }
    ControlKind GetKind() override { return {'test', 'test'}; }

    static OSStatus Construct(HIObjectRef object, TObject** out) {
        // Refusing before the allocation means no Probe ever exists, and out is left untouched.
        if (gFactoryStatus != noErr) return gFactoryStatus;
        *out = new Probe(object);
        return noErr;
    }
    static OSStatus Register() { return RegisterSubclass(CFSTR("org.test.Probe"), Construct); }

    int typed = 0;

protected:
    OSStatus Initialize(TCarbonEvent& event) override {
        if (gWithFocus) ActivateInterface(kKeyboardFocus);
        // A forced error returns without calling the base class; by then the instance is already
        // constructed and counted in gLive.
        return gInitializeStatus != noErr ? gInitializeStatus : TView::Initialize(event);
    }
    OSStatus TextInput(TCarbonEvent&) override {
        ++typed;
        return noErr;
    }
};

class TViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The static registers the class once per process and later tests reuse the stored status.
        // The second call below therefore meets an existing class in every test.
        static const OSStatus registered = Probe::Register();
        ASSERT_EQ(registered, noErr);
        EXPECT_EQ(Probe::Register(), hiObjectClassExistsErr);
        gLive = 0;
        gFactoryStatus = gInitializeStatus = noErr;
        gWithFocus = false;
        const Rect r{40, 40, 140, 240};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &r, &mWindow), noErr);
        ASSERT_EQ(HIViewFindByID(HIViewGetRoot(mWindow), kHIViewWindowContentID, &mContent), noErr);
    }
    void TearDown() override {
        // A test that disposes of the window itself sets mWindow to null, which keeps it from
        // being disposed of twice.
        if (mWindow != nullptr) DisposeWindowWithViews(mWindow);
        EXPECT_EQ(gLive, 0);
    }

    OSStatus Make(HIViewRef* out) {
        EventRef init = TObject::CreateInitializationEvent();
        const OSStatus status = HIObjectCreate(CFSTR("org.test.Probe"), init, out);
        ReleaseEvent(init);
        // Only a view that was made joins the content; from then on it is deleted along with the
        // window.
        if (status == noErr) HIViewAddSubview(mContent, *out);
        return status;
    }
    OSStatus Type(HIViewRef view) {
        TCarbonEvent event(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
        const UInt16 space = ' ';
        event.SetParameter(kEventParamTextInputSendText, typeUnicodeText, space);
        return SendEventToEventTarget(event, view);
    }

    WindowRef mWindow = nullptr;
    HIViewRef mContent = nullptr;
};

TEST_F(TViewTest, FailedConstructionAndInitialisationLeaveNothing) {
    HIViewRef view = nullptr;
    gFactoryStatus = memFullErr;
    EXPECT_EQ(Make(&view), memFullErr);
    EXPECT_EQ(view, nullptr);
    gFactoryStatus = noErr;
    // The factory now succeeds and Initialize fails, so an instance did exist for a while; gLive
    // at zero shows that it was deleted.
    gInitializeStatus = paramErr;
    EXPECT_EQ(Make(&view), paramErr);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(gLive, 0);
}

TEST_F(TViewTest, AnInstanceGoesWithItsWindow) {
    HIViewRef view = nullptr;
    ASSERT_EQ(Make(&view), noErr);
    EXPECT_EQ(gLive, 1);
    DisposeWindowWithViews(mWindow);
    mWindow = nullptr;
    EXPECT_EQ(gLive, 0);
}

TEST_F(TViewTest, TextInputNeedsTheKeyboardFocusInterface) {
    for (bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "with the interface" : "without it");
        // The flag is read during initialisation, so it has to be set before Make. Both rounds add
        // their view to the same window.
        gWithFocus = focus;
        HIViewRef view = nullptr;
        ASSERT_EQ(Make(&view), noErr);
        EXPECT_EQ(Type(view), focus ? OSStatus(noErr) : OSStatus(eventNotHandledErr));
    }
}

} // namespace
