// The data browser on a virtual display: its items and their order, the selection and what
// the user's choice notifies, rows drawn through the draw callback onto their own pixels, and
// theme text through Pango.

#include "Platform/DataBrowser/DataBrowser.h"
#include "Platform/DataBrowser/ThemeText.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// The names here are looked up by SetUp and must change with it: the window's id List is passed to
// CreateWindowFromNib, and the list box's id ctrl:pgdb:0 is found as ControlID {'pgdb', 0}.
constexpr char kFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkWindow" id="List">
    <child>
      <object class="GtkListBox" id="ctrl:pgdb:0">
        <property name="visible">True</property>
      </object>
    </child>
  </object>
</interface>
)";

// Notifications in the order Hear received them. The callback is given no pointer to the test, so
// they are kept in a global, which SetUp clears to keep one test's notifications out of the next.
std::vector<std::pair<DataBrowserItemID, DataBrowserItemNotification>> gHeard;
void Hear(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message) {
    gHeard.emplace_back(item, message);
}

// Paints the row blue, or red when selected, with a black square at its top left drawn in
// Quartz's own upward space; keeps the port's bounds and the rectangle it was given.
Rect gPortBounds;
Rect gItemRect;
void Paint(ControlRef, DataBrowserItemID, DataBrowserPropertyID, DataBrowserItemState state,
           const Rect* rect, SInt16, Boolean) {
    GrafPtr port = nullptr;
    GetPort(&port);
    GetPortBounds(port, &gPortBounds);
    gItemRect = *rect;
    CGContextRef context = nullptr;
    ASSERT_EQ(QDBeginCGContext(port, &context), noErr);
    const CGFloat height = rect->bottom - rect->top;
    if (state == kDataBrowserItemIsSelected)
        CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    else
        CGContextSetRGBFillColor(context, 0, 0, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, rect->right - rect->left, height));
    CGContextSetRGBFillColor(context, 0, 0, 0, 1);
    // In upward space the square spans y from height - 10 to height. For a row of 40 that is 30 to
    // 40, which lands on pixel rows 0 to 9 of the image; a context that was not flipped would put
    // it at the bottom.
    CGContextFillRect(context, CGRectMake(0, height - 10, 10, 10));
    QDEndCGContext(port, &context);
}

// The row's pixels as GTK draws it.
struct RowPixels {
    // Owned by this struct and destroyed once. Render takes the struct by reference because a copy
    // would release the same surface a second time.
    cairo_surface_t* surface = nullptr;
    ~RowPixels() {
        if (surface != nullptr) cairo_surface_destroy(surface);
    }
    UInt32 At(int x, int y) const {
        // Cairo may hold back drawing, so the surface has to be flushed before its memory is read
        // directly.
        cairo_surface_flush(surface);
        // The stride is in bytes and may exceed four times the width, so the row is found in bytes
        // before the cast to 32-bit pixels.
        const auto* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        // The top byte of an RGB24 pixel is unused, so the mask drops it and leaves 0xRRGGBB to
        // compare.
        return reinterpret_cast<const UInt32*>(row)[x] & 0xFFFFFF;
    }
};

// Draws the widget into an image of its allocated size, so image coordinates are the widget's own.
// The draw handlers run inside gtk_widget_draw, which means the widget must already have been laid
// out.
void Render(GtkWidget* widget, RowPixels& pixels) {
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    pixels.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(pixels.surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
}

// Gives each test a fresh window loaded from an interface file in a temporary folder, with
// mBrowser bound to the list box inside it.
class DataBrowserDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before CreateNibReference looks for it.
        std::ofstream(mFolder.Root() / "List.ui") << kFile;
        NibsSetInterfaceFolder(mFolder.Root().string());
        IBNibRef nib = nullptr;
        ASSERT_EQ(CreateNibReference(CFSTR("List"), &nib), noErr);
        ASSERT_EQ(CreateWindowFromNib(nib, CFSTR("List"), &mWindow), noErr);
        DisposeNibReference(nib);
        const ControlID id{'pgdb', 0};
        ASSERT_EQ(GetControlByID(mWindow, &id, &mBrowser), noErr);
        gHeard.clear();
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp has failed, and mWindow is then still null
        // if the window was never made.
        if (mWindow != nullptr) DisposeWindowWithViews(mWindow);
        NibsSetInterfaceFolder("");
    }
    // Counts rows from 0 in the order shown, and gives null for an index past the last row.
    GtkListBoxRow* Row(int index) {
        return gtk_list_box_get_row_at_index(GTK_LIST_BOX(NibControlWidget(mBrowser)), index);
    }

    TemporaryHome mFolder{"bm-databrowser"};
    WindowRef mWindow = nullptr;
    ControlRef mBrowser = nullptr;
};

TEST_F(DataBrowserDisplay, ItemsKeepTheirOrderAndIdsStayNonZeroAndDistinct) {
    const DataBrowserItemID items[] = {5, 9, 7};
    ASSERT_EQ(AddDataBrowserItems(mBrowser, kDataBrowserNoItem, 3, items, 0), noErr);
    EXPECT_EQ(GetDataBrowserItemList(mBrowser), (std::vector<DataBrowserItemID>{5, 9, 7}));
    struct Refused {
        std::vector<DataBrowserItemID> items;
        DataBrowserItemID container;
        OSStatus status;
    };
    // In turn: the id 0, an id already in the list, an id repeated within one call, and a
    // container that is not kDataBrowserNoItem, even though 5 is an item in the list.
    const Refused refused[] = {
        {{0}, kDataBrowserNoItem, paramErr},
        {{4, 9}, kDataBrowserNoItem, paramErr},
        {{3, 3}, kDataBrowserNoItem, paramErr},
        {{4}, 5, errDataBrowserItemNotFound},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(
            AddDataBrowserItems(mBrowser, r.container, UInt32(r.items.size()), r.items.data(), 0),
            r.status)
            << r.items[0];
    // The list is unchanged, so a refused call adds nothing at all: the 4 in {4, 9} was new and
    // valid by itself, yet it is not here.
    EXPECT_EQ(GetDataBrowserItemList(mBrowser), (std::vector<DataBrowserItemID>{5, 9, 7}));
    const DataBrowserItemID nine = 9;
    ASSERT_EQ(RemoveDataBrowserItems(mBrowser, kDataBrowserNoItem, 1, &nine, 0), noErr);
    EXPECT_EQ(GetDataBrowserItemList(mBrowser), (std::vector<DataBrowserItemID>{5, 7}));
    // A count of zero with no array means every item, not none.
    ASSERT_EQ(RemoveDataBrowserItems(mBrowser, kDataBrowserNoItem, 0, nullptr, 0), noErr);
    EXPECT_TRUE(GetDataBrowserItemList(mBrowser).empty());
    EXPECT_EQ(AddDataBrowserItems(nullptr, kDataBrowserNoItem, 1, items, 0), paramErr);
}

TEST_F(DataBrowserDisplay, OnlyTheUsersChoiceNotifies) {
    DataBrowserCallbacks callbacks;
    ASSERT_EQ(InitDataBrowserCallbacks(&callbacks), noErr);
    callbacks.itemNotificationCallback = Hear;
    ASSERT_EQ(SetDataBrowserCallbacks(mBrowser, &callbacks), noErr);
    const DataBrowserItemID items[] = {5, 9, 7};
    ASSERT_EQ(AddDataBrowserItems(mBrowser, kDataBrowserNoItem, 3, items, 0), noErr);
    const DataBrowserItemID nine = 9;
    // A selection made by the program changes the state but is silent, so gHeard is still empty
    // two lines below.
    ASSERT_EQ(SetDataBrowserSelectedItems(mBrowser, 1, &nine, kDataBrowserItemsAssign), noErr);
    EXPECT_TRUE(IsDataBrowserItemSelected(mBrowser, 9));
    EXPECT_TRUE(gHeard.empty());
    // The user picks the third row: the second is left, the third chosen.
    gtk_list_box_select_row(GTK_LIST_BOX(NibControlWidget(mBrowser)), Row(2));
    // The order matters: the row that loses the selection is reported before the row that gains
    // it.
    const std::vector<std::pair<DataBrowserItemID, DataBrowserItemNotification>> heard = {
        {9, kDataBrowserItemDeselected}, {7, kDataBrowserItemSelected}};
    EXPECT_EQ(gHeard, heard);
    EXPECT_FALSE(IsDataBrowserItemSelected(mBrowser, 9));
    // Assigning one row leaves one selected; removing it deselects.
    ASSERT_EQ(SetDataBrowserSelectedItems(mBrowser, 1, items, kDataBrowserItemsAssign), noErr);
    EXPECT_TRUE(IsDataBrowserItemSelected(mBrowser, 5));
    EXPECT_FALSE(IsDataBrowserItemSelected(mBrowser, 7));
    // The count is 1, so only items[0], the 5, is taken from the array.
    ASSERT_EQ(SetDataBrowserSelectedItems(mBrowser, 1, items, kDataBrowserItemsRemove), noErr);
    EXPECT_FALSE(IsDataBrowserItemSelected(mBrowser, 5));
    // Still the same two entries, so neither the assignment nor the removal by the program was
    // reported.
    EXPECT_EQ(gHeard, heard);
}

TEST_F(DataBrowserDisplay, RowsDrawThroughTheCallbackAtTheirSize) {
    DataBrowserCustomCallbacks custom;
    ASSERT_EQ(InitDataBrowserCustomCallbacks(&custom), noErr);
    custom.drawItemCallback = Paint;
    ASSERT_EQ(SetDataBrowserCustomCallbacks(mBrowser, &custom), noErr);
    ASSERT_EQ(SetDataBrowserTableViewRowHeight(mBrowser, 40), noErr);
    ASSERT_EQ(SetDataBrowserTableViewColumnWidth(mBrowser, 60), noErr);
    const DataBrowserItemID items[] = {1, 2};
    ASSERT_EQ(AddDataBrowserItems(mBrowser, kDataBrowserNoItem, 2, items, 0), noErr);
    // Selects item 2, which stands in row 1, so Paint has to fill row 0 blue and row 1 red.
    ASSERT_EQ(SetDataBrowserSelectedItems(mBrowser, 1, &items[1], kDataBrowserItemsAssign), noErr);
    ShowWindow(mWindow);
    // GTK gives rows their size only while the main loop runs. Rendering earlier would make an
    // image too small for the pixels sampled below.
    ASSERT_TRUE(
        PumpUntil([&] { return gtk_widget_get_allocated_height(GTK_WIDGET(Row(1))) >= 40; }));
    struct Case {
        int row;
        UInt32 fill;
    };
    for (const Case c : {Case{0, 0x0000FF}, Case{1, 0xFF0000}}) {
        // The drawing area inside the row is rendered, not the row itself, so (0, 0) is the corner
        // of what Paint fills.
        GtkWidget* area = gtk_bin_get_child(GTK_BIN(Row(c.row)));
        RowPixels pixels;
        Render(area, pixels);
        // (2, 2) lies in the 10 by 10 black square, (12, 2) just to its right, and (57, 37) near
        // the far corner of the 60 by 40 row, which shows that the fill reaches the whole row.
        EXPECT_EQ(pixels.At(2, 2), 0u) << c.row;
        EXPECT_EQ(pixels.At(12, 2), c.fill) << c.row;
        EXPECT_EQ(pixels.At(57, 37), c.fill) << c.row;
        // Paint overwrites gItemRect and gPortBounds on each call, so they are checked right after
        // this row's Render. The port is as large as the row, not as large as the list.
        EXPECT_EQ(gItemRect.bottom, 40);
        EXPECT_EQ(gItemRect.right, 60);
        EXPECT_EQ(gPortBounds.bottom - gPortBounds.top, 40);
        EXPECT_EQ(gPortBounds.right - gPortBounds.left, 60);
    }
    // The frame the rows are drawn against gives the row back under the header band.
    Rect bounds;
    GetControlBounds(mBrowser, &bounds);
    // The top is -16 and the height is 50, so the bottom is 34: the frame is 10 taller than the
    // row's 40.
    EXPECT_EQ(bounds.top + 16, 0);
    EXPECT_EQ(bounds.bottom - bounds.top - 10, 40);
    // As with removal, a count of zero with no array is accepted.
    EXPECT_EQ(UpdateDataBrowserItems(mBrowser, kDataBrowserNoItem, 0, nullptr, 0, 0), noErr);
}

// Ink (pixels darker than mid grey) of a 32-bit world inside and outside a rectangle.
struct Ink {
    int inside = 0;
    int outside = 0;
    int lowerHalf = 0;
};

// Scans the whole world, with box given in pixel coordinates from its top left. lowerHalf is a
// part of inside, not a third region.
Ink InkOf(GWorldPtr world, const Rect& box) {
    PixMapHandle pixels = GetGWorldPixMap(world);
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    Ink ink;
    for (int y = 0; y < bounds.bottom - bounds.top; ++y) {
        const auto* row =
            reinterpret_cast<const UInt32*>(GetPixBaseAddr(pixels) + y * GetPixRowBytes(pixels));
        for (int x = 0; x < bounds.right - bounds.left; ++x) {
            // In a grey the colour bytes are equal, so the low byte alone tells how dark it is:
            // 0x7F counts as ink, 0x80 does not.
            if ((row[x] & 0xFF) >= 0x80) continue;
            // The right and bottom edges are outside the box, as in QuickDraw rectangles.
            const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            (in ? ink.inside : ink.outside)++;
            // For the box used below, 10 to 70, the lower half starts at y 40.
            if (in && y >= (box.top + box.bottom) / 2) ++ink.lowerHalf;
        }
    }
    return ink;
}

TEST(ThemeText, LabelsDrawInTheirBoxWrappedOrNot) {
    ASSERT_TRUE(OpenDisplay());
    // Rect lists top, left, bottom, right: the box is 60 by 60, in a world 80 high and 120 wide.
    // The 50 columns to the right of the box are there to show text that runs past its edge.
    const Rect box{10, 10, 70, 70};
    struct Case {
        bool wrap;
        bool inkBelowFirstLine;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        GWorldPtr world = nullptr;
        const Rect bounds{0, 0, 80, 120};
        ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
        CGContextRef context = nullptr;
        ASSERT_EQ(QDBeginCGContext(world, &context), noErr);
        // Turns Quartz's upward space into one that grows downward, with 80 the height of the
        // world. The box's top at y 10 then maps to 80 - 10 = 70 upward, which is pixel row 10.
        CGContextTranslateCTM(context, 0, 80);
        CGContextScaleCTM(context, 1, -1);
        CFStringRef text = CFStringCreateFromUTF8("Inside Bottom of the card");
        EXPECT_EQ(DrawThemeTextBox(text, kThemeLabelFont, kThemeStateActive, c.wrap, &box,
                                   teFlushDefault, context),
                  noErr);
        // A null text is refused. The call uses the same context before the ink is counted, so
        // anything it drew outside the box would show up too.
        EXPECT_EQ(DrawThemeTextBox(nullptr, kThemeLabelFont, kThemeStateActive, c.wrap, &box,
                                   teFlushDefault, context),
                  paramErr);
        CFRelease(text);
        // The context is ended before the pixels are read, so that its drawing is finished in the
        // world.
        QDEndCGContext(world, &context);
        const Ink ink = InkOf(world, box);
        EXPECT_GT(ink.inside, 0) << c.wrap;
        EXPECT_EQ(ink.outside, 0) << c.wrap;
        // Wrapped, the label has to reach y 40 or below; on a single line it must stay above that.
        EXPECT_EQ(ink.lowerHalf > 0, c.inkBelowFirstLine) << c.wrap;
        DisposeGWorld(world);
    }
}

} // namespace
