// Windows built from interface files on a virtual display: the file's widgets as controls
// found by their ids, their values and enabling, the events of clicks, keys and held arrows,
// key filters, validation, events posted from a key, popups over menu records, the close box
// and views of registered classes in placeholders.

#include "Platform/HIView/Nibs.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/HIView/EventQueues.h"
#include "Platform/HIView/HIViewControls.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// The ids carry the control data: "ctrl:", a four-character signature and a number, with an
// optional ":cmd:" and command code; "cmd:" and a code alone for a button without a control id;
// and "hiobject:" with a class name, signature and number for a placeholder. The tests look
// controls up by these values and count buttons, items and pages, so a change here has to be
// matched there.
constexpr char kFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkWindow" id="TestWin">
    <property name="title">Inspect</property>
    <child>
      <object class="GtkBox" id="outer">
        <property name="visible">True</property>
        <property name="orientation">vertical</property>
        <child>
          <object class="GtkButton" id="ctrl:bold:0:cmd:bold">
            <property name="label">Bold</property>
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkButton" id="cmd:ffac">
            <property name="label">Front</property>
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkToggleButton" id="ctrl:left:0:cmd:left">
            <property name="label">Left</property>
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkCheckButton" id="ctrl:wrap:0">
            <property name="label">Wrap</property>
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkBox" id="ctrl:ptsz:0">
            <property name="visible">True</property>
            <style><class name="radio-group"/></style>
            <child>
              <object class="GtkRadioButton" id="fixed">
                <property name="label">Fixed</property>
                <property name="visible">True</property>
              </object>
            </child>
            <child>
              <object class="GtkRadioButton" id="auto">
                <property name="label">Auto</property>
                <property name="visible">True</property>
                <property name="group">fixed</property>
              </object>
            </child>
          </object>
        </child>
        <child>
          <object class="GtkEntry" id="ctrl:size:0">
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkBox" id="ctrl:szar:0">
            <property name="visible">True</property>
            <style><class name="little-arrows"/></style>
          </object>
        </child>
        <child>
          <object class="GtkComboBoxText" id="ctrl:laym:2001">
            <property name="visible">True</property>
            <items>
              <item>One</item>
              <item>Two</item>
              <item>Three</item>
            </items>
          </object>
        </child>
        <child>
          <object class="GtkFrame" id="ctrl:tsty:0">
            <property name="visible">True</property>
            <child>
              <object class="GtkLabel" id="ctrl:labl:7">
                <property name="visible">True</property>
                <property name="label">Style</property>
              </object>
            </child>
          </object>
        </child>
        <child>
          <object class="GtkNotebook" id="ctrl:PRTT:1000">
            <property name="visible">True</property>
            <child>
              <object class="GtkBox" id="page1">
                <property name="visible">True</property>
                <child>
                  <object class="GtkBox" id="ctrl:PRTB:1000">
                    <property name="visible">True</property>
                  </object>
                </child>
              </object>
            </child>
            <child>
              <object class="GtkBox" id="page2">
                <property name="visible">True</property>
                <child>
                  <object class="GtkBox" id="ctrl:PRTB:1001">
                    <property name="visible">True</property>
                  </object>
                </child>
              </object>
            </child>
            <child>
              <object class="GtkBox" id="page3">
                <property name="visible">True</property>
                <child>
                  <object class="GtkDrawingArea" id="hiobject:com.test.Chip:ClrP:0">
                    <property name="visible">True</property>
                    <property name="width-request">40</property>
                  </object>
                </child>
              </object>
            </child>
          </object>
        </child>
      </object>
    </child>
  </object>
  <object class="GtkLabel" id="NotAWindow"/>
</interface>
)";

// Ids that name no control, and windows whose placeholders make no view.
constexpr char kOddFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <object class="GtkWindow" id="Odd">
    <child>
      <object class="GtkBox" id="ctrl:box :-2147483648">
        <property name="visible">True</property>
        <child><object class="GtkButton" id="ctrl:bol:0"/></child>
        <child><object class="GtkButton" id="ctrl:bold:x"/></child>
        <child><object class="GtkButton" id="ctrl:bold:2147483648"/></child>
        <child><object class="GtkButton" id="ctrl:bold:0:cmd:bo"/></child>
        <child><object class="GtkButton" id="ctrl:bold:0:cnd:bold"/></child>
        <child><object class="GtkButton" id="cmd:ffac:1"/></child>
        <child><object class="GtkButton" id="ctrl:bold"/></child>
      </object>
    </child>
  </object>
  <object class="GtkWindow" id="UnknownClass">
    <child>
      <object class="GtkDrawingArea" id="hiobject:com.test.Nobody:ClrP:0"/>
    </child>
  </object>
  <object class="GtkWindow" id="NotAnArea">
    <child>
      <object class="GtkButton" id="hiobject:com.test.Chip:ClrP:0"/>
    </child>
  </object>
</interface>
)";

// What the handlers heard, in order.
std::vector<std::string> gHeard;
// The window of the running test. It is global because DigitsOnly and Control need it and have no
// access to the fixture.
WindowRef gWindow = nullptr;

// Turns a four-character code back into text, highest byte first, so 'bold' gives "bold".
std::string Code(UInt32 code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += char((code >> shift) & 0xFF);
    return text;
}

// What the standard handling after a control's handler answers, as a handler that runs it
// first sees it.
std::vector<OSStatus> gNext;
// Returns eventNotHandledErr whatever the next handler answered; the real answer is kept only in
// gNext.
OSStatus CallNextFirst(EventHandlerCallRef call, EventRef event, void*) {
    gNext.push_back(CallNextEventHandler(call, event));
    return eventNotHandledErr;
}

OSStatus HearControl(EventHandlerCallRef, EventRef event, void* data) {
    // Stays 0 if the event carries no part.
    SInt16 part = 0;
    GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part,
                      nullptr, &part);
    // The user data is the name given to Listen, so an entry reads like "wrap 13 part 10": name,
    // event kind, part.
    gHeard.push_back(std::string(static_cast<const char*>(data)) + " " +
                     std::to_string(GetEventKind(event)) + " part " + std::to_string(part));
    // Listening must not use the event up; what follows a click, such as the button's command,
    // still has to happen.
    return eventNotHandledErr;
}

// The window's handler takes commands and the close box, as the program's would.
OSStatus HearWindow(EventHandlerCallRef, EventRef event, void*) {
    if (GetEventClass(event) == kEventClassCommand) {
        HICommand command{};
        GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command,
                          nullptr, &command);
        // A zero command is written as "0", because Code would turn it into four NUL characters.
        std::string heard = "command " +
                            (command.commandID != 0 ? Code(command.commandID) : std::string("0")) +
                            " from " + std::to_string(command.attributes);
        // Only commands that come from a menu have a menu reference, so button commands get no
        // item suffix.
        if (command.menu.menuRef != nullptr)
            heard += " item " + std::to_string(command.menu.menuItemIndex);
        gHeard.push_back(heard);
        return noErr;
    }
    if (GetEventClass(event) == 'user') {
        ControlRef field = nullptr;
        GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof field,
                          nullptr, &field);
        // The text is read when the event arrives and not when it was posted, which lets the tests
        // see whether the key had already changed the field.
        CFStringRef text = nullptr;
        GetControlData(field, 0, kControlEditTextCFStringTag, sizeof text, &text, nullptr);
        gHeard.push_back("posted " + CFStringToUTF8(text));
        // GetControlData hands out a string that the caller has to release.
        CFRelease(text);
        return noErr;
    }
    // Of the events this handler is installed for, only the window's close event gets this far.
    // Answering noErr without disposing of the window leaves it open.
    gHeard.push_back("window " + std::to_string(GetEventKind(event)));
    return noErr;
}

// The size field's filter: digits and the editing keys pass; each passed key posts an event
// to the window that reads the field.
std::vector<int> gFiltered;
ControlKeyFilterResult DigitsOnly(ControlRef control, SInt16*, SInt16* charCode, EventModifiers*) {
    // Noted before the decision, so blocked keys are listed as well.
    gFiltered.push_back(*charCode);
    const int c = *charCode & 0xFF;
    // The control codes let through here are 8, 127 and 28 to 31. Tab (9) and Return (13) are not
    // among them and are blocked.
    const bool pass = (c >= '0' && c <= '9') || c == 8 || c == 127 || (c >= 28 && c <= 31);
    if (!pass) return kControlKeyFilterBlockKey;
    EventRef event = nullptr;
    CreateEvent(nullptr, 'user', 'chps', GetCurrentEventTime(), 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof control, &control);
    // The post target sends the event to the window's handlers once the queue delivers it.
    EventTargetRef target = GetWindowEventTarget(gWindow);
    SetEventParameter(event, kEventParamPostTarget, typeEventTargetRef, sizeof target, &target);
    // The filter runs before the key changes the text. Posting puts the reading off until
    // afterwards; sending the event at once would show the old text.
    PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
    // Gives up this function's own reference; the posted event is still delivered.
    ReleaseEvent(event);
    return kControlKeyFilterPassKey;
}

// Counts calls of the validation callback; SetUp sets it back to 0.
int gValidations = 0;
void Validate(ControlRef) {
    ++gValidations;
}

// A registered class for the placeholder; it answers whatever the plain view answers.
OSStatus ChipClass(EventHandlerCallRef, EventRef event, void*) {
    // Construction succeeds without storing any instance data, as this class has no state of its
    // own.
    if (GetEventClass(event) == kEventClassHIObject &&
        GetEventKind(event) == kEventHIObjectConstruct)
        return noErr;
    return eventNotHandledErr;
}

// Looks in gWindow only. A failed lookup is reported with the control's id and gives null, so a
// caller about to use the widget may need its own assertion.
ControlRef Control(OSType signature, SInt32 id) {
    const ControlID controlID{signature, id};
    ControlRef control = nullptr;
    EXPECT_EQ(GetControlByID(gWindow, &controlID, &control), noErr) << Code(signature) << " " << id;
    return control;
}

GtkWidget* Widget(ControlRef control) {
    return NibControlWidget(control);
}

// Gives a control's signature as text for failure messages in tests that hold only the reference.
std::string Code4(ControlRef control) {
    ControlID id{0, 0};
    GetControlID(control, &id);
    return Code(id.signature);
}

std::string EntryText(ControlRef field) {
    return gtk_entry_get_text(GTK_ENTRY(Widget(field)));
}

// The condition is never true, so the event loop runs for the whole time given. This is how queued
// clicks, posted events and timers get to run before a check.
void Settle(int ms = 100) {
    PumpUntil([] { return false; }, ms);
}

// Each test gets a fresh window built from the Test file, shown on the display and with HearWindow
// installed. Handlers on controls are added by the tests that need them.
class NibWindows : public ::testing::Test {
protected:
    // Runs once for the suite because a class name can be registered only once. It has to come
    // before any window with the Chip placeholder is built, since creating the window fails for an
    // unknown class.
    static void SetUpTestSuite() {
        static const EventTypeSpec kConstruct[] = {{kEventClassHIObject, kEventHIObjectConstruct}};
        CFStringRef base =
            CFStringCreateWithCString(nullptr, kHIViewClassID, kCFStringEncodingUTF8);
        HIObjectRegisterSubclass(CFSTR("com.test.Chip"), base, 0, ChipClass, 1, kConstruct, nullptr,
                                 nullptr);
        CFRelease(base);
    }

    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before anything reads it.
        std::ofstream(mFolder.Root() / "Test.ui") << kFile;
        std::ofstream(mFolder.Root() / "Broken.ui") << "<interface><object class=";
        std::ofstream(mFolder.Root() / "Odd.ui") << kOddFile;
        // Has to be set before the first nib reference is created, or the files would be looked
        // for in the default folder.
        NibsSetInterfaceFolder(mFolder.Root().string());
        gHeard.clear();
        gFiltered.clear();
        gValidations = 0;
        IBNibRef nib = nullptr;
        ASSERT_EQ(CreateNibReference(CFSTR("Test"), &nib), noErr);
        ASSERT_EQ(CreateWindowFromNib(nib, CFSTR("TestWin"), &gWindow), noErr);
        // The window does not need the reference once it is built, so it can go straight away.
        DisposeNibReference(nib);
        static const EventTypeSpec kWindowEvents[] = {{kEventClassWindow, kEventWindowClose},
                                                      {kEventClassCommand, kEventCommandProcess},
                                                      {'user', 'chps'}};
        // The count of 3 covers the three types in kWindowEvents.
        ASSERT_EQ(InstallEventHandler(GetWindowEventTarget(gWindow), HearWindow, 3, kWindowEvents,
                                      nullptr, nullptr),
                  noErr);
        ShowWindow(gWindow);
        // Simulated clicks and allocated sizes need a window that is really on the screen.
        ASSERT_TRUE(WaitShown(gWindow));
        Settle();
    }

    void TearDown() override {
        // Null if setting up stopped before the window was made.
        if (gWindow != nullptr) DisposeWindowWithViews(gWindow);
        gWindow = nullptr;
        // The folder is a process-wide setting and this one goes away with the test, so the
        // default is restored.
        NibsSetInterfaceFolder("");
        Settle(50);
    }

    // Only the pointer to the name is registered, so it must stay valid as long as the handler;
    // the tests pass string literals. The cast away from const is harmless because HearControl
    // only reads it.
    void Listen(ControlRef control, const char* name) {
        static const EventTypeSpec kControlEvents[] = {{kEventClassControl, kEventControlClick},
                                                       {kEventClassControl, kEventControlHit},
                                                       {kEventClassControl, kEventControlTrack}};
        ASSERT_EQ(InstallEventHandler(GetControlEventTarget(control), HearControl, 3,
                                      kControlEvents, const_cast<char*>(name), nullptr),
                  noErr);
    }

    // Sends each key as a press and a release and runs the loop in between, so whatever one key
    // posts is delivered before the next arrives. Tests of keys that come together call SendKey
    // directly instead.
    void Type(std::initializer_list<guint> keys) {
        for (guint key : keys) {
            SendKey(gWindow, key, true);
            SendKey(gWindow, key, false);
            Settle(30);
        }
        Settle();
    }

    TemporaryHome mFolder{"nibs"};
};

TEST_F(NibWindows, FilesAndWindowsThatAreNotThereAreErrors) {
    IBNibRef nib = nullptr;
    EXPECT_EQ(CreateNibReference(CFSTR("Missing"), &nib), kIBCarbonRuntimeCantFindNibFile);
    EXPECT_EQ(nib, nullptr);
    // Names that are empty or contain a slash are refused as bad parameters and not reported as
    // missing files, so a name cannot lead out of the interface folder.
    for (const char* name : {"../Test", "", "a/b"})
        EXPECT_EQ(CreateNibReference(CFStringMakeConstantString(name), &nib), paramErr) << name;

    struct Case {
        const char* file;
        const char* window;
        OSStatus expected;
    };
    // The Broken file still gets a reference, because creating one does not report bad contents;
    // the error comes only when a window is asked for.
    const Case cases[] = {{"Test", "NoSuchWindow", kIBCarbonRuntimeCantFindObject},
                          {"Test", "NotAWindow", kIBCarbonRuntimeObjectNotOfRequestedType},
                          {"Broken", "TestWin", kIBCarbonRuntimeCantFindObject}};
    for (const Case& c : cases) {
        ASSERT_EQ(CreateNibReference(CFStringMakeConstantString(c.file), &nib), noErr) << c.file;
        // A non-null start value shows that a failed call clears the result.
        WindowRef window = reinterpret_cast<WindowRef>(1);
        EXPECT_EQ(CreateWindowFromNib(nib, CFStringMakeConstantString(c.window), &window),
                  c.expected)
            << c.file << " " << c.window;
        EXPECT_EQ(window, nullptr);
        DisposeNibReference(nib);
    }
}

// The box's id is well formed and uses the lowest 32-bit number. Each button inside it breaks one
// rule: a signature or command code that is too short, a number that is no number or is one above
// the 32-bit maximum, a wrong keyword, an extra part or a missing one.
TEST_F(NibWindows, IdsOfOtherFormsMakeNoControls) {
    IBNibRef nib = nullptr;
    ASSERT_EQ(CreateNibReference(CFSTR("Odd"), &nib), noErr);
    WindowRef odd = nullptr;
    ASSERT_EQ(CreateWindowFromNib(nib, CFSTR("Odd"), &odd), noErr);
    const ControlID boxID{'box ', INT32_MIN};
    ControlRef box = nullptr;
    ASSERT_EQ(GetControlByID(odd, &boxID, &box), noErr);
    // A button accepted by mistake would be a view inside the box, so one check covers all of
    // them.
    EXPECT_EQ(HIViewGetFirstSubview(box), nullptr) << "a malformed id made a control";
    DisposeWindowWithViews(odd);

    // A placeholder whose view cannot be made leaves no window behind.
    const WindowRef front = GetWindowList();
    for (CFStringRef window : {CFSTR("UnknownClass"), CFSTR("NotAnArea")}) {
        odd = reinterpret_cast<WindowRef>(1);
        EXPECT_EQ(CreateWindowFromNib(nib, window, &odd), errUnknownControl)
            << CFStringToUTF8(window);
        EXPECT_EQ(odd, nullptr);
        // The first window in the list is the same as before, so a half-built window has not
        // stayed in front.
        EXPECT_EQ(GetWindowList(), front);
    }
    DisposeNibReference(nib);
}

TEST_F(NibWindows, TheWindowFloatsWithTheFilesTitleAndItsControlsHaveTheirIds) {
    // Nothing in the interface file asks for floating; it comes with windows made from nibs.
    EXPECT_TRUE(IsWindowFloating(gWindow));
    Str255 title{};
    GetWTitle(gWindow, title);
    // A Pascal string keeps its length in the first byte and its text from the second.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Inspect");

    struct Case {
        OSType signature;
        SInt32 id;
        GType widgetType;
        UInt32 command;
    };
    // The command column repeats the part after "cmd:" in the id, with 0 for ids that have none.
    // The placeholder's entry asks only for some widget, as the class of that widget is not the
    // point here.
    const Case cases[] = {
        {'bold', 0, GTK_TYPE_BUTTON, 'bold'},
        {'left', 0, GTK_TYPE_TOGGLE_BUTTON, 'left'},
        {'wrap', 0, GTK_TYPE_CHECK_BUTTON, 0},
        {'ptsz', 0, GTK_TYPE_BOX, 0},
        {'size', 0, GTK_TYPE_ENTRY, 0},
        {'szar', 0, GTK_TYPE_BOX, 0},
        {'laym', 2001, GTK_TYPE_COMBO_BOX_TEXT, 0},
        {'tsty', 0, GTK_TYPE_FRAME, 0},
        {'labl', 7, GTK_TYPE_LABEL, 0},
        {'PRTT', 1000, GTK_TYPE_NOTEBOOK, 0},
        {'PRTB', 1001, GTK_TYPE_BOX, 0},
        {'ClrP', 0, GTK_TYPE_WIDGET, 0},
    };
    for (const Case& c : cases) {
        ControlRef control = Control(c.signature, c.id);
        ASSERT_NE(control, nullptr) << Code(c.signature);
        EXPECT_TRUE(G_TYPE_CHECK_INSTANCE_TYPE(Widget(control), c.widgetType)) << Code(c.signature);
        // Starts at 1 so that an expected 0 has to come from the call.
        UInt32 command = 1;
        EXPECT_EQ(GetControlCommandID(control, &command), noErr);
        EXPECT_EQ(command, c.command) << Code(c.signature);
        EXPECT_EQ(GetControlOwner(control), gWindow) << Code(c.signature);
    }
    const ControlID unknown{'none', 0};
    ControlRef control = nullptr;
    EXPECT_EQ(GetControlByID(gWindow, &unknown, &control), errUnknownControl);
    // The label sits in the group box: a view inside the box's view.
    EXPECT_EQ(HIViewGetSuperview(Control('labl', 7)), Control('tsty', 0));
}

TEST_F(NibWindows, ValuesShowInTheWidgetsWithinTheirBounds) {
    ControlRef wrap = Control('wrap', 0), radio = Control('ptsz', 0), tabs = Control('PRTT', 1000);
    ControlRef popup = Control('laym', 2001), left = Control('left', 0);
    struct Case {
        ControlRef control;
        SInt32 set;
        SInt32 got;
    };
    // Values beyond the range are brought back to its end: a check box set to 5 holds 1, two radio
    // buttons set to 9 hold 2, and a popup of three items set to 4 holds 3. A popup can also be 0,
    // which means no item is chosen.
    const Case cases[] = {{wrap, 1, 1},  {wrap, 5, 1},  {wrap, 0, 0},  {left, 1, 1},
                          {radio, 2, 2}, {radio, 9, 2}, {radio, 1, 1}, {tabs, 3, 3},
                          {tabs, 2, 2},  {popup, 3, 3}, {popup, 4, 3}, {popup, 0, 0}};
    for (const Case& c : cases) {
        SetControl32BitValue(c.control, c.set);
        EXPECT_EQ(GetControl32BitValue(c.control), c.got) << Code4(c.control) << " " << c.set;
    }
    // Leaves values that differ from the starting state, so the widget checks below cannot pass by
    // accident.
    SetControl32BitValue(wrap, 1);
    SetControl32BitValue(radio, 2);
    SetControl32BitValue(tabs, 3);
    SetControl32BitValue(popup, 2);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Widget(wrap))));
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(NibControlPart(radio, 1))));
    // Control values count from 1 and GTK indexes from 0, so tab 3 is page 2 and popup value 2 is
    // row 1.
    EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(Widget(tabs))), 2);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Widget(popup))), 1);
    EXPECT_EQ(GetControl32BitMaximum(tabs), 3);
    EXPECT_EQ(GetControl32BitMaximum(popup), 3);
    // The program's own changes tell no handler.
    Settle();
    // The message is built only when the check fails, and then the list has a first entry to show.
    EXPECT_TRUE(gHeard.empty()) << gHeard.front();
}

TEST_F(NibWindows, ClicksTellTheControlThenCommandsGoToTheWindow) {
    ControlRef bold = Control('bold', 0), wrap = Control('wrap', 0), radio = Control('ptsz', 0);
    ControlRef left = Control('left', 0);
    Listen(bold, "bold");
    Listen(wrap, "wrap");
    Listen(radio, "radio");
    Listen(left, "left");
    ClickWidget(Widget(bold));
    // Each click is let through completely before the next, which keeps the order of the entries
    // fixed.
    Settle();
    ClickWidget(Widget(wrap));
    Settle();
    ClickWidget(NibControlPart(radio, 1));
    Settle();
    ClickWidget(Widget(left));
    Settle();
    // A click gives two control events, and then a command if the id names one. Plain buttons,
    // toggles and check boxes report part 10, while the radio group reports the number of the
    // chosen button, here 2. The number after "from" is the command's attributes field.
    const std::vector<std::string> expected = {
        "bold 13 part 10", "bold 1 part 10",     "command bold from 2", "wrap 13 part 10",
        "wrap 1 part 10",  "radio 13 part 2",    "radio 1 part 2",      "left 13 part 10",
        "left 1 part 10",  "command left from 2"};
    EXPECT_EQ(gHeard, expected);
    EXPECT_EQ(GetControl32BitValue(wrap), 1);
    EXPECT_EQ(GetControl32BitValue(radio), 2);
    EXPECT_EQ(GetControl32BitValue(left), 1);

    // A button with only a command is found by nothing but still sends it.
    gHeard.clear();
    HIViewRef content = nullptr;
    HIViewFindByID(HIViewGetRoot(gWindow), kHIViewWindowContentID, &content);
    const ControlID none{0, 0};
    ControlRef face = nullptr;
    // The id of the Front button names only a command, so its control has a zero signature and
    // number and is found by asking for those. The command heard below confirms that it was this
    // button.
    ASSERT_EQ(HIViewFindByID(content, none, &face), noErr);
    ClickWidget(Widget(face));
    Settle();
    EXPECT_EQ(gHeard, std::vector<std::string>{"command ffac from 2"});
}

// The widget has tracked the click and the held arrow by the time the handlers hear of them;
// the hit is left to the handlers.
TEST_F(NibWindows, TheStandardHandlingOfClicksAndTracksIsDone) {
    static const EventTypeSpec kEvents[] = {{kEventClassControl, kEventControlClick},
                                            {kEventClassControl, kEventControlHit},
                                            {kEventClassControl, kEventControlTrack}};
    // SetUp does not clear this list, so the test does it.
    gNext.clear();
    ControlRef radio = Control('ptsz', 0), arrows = Control('szar', 0);
    for (ControlRef control : {radio, arrows})
        ASSERT_EQ(InstallEventHandler(GetControlEventTarget(control), CallNextFirst, 3, kEvents,
                                      nullptr, nullptr),
                  noErr);
    ClickWidget(NibControlPart(radio, 1));
    Settle();
    // Two events came, click and then hit: the standard handling answers noErr for the first and
    // leaves the second unhandled.
    EXPECT_EQ(gNext, (std::vector<OSStatus>{noErr, eventNotHandledErr}));
    gNext.clear();
    ClickWidget(NibControlPart(arrows, 0));
    Settle();
    // One short press of an arrow gives a single event, already handled by the standard tracking.
    EXPECT_EQ(gNext, std::vector<OSStatus>{noErr});
}

TEST_F(NibWindows, DisabledControlsAreGreyedAndTakeNoClicks) {
    ControlRef bold = Control('bold', 0), wrap = Control('wrap', 0);
    for (ControlRef control : {bold, wrap}) {
        ASSERT_EQ(DisableControl(control), noErr);
        EXPECT_FALSE(IsControlEnabled(control));
        EXPECT_FALSE(IsControlActive(control));
        EXPECT_FALSE(gtk_widget_get_sensitive(Widget(control)));
        // The click goes to a widget that is greyed already; the checks after Settle show that it
        // had no effect.
        ClickWidget(Widget(control));
    }
    Settle();
    EXPECT_TRUE(gHeard.empty());
    EXPECT_EQ(GetControl32BitValue(wrap), 0);
    // Activating makes the control enabled again as well, just as disabling it above also made it
    // inactive.
    ASSERT_EQ(ActivateControl(wrap), noErr);
    EXPECT_TRUE(IsControlEnabled(wrap));
    EXPECT_TRUE(gtk_widget_get_sensitive(Widget(wrap)));
    EXPECT_EQ(EnableControl(nullptr), paramErr);
    EXPECT_EQ(SetControlVisibility(Control('PRTB', 1001), false, true), noErr);
    EXPECT_FALSE(IsControlVisible(Control('PRTB', 1001)));
    // Visibility set on the control is carried over to the widget, like the greying above.
    EXPECT_FALSE(gtk_widget_get_visible(Widget(Control('PRTB', 1001))));
}

TEST_F(NibWindows, KeyFiltersBlockKeysAndPostedEventsReadTheTextTheKeyMade) {
    ControlRef field = Control('size', 0);
    const ControlKeyFilterUPP filter = DigitsOnly;
    ASSERT_EQ(SetControlData(field, 0, kControlEditTextKeyFilterTag, sizeof filter, &filter),
              noErr);
    const ControlEditTextValidationUPP validation = Validate;
    ASSERT_EQ(
        SetControlData(field, 0, kControlEditTextValidationProcTag, sizeof validation, &validation),
        noErr);
    // Key presses go to the widget with the focus, so the field has to take it before anything is
    // typed.
    gtk_widget_grab_focus(Widget(field));
    Type({GDK_KEY_1, GDK_KEY_a, GDK_KEY_Tab, GDK_KEY_Return, GDK_KEY_4});
    EXPECT_EQ(EntryText(field), "14");
    EXPECT_EQ(gHeard, (std::vector<std::string>{"posted 1", "posted 14"}));
    // All five keys reach the filter, Tab and Return as 9 and 13. Only the two digits pass, so
    // only they post an event and change the text.
    EXPECT_EQ(gFiltered, (std::vector<int>{'1', 'a', 9, 13, '4'}));
    // From the end of "14", Left moves the insertion point between the digits and BackSpace
    // removes the 1, which leaves "4".
    Type({GDK_KEY_Left, GDK_KEY_BackSpace});
    EXPECT_EQ(EntryText(field), "4");
    // Typed keys went through the filter; only other changes are validated.
    EXPECT_EQ(gValidations, 0);
    gint at = 1;
    // Inserting through GTK bypasses the key filter, as a paste would, so this change is the one
    // that gets validated.
    gtk_editable_insert_text(GTK_EDITABLE(Widget(field)), "2", 1, &at);
    EXPECT_EQ(gValidations, 1);
    // Nor is the program's own text.
    CFStringRef text = CFSTR("12");
    ASSERT_EQ(SetControlData(field, 0, kControlEditTextCFStringTag, sizeof text, &text), noErr);
    EXPECT_EQ(gValidations, 1);
    EXPECT_EQ(EntryText(field), "12");

    // Keys that arrive together still each find the text they made.
    gHeard.clear();
    // Position -1 is the end of the text, so the next digits are added after "12".
    gtk_editable_set_position(GTK_EDITABLE(Widget(field)), -1);
    for (guint key : {GDK_KEY_3, GDK_KEY_4})
        for (bool press : {true, false})
            SendKey(gWindow, key, press);
    Settle();
    // If the posted events were held back until all keys were done, both would read "1234"; the
    // first must see "123".
    EXPECT_EQ(gHeard, (std::vector<std::string>{"posted 123", "posted 1234"}));
}

TEST_F(NibWindows, TextsCrossAsUnicodeAndDataOfOtherKindsIsRefused) {
    ControlRef field = Control('size', 0), label = Control('labl', 7), bold = Control('bold', 0);
    // In MacRoman the bytes 9a and a7 are ö and ß. The literal is split because a hex escape takes
    // every hex digit after it, and the e would otherwise become part of the last one.
    CFStringRef text = CFStringCreateWithCString(nullptr,
                                                 "Gr\x9a\xa7"
                                                 "e",
                                                 kCFStringEncodingMacRoman);
    for (ControlRef control : {field, label}) {
        ASSERT_EQ(SetControlData(control, 0, kControlEditTextCFStringTag, sizeof text, &text),
                  noErr);
        CFStringRef copy = nullptr;
        Size size = 0;
        ASSERT_EQ(
            GetControlData(control, 0, kControlEditTextCFStringTag, sizeof copy, &copy, &size),
            noErr);
        // The size answered is that of the string reference, not the length of the text.
        EXPECT_EQ(size, Size(sizeof copy));
        EXPECT_EQ(CFStringToUTF8(copy), "Gr\u00f6\u00dfe");
        // Each read gives the caller a reference to release.
        CFRelease(copy);
    }
    EXPECT_EQ(EntryText(field), "Gr\u00f6\u00dfe");
    CFRelease(text);
    MenuRef menu = nullptr;
    // A plain button has no menu, so the tag is unknown to it; that differs from the paramErr for
    // a wrong size or a null control below.
    EXPECT_EQ(GetControlData(bold, 0, kControlPopupButtonMenuRefTag, sizeof menu, &menu, nullptr),
              errDataNotSupported);
    // Two bytes are too few for a string reference, so the call is refused on the size.
    EXPECT_EQ(SetControlData(field, 0, kControlEditTextCFStringTag, 2, &text), paramErr);
    EXPECT_EQ(SetControlData(nullptr, 0, kControlEditTextCFStringTag, sizeof text, &text),
              paramErr);
}

TEST_F(NibWindows, PopupsShowTheirMenuAndAChoiceIsAMenuCommand) {
    ControlRef popup = Control('laym', 2001);
    MenuRef menu = nullptr;
    ASSERT_EQ(GetControlData(popup, 0, kControlPopupButtonMenuRefTag, sizeof menu, &menu, nullptr),
              noErr);
    ASSERT_NE(menu, nullptr);
    // The popup gets its menu from the three items in the interface file.
    ASSERT_EQ(CountMenuItems(menu), 3);
    CFStringRef second = nullptr;
    ASSERT_EQ(CopyMenuItemTextAsCFString(menu, 2, &second), noErr);
    EXPECT_EQ(CFStringToUTF8(second), "Two");
    CFRelease(second);

    // Items the program adds show once the popup is drawn, in their font and state.
    const unsigned char four[] = "\x04"
                                 "Four";
    AppendMenuItemText(menu, four);
    SInt16 family = 0;
    // The length byte 0C is 12, the number of characters in the font name. It stands in a literal
    // of its own, as the D would be read as another hex digit.
    const unsigned char serif[] = "\x0C"
                                  "DejaVu Serif";
    GetFNum(serif, &family);
    // Family 0 would mean that the font was not found, and the markup check below needs it.
    ASSERT_NE(family, 0);
    ASSERT_EQ(SetMenuItemFontID(menu, 4, family), noErr);
    DisableMenuItem(menu, 1);
    SetItemMark(menu, 2, checkMark);
    // The menu was changed behind the widget's back; drawing the control brings the widget's rows
    // up to date.
    Draw1Control(popup);
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(Widget(popup)));
    ASSERT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 4);
    // Reads one row of the popup's model, counted from 0: column 0 holds the markup and column 1
    // tells whether the row can be chosen.
    auto row = [&](int n, std::string* markup, gboolean* sensitive) {
        GtkTreeIter at;
        gtk_tree_model_iter_nth_child(model, &at, nullptr, n);
        gchar* text = nullptr;
        gtk_tree_model_get(model, &at, 0, &text, 1, sensitive, -1);
        *markup = text;
        // The model hands out a fresh copy of the text, which the caller has to free.
        g_free(text);
    };
    std::string markup;
    gboolean sensitive = TRUE;
    row(0, &markup, &sensitive);
    EXPECT_FALSE(sensitive);
    row(1, &markup, &sensitive);
    // The item's mark is shown as a check character in front of the text.
    EXPECT_NE(markup.find("\u2713 Two"), std::string::npos) << markup;
    row(3, &markup, &sensitive);
    EXPECT_EQ(markup, "<span font_family=\"DejaVu Serif\">Four</span>");
    // The highest value follows the number of items, so the added one can be chosen.
    EXPECT_EQ(GetControl32BitMaximum(popup), 4);

    Listen(popup, "popup");
    // A change made on the widget counts as the user's choice and is reported, unlike one made
    // with SetControl32BitValue. Row 3 is item 4.
    gtk_combo_box_set_active(GTK_COMBO_BOX(Widget(popup)), 3);
    Settle();
    EXPECT_EQ(GetControl32BitValue(popup), 4);
    // The items have no command ids, so the command is 0 and the handler recognises the choice by
    // its item number.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"popup 13 part 4", "popup 1 part 4",
                                                "command 0 from 1 item 4"}));
}

TEST_F(NibWindows, APopupWhoseMenuWasDisposedOfIsEmpty) {
    ControlRef popup = Control('laym', 2001);
    MenuRef menu = NewMenu(240, reinterpret_cast<const unsigned char*>("\x01L"));
    AppendMenuItemText(menu, reinterpret_cast<const unsigned char*>("\x01"
                                                                    "a"));
    // Replaces the menu made from the interface file with one the test can dispose of.
    ASSERT_EQ(SetControlData(popup, 0, kControlPopupButtonMenuRefTag, sizeof menu, &menu), noErr);
    SetControl32BitValue(popup, 1);
    DisposeMenu(menu);
    Draw1Control(popup);
    // Starts as the old reference, so a null result shows that the popup answered and no longer
    // knows the menu.
    MenuRef shown = menu;
    ASSERT_EQ(
        GetControlData(popup, 0, kControlPopupButtonMenuRefTag, sizeof shown, &shown, nullptr),
        noErr);
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(Widget(popup))),
                                             nullptr),
              0);
}

TEST_F(NibWindows, ALongItemLeavesThePopupAsWideAsItWas) {
    ControlRef popup = Control('laym', 2001);
    const int width = gtk_widget_get_allocated_width(Widget(popup));
    MenuRef menu = nullptr;
    GetControlData(popup, 0, kControlPopupButtonMenuRefTag, sizeof menu, &menu, nullptr);
    const std::string longText(200, 'W');
    Str255 item{};
    // A Pascal string holds at most 255 characters; 200 fits in the length byte.
    item[0] = UInt8(longText.size());
    std::copy(longText.begin(), longText.end(), item + 1);
    AppendMenuItemText(menu, item);
    // Chooses the long item, the fourth after the three from the file, so that it is the one
    // shown.
    SetControl32BitValue(popup, 4);
    Settle();
    EXPECT_LE(gtk_widget_get_allocated_width(Widget(popup)), width);
}

TEST_F(NibWindows, TabsHaveThePageAsValue) {
    ControlRef tabs = Control('PRTT', 1000);
    // A new window shows its first page, and pages count from 1.
    EXPECT_EQ(GetControl32BitValue(tabs), 1);
    Listen(tabs, "tabs");
    gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget(tabs)), 2);
    Settle();
    // Page index 2 is value 3, and the same number is reported as the part.
    EXPECT_EQ(GetControl32BitValue(tabs), 3);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"tabs 13 part 3", "tabs 1 part 3"}));
    // Hiding a tab's pane keeps the tab.
    HideControl(Control('PRTB', 1000));
    // Hiding the page's own box would make its tab vanish; only the pane inside it is hidden, so
    // three pages remain.
    EXPECT_EQ(gtk_notebook_get_n_pages(GTK_NOTEBOOK(Widget(tabs))), 3);
    SetControl32BitValue(tabs, 1);
    EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(Widget(tabs))), 0);
}

// A press of the first button on the widget's own window, held until released.
void Press(GtkWidget* widget, bool press) {
    // A button takes its input on a separate event window, and the event has to name that one for
    // GTK to pass it to the button.
    GdkWindow* gdk = gtk_button_get_event_window(GTK_BUTTON(widget));
    gint x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    GdkEvent* event = gdk_event_new(press ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
    // Freeing the event drops a reference to its window, so the event needs one of its own.
    event->button.window = GDK_WINDOW(g_object_ref(gdk));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = 3;
    event->button.y = 3;
    // Root coordinates are the window's origin plus the same offset of 3, so both positions name
    // one point.
    event->button.x_root = x + 3;
    event->button.y_root = y + 3;
    event->button.button = 1;
    // The state describes the buttons before the event: none for a press, the first one held for a
    // release.
    event->button.state = press ? GdkModifierType(0) : GDK_BUTTON1_MASK;
    gdk_event_set_device(event, Pointer());
    gdk_display_put_event(gdk_display_get_default(), event);
    // The display queues a copy, so this event can be freed at once.
    gdk_event_free(event);
}

// Presses and releases are sent apart with the loop running between them, so the repeats come from
// the held button and not from more input.
TEST_F(NibWindows, LittleArrowsRepeatWhileHeld) {
    ControlRef arrows = Control('szar', 0);
    ASSERT_NE(NibControlPart(arrows, 1), nullptr);
    Listen(arrows, "arrows");
    struct Case {
        size_t button;
        const char* heard;
    };
    // The two arrows differ only in the part they report, 20 for the first button and 21 for the
    // second.
    for (const Case& c : {Case{0, "arrows 51 part 20"}, Case{1, "arrows 51 part 21"}}) {
        gHeard.clear();
        Press(NibControlPart(arrows, c.button), true);
        Settle(900);
        Press(NibControlPart(arrows, c.button), false);
        Settle(50);
        // The count is taken once the release has been handled; any increase after it would be a
        // repeat that was not stopped.
        const size_t held = gHeard.size();
        // A lower limit and not an exact number, because the timing of the repeats varies with the
        // load of the machine.
        EXPECT_GE(held, 3u) << c.heard;
        for (const std::string& heard : gHeard)
            EXPECT_EQ(heard, c.heard);
        Settle(300);
        EXPECT_EQ(gHeard.size(), held) << "repeats after the release";
    }
    // A hold ends with the window going off the screen, whatever the button does after.
    gHeard.clear();
    // This press gets no release, so only hiding the window can end the repeats.
    Press(NibControlPart(arrows, 0), true);
    Settle(100);
    HideWindow(gWindow);
    Settle(50);
    // Taken a little after hiding, so events already on their way are not counted as repeats.
    const size_t atHide = gHeard.size();
    Settle(700);
    EXPECT_EQ(gHeard.size(), atHide) << "repeats while hidden";
    ShowWindow(gWindow);
    ASSERT_TRUE(WaitShown(gWindow));

    // Disabled arrows stay quiet.
    gHeard.clear();
    // Disabled after the window is shown again; the same press as before now has to give nothing.
    DisableControl(arrows);
    Press(NibControlPart(arrows, 0), true);
    Settle(200);
    Press(NibControlPart(arrows, 0), false);
    Settle(50);
    EXPECT_TRUE(gHeard.empty());
}

// Walks the path of a click in the close box through the classic event calls: the request arrives
// as a mouse-down, FindWindow places it in the go-away box, tracking succeeds, and the window's
// handler is run. That handler only notes the event, so the window stays visible.
TEST_F(NibWindows, TheCloseBoxAsksTheWindowWhichStays) {
    ASSERT_TRUE(WindowsRequestClose(gWindow));
    EventRecord event{};
    // The mouse-down is not certain to be there right after the request, so the loop runs until it
    // is.
    ASSERT_TRUE(PumpUntil([&] { return GetNextEvent(mDownMask, &event); }));
    WindowRef hit = nullptr;
    ASSERT_EQ(FindWindow(event.where, &hit), inGoAway);
    ASSERT_EQ(hit, gWindow);
    ASSERT_TRUE(TrackGoAway(gWindow, event.where));
    EXPECT_TRUE(WindowsRunCloseHandler(gWindow));
    EXPECT_EQ(gHeard, std::vector<std::string>{"window 72"});
    EXPECT_TRUE(IsWindowVisible(gWindow));
}

TEST_F(NibWindows, ClicksAndKeysInTheWindowStayOutOfTheEventQueue) {
    // Starts from a clean event state, so that events from showing the window do not count.
    EventsReset();
    ClickWidget(Widget(Control('wrap', 0)));
    Settle();
    gtk_widget_grab_focus(Widget(Control('size', 0)));
    Type({GDK_KEY_7});
    EventRecord event{};
    // The mask covers presses and releases of both mouse and keys, so neither half of an input may
    // turn up in the queue.
    EXPECT_FALSE(GetNextEvent(mDownMask | mUpMask | keyDownMask | keyUpMask, &event));
    // Shows that the key did arrive, and that the empty queue is not just the result of lost
    // input.
    EXPECT_EQ(EntryText(Control('size', 0)), "7");
}

TEST_F(NibWindows, ClosedGatesDropPressesButLetReleasesThrough) {
    ControlRef wrap = Control('wrap', 0), field = Control('size', 0);
    gtk_widget_grab_focus(Widget(field));
    // With a gate that answers false, the click and the key below must change nothing.
    EventsSetWidgetWindowGate([] { return false; });
    ClickWidget(Widget(wrap));
    Type({GDK_KEY_5});
    EXPECT_EQ(GetControl32BitValue(wrap), 0);
    EXPECT_EQ(EntryText(field), "");
    EXPECT_TRUE(gHeard.empty());
    // Takes the gate away. It applies beyond this test, so it must not be left in place; the
    // checks above do not leave the test when they fail, so this line is still reached.
    EventsSetWidgetWindowGate(nullptr);
    ClickWidget(Widget(wrap));
    Settle();
    // A widget that had kept a half-finished press from the gated click might not react properly
    // to this one.
    EXPECT_EQ(GetControl32BitValue(wrap), 1) << "no widget was left held";
}

TEST_F(NibWindows, AViewOfARegisteredClassTakesThePlaceholdersPlace) {
    ControlRef chip = Control('ClrP', 0);
    ASSERT_NE(Widget(chip), nullptr);
    GtkWidget* page = gtk_widget_get_parent(Widget(chip));
    ASSERT_NE(page, nullptr);
    // The view's widget has the same parent that the placeholder has in the file, the box of the
    // third page.
    EXPECT_STREQ(gtk_buildable_get_name(GTK_BUILDABLE(page)), "page3");
    gint width = 0;
    gtk_widget_get_size_request(Widget(chip), &width, nullptr);
    // The 40 comes from the placeholder's width-request property, which is carried over to the new
    // widget.
    EXPECT_EQ(width, 40);
    EXPECT_TRUE(HIViewIsVisible(chip));
}

} // namespace

namespace {

// Interface files are looked for beside the running program unless a folder is set.
TEST(NibFolder, IsInterfaceBesideTheProgram) {
    NibsSetInterfaceFolder("");
    char executable[4096] = {};
    // readlink adds no terminator and returns the length, so the string below is built from that
    // length.
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    ASSERT_GT(length, 0);
    std::string folder(executable, size_t(length));
    // Cuts the path at its last slash, which removes the program's name and leaves its folder.
    folder.erase(folder.find_last_of('/'));
    EXPECT_EQ(NibsInterfaceFolder(), folder + "/Interface");
    NibsSetInterfaceFolder("/elsewhere");
    EXPECT_EQ(NibsInterfaceFolder(), "/elsewhere");
    // Puts the process-wide setting back for whatever test runs next.
    NibsSetInterfaceFolder("");
}

} // namespace
