/*
 * Builds objects from stored 'PPob' layouts and checks that the class table filled by
 * SRegisterPPClasses turns each class id into the expected class. The suite set-up opens the
 * resource fork with the layouts and fills the table, and the tests share both. A table of rows
 * drives the general test, once for the framework's classes and once for the program's. Three
 * further tests build single layouts and check the values that the objects took from the stream. A
 * test that gets to its end destroys what it built through the first object.
 */
#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"

#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"
#include "GUI/Attachments/Rulers/SRulerScroller.h"
#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/FileCommands/MergeTable/SMergeTable.h"
#include "GUI/FileCommands/PreviewTable/SCategoryPreviewTable.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/FileCommands/SmallCommands/SScrollBar.h"
#include "GUI/FileCommands/SmallCommands/SUserItemView.h"
#include "GUI/FileCommands/SwatchPictureKeys/SGAColorSwatchControl.h"
#include "GUI/FileCommands/SwatchPictureKeys/SPicture.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/InsertCommands/Dialogs/SMessageKeyButton.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/Panes/Buttons/SButton.h"
#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/Buttons/SToggleButton.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Panes/KeyboardGroups/SArrowKeyControlAttachment.h"
#include "GUI/Panes/KeyboardGroups/SKeyboardRadioGroup.h"
#include "GUI/Panes/LayoutListBox/SLayoutListBox.h"
#include "GUI/Panes/PopupButtons/SBevelMenuButton.h"
#include "GUI/Panes/PopupButtons/SShadowMenuPane.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "GUI/Panes/StatusCaption/SStatusCaption.h"
#include "GUI/Panes/TextColumn/STextColumn.h"
#include "GUI/Panes/Toolbar/SToolbar.h"
#include "GUI/Panes/URLPushButton/CURLPushButton.h"
#include "GUI/Panes/WASTEEdit/SWASTEEdit.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Controls/LActiveScroller.h"
#include "Platform/Framework/Controls/LBorderAttachment.h"
#include "Platform/Framework/Controls/LButton.h"
#include "Platform/Framework/Controls/LColorEraseAttachment.h"
#include "Platform/Framework/Controls/LEditField.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LIconPane.h"
#include "Platform/Framework/Controls/LKeyScrollAttachment.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/Controls/LPaintAttachment.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdControl.h"
#include "Platform/Framework/Controls/LStdPopupMenu.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabGroup.h"
#include "Platform/Framework/Controls/LTextButton.h"
#include "Platform/Framework/Controls/LToggleButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LPicture.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LScroller.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TextEngine/CWASTEEdit.h"
#include "Platform/Framework/TextEngine/LTextEditView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Whether the object of a layout is exactly of the class (not a base or another kind of it).
using IsClass = bool (*)(const SLayoutObject&);

// Compares the dynamic type with typeid, so an object of a class derived from T fails, where a
// dynamic_cast would let it pass. The null test has to come first, because typeid of a
// dereferenced null pointer to a polymorphic class throws std::bad_typeid.
template <class T> bool Is(const SLayoutObject& object) {
    // T alone decides at compile time which of the two pointers is looked at: attachable for
    // LAttachable and what derives from it, attachment for everything else. An object that has
    // only the other pointer set gives false.
    if constexpr (std::is_base_of_v<LAttachable, T>)
        return object.attachable != nullptr && typeid(*object.attachable) == typeid(T);
    else
        return object.attachment != nullptr && typeid(*object.attachment) == typeid(T);
}

// One expected pairing of class id and class. The rows are written as aggregates, so the order of
// the fields matters to both tables below.
struct Registered {
    const char* name;
    ClassIDT classID;
    // Resource id of the 'PPob' layout whose stream holds the class id.
    ResIDT layout;
    size_t object; // which object of the layout is of the class (an attachment's host is 0)
    // An instance of Is for the expected class. A plain function pointer lets rows for different
    // classes share one type.
    IsClass is;
};

// Serves the parameterized test and the plain TEST_F tests alike; the latter have no parameter and
// must not call GetParam. GoogleTest treats the two instantiations and the plain tests as separate
// suites, so the set-up and tear-down below run once for each, and the tear-down has to leave
// things ready for another set-up.
class ClassRegistration : public testing::TestWithParam<Registered> {
protected:
    static void SetUpTestSuite() {
        WindowsReset();
        EventsReset();
        // The layouts are read whole into memory, and the fork is opened on a copy of those bytes,
        // not on the file.
        const std::string bytes = TestFiles::ReadFile(BM_CLASS_LAYOUTS);
        OSErr err = noErr;
        sLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        // A fatal failure returns from the set-up here, so the class table is not filled when the
        // fork can't be opened. The message gives the path and the error code.
        ASSERT_NE(sLayouts, -1) << BM_CLASS_LAYOUTS << ": " << err;
        // Emptied first so that the table holds just what the next call registers. An entry left
        // by an earlier test in the same process could otherwise hide a class that the program
        // fails to register.
        URegistrar::DisposeClassTable();
        SRegisterPPClasses();
    }
    static void TearDownTestSuite() {
        URegistrar::DisposeClassTable();
        CloseResFile(sLayouts);
        WindowsReset();
        EventsReset();
    }

    // Static because the suite's static set-up and tear-down use it; the fork stays open across
    // the tests of a suite.
    static SInt16 sLayouts;
};
// Starts at -1, the same value that the set-up takes for a fork that did not open.
SInt16 ClassRegistration::sLayouts = -1;

// Goes from class id to table, then to layout, then to object. For the LBorderAttachment row it
// looks up 'brda', loads layout 41, needs at least two objects from it and checks the second one's
// attachment pointer.
TEST_P(ClassRegistration, TheClassIdBuildsItsClassFromALayout) {
    const Registered& row = GetParam();
    // Checked before anything is built, so a missing registration is reported as such and not as a
    // wrong object later.
    ASSERT_TRUE(URegistrar::ClassIsRegistered(row.classID));
    Handle layout = GetResource(FourCC("PPob"), row.layout);
    ASSERT_NE(layout, nullptr);
    std::vector<SLayoutObject> made =
        UReanimator::AllObjectsFromBytes(*layout, SInt32(GetHandleSize(layout)));
    // Guards the index below: a row with object 1 needs two objects or more. It is a lower bound
    // only, so a layout may hold further objects.
    ASSERT_GT(made.size(), row.object);
    // An EXPECT and not an ASSERT, so that the objects are still destroyed when the class is
    // wrong.
    EXPECT_TRUE(row.is(made[row.object])) << "layout " << row.layout << " made another class";
    // The first object owns the rest (sub-panes, subcommanders, owned attachments).
    made[0].destroy(made[0].object);
}

// Rows for layouts 40 to 44 look at object 1, the others at object 0. Layouts 8 and 11 are not in
// this table, because the program's table uses them. A new row needs both a registered class id
// and a layout with its id in the fork.
INSTANTIATE_TEST_SUITE_P(
    Framework, ClassRegistration,
    testing::Values(
        Registered{"LButton", FourCC("butn"), 1, 0, &Is<LButton>},
        Registered{"LCaption", FourCC("capt"), 2, 0, &Is<LCaption>},
        Registered{"LEditField", FourCC("edit"), 3, 0, &Is<LEditField>},
        Registered{"LListBox", FourCC("lbox"), 4, 0, &Is<LListBox>},
        Registered{"LPane", FourCC("pane"), 5, 0, &Is<LPane>},
        Registered{"LPicture", FourCC("pict"), 6, 0, &Is<LPicture>},
        Registered{"LPlaceHolder", FourCC("plcd"), 7, 0, &Is<LPlaceHolder>},
        Registered{"LScroller", FourCC("scrl"), 9, 0, &Is<LScroller>},
        Registered{"LStdControl", FourCC("sctl"), 10, 0, &Is<LStdControl>},
        Registered{"LStdCheckBox", FourCC("cbox"), 12, 0, &Is<LStdCheckBox>},
        Registered{"LStdRadioButton", FourCC("rdbt"), 13, 0, &Is<LStdRadioButton>},
        Registered{"LStdPopupMenu", FourCC("popm"), 14, 0, &Is<LStdPopupMenu>},
        Registered{"LView", FourCC("view"), 15, 0, &Is<LView>},
        Registered{"LWindow", FourCC("wind"), 16, 0, &Is<LWindow>},
        Registered{"LTabGroup", FourCC("tabg"), 17, 0, &Is<LTabGroup>},
        Registered{"LActiveScroller", FourCC("ascl"), 18, 0, &Is<LActiveScroller>},
        Registered{"LDialogBox", FourCC("dlog"), 19, 0, &Is<LDialogBox>},
        Registered{"LGroupBox", FourCC("gbox"), 20, 0, &Is<LGroupBox>},
        Registered{"LTextButton", FourCC("txbt"), 21, 0, &Is<LTextButton>},
        Registered{"LToggleButton", FourCC("tggb"), 22, 0, &Is<LToggleButton>},
        Registered{"LIconPane", FourCC("icnp"), 23, 0, &Is<LIconPane>},
        Registered{"LPopupButton", FourCC("popb"), 24, 0, &Is<LPopupButton>},
        Registered{"LEditText", FourCC("etxt"), 25, 0, &Is<LEditText>},
        Registered{"LScrollerView", FourCC("sclv"), 26, 0, &Is<LScrollerView>},
        Registered{"LTextEditView", FourCC("txtv"), 27, 0, &Is<LTextEditView>},
        Registered{"CWASTEEdit", FourCC("WASE"), 28, 0, &Is<CWASTEEdit>},
        Registered{"LRadioGroup", FourCC("radg"), 40, 1, &Is<LRadioGroup>},
        Registered{"LBorderAttachment", FourCC("brda"), 41, 1, &Is<LBorderAttachment>},
        Registered{"LColorEraseAttachment", FourCC("cers"), 42, 1, &Is<LColorEraseAttachment>},
        Registered{"LKeyScrollAttachment", FourCC("ksca"), 43, 1, &Is<LKeyScrollAttachment>},
        Registered{"LPaintAttachment", FourCC("patt"), 44, 1, &Is<LPaintAttachment>}),
    DescribedCaseName());

// The same test over the program's own classes. Layouts 60, 64 and 86 have the class at index 1,
// behind its host. Layouts 60, 68 and 131 are used again by the tests below, which expect exact
// values and object counts, so a change to one of those layouts affects two tests.
INSTANTIATE_TEST_SUITE_P(
    Program, ClassRegistration,
    testing::Values(
        Registered{"CURLPushButton", FourCC("URpb"), 90, 0, &Is<CURLPushButton>},
        Registered{"SDoubleClickAttachment", FourCC("Sdca"), 60, 1, &Is<SDoubleClickAttachment>},
        Registered{"SScrollBar", FourCC("Ssba"), 61, 0, &Is<SScrollBar>},
        Registered{"SUserItemView", FourCC("duiv"), 62, 0, &Is<SUserItemView>},
        Registered{"SGWorldView", FourCC("Sgwv"), 63, 0, &Is<SGWorldView>},
        Registered{"SModelObjectColumnView", FourCC("MOcv"), 68, 0, &Is<SModelObjectColumnView>},
        Registered{"SQuilloryBackingStore", FourCC("Sbsv"), 64, 1, &Is<SQuilloryBackingStore>},
        Registered{"SQuilloryPane", FourCC("QLPN"), 65, 0, &Is<SQuilloryPane>},
        Registered{"SDocumentWindow", FourCC("DocW"), 66, 0, &Is<SDocumentWindow>},
        Registered{"SSnapperDialog", FourCC("SDlg"), 69, 0, &Is<SSnapperDialog>},
        Registered{"SMessageKeyButton", FourCC("smkb"), 70, 0, &Is<SMessageKeyButton>},
        Registered{"SRulerScroller", FourCC("rscr"), 67, 0, &Is<SRulerScroller>},
        Registered{"SPrintout", FourCC("prnt"), 8, 0, &Is<SPrintout>},
        // The program's push button replaces the framework's under its class id.
        Registered{"SStdButton", FourCC("pbut"), 11, 0, &Is<SStdButton>},
        Registered{"SButton", FourCC("Sbut"), 80, 0, &Is<SButton>},
        Registered{"SCategoryListBox", FourCC("chtb"), 119, 0, &Is<SCategoryListBox>},
        Registered{"SGraphicPreviewTable", FourCC("GrPr"), 120, 0, &Is<SGraphicPreviewTable>},
        Registered{"SCategoryPreviewTable", FourCC("CaPr"), 125, 0, &Is<SCategoryPreviewTable>},
        Registered{"SMergeTable", FourCC("mmtb"), 121, 0, &Is<SMergeTable>},
        Registered{"SEffectsListBox", FourCC("elst"), 122, 0, &Is<SEffectsListBox>},
        Registered{"SPaletteListBox", FourCC("cplt"), 123, 0, &Is<SPaletteListBox>},
        Registered{"SLayersListBox", FourCC("llst"), 124, 0, &Is<SLayersListBox>},
        Registered{"SRadioButton", FourCC("Srad"), 81, 0, &Is<SRadioButton>},
        Registered{"SToggleButton", FourCC("Stog"), 82, 0, &Is<SToggleButton>},
        Registered{"SBevelMenuButton", FourCC("Sbvm"), 83, 0, &Is<SBevelMenuButton>},
        Registered{"SShadowMenuPane", FourCC("Sshm"), 84, 0, &Is<SShadowMenuPane>},
        Registered{"SKeyboardRadioGroup", FourCC("krgv"), 85, 0, &Is<SKeyboardRadioGroup>},
        Registered{"SArrowKeyControlAttachment", FourCC("Sakc"), 86, 1,
                   &Is<SArrowKeyControlAttachment>},
        Registered{"SWASTEEdit", FourCC("SWSE"), 96, 0, &Is<SWASTEEdit>},
        Registered{"SVexMessageEdit", FourCC("SVME"), 97, 0, &Is<SVexMessageEdit>},
        Registered{"SPreviewPane", FourCC("prev"), 110, 0, &Is<SPreviewPane>},
        Registered{"SResourceGallery", FourCC("Srsg"), 111, 0, &Is<SResourceGallery>},
        Registered{"SStatusCaption", FourCC("sscp"), 112, 0, &Is<SStatusCaption>},
        // The program's text column under the framework's class id.
        Registered{"STextColumn", FourCC("txcl"), 113, 0, &Is<STextColumn>},
        Registered{"SLayoutListBox", FourCC("layl"), 115, 0, &Is<SLayoutListBox>},
        Registered{"SPicture", FourCC("Spct"), 130, 0, &Is<SPicture>},
        Registered{"SGAColorSwatchControl", FourCC("Sswt"), 131, 0, &Is<SGAColorSwatchControl>},
        Registered{"SToolbar", FourCC("tool"), 132, 0, &Is<SToolbar>},
        Registered{"SColorPalette", FourCC("cpal"), 133, 0, &Is<SColorPalette>}),
    DescribedCaseName());

// Covers what the class check can't: the values the view holds after loading, and the container it
// takes from a static setting and not from the layout.
TEST_F(ClassRegistration, AColumnViewFromALayoutShowsItsDisplayTypeAndTakesTheStreamingModel) {
    Handle layout = GetResource(FourCC("PPob"), 68);
    ASSERT_NE(layout, nullptr);
    LModelObject container;
    // Has to be set before the layout is built, since the view picks up its container while it is
    // being made.
    LModelObject::SetStreamingModel(&container);
    std::vector<SLayoutObject> made =
        UReanimator::AllObjectsFromBytes(*layout, SInt32(GetHandleSize(layout)));
    // Cleared before the first assertion that could leave the test, because the static pointer
    // would otherwise go on pointing at a local object that is gone.
    LModelObject::SetStreamingModel(nullptr);
    ASSERT_EQ(made.size(), 1u);
    // The layout hands out a base pointer; the cast gives access to the view's own getters and
    // yields null for an unrelated class.
    auto* view = dynamic_cast<SModelObjectColumnView*>(made[0].attachable);
    ASSERT_NE(view, nullptr);
    // Compares addresses: the view must refer to this very container.
    EXPECT_EQ(view->GetContainer(), &container);
    EXPECT_EQ(view->GetDisplayType(), FourCC("cVxR"));
    // Equal to the display type at this point. The change to 'cVxD' below then shows that the two
    // are held apart.
    EXPECT_EQ(view->GetDragFlavor(), FourCC("cVxR"));
    EXPECT_EQ(view->GetDoubleClickMessage(), MessageT(4102));
    EXPECT_EQ(view->GetRowHeight(), 18);
    // A later display type leaves the flavor.
    view->SetDisplayType(FourCC("cVxD"), false);
    EXPECT_EQ(view->GetDragFlavor(), FourCC("cVxR"));
    made[0].destroy(made[0].object);
}

// Checks that colour, title and message all come through from layout 131.
TEST_F(ClassRegistration, AColourSwatchFromALayoutTakesItsColourTitleAndMessage) {
    Handle layout = GetResource(FourCC("PPob"), 131);
    ASSERT_NE(layout, nullptr);
    std::vector<SLayoutObject> made =
        UReanimator::AllObjectsFromBytes(*layout, SInt32(GetHandleSize(layout)));
    ASSERT_EQ(made.size(), 1u);
    auto* swatch = dynamic_cast<SGAColorSwatchControl*>(made[0].attachable);
    ASSERT_NE(swatch, nullptr);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces. Channels have 16 bits, so 0xFFFF is full blue.
    EXPECT_EQ(swatch->GetSwatchColor(), (RGBColor{0, 0, 0xFFFF}));
    Str255 title;
    swatch->GetDescriptor(title);
    // A Str255 keeps its length in byte 0 and has no terminator to rely on. For "Fill" title[0] is
    // 4 and the text is the four bytes from title + 1.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Fill");
    EXPECT_EQ(swatch->GetValueMessage(), MessageT(4242));
    made[0].destroy(made[0].object);
}

TEST_F(ClassRegistration, ADoubleClickAttachmentFromALayoutWatchesItsView) {
    Handle layout = GetResource(FourCC("PPob"), 60);
    ASSERT_NE(layout, nullptr);
    std::vector<SLayoutObject> made =
        UReanimator::AllObjectsFromBytes(*layout, SInt32(GetHandleSize(layout)));
    // Exactly two objects: the host view first, then its attachment. Both are indexed below.
    ASSERT_EQ(made.size(), 2u);
    // Read from the attachment pointer, whereas the host on the next check comes from attachable.
    auto* attachment = dynamic_cast<SDoubleClickAttachment*>(made[1].attachment);
    ASSERT_NE(attachment, nullptr);
    // The attachment must have been tied to the view built from the same layout, so the pointers
    // are compared.
    EXPECT_EQ(attachment->GetPane(), made[0].attachable);
    // The message and the command have different numbers in the layout, so reading them in the
    // wrong order would fail both checks.
    EXPECT_EQ(attachment->GetDoubleClickMessage(), MessageT(5555));
    EXPECT_EQ(attachment->GetCommand(), CommandT(1234));
    // Destroying the host takes the attachment with it, so the attachment must be neither used
    // after this nor destroyed separately.
    made[0].destroy(made[0].object);
}

} // namespace
