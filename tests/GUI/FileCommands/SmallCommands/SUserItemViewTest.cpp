// A view of framework panes standing in a dialog's user item: it takes the item's place and
// handle, passes showing, hiding and enabling on to the item, is found by its dialog and item,
// and gives the item its handle back when it goes.

#include "GUI/FileCommands/SmallCommands/SUserItemView.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

namespace {

constexpr SInt16 kUserItem = 8; // the sample dialog's user item
constexpr ResIDT kLayout = 3000;

struct ItemFacts {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box = {};
};

class UserItemViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        OSErr err = noErr;
        mApplication =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mApplication, -1) << err;
        mLayouts = MacResources::OpenResourceFile(BM_USER_ITEM_LAYOUTS,
                                                  MacResources::kReadPermission, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<SUserItemView>::Register();
        mDialog = GetNewDialog(500, nullptr, kWindowInFront);
        ASSERT_NE(mDialog, nullptr);
        SetPort(GetDialogPort(mDialog));
    }
    void TearDown() override {
        DisposeDialog(mDialog);
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
    }

    ItemFacts Item(SInt16 item) const {
        ItemFacts facts;
        GetDialogItem(mDialog, item, &facts.type, &facts.handle, &facts.box);
        return facts;
    }

    SInt16 mApplication = -1;
    SInt16 mLayouts = -1;
    DialogRef mDialog = nullptr;
};

TEST_F(UserItemViewTest, TakesTheItemsPlaceAndGivesBackItsHandle) {
    const ItemFacts before = Item(kUserItem);
    char marker = 0;
    char* markerPtr = &marker;
    const Handle handle = &markerPtr;
    SetDialogItem(mDialog, kUserItem, before.type, handle, &before.box);

    LGrafPortView* top = SUserItemView::CreateUserItem(kLayout, nullptr, kUserItem);
    auto* view = dynamic_cast<SUserItemView*>(top);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetItemNumber(), kUserItem);
    EXPECT_EQ(view->GetDialog(), mDialog);
    Rect frame;
    view->CalcPortFrameRect(frame);
    EXPECT_EQ(frame.left, before.box.left);
    EXPECT_EQ(frame.top, before.box.top);
    EXPECT_EQ(frame.right, before.box.right);
    EXPECT_EQ(frame.bottom, before.box.bottom);
    EXPECT_EQ(Item(kUserItem).handle, nullptr) << "the view stands in for the item";

    EXPECT_EQ(SUserItemView::LookupRef(mDialog, kUserItem), view);
    EXPECT_EQ(SUserItemView::LookupRef(mDialog, kUserItem - 1), nullptr);
    SUserItemView::UserItemProc(mDialog, kUserItem);     // draws the view
    SUserItemView::UserItemProc(mDialog, kUserItem - 1); // no view: nothing

    view->Disable();
    EXPECT_NE(Item(kUserItem).type & itemDisable, 0);
    view->Enable();
    EXPECT_EQ(Item(kUserItem).type & itemDisable, 0);
    EXPECT_EQ(Item(kUserItem).type & ~itemDisable, before.type & ~itemDisable)
        << "only the disabled bit changes";

    delete view;
    EXPECT_EQ(SUserItemView::LookupRef(mDialog, kUserItem), nullptr);
    EXPECT_EQ(Item(kUserItem).handle, handle);
}

// Hiding the view hides the item: the Dialog Manager no longer finds it under a click.
TEST_F(UserItemViewTest, HidingTheViewHidesTheItem) {
    LGrafPortView* view = SUserItemView::CreateUserItem(kLayout, nullptr, kUserItem);
    ASSERT_NE(view, nullptr);
    const Rect box = Item(kUserItem).box;
    const Point inside{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)};
    EXPECT_EQ(FindDialogItem(mDialog, inside), kUserItem - 1);
    view->Hide();
    EXPECT_NE(FindDialogItem(mDialog, inside), kUserItem - 1);
    view->Show();
    EXPECT_EQ(FindDialogItem(mDialog, inside), kUserItem - 1);
    delete view;
}

// A view made for an item the dialog doesn't have, or outside any dialog, touches no item.
TEST_F(UserItemViewTest, AViewWithoutItsItemTouchesNothing) {
    const SInt16 count = CountDITL(mDialog);
    LGrafPortView* view = SUserItemView::CreateUserItem(kLayout, nullptr, SInt16(count + 1));
    ASSERT_NE(view, nullptr);
    view->Disable();
    view->Hide();
    delete view;
    EXPECT_EQ(CountDITL(mDialog), count);
}

} // namespace
