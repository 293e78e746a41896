/*
 * Fills the framework's class registry so that layouts can create panes and attachments from the
 * class ids they name. Three steps run in a fixed order: the control registry, the framework's
 * classes, then the program's. A later registration under an id replaces the earlier one, which is
 * how the program puts its own push button and printout in place of the framework's. The registry
 * is the state these steps share, and it has to be filled before the first layout that needs these
 * classes is built.
 */
#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"

#include "GUI/Application/AppleEvents/SForeignWindowAttachment.h"
#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"
#include "GUI/Attachments/Rulers/SRulerScroller.h"
#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/FileCommands/LabelToolbar/SLabelToolbar.h"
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

#include "GUI/Printing/PreviewPanes/SLayoutPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "Platform/Framework/Controls/LActiveScroller.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LBorderAttachment.h"
#include "Platform/Framework/Controls/LButton.h"
#include "Platform/Framework/Controls/LColorEraseAttachment.h"
#include "Platform/Framework/Controls/LEditField.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LIconPane.h"
#include "Platform/Framework/Controls/LKeyScrollAttachment.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/Controls/LPaintAttachment.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdControl.h"
#include "Platform/Framework/Controls/LStdPopupMenu.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabGroup.h"
#include "Platform/Framework/Controls/LTextButton.h"
#include "Platform/Framework/Controls/LToggleButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LPicture.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LScroller.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Printing/LPrintout.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/TextEngine/CWASTEEdit.h"
#include "Platform/Framework/TextEngine/LTextEditView.h"
#include "Platform/Framework/UControlRegistry.h"

namespace {

// The extra id under which LDialogBox is registered, next to the id the class carries itself.
constexpr ClassIDT kDialogBoxID = FourCC("dlog");

// The framework's pane and attachment classes. The controls always draw with the desktop
// theme, so there is no appearance client to register first.
void RegisterFrameworkClasses() {
    // Register without an argument uses the class's own id. The order within this function matters
    // only between classes that share an id; for the others a line can stand anywhere.
    TRegistrar<LButton>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LEditField>::Register();
    TRegistrar<LListBox>::Register();
    // LPane has no include of its own above; its declaration arrives through the other framework
    // headers.
    TRegistrar<LPane>::Register();
    TRegistrar<LPicture>::Register();
    TRegistrar<LPlaceHolder>::Register();
    // A provisional entry: SPrintout is registered later and takes over the printouts that layouts
    // name. Moving this line behind that one would bring the framework's printout back.
    TRegistrar<LPrintout>::Register();
    TRegistrar<LScroller>::Register();
    TRegistrar<LScrollerView>::Register();
    TRegistrar<LStdControl>::Register();
    // Also provisional, since SStdButton replaces it under the same id. A layout that names the
    // standard push button therefore gets the program's button without being changed.
    TRegistrar<LStdButton>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LStdPopupMenu>::Register();
    TRegistrar<LTextEditView>::Register();
    TRegistrar<LView>::Register();
    TRegistrar<LWindow>::Register();
    TRegistrar<LRadioGroup>::Register();
    TRegistrar<LTabGroup>::Register();
    TRegistrar<LActiveScroller>::Register();
    // Dialog layouts name the dialog box 'dlog' whatever its own class id.
    TRegistrar<LDialogBox>::Register();
    // One class under two ids: a layout may name the dialog box by the class's own id or by 'dlog'
    // and gets an LDialogBox either way. Without this second entry the 'dlog' id would not lead to
    // this class.
    TRegistrar<LDialogBox>::Register(kDialogBoxID);
    TRegistrar<LGroupBox>::Register();
    TRegistrar<LTextButton>::Register();
    TRegistrar<LToggleButton>::Register();
    TRegistrar<LIconPane>::Register();
    TRegistrar<LMultiPanelView>::Register();
    TRegistrar<LBevelButton>::Register();
    // Attachments go through the same registrar as panes, so the two kinds share one set of ids
    // and a new attachment must not reuse a pane's id by accident.
    TRegistrar<LBorderAttachment>::Register();
    TRegistrar<LColorEraseAttachment>::Register();
    TRegistrar<LKeyScrollAttachment>::Register();
    TRegistrar<LPaintAttachment>::Register();
    // The framework's text engine class is registered here with the framework; the program's
    // SWASTEEdit gets its own call in the next step.
    TRegistrar<CWASTEEdit>::Register();
}

// The program's classes, in this order; those whose subsystems have not come yet join here
// as they come.
void RegisterProgramClasses() {
    // A new class of the program that layouts name belongs in this function. Put among the
    // framework's classes, it could be replaced by a framework class that has the same id and is
    // registered after it.
    TRegistrar<CURLPushButton>::Register();
    TRegistrar<SBevelMenuButton>::Register();
    TRegistrar<SButton>::Register();
    TRegistrar<SCategoryListBox>::Register();
    TRegistrar<SCategoryPreviewTable>::Register();
    TRegistrar<SColorPalette>::Register();
    TRegistrar<SDocumentWindow>::Register();
    TRegistrar<SEffectsListBox>::Register();
    TRegistrar<SGAColorSwatchControl>::Register();
    TRegistrar<SGWorldView>::Register();
    TRegistrar<SGraphicPreviewTable>::Register();
    TRegistrar<SKeyboardRadioGroup>::Register();
    TRegistrar<SLabelToolbar>::Register();
    TRegistrar<SLayoutListBox>::Register();
    TRegistrar<SLayersListBox>::Register();
    TRegistrar<SMessageKeyButton>::Register();
    TRegistrar<SModelObjectColumnView>::Register();
    TRegistrar<SPaletteListBox>::Register();
    TRegistrar<SPicture>::Register();
    // The list is close to alphabetical but not strictly so, and nothing looks it up by position.
    TRegistrar<SMergeTable>::Register();
    TRegistrar<SVexMessageEdit>::Register();
    TRegistrar<SPreviewPane>::Register();
    TRegistrar<SQuilloryBackingStore>::Register();
    TRegistrar<SQuilloryPane>::Register();
    TRegistrar<SRadioButton>::Register();
    TRegistrar<SResourceGallery>::Register();
    TRegistrar<SRulerScroller>::Register();
    TRegistrar<SScrollBar>::Register();
    TRegistrar<SShadowMenuPane>::Register();
    TRegistrar<SSnapperDialog>::Register();
    TRegistrar<SStatusCaption>::Register();
    // The framework's standard push button gives way to the program's under its class id.
    TRegistrar<SStdButton>::Register();
    // From here on the list goes back to classes that stand beside the framework's, until the
    // printout further down.
    TRegistrar<STextColumn>::Register();
    TRegistrar<SToggleButton>::Register();
    TRegistrar<SToolbar>::Register();
    TRegistrar<SUserItemView>::Register();
    TRegistrar<SWASTEEdit>::Register();
    // The program's attachments follow its panes. Being registered makes them available to layouts
    // by id; it does not attach them to anything.
    TRegistrar<SArrowKeyControlAttachment>::Register();
    TRegistrar<SDoubleClickAttachment>::Register();
    TRegistrar<SForeignWindowAttachment>::Register();
    // Every printout a layout names is the program's.
    TRegistrar<SPrintout>::Register();
    // The view of a whole project scaled into its frame, for layouts.
    TRegistrar<SLayoutPane>::Register();
}

} // namespace

// The one entry point for all registrations. The helpers above are local to this source, so their
// order can be changed only here.
void SRegisterPPClasses() {
    // Control classes come first, which lets both later steps replace one of them by registering
    // under its id.
    UControlRegistry::RegisterClasses();
    RegisterFrameworkClasses();
    // Must stay last. If it ran before RegisterFrameworkClasses, LStdButton would take its id back
    // from SStdButton, and layouts would get the framework's button.
    RegisterProgramClasses();
}
