// The toolbar of project windows on the virtual display, with the command table installed as
// the program installs it: the default set in order under the menu bar, the items the table
// makes for identifiers (with and without their pictures), the heights of the display modes and
// sizes as the widget's, the window placed below the toolbar, the items of Cut, Copy and Crop
// over selections, Undo and Paste following their commands' status, a click sending its
// command, and an arrangement kept for the next window and the next run.

#include "GUI/Document/CommandTable/SDocCommandTable.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/MainToolbar/MainToolbarItems.h"
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "GUI/WindowCommands/SWindowRegistry.h"
#include "Support/CaseNames.h"

#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LAction.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowBounds.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using DocumentTest::DocumentFixture;
namespace fs = std::filesystem;

// Opens real project windows on a display and checks their toolbars from both sides: through the
// toolbar calls, which give identifiers, labels, commands and enabled states, and through the GTK
// widgets that show them. The fixture installs the command table and a folder of pictures before a
// document is made, and takes them away after the windows are closed. Several tests change one
// window's toolbar and then open another, because the arrangement, mode and size are saved and
// shared. Signals are emitted on the widgets directly in place of mouse events.
constexpr const char* kItem = "com.halvane.toolbaritem_";
// The parameter type of an identifier (the views' typeCFStringRef).
constexpr EventParamType kTypeCFString = FourCC("cfst");
constexpr MenuCommand kCut = 12, kCopy = 13, kPaste = 14, kUndo = 11, kCrop = 2304;

// The two kinds of space have identifiers of the toolbox; other names get the kItem prefix, so
// "crop" becomes that prefix followed by "crop".
std::string Id(const std::string& name) {
    return name == "space"            ? "com.apple.hitoolbox.toolbar.space"
           : name == "flexible space" ? "com.apple.hitoolbox.toolbar.flexiblespace"
                                      : kItem + name;
}

// Holds the array that GetItems hands over and releases it at the end of the scope. The items
// inside are borrowed from the array, so they may be used only while this object lives. Copying is
// barred because two copies would release the array twice.
struct Items {
    explicit Items(const SMainToolbar& toolbar) { EXPECT_EQ(toolbar.GetItems(array), noErr); }
    ~Items() { CFRelease(array); }
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;
    CFIndex Count() const { return CFArrayGetCount(array); }
    HIToolbarItemRef At(CFIndex i) const {
        return static_cast<HIToolbarItemRef>(const_cast<void*>(CFArrayGetValueAtIndex(array, i)));
    }
    CFArrayRef array = nullptr;
};

std::string IdentifierOf(HIToolbarItemRef item) {
    CFStringRef identifier = nullptr;
    // A Copy call gives the caller a reference, so the string is released once its text has been
    // taken.
    HIToolbarItemCopyIdentifier(item, &identifier);
    const std::string text = CFStringToUTF8(identifier);
    CFRelease(identifier);
    return text;
}

std::string LabelOf(HIToolbarItemRef item) {
    CFStringRef label = nullptr;
    HIToolbarItemCopyLabel(item, &label);
    const std::string text = CFStringToUTF8(label);
    CFRelease(label);
    return text;
}

// The texts are copied out, so the result outlives the array of items.
std::vector<std::string> Identifiers(const SMainToolbar& toolbar) {
    Items items(toolbar);
    std::vector<std::string> identifiers;
    for (CFIndex i = 0; i < items.Count(); ++i)
        identifiers.push_back(IdentifierOf(items.At(i)));
    return identifiers;
}

// The enabled state of the item of the command; -1 when no item carries it.
int EnabledOf(const SMainToolbar& toolbar, MenuCommand command) {
    Items items(toolbar);
    for (CFIndex i = 0; i < items.Count(); ++i) {
        // Set back to 0 for each item, so that an item without a command cannot pass for one with
        // the command read before it.
        MenuCommand carried = 0;
        HIToolbarItemGetCommandID(items.At(i), &carried);
        if (carried == command) return HIToolbarItemIsEnabled(items.At(i)) ? 1 : 0;
    }
    return -1;
}

// Looks among the direct children of the window's top box and gives null when no toolbar is there.
// The list is freed but the widgets are not, as they belong to the box.
GtkWidget* ToolbarWidget(WindowRef window) {
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(GetWindowGtkTopBox(window)));
    for (GList* child = children; child != nullptr; child = child->next)
        if (GTK_IS_TOOLBAR(child->data)) found = GTK_WIDGET(child->data);
    g_list_free(children);
    return found;
}

// The toolbar's tool item whose label is the text, or null.
GtkToolButton* ToolButton(WindowRef window, const std::string& label) {
    GtkToolbar* toolbar = GTK_TOOLBAR(ToolbarWidget(window));
    for (gint i = 0; i < gtk_toolbar_get_n_items(toolbar); ++i) {
        GtkToolItem* tool = gtk_toolbar_get_nth_item(toolbar, i);
        // Spaces are tool items but not buttons, and are passed over. A button without a label
        // counts as having an empty one, since a string cannot be compared with null.
        if (GTK_IS_TOOL_BUTTON(tool) &&
            label == (gtk_tool_button_get_label(GTK_TOOL_BUTTON(tool)) ?: ""))
            return GTK_TOOL_BUTTON(tool);
    }
    return nullptr;
}

// The array retains what is put into it, so each identifier is released at once. The array itself
// is the caller's to release.
CFArrayRef NewIdentifierArray(const std::vector<std::string>& names) {
    CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
    for (const std::string& name : names) {
        CFStringRef identifier = CFStringCreateFromUTF8(Id(name));
        CFArrayAppendValue(array, identifier);
        CFRelease(identifier);
    }
    return array;
}

// The commands the target was asked to process.
class Recorder : public LCommander {
public:
    explicit Recorder(LCommander* super) : LCommander(super) {}
    // Returning true marks the command as handled, so it does not go on to the document above.
    Boolean ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    std::vector<CommandT> commands;
};

// Adds nothing to LAction: posting one is enough to give the document something to undo.
class Undoable : public LAction {};

class MainToolbarDisplay : public DocumentFixture {
protected:
    void SetUp() override {
        // Comes before the base fixture, which then works with the display. A fatal failure here
        // makes GoogleTest skip the test's body.
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        // The documents get their toolbar items from this table, so it has to be in place before
        // Shown() makes the first one.
        SQuilloryDoc::InstallCommandTable(&SDocCommandTable::Install);
        // The bundle's pictures, but for the magnifier's.
        const fs::path images = Work() / "Resources" / kToolbarImagesFolder;
        fs::create_directories(images);
        for (const auto& entry : fs::directory_iterator(BM_TOOLBAR_IMAGES))
            if (entry.path().filename() != "toolbaritem_magnify.png")
                fs::copy_file(entry.path(), images / entry.path().filename());
        // Points the bundle at the copied folder, so that the lookup of a picture fails for the
        // one left out.
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), (Work() / "Resources").string());
    }
    void TearDown() override {
        // The windows go first, while the table and the pictures their toolbars were made from are
        // still in place.
        CloseAll();
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), "");
        SQuilloryDoc::InstallCommandTable(nullptr);
        DocumentFixture::TearDown();
    }

    // A sign's project shown in a window, and its toolbar.
    SQuilloryDoc& Shown() {
        // Not deleted by the tests; CloseAll disposes of it.
        auto* doc = new SQuilloryDoc(&mApp, Sign(1), true, false);
        // Widget sizes and window bounds are read later, so the window has to be really on the
        // screen first.
        EXPECT_TRUE(DisplayTestSupport::WaitShown(doc->GetWindow()->GetMacWindow()));
        EXPECT_NE(doc->GetToolbar(), nullptr);
        return *doc;
    }
    static SMainToolbar& ToolbarOf(SQuilloryDoc& doc) { return *doc.GetToolbar(); }
    static WindowRef MacWindow(SQuilloryDoc& doc) { return doc.GetWindow()->GetMacWindow(); }
    // The selection-following and status-following items besides the default set.
    static void Arrange(SQuilloryDoc& doc) {
        // This replaces the whole arrangement: afterwards the toolbar holds these five items, in
        // this order. Cut, Copy and Paste are not in the default set, so EnabledOf would give -1
        // for them without this call.
        CFArrayRef identifiers = NewIdentifierArray({"cut", "copy", "paste", "undo", "crop"});
        EXPECT_EQ(HIToolbarSetItemsWithIdentifiers(ToolbarOf(doc).GetToolbarRef(), identifiers),
                  noErr);
        CFRelease(identifiers);
    }
    fs::path ConfigFile() const { return mHome->Home() / ".config" / "toolbars.conf"; }
};

TEST_F(MainToolbarDisplay, ShowsTheDefaultSetInOrderUnderTheMenuBar) {
    SQuilloryDoc& doc = Shown();
    std::vector<std::string> expected;
    for (const char* name :
         {"new", "print", "space", "undo", "redo", "space", "insertgraphic", "inserttext",
          "insertshape", "inserttriangle", "insertrect", "insertelipse", "crop", "pointer",
          "magnify", "flexible space", "drawer"})
        expected.push_back(Id(name));
    EXPECT_EQ(Identifiers(ToolbarOf(doc)), expected);
    GtkWidget* widget = ToolbarWidget(MacWindow(doc));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(gtk_widget_get_visible(widget));
    // Spaces have a widget too, so the counts agree at 17.
    EXPECT_EQ(gtk_toolbar_get_n_items(GTK_TOOLBAR(widget)), gint(expected.size()));
    // The flexible space takes the room left before the last item.
    GtkToolItem* flexible = gtk_toolbar_get_nth_item(GTK_TOOLBAR(widget), 15);
    // Position 15 is the flexible space and 16 the drawer item, which it pushes to the far end.
    EXPECT_TRUE(gtk_tool_item_get_expand(flexible));
    EXPECT_TRUE(IsWindowToolbarVisible(MacWindow(doc)));
}

struct IdentifierCase {
    const char* name;
    const char* identifier;
    // When this is false the test stops after the status and the missing item, so the label,
    // command and picture of such a row are not looked at.
    bool made;
    const char* label;
    MenuCommand command;
    bool picture;
};

// GoogleTest finds this function by the argument's type and prints the name in place of the
// struct's bytes.
void PrintTo(const IdentifierCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemOfIdentifier : public MainToolbarDisplay,
                         public testing::WithParamInterface<IdentifierCase> {};

// The delegate's answer to the toolbar's request for an item (the bundle has every picture
// but the magnifier's).
TEST_P(ItemOfIdentifier, IsMadeFromTheTable) {
    const IdentifierCase& c = GetParam();
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassToolbar, kEventToolbarCreateItemWithIdentifier, 0, 0,
                          &event),
              noErr);
    CFStringRef identifier = CFStringCreateFromUTF8(c.identifier);
    // The parameter holds the reference itself, hence the size of a pointer and the address of the
    // variable.
    SetEventParameter(event, kEventParamToolbarItemIdentifier, kTypeCFString, sizeof identifier,
                      &identifier);
    // The delegate is called directly with an event made by hand, and puts its answer into that
    // same event. The item therefore has to be read before the event is released.
    const OSStatus status = MainToolbar::ToolbarDelegate(nullptr, event, nullptr);
    // Stays null when the delegate sets no item, which is how an unknown identifier is told from a
    // known one.
    HIToolbarItemRef item = nullptr;
    GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof item,
                      nullptr, &item);
    ReleaseEvent(event);
    CFRelease(identifier);
    // An unknown identifier must be reported as not handled, so that it is left to others to
    // answer.
    EXPECT_EQ(status, c.made ? OSStatus(noErr) : OSStatus(eventNotHandledErr));
    ASSERT_EQ(item != nullptr, c.made);
    if (item == nullptr) return;
    // No row expects 99, so the separator's command of 0 is seen to be really read from the item.
    MenuCommand command = 99;
    HIToolbarItemGetCommandID(item, &command);
    EXPECT_EQ(IdentifierOf(item), c.identifier);
    EXPECT_EQ(LabelOf(item), c.label);
    EXPECT_EQ(command, c.command);
    // A Get call gives no reference to the caller, so the image is not released here.
    CGImageRef image = HIToolbarItemGetImage(item);
    EXPECT_EQ(image != nullptr, c.picture);
    if (image != nullptr) {
        EXPECT_EQ(CGImageGetWidth(image), 32u);
    }
    // The item that came with the event is the caller's to release.
    CFRelease(item);
}

INSTANTIATE_TEST_SUITE_P(
    Toolbar, ItemOfIdentifier,
    testing::Values(
        IdentifierCase{"Crop", "com.halvane.toolbaritem_crop", true, "Crop", 2304, true},
        IdentifierCase{"Unknown", "com.halvane.toolbaritem_unknown", false, "", 0, false},
        IdentifierCase{"MissingPicture", "com.halvane.toolbaritem_magnify", true, "Magnify", 2303,
                       false},
        IdentifierCase{"Separator", "com.apple.hitoolbox.toolbar.separator", true, "", 0, false},
        // The table's identifiers are compared exactly.
        IdentifierCase{"OtherCase", "com.halvane.toolbaritem_Crop", false, "", 0, false}),
    DescribedCaseName());

TEST_F(MainToolbarDisplay, ClickingAnItemSendsItsCommandToTheTarget) {
    SQuilloryDoc& doc = Shown();
    Recorder recorder(&doc);
    // As the target, the recorder is the first to be offered a command, and it takes whatever
    // comes.
    LCommander::SwitchTarget(&recorder);
    GtkToolButton* crop = ToolButton(MacWindow(doc), "Crop");
    ASSERT_NE(crop, nullptr);
    GtkImage* picture = GTK_IMAGE(gtk_tool_button_get_icon_widget(crop));
    // A button with a picture shows it as a pixbuf, which the next check reads; another kind of
    // image would have none to give.
    ASSERT_EQ(gtk_image_get_storage_type(picture), GTK_IMAGE_PIXBUF);
    EXPECT_EQ(gdk_pixbuf_get_width(gtk_image_get_pixbuf(picture)), 32);
    g_signal_emit_by_name(crop, "clicked");
    // This item has no picture, yet it must still be a button that sends its command.
    GtkToolButton* magnify = ToolButton(MacWindow(doc), "Magnify");
    ASSERT_NE(magnify, nullptr);
    g_signal_emit_by_name(magnify, "clicked");
    EXPECT_EQ(recorder.commands, (std::vector<CommandT>{2304, 2303}));
    // The recorder is a local, so the target goes back to the pane before the recorder is
    // destroyed.
    LCommander::SwitchTarget(doc.GetPane());
}

struct HeightCase {
    const char* name;
    HIToolbarDisplayMode mode;
    HIToolbarDisplaySize size;
    int height;
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolbarHeight : public MainToolbarDisplay, public testing::WithParamInterface<HeightCase> {};

// The height the toolbar reports is the one it takes on the screen.
TEST_P(ToolbarHeight, IsTheWidgetsHeight) {
    const HeightCase& c = GetParam();
    SQuilloryDoc& doc = Shown();
    HIToolbarRef toolbar = ToolbarOf(doc).GetToolbarRef();
    // Mode and size are set separately and the height depends on both: icon and label take 58 at
    // the normal size and 48 at the small one.
    ASSERT_EQ(HIToolbarSetDisplayMode(toolbar, c.mode), noErr);
    ASSERT_EQ(HIToolbarSetDisplaySize(toolbar, c.size), noErr);
    int height = 0;
    // This height is worked out at once, without waiting for the widget.
    ASSERT_TRUE(ToolbarOf(doc).GetToolbarHeight(height));
    EXPECT_EQ(height, c.height);
    GtkWidget* widget = ToolbarWidget(MacWindow(doc));
    // GTK gives the widget its new height in a later layout pass, so events are pumped until it
    // agrees. On failure the height it has is printed.
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] {
        return gtk_widget_get_allocated_height(widget) == c.height;
    })) << gtk_widget_get_allocated_height(widget);
}

INSTANTIATE_TEST_SUITE_P(
    Toolbar, ToolbarHeight,
    testing::Values(
        HeightCase{"IconAndLabel", kHIToolbarDisplayModeIconAndLabel, kHIToolbarDisplaySizeNormal,
                   58},
        HeightCase{"Default", kHIToolbarDisplayModeDefault, kHIToolbarDisplaySizeDefault, 58},
        HeightCase{"IconOnly", kHIToolbarDisplayModeIconOnly, kHIToolbarDisplaySizeNormal, 41},
        HeightCase{"LabelOnly", kHIToolbarDisplayModeLabelOnly, kHIToolbarDisplaySizeNormal, 21},
        HeightCase{"SmallIconAndLabel", kHIToolbarDisplayModeIconAndLabel,
                   kHIToolbarDisplaySizeSmall, 48},
        HeightCase{"SmallIconOnly", kHIToolbarDisplayModeIconOnly, kHIToolbarDisplaySizeSmall, 34},
        HeightCase{"SmallLabelOnly", kHIToolbarDisplayModeLabelOnly, kHIToolbarDisplaySizeSmall,
                   20}),
    DescribedCaseName());

// Each window's content starts the title bar, the toolbar and its cascade offset below the top
// of the work area, and reaches down to its bottom.
TEST_F(MainToolbarDisplay, PlacesTheWindowBelowTheToolbar) {
    SQuilloryDoc& first = Shown();
    SQuilloryDoc& second = Shown();
    Rect work;
    ASSERT_EQ(GetAvailableWindowPositioningBounds(nullptr, &work), noErr);
    // The second window stands 7 lower than the first, which is its cascade offset.
    for (auto [doc, offset] : {std::pair{&first, 0}, std::pair{&second, 7}}) {
        Rect content, titleBar;
        ASSERT_EQ(GetWindowBounds(MacWindow(*doc), kWindowContentRgn, &content), noErr);
        ASSERT_EQ(GetWindowBounds(MacWindow(*doc), kWindowTitleBarRgn, &titleBar), noErr);
        // With a work area starting at 0 and a title bar 20 high, the first window's content would
        // start at 78 and the second's at 85.
        EXPECT_EQ(content.top, work.top + (titleBar.bottom - titleBar.top) + 58 + offset);
        EXPECT_EQ(content.bottom, work.bottom);
    }
    // A rectangle of its own is placed the same way, its sides kept.
    Rect bounds = {300, 40, 400, 240};
    // The top of 300 and the bottom of 400 are both replaced; the sides at 40 and 240 stay. The
    // offset is that of the window the toolbar belongs to, here 7.
    ASSERT_TRUE(ToolbarOf(second).AdjustBounds(&bounds));
    Rect titleBar;
    GetWindowBounds(MacWindow(second), kWindowTitleBarRgn, &titleBar);
    EXPECT_EQ(bounds.top, work.top + (titleBar.bottom - titleBar.top) + 58 + 7);
    EXPECT_EQ(bounds.bottom, work.bottom);
    EXPECT_EQ(bounds.left, 40);
    EXPECT_EQ(bounds.right, 240);
    // A null rectangle is turned down with false.
    EXPECT_FALSE(ToolbarOf(second).AdjustBounds(nullptr));
}

struct SelectionCase {
    const char* name;
    // The sign's site selected (-1: none), and whether a graphic has a crop.
    int site;
    bool cropped;
    // One expectation serves two commands, since Cut and Copy go on and off together.
    bool cutAndCopy;
    bool crop;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionItems : public MainToolbarDisplay,
                       public testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionItems, FollowTheSelectedSite) {
    const SelectionCase& c = GetParam();
    SQuilloryDoc& doc = Shown();
    // Brings Cut and Copy onto the toolbar, which the default set lacks.
    Arrange(doc);
    // The opposite state first, so that the selection is seen to change it.
    for (MenuCommand command : {kCut, kCopy, kCrop})
        ASSERT_TRUE(
            ToolbarOf(doc).Update(long(command), command == kCrop ? !c.crop : !c.cutAndCopy));
    HORef<SSite> site = nullptr;
    if (c.site >= 0) {
        // Counts from the front of the site list, so 1 is the graphic and 0 the text.
        site = *std::next(doc.GetPane()->Model()->Panel()->GetSiteList().begin(), c.site);
        // Set before the selection, because the Crop item is settled when the site is selected.
        site->SetHasCrop(c.cropped);
    }
    // With no site chosen this passes null, and the three items must go off.
    doc.GetPane()->SetSelection(site);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kCut), c.cutAndCopy ? 1 : 0);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kCopy), c.cutAndCopy ? 1 : 0);
    // Crop is on for a graphic without a crop. A graphic that has one, a text and an empty
    // selection turn it off.
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kCrop), c.crop ? 1 : 0);
    GtkToolButton* crop = ToolButton(MacWindow(doc), "Crop");
    ASSERT_NE(crop, nullptr);
    // The widget has to follow as well as the toolbar's own record of the state.
    EXPECT_EQ(gtk_widget_get_sensitive(GTK_WIDGET(crop)), gboolean(c.crop));
}

// The sign's sites: a text, a graphic, a symbol, a shape, then a group.
INSTANTIATE_TEST_SUITE_P(Toolbar, SelectionItems,
                         testing::Values(SelectionCase{"Nothing", -1, false, false, false},
                                         SelectionCase{"Graphic", 1, false, true, true},
                                         SelectionCase{"CroppedGraphic", 1, true, true, false},
                                         SelectionCase{"Text", 0, false, true, false}),
                         DescribedCaseName());

TEST_F(MainToolbarDisplay, UpdateChangesOnlyTheItemOfItsCommand) {
    SQuilloryDoc& doc = Shown();
    Arrange(doc);
    // Turning Copy off gives the list both a disabled and an enabled item, so a stray change
    // either way would show.
    ASSERT_TRUE(ToolbarOf(doc).Update(long(kCopy), false));
    std::vector<int> before;
    for (MenuCommand command : {kCut, kCopy, kPaste, kUndo, kCrop})
        before.push_back(EnabledOf(ToolbarOf(doc), command));
    // No item carries 9999. The call still succeeds, for either state, and must leave the five
    // items alone.
    EXPECT_TRUE(ToolbarOf(doc).Update(9999, false));
    EXPECT_TRUE(ToolbarOf(doc).Update(9999, true));
    std::vector<int> after;
    for (MenuCommand command : {kCut, kCopy, kPaste, kUndo, kCrop})
        after.push_back(EnabledOf(ToolbarOf(doc), command));
    EXPECT_EQ(after, before);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kCopy), 0);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kCut), 1);
}

// The status of Undo and Paste reaches the toolbars of every project window.
TEST_F(MainToolbarDisplay, UndoAndPasteFollowTheirCommandsStatus) {
    SQuilloryDoc& doc = Shown();
    SQuilloryDoc& other = Shown();
    Arrange(doc);
    Arrange(other);
    // Starts as true, so that the false checked below has to come from the call.
    Boolean enabled = true, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    // Asking for the status also brings the toolbar's item up to date, which the next checks look
    // at.
    doc.ProcessCommandStatus(CommandT(kUndo), enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kUndo), 0);
    // The document takes the action over, so the test does not delete it.
    doc.PostAction(new Undoable);
    doc.ProcessCommandStatus(CommandT(kUndo), enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(EnabledOf(ToolbarOf(doc), kUndo), 1);

    for (bool full : {false, true}) {
        // Empties the scrap in both rounds, so the first one finds nothing to paste.
        ASSERT_EQ(ClearCurrentScrap(), noErr);
        if (full) {
            ScrapRef scrap = nullptr;
            GetCurrentScrap(&scrap);
            // The size passed below leaves out the closing null, so 6 bytes are put on the scrap.
            const char text[] = "pasted";
            PutScrapFlavor(scrap, FourCC("TEXT"), kScrapFlavorMaskNone, sizeof text - 1, text);
        }
        // Paste is asked of the pane, where Undo was asked of the document.
        doc.GetPane()->ProcessCommandStatus(CommandT(kPaste), enabled, usesMark, mark, name);
        EXPECT_EQ(bool(enabled), full);
        EXPECT_EQ(EnabledOf(ToolbarOf(doc), kPaste), full ? 1 : 0);
        // Only the first document's pane was asked, yet the other window's toolbar has to change
        // too.
        EXPECT_EQ(EnabledOf(ToolbarOf(other), kPaste), full ? 1 : 0);
    }
    // The scrap outlives the documents, so the text is not left for later tests.
    ClearCurrentScrap();
}

// The arrangement and the mode a user chose are saved: the next window starts with them, and
// so does a toolbar made from the file a run leaves behind.
TEST_F(MainToolbarDisplay, KeepsTheArrangementForTheNextWindowAndTheNextRun) {
    SQuilloryDoc& doc = Shown();
    // Two spaces in a row are both kept, while the unknown last name is dropped without failing
    // the call.
    CFArrayRef identifiers = NewIdentifierArray({"open", "space", "space", "save", "nosuch"});
    ASSERT_EQ(HIToolbarSetItemsWithIdentifiers(ToolbarOf(doc).GetToolbarRef(), identifiers), noErr);
    CFRelease(identifiers);
    ASSERT_EQ(
        HIToolbarSetDisplayMode(ToolbarOf(doc).GetToolbarRef(), kHIToolbarDisplayModeIconOnly),
        noErr);
    const std::vector<std::string> arranged = {Id("open"), Id("space"), Id("space"), Id("save")};
    EXPECT_EQ(Identifiers(ToolbarOf(doc)), arranged);

    // Opened while the first window is still there, so the arrangement is shared within a run too.
    SQuilloryDoc& next = Shown();
    EXPECT_EQ(Identifiers(ToolbarOf(next)), arranged);
    int height = 0;
    ToolbarOf(next).GetToolbarHeight(height);
    // 41 is the height of icons alone at the normal size, so the mode came along with the items.
    EXPECT_EQ(height, 41);

    // What a run leaves in the preferences folder, read by the next one.
    CloseAll();
    ASSERT_TRUE(fs::exists(ConfigFile()));
    // Written while no window is open, so that no toolbar saves over it. The stream is a temporary
    // and closes at the end of the statement, before the next window reads the file.
    std::ofstream(ConfigFile()) << "[com.halvane.main_toolbar]\nItems=" << Id("cut") << ";"
                                << Id("paste") << ";\nDisplayMode=3\nDisplaySize=2\n";
    SQuilloryDoc& later = Shown();
    EXPECT_EQ(Identifiers(ToolbarOf(later)), (std::vector<std::string>{Id("cut"), Id("paste")}));
    ToolbarOf(later).GetToolbarHeight(height);
    // In the height cases 20 belongs to small labels alone, so both the mode and the size were
    // taken from the file.
    EXPECT_EQ(height, 20);
}

// Restoring the default set through the customizing dialog gives it back, and saves it.
TEST_F(MainToolbarDisplay, TheCustomizingDialogRestoresTheDefaultSet) {
    SQuilloryDoc& doc = Shown();
    // Moves away from the default set, so that going from 5 items back to 17 shows the restoring.
    Arrange(doc);
    HIToolbarRef toolbar = ToolbarOf(doc).GetToolbarRef();
    ASSERT_EQ(HIToolbarBeginConfig(toolbar), noErr);
    GtkWidget* dialog = nullptr;
    // The call that opens the dialog does not return it, so it is looked up by its widget name
    // among the top-level windows.
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* w = toplevels; w != nullptr; w = w->next)
        if (std::string(gtk_widget_get_name(GTK_WIDGET(w->data))) == "customize-toolbar")
            dialog = GTK_WIDGET(w->data);
    g_list_free(toplevels);
    ASSERT_NE(dialog, nullptr);
    // Response 3 restores the default set and leaves the dialog open; it is closed separately
    // below.
    gtk_dialog_response(GTK_DIALOG(dialog), 3);
    EXPECT_EQ(Identifiers(ToolbarOf(doc)).size(), 17u);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
    SQuilloryDoc& next = Shown();
    // A new window starts with the 17 items, so the restored set was saved as well.
    EXPECT_EQ(Identifiers(ToolbarOf(next)).size(), 17u);
}

// Searches depth first, starting with the widget itself, and stops at the first match. Gives null
// when the name is nowhere below.
GtkWidget* FindNamed(GtkWidget* widget, const std::string& name) {
    if (name == gtk_widget_get_name(widget)) return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
            found = FindNamed(GTK_WIDGET(child->data), name);
        g_list_free(children);
    }
    return found;
}

// The dialog lists the items shown in their order, then the others; a row's check shows or
// hides its item where the row stands, and a row moved moves its item.
TEST_F(MainToolbarDisplay, TheCustomizingDialogShowsHidesAndMovesItems) {
    SQuilloryDoc& doc = Shown();
    Arrange(doc);
    ASSERT_EQ(HIToolbarBeginConfig(ToolbarOf(doc).GetToolbarRef()), noErr);
    GtkWidget* dialog = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* w = toplevels; w != nullptr; w = w->next)
        if (std::string(gtk_widget_get_name(GTK_WIDGET(w->data))) == "customize-toolbar")
            dialog = GTK_WIDGET(w->data);
    g_list_free(toplevels);
    ASSERT_NE(dialog, nullptr);
    GtkTreeView* view = GTK_TREE_VIEW(FindNamed(dialog, "toolbar-items"));
    ASSERT_NE(view, nullptr);
    GtkTreeModel* rows = gtk_tree_view_get_model(view);
    // The row of the label, as a path's text.
    const auto rowOf = [&](const std::string& label) {
        // Walks the top-level rows and gives the position of the first with the label, such as
        // "0", or an empty text when there is none.
        GtkTreeIter row;
        for (gboolean more = gtk_tree_model_get_iter_first(rows, &row); more;
             more = gtk_tree_model_iter_next(rows, &row)) {
            gchar* text = nullptr;
            // Column 1 holds the label, and -1 ends the list of columns. The text is a copy, so it
            // is freed after the comparison.
            gtk_tree_model_get(rows, &row, 1, &text, -1);
            const bool same = label == text;
            g_free(text);
            if (same) {
                gchar* path = gtk_tree_model_get_string_from_iter(rows, &row);
                std::string result = path;
                g_free(path);
                return result;
            }
        }
        return std::string();
    };
    // The five arranged items fill rows 0 to 4, in the toolbar's order.
    EXPECT_EQ(rowOf("Cut"), "0");
    EXPECT_EQ(rowOf("Crop"), "4");
    // The check is the first renderer of the first column. Only the list is freed, as the
    // renderers belong to the column.
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(gtk_tree_view_get_column(view, 0)));
    GtkCellRenderer* check = GTK_CELL_RENDERER(cells->data);
    g_list_free(cells);

    // The signal carries the row as a path's text, just as a click on the check would send it. Row
    // 0 is Cut, which goes from the toolbar.
    g_signal_emit_by_name(check, "toggled", "0");
    // Pages is the label of the drawer item. It was not shown, so its row stands after the others
    // and the item comes in at the end.
    g_signal_emit_by_name(check, "toggled", rowOf("Pages").c_str());
    const std::vector<std::string> shown = {Id("copy"), Id("paste"), Id("undo"), Id("crop"),
                                            Id("drawer")};
    EXPECT_EQ(Identifiers(ToolbarOf(doc)), shown);
    // Selecting row 1 and sending response 2 makes Copy and Paste change places; the other items
    // stay where they were.
    GtkTreePath* second = gtk_tree_path_new_from_string("1");
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(view), second);
    gtk_tree_path_free(second);
    gtk_dialog_response(GTK_DIALOG(dialog), 2);
    const std::vector<std::string> moved = {Id("paste"), Id("copy"), Id("undo"), Id("crop"),
                                            Id("drawer")};
    EXPECT_EQ(Identifiers(ToolbarOf(doc)), moved);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
    SQuilloryDoc& next = Shown();
    EXPECT_EQ(Identifiers(ToolbarOf(next)), moved);
}

// The toolbar's context menu item of the label, or null.
GtkMenuItem* ContextItem(GtkWidget* toolbar, const std::string& label) {
    GtkMenuItem* found = nullptr;
    // GTK owns this list of attached menus, so it is not freed, unlike the list of children below.
    for (GList* menu = gtk_menu_get_for_attach_widget(toolbar); menu != nullptr;
         menu = menu->next) {
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu->data));
        for (GList* item = items; item != nullptr; item = item->next)
            if (GTK_IS_MENU_ITEM(item->data) &&
                label == (gtk_menu_item_get_label(GTK_MENU_ITEM(item->data)) ?: ""))
                found = GTK_MENU_ITEM(item->data);
        g_list_free(items);
    }
    return found;
}

// The right click's menu sets the display mode and the small size, which the next window
// keeps, and opens the customizing dialog.
TEST_F(MainToolbarDisplay, TheContextMenuSetsTheModeAndTheSize) {
    SQuilloryDoc& doc = Shown();
    GtkWidget* widget = ToolbarWidget(MacWindow(doc));
    gboolean handled = FALSE;
    // The arguments are the position and the mouse button, 3 for the right one. The handler's
    // answer comes back through the last pointer.
    g_signal_emit_by_name(widget, "popup-context-menu", 10, 10, 3, &handled);
    EXPECT_TRUE(handled);
    // Looked up after the signal, as the handler is what brings up the menu.
    GtkMenuItem* iconOnly = ContextItem(widget, "Icon Only");
    GtkMenuItem* small = ContextItem(widget, "Use Small Size");
    ASSERT_NE(iconOnly, nullptr);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(ContextItem(widget, "Customize Toolbar…"), nullptr);
    gtk_menu_item_activate(iconOnly);
    gtk_menu_item_activate(small);
    int height = 0;
    ToolbarOf(doc).GetToolbarHeight(height);
    // 34 is the height of small icons alone, so both choices took effect; either one by itself
    // would give 41 or 48.
    EXPECT_EQ(height, 34);
    EXPECT_EQ(gtk_toolbar_get_style(GTK_TOOLBAR(widget)), GTK_TOOLBAR_ICONS);

    g_signal_emit_by_name(widget, "popup-context-menu", 10, 10, 3, &handled);
    gtk_menu_item_activate(ContextItem(widget, "Customize Toolbar…"));
    bool dialog = false;
    GList* toplevels = gtk_window_list_toplevels();
    // The dialog has to be visible too, since one that was made but stayed hidden would also be in
    // this list.
    for (GList* w = toplevels; w != nullptr; w = w->next)
        dialog |= std::string(gtk_widget_get_name(GTK_WIDGET(w->data))) == "customize-toolbar" &&
                  gtk_widget_get_visible(GTK_WIDGET(w->data));
    g_list_free(toplevels);
    EXPECT_TRUE(dialog);

    SQuilloryDoc& next = Shown();
    ToolbarOf(next).GetToolbarHeight(height);
    // The new window's height shows that mode and size were both saved from the menu.
    EXPECT_EQ(height, 34);
}

// Coming to the front, a project window is activated and marked in the Window menu as the
// current document, in place of the window marked before.
TEST_F(MainToolbarDisplay, AnActivatedWindowIsMarkedInTheWindowMenu) {
    LEventDispatcher dispatcher;
    auto* bar = new LMenuBar(128);
    // Made before the documents, so that their windows are entered in its menu as they open.
    SWindowRegistry registry(145);
    SQuilloryDoc& first = Shown();
    SQuilloryDoc& second = Shown();
    MenuRef menu = registry.WindowMenu()->GetMacMenuH();
    const auto markOf = [&](SQuilloryDoc& doc) {
        ResIDT menuID = 0;
        SInt16 item = 0;
        // Splits the window's command into a menu and an item number; the item number then leads
        // to the mark.
        LCommander::IsSyntheticCommand(registry.CommandFromWindow(doc.GetWindow()), menuID, item);
        SInt16 mark = 0;
        GetItemMark(menu, MenuItemIndex(item), &mark);
        return mark;
    };
    for (SQuilloryDoc* doc : {&first, &second}) {
        // Deactivated first, so that being active afterwards can only come from the event.
        doc->GetWindow()->Deactivate();
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowActivated, 0, 0, &event),
                  noErr);
        WindowRef mac = MacWindow(*doc);
        // The event names its window in the direct object, by reference, so the size is that of
        // the WindowRef.
        SetEventParameter(event, keyDirectObject, typeWindowRef, sizeof mac, &mac);
        EXPECT_EQ(SendEventToEventTarget(event, GetWindowEventTarget(mac)), noErr);
        ReleaseEvent(event);
        EXPECT_TRUE(doc->GetWindow()->IsActive());
        EXPECT_EQ(markOf(*doc), checkMark);
    }
    // The second window was activated last, so the mark has left the first.
    EXPECT_EQ(markOf(first), noMark);
    // The windows close while the registry and the menu bar still exist; the bar was made with new
    // and is deleted after them.
    CloseAll();
    delete bar;
}

} // namespace
