/*
 * Drives the dialog and alert wrappers with injected mouse, key and update events, then checks the
 * hits, item data and logs that come back. The fixture opens the resource file and shows a fresh
 * dialog 500 for each test; the tests wrap it in their own objects. Input is queued first and the
 * modal loop run afterwards, so DoModal works through events that are already waiting. Two
 * subclasses override the filter to show which object the static callback procedures reach.
 * Windows, events, menus and the default filter are global state, which is why the fixture resets
 * them.
 */
#include "Toolbox/MDialog.h"
#include "Toolbox/MAlert.h"
#include "Toolbox/MDialogItem.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The items of the sample dialog 500 (resources/dialogs.r).
enum : SInt16 {
    // Item numbers start at 1 and run in the dialog's item order, so kPreview is 8 and kPages is
    // 10. FindDialogItem and GetDialogKeyboardFocusItem count from 0 instead, hence the "- 1"
    // where their results are checked.
    kOK = 1,
    kCancel,
    kCaption,
    kCopies,
    kReverse,
    kAllPages,
    kIcon,
    kPreview,
    kShownOnly,
    kPages,
};

// Virtual key codes, not characters: Key puts them in the second byte of the event message, above
// the character code.
constexpr UInt8 kReturnKey = 0x24, kEscapeKey = 0x35;

// A length-byte string of the text.
struct P {
    // The text may have at most 255 characters, since its length has to fit in the one byte s[0]
    // and the array has 255 bytes after it.
    explicit P(const std::string& text) {
        s[0] = UInt8(text.size());
        std::memcpy(s + 1, text.data(), text.size());
    }
    // The pointer leads into this object, so a temporary P is good only until the end of the full
    // expression that makes it.
    operator const unsigned char*() const { return s; }
    unsigned char s[256];
};

// Goes by the length byte alone, so a zero length gives an empty string and zero bytes inside the
// text are kept.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// Queues a press and its release with the same message. Return, for example, has code 0x24 and
// character 0x0D, which makes the message 0x240D.
void Key(UInt8 ch, UInt8 code, EventModifiers modifiers = 0) {
    EventRecord e{};
    e.what = keyDown;
    e.message = (EventMessage(code) << 8) | ch;
    e.modifiers = modifiers;
    EventsInject(e);
    e.what = keyUp;
    EventsInject(e);
}

// A click at the local point of the dialog's window.
void Click(DialogRef dialog, Point local) {
    // Events carry global coordinates, so the local point is moved by the content's top left
    // corner. The corner is read at the time of the call; a window moved after that would no
    // longer be under the queued click.
    Rect content;
    GetWindowContentBounds(GetDialogWindow(dialog), &content);
    EventRecord e{};
    e.what = mouseDown;
    e.where = Point{SInt16(content.top + local.v), SInt16(content.left + local.h)};
    EventsInject(e);
    e.what = mouseUp;
    EventsInject(e);
}

// Halves are cut to whole numbers. The OK button's {150, 270, 170, 350} gives v = 160 and h = 310.
Point Middle(const Rect& r) {
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
}

class DialogTest : public testing::Test {
protected:
    // Both resets come before the dialog is made, so that its window and its update event are not
    // mixed with any left by an earlier test.
    void SetUp() override {
        WindowsReset();
        EventsReset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        mDialog = GetNewDialog(500, nullptr, kWindowInFront);
        ASSERT_NE(mDialog, nullptr);
        ShowWindow(GetDialogWindow(mDialog));
    }
    // The dialog goes before the resource file it was read from. The default filter is a static
    // pointer and would otherwise stay set for the tests that follow.
    void TearDown() override {
        DisposeDialog(mDialog);
        CloseResFile(mResources);
        WindowsReset();
        EventsReset();
        MenusHeadless::Reset();
        MDialog::sDefaultFilterProc = nullptr;
    }

    // The rectangle is in the window's local coordinates, which is what Click and FindDialogItem
    // take. The type and handle are fetched only because the call fills them as well.
    Rect ItemRect(SInt16 item) {
        SInt16 type;
        Handle h;
        Rect r{};
        GetDialogItem(mDialog, item, &type, &h, &r);
        return r;
    }

    SInt16 mResources = -1;
    DialogRef mDialog = nullptr;
};

TEST_F(DialogTest, ItemsComeFromTheResourcesAtTheirRectangles) {
    MDialog dialog(mDialog, false);
    EXPECT_EQ(dialog.CountItems(), 10);
    struct Expected {
        SInt16 item;
        SInt16 type;
        Rect rect;
    } expected[] = {
        {kOK, ctrlItem + btnCtrl, {150, 270, 170, 350}},
        {kCaption, statText, {10, 70, 30, 350}},
        {kCopies, editText, {40, 70, 56, 150}},
        {kReverse, ctrlItem + chkCtrl, {70, 70, 90, 250}},
        {kPreview, userItem, {70, 10, 130, 60}},
        {kShownOnly, statText | itemDisable, {130, 70, 146, 350}},
    };
    // The type is compared whole, so the disable bit counts: kCaption has to read 8, and
    // kShownOnly 8 + 128 = 136.
    for (const Expected& e : expected) {
        SInt16 type = 0;
        Handle h = nullptr;
        Rect r{};
        dialog.GetItemData(e.item, type, h, r);
        EXPECT_EQ(type, e.type) << e.item;
        EXPECT_EQ(r.top, e.rect.top) << e.item;
        EXPECT_EQ(r.left, e.rect.left) << e.item;
        EXPECT_EQ(r.bottom, e.rect.bottom) << e.item;
        EXPECT_EQ(r.right, e.rect.right) << e.item;
    }
    ControlRef ok = nullptr;
    MDialogItem(dialog, kOK) >> ok;
    Rect bounds;
    GetControlBounds(ok, &bounds);
    EXPECT_EQ(bounds.left, 270) << "the button's control is at the item's rectangle";
    EXPECT_EQ(GetDialogFromWindow(dialog.GetWindowRef()), mDialog);
    EXPECT_THROWS_CODE(MDialog(nullptr, true), err_NilPointer);
}

// The same two operators act by the item's kind: they reach the text of a text item, the title of
// a button and the value of a check box or popup. Each returns the item, so a write and a read can
// be chained.
TEST_F(DialogTest, TextsAreReadAndWrittenByKind) {
    MDialog dialog(mDialog, false);
    Str255 text;
    MDialogItem(dialog, kCaption) >> text;
    // The placeholder comes back as it is stored, not replaced by a parameter text.
    EXPECT_EQ(Text(text), "Copies of ^0:");
    MDialogItem(dialog, kOK) >> text;
    EXPECT_EQ(Text(text), "OK");
    MDialogItem(dialog, kOK) << P("Done");
    // The comma expression reads the title back into text first and then passes text on for the
    // comparison.
    EXPECT_EQ(Text((MDialogItem(dialog, kOK) >> text, text)), "Done");

    SInt16 number = 0;
    // 70000 does not fit in an SInt16, whose largest value is 32767; 70000 - 65536 = 4464 is what
    // remains.
    MDialogItem(dialog, kCopies) << P("70000") >> number;
    EXPECT_EQ(number, 4464) << "the low 16 bits of the number";
    MDialogItem(dialog, kCopies) << SInt16(-5) >> text;
    EXPECT_EQ(Text(text), "-5");
    MDialogItem(dialog, kReverse) << SInt16(1) >> number;
    EXPECT_EQ(number, 1);

    // The wrong kind throws and changes nothing.
    EXPECT_THROW(MDialogItem(dialog, kIcon) >> text, MDialogItem::TypeError);
    EXPECT_THROW(MDialogItem(dialog, kIcon) << text, MDialogItem::TypeError);
    EXPECT_THROW(MDialogItem(dialog, kPreview) >> number, MDialogItem::TypeError);
    EXPECT_THROW(MDialogItem(dialog, kOK).SelectText(0, 1), MDialogItem::TypeError);
    UserItemUPP proc = nullptr;
    EXPECT_THROW(MDialogItem(dialog, kCopies) >> proc, MDialogItem::TypeError);
    EXPECT_THROW(MDialogItem(dialog, kCopies) << MDialog::GetUserItemProc(),
                 MDialogItem::TypeError);
    MDialogItem(dialog, kCopies) >> text;
    EXPECT_EQ(Text(text), "-5");

    // The end of the selection is cut to the length of the text: "-5" has two characters, so 32767
    // becomes 2. Selecting also moves the keyboard focus to the field.
    MDialogItem(dialog, kCopies).SelectText(0, 32767);
    TEHandle te = dialog.GetTextHandle();
    EXPECT_EQ((**te).selEnd, 2);
    EXPECT_EQ(GetDialogKeyboardFocusItem(mDialog), kCopies - 1);
}

// Enabled and active are separate states: the first is a bit in the item's type, the second the
// control's highlight. Disabling sets both, and Activate has no effect until the item is enabled
// again.
TEST_F(DialogTest, EnablingAndActivatingButtons) {
    MDialog dialog(mDialog, false);
    MDialogItem ok(dialog, kOK);
    ControlRef control = nullptr;
    ok >> control;
    ok.Enable(false);
    EXPECT_FALSE(ok.IsEnabled());
    SInt16 type;
    Handle h;
    Rect r;
    ok.GetData(type, h, r);
    EXPECT_EQ(type, ctrlItem + btnCtrl + itemDisable);
    // 255 is the Control Manager's highlight value for an inactive control, 0 the one for an
    // active control at rest.
    EXPECT_EQ(GetControlHilite(control), 255);
    ok.Activate(true);
    EXPECT_EQ(GetControlHilite(control), 255) << "a disabled button stays inactive";
    ok.Enable(true);
    EXPECT_EQ(GetControlHilite(control), 0);
    ok.Show(false);
    EXPECT_FALSE(IsControlVisible(control));
    EXPECT_EQ(FindDialogItem(mDialog, Middle(ItemRect(kOK))), -1) << "a hidden item is not found";
    ok.Show(true);
    EXPECT_EQ(FindDialogItem(mDialog, Middle(ItemRect(kOK))), kOK - 1);
}

// A dialog object that records what its routing procedures hand it.
class Recording : public MDialog {
public:
    // Attaches itself to the dialog, which is how the static procedures find it. The log belongs
    // to the caller and has to outlive this object.
    Recording(DialogRef dialog, std::vector<std::string>& log) : MDialog(dialog, true), mLog(log) {}

    // Logs before it decides, so events it swallows are recorded too. The order of the checks
    // matters: mThrow takes effect only for an event that neither of the other two flags has
    // answered.
    Boolean OnModalFilter(EventRecord& event, SInt16& itemHit) override {
        mLog.push_back("filter " + std::to_string(event.what));
        if (event.what == mouseDown && mSwallowClicks) {
            itemHit = 42;
            return true;
        }
        if (event.what == nullEvent && mEndOnNull) {
            itemHit = 99;
            return true;
        }
        // An int is thrown on purpose here, as a handler for std::exception alone would let it
        // through.
        if (mThrow) throw 7;
        return MDialog::OnModalFilter(event, itemHit);
    }
    // Paints before it may throw, using the rectangle that the dialog holds for the item.
    void OnUserItem(SInt16 item) override {
        mLog.push_back("user item " + std::to_string(item));
        Rect r;
        SInt16 type;
        Handle h;
        GetItemData(item, type, h, r);
        PaintRect(&r);
        if (mThrow) throw 8;
    }

    bool mSwallowClicks = false;
    bool mEndOnNull = false;
    bool mThrow = false;

private:
    std::vector<std::string>& mLog;
};

TEST_F(DialogTest, AUserItemIsDrawnThroughItsCallbackWhenTheDialogUpdates) {
    std::vector<std::string> log;
    Recording dialog(mDialog, log);
    MDialogItem(dialog, kPreview) << MDialog::GetUserItemProc();
    UserItemUPP proc = nullptr;
    MDialogItem(dialog, kPreview) >> proc;
    EXPECT_EQ(proc, MDialog::GetUserItemProc());
    // The Event Manager hands out a null event only when nothing else is waiting, so the pending
    // update is handled, and the item drawn, before the loop ends with 99.
    dialog.mEndOnNull = true;
    SInt16 hit = 0;
    EXPECT_EQ(dialog.DoModal(hit), 99);
    EXPECT_NE(std::find(log.begin(), log.end(), "user item 8"), log.end());
    // What the procedure drew is in the port, at the item.
    PixMapHandle pm = GetPortPixMap(GetDialogPort(mDialog));
    // kPreview's rectangle {70, 10, 130, 60} has its middle at v = 100, h = 35, so the pixel read
    // below is number 35 in row 100.
    const Point middle = Middle(ItemRect(kPreview));
    const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                      size_t(middle.v) * size_t(GetPixRowBytes(pm));
    // Pixels are taken as 32 bits each. The mask drops the top byte, which holds no colour, and 0
    // is the black that PaintRect lays down.
    EXPECT_EQ(reinterpret_cast<const UInt32*>(row)[middle.h] & 0xFFFFFF, 0u);
}

// One way to end the modal loop: act queues the input before the loop starts, and item is the hit
// expected. The action takes the dialog as an argument because it is written down before any
// dialog exists.
struct Ending {
    const char* name;
    std::function<void(DialogRef)> act;
    SInt16 item;
};

class DialogEnding : public DialogTest, public testing::WithParamInterface<Ending> {};

TEST_P(DialogEnding, TheModalLoopEnds) {
    MDialog dialog(mDialog, true);
    // Escape and Command-period need a cancel item to hit. No default item is set here, yet Return
    // is expected to hit kOK.
    dialog.SetCancelItem(kCancel);
    GetParam().act(mDialog);
    SInt16 hit = 0;
    EXPECT_EQ(dialog.DoModal(hit), GetParam().item);
    EXPECT_EQ(hit, GetParam().item);
}

// The actions below get only a DialogRef and cannot call the fixture's ItemRect, so the rectangles
// are written out. They have to change together with the dialog resource.
const Rect kCancelRect{150, 180, 170, 260};
const Rect kReverseRect{70, 70, 90, 250};
const Rect kShownOnlyRect{130, 70, 146, 350};

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogEnding,
    testing::Values(
        Ending{"a click on a button", [](DialogRef d) { Click(d, Middle(kCancelRect)); }, kCancel},
        Ending{"a click on a check box", [](DialogRef d) { Click(d, Middle(kReverseRect)); },
               kReverse},
        Ending{"Return hits the default button", [](DialogRef) { Key(0x0D, kReturnKey); }, kOK},
        Ending{"Escape hits the cancel button", [](DialogRef) { Key(0x1B, kEscapeKey); }, kCancel},
        Ending{"Command-period hits the cancel button", [](DialogRef) { Key('.', 0x2F, cmdKey); },
               kCancel},
        Ending{"a click on a disabled item goes on to the next event",
               [](DialogRef d) {
                   // Both inputs are queued before the loop runs. If the disabled item counted as
                   // a hit, DoModal would return 9 without ever reaching the Return key and its 1.
                   Click(d, Middle(kShownOnlyRect));
                   Key(0x0D, kReturnKey);
               },
               kOK},
        Ending{"a key in the edit field is a hit on it", [](DialogRef) { Key('7', 0x1A); },
               kCopies}),
    DescribedCaseName());

TEST_F(DialogTest, APopupIsAHitWhenAnItemIsChosenFromItsMenu) {
    MDialog dialog(mDialog, true);
    ControlRef pages = nullptr;
    MDialogItem(dialog, kPages) >> pages;
    EXPECT_EQ(GetControlKind(pages), popupMenuProc);
    EXPECT_EQ(GetControlPopupMenuID(pages), 500);
    EXPECT_EQ(GetControlMaximum(pages), 3) << "one value for each item of menu 500";
    EXPECT_EQ(GetControlValue(pages), 1);

    // Popped up at the control, the current item under the mouse; no choice is no hit.
    Click(mDialog, Middle(ItemRect(kPages)));
    // Return waits behind the click, so the loop has a way to end when the popup gives no hit.
    // Getting kOK proves that the click was passed over.
    Key(0x0D, kReturnKey);
    SInt16 hit = 0;
    EXPECT_EQ(dialog.DoModal(hit), kOK);
    Rect content;
    GetWindowContentBounds(GetDialogWindow(mDialog), &content);
    const MenusHeadless::PopUpCall call = MenusHeadless::LastPopUp();
    EXPECT_EQ(call.menuID, 500);
    // The menu is placed in global coordinates, the dialog's item rectangle in local ones; the
    // content's corner is the difference.
    EXPECT_EQ(call.topLeft.v, content.top + ItemRect(kPages).top);
    EXPECT_EQ(call.topLeft.h, content.left + ItemRect(kPages).left);
    EXPECT_EQ(call.item, 1);

    // The choice has to be queued before the click is handled, since the headless menu answers at
    // once. The chosen item's number becomes the control's value.
    MenusHeadless::QueuePopUpChoice(3);
    Click(mDialog, Middle(ItemRect(kPages)));
    EXPECT_EQ(dialog.DoModal(hit), kPages);
    SInt16 value = 0;
    MDialogItem(dialog, kPages) >> value;
    EXPECT_EQ(value, 3);
}

TEST_F(DialogTest, TheFilterSeesTheEventsFirst) {
    std::vector<std::string> log;
    Recording dialog(mDialog, log);
    // The dialog has 10 items, so an answer of 42 can come only from the filter.
    dialog.mSwallowClicks = true;
    Click(mDialog, Middle(ItemRect(kCancel)));
    SInt16 hit = 0;
    EXPECT_EQ(dialog.DoModal(hit), 42) << "the filter's answer, not the button under the click";
    // The click is the last entry, so no further event was filtered once it had been answered.
    EXPECT_EQ(log.back(), "filter " + std::to_string(mouseDown));
}

TEST_F(DialogTest, TypingGoesIntoTheEditField) {
    MDialog dialog(mDialog, false);
    MDialogItem copies(dialog, kCopies);
    copies << P("");
    // The field goes through "1", "12", "1" and "15", as character 0x08 is Backspace.
    Key('1', 0x12);
    Key('2', 0x13);
    Key(0x08, 0x33);
    Key('5', 0x17);
    SInt16 hit = 0;
    // A key in the edit field ends the loop with a hit, so four keys take four calls; with fewer,
    // the last keys would stay in the queue.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog.DoModal(hit), kCopies);
    Str255 text;
    copies >> text;
    EXPECT_EQ(Text(text), "15");
}

TEST_F(DialogTest, OnlyALiveAttachedObjectIsLookedUp) {
    // A window's reference value of 0, a number from a resource or an object of another kind
    // is no MDialog: the filter finds none and, without a default filter, answers false.
    EventRecord e{};
    SInt16 hit = 0;
    int other = 0;
    // The lookup may not read through the reference value to find out what it is: 12345 is no
    // usable address, and the last one leads to an int.
    for (SRefCon ref : {SRefCon(0), SRefCon(12345), reinterpret_cast<SRefCon>(&other)}) {
        SetWRefCon(GetDialogWindow(mDialog), ref);
        EXPECT_EQ(MDialog::LookupRef(mDialog), nullptr) << ref;
        EXPECT_FALSE(MDialog::ModalFilterProc(mDialog, &e, &hit));
    }
    // The window still holds the address of the int, so no object is found and the default filter
    // is asked instead.
    MDialog::sDefaultFilterProc = [](DialogRef, EventRecord*, SInt16* item) -> Boolean {
        *item = 77;
        return true;
    };
    EXPECT_TRUE(MDialog::ModalFilterProc(mDialog, &e, &hit));
    EXPECT_EQ(hit, 77);

    {
        MDialog attached(mDialog, true);
        EXPECT_EQ(MDialog::LookupRef(mDialog), &attached);
        // An object that wraps another dialog does not answer for this one.
        MDialog unattached(mDialog, false);
        EXPECT_EQ(MDialog::LookupRef(mDialog), &attached);
    }
    // Before the block the value was the address of the int. It is set to 0, not put back.
    EXPECT_EQ(GetWRefCon(GetDialogWindow(mDialog)), 0) << "a destroyed MDialog clears its value";
    EXPECT_EQ(MDialog::LookupRef(mDialog), nullptr);
}

TEST_F(DialogTest, AnObjectDestroyedAfterItsDialogTouchesNoWindow) {
    DialogRef second = GetNewDialog(500, nullptr, kWindowInFront);
    auto* object = new MDialog(second, true);
    // The window goes first, so the destructor has to notice that its dialog no longer exists
    // before it clears any reference value.
    DisposeDialog(second);
    delete object; // ASan reports it if the gone window is read
    EXPECT_EQ(MDialog::LookupRef(mDialog), nullptr);
}

TEST_F(DialogTest, UpdatesGoToTheObjectOfTheirDialog) {
    std::vector<std::string> firstLog, secondLog;
    Recording first(mDialog, firstLog);
    DialogRef other = GetNewDialog(500, nullptr, kWindowInFront);
    Recording second(other, secondLog);
    // An empty update pass clears what the first window still had to redraw. The only update left
    // for GetNextEvent is then the one that showing the other window causes.
    BeginUpdate(GetDialogWindow(mDialog));
    EndUpdate(GetDialogWindow(mDialog));
    ShowWindow(GetDialogWindow(other));
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    SInt16 hit = 0;
    // The filter is called for mDialog while the event belongs to the other window. The event's
    // window decides whose OnModalFilter runs; 6 in the log is updateEvt.
    MDialog::ModalFilterProc(mDialog, &e, &hit);
    EXPECT_TRUE(firstLog.empty());
    EXPECT_EQ(secondLog, std::vector<std::string>{"filter 6"});
    DisposeDialog(other);
}

TEST_F(DialogTest, NothingThrownLeavesTheRoutingProcedures) {
    std::vector<std::string> log;
    Recording dialog(mDialog, log);
    dialog.mThrow = true;
    EventRecord e{};
    e.what = keyDown;
    SInt16 hit = 0;
    // The procedures are called back from inside the Toolbox, so an exception has to stop in them.
    // A filter that throws counts as one that did not handle the event.
    EXPECT_FALSE(MDialog::ModalFilterProc(mDialog, &e, &hit));
    EXPECT_NO_THROW(MDialog::UserItemProc(mDialog, kPreview));
    EXPECT_EQ(log.back(), "user item 8");
}

TEST_F(DialogTest, DefaultAndCancelItemsAreChecked) {
    MDialog dialog(mDialog, false);
    // The dialog has 10 items, so 11 is the first number past the end.
    EXPECT_THROWS_CODE(dialog.SetDefaultItem(11), paramErr);
    EXPECT_THROWS_CODE(dialog.SetCancelItem(-1), paramErr);
    dialog.SetDefaultItem(kCancel);
    EXPECT_EQ(GetDialogDefaultItem(mDialog), kCancel);
}

TEST_F(DialogTest, TheTextFontSetsTheEditRecordsMeasures) {
    MDialog dialog(mDialog, false);
    GrafPtr before = nullptr;
    GetPort(&before);
    dialog.SetTextFont(0, 24);
    GrafPtr after = nullptr;
    GetPort(&after);
    EXPECT_EQ(after, before) << "the port is restored";
    TEHandle te = dialog.GetTextHandle();
    EXPECT_EQ((**te).txSize, 24);
    // The font is measured in the dialog's own port with the same font and size as above, so the
    // figures can be compared with those in the edit record.
    dialog.UsePort();
    TextFont(0);
    TextSize(24);
    FontInfo info;
    GetFontInfo(&info);
    EXPECT_EQ((**te).lineHeight, info.ascent + info.descent + info.leading);
    EXPECT_EQ((**te).fontAscent, info.ascent);
}

// An alert that answers from its filter.
class Answering : public MAlert {
public:
    // An answer of 0 means that the filter never answers by itself and leaves every event to
    // MAlert.
    explicit Answering(SInt16 answer) : mAnswer(answer) {}
    Boolean OnModalFilter(DialogRef dialog, EventRecord& event, SInt16& itemHit) override {
        ++mCalls;
        mDialog = dialog;
        // Answers only when no other event is waiting, so queued keys reach the alert before this
        // ends it.
        if (mAnswer != 0 && event.what == nullEvent) {
            itemHit = mAnswer;
            return true;
        }
        return MAlert::OnModalFilter(dialog, event, itemHit);
    }
    SInt16 mAnswer;
    int mCalls = 0;
    DialogRef mDialog = nullptr;
};

TEST_F(DialogTest, AlertsStackAndTheFilterGoesToTheTopOne) {
    ASSERT_EQ(MAlert::sTopAlert, nullptr);
    {
        Answering lower(3);
        EXPECT_EQ(MAlert::sTopAlert, &lower);
        {
            Answering upper(3);
            EXPECT_EQ(MAlert::sTopAlert, &upper);
            MDialog::SetParamText(P("Report"), nullptr, nullptr, nullptr);
            // Both objects would answer 3, so the result cannot tell which one was asked; the call
            // counts do.
            EXPECT_EQ(lower.DoCautionAlert(501), 3);
            EXPECT_GT(upper.mCalls, 0);
            EXPECT_EQ(lower.mCalls, 0) << "the alert below the top one sees nothing";
            EXPECT_EQ(Dialogs::LiveDialogs(), 1) << "the alert's dialog is gone after it";
        }
        EXPECT_EQ(MAlert::sTopAlert, &lower);
        // With upper gone, lower is the top alert and would answer 3 on a null event. The results
        // 2 and 1 show that the queued keys were handled first.
        Key(0x1B, kEscapeKey);
        EXPECT_EQ(lower.DoStopAlert(501), 2) << "Escape: the cancel button";
        Key(0x0D, kReturnKey);
        EXPECT_EQ(lower.DoNoteAlert(501), 1) << "Return: the default button";
    }
    EXPECT_EQ(MAlert::sTopAlert, nullptr);
    EventRecord e{};
    SInt16 hit = 0;
    EXPECT_FALSE(MAlert::ModalFilterProc(nullptr, &e, &hit)) << "no alert alive";
    MAlert plain;
    EXPECT_EQ(plain.DoAlert(9999), -1) << "no such alert";
}

TEST_F(DialogTest, AnAlertEndingOutOfTurnLeavesTheStackWhole) {
    // Made on the heap so that it can be destroyed before upper, against the order in which they
    // were stacked.
    auto* lower = new Answering(0);
    Answering upper(0);
    delete lower;
    EXPECT_EQ(MAlert::sTopAlert, &upper);
    // upper's link to the alert below it was taken out with it.
}

TEST_F(DialogTest, ParameterTextsArePutInPlace) {
    ParamText(P("one"), P("two"), nullptr, P("four"));
    Str255 shown;
    // The null third text counts as empty, which leaves two spaces between "two" and "four". There
    // is no parameter ^4, so it stays as written, like the lone ^ at the end.
    SubstituteParamText(P("^0 ^1 ^2 ^3 ^4 ^"), shown);
    EXPECT_EQ(Text(shown), "one two  four ^4 ^");
}

} // namespace
