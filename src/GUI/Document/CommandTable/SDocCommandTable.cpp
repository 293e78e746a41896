/*
 * Builds the commands, tools and input handlers of a project window from one constant table. Each
 * row pairs a command number and its arguments with a maker function, and InstallRows calls the
 * makers in table order with a shared context of document, pane and window. The order matters for
 * the mouse tools: the first row stores the mouse attachment in the context, and the tool rows
 * after it use it. Most makers just construct an object that registers itself, so the result of
 * new is dropped; AddOwned serves the types that have to be added by hand.
 */
#include "GUI/Document/CommandTable/SDocCommandTable.h"

#include "GUI/Application/DocThumbnailPreview/SDocThumbnailPreviewCommand.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"
#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/Attachments/InputCommands/STabCommandAttachment.h"
#include "GUI/Attachments/InputCommands/SUseFaceCommandAttachment.h"
#include "GUI/Attachments/Mouse/SKeyCommandAttachment.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/GroupCommands.h"
#include "GUI/EditCommands/Arrange/SizeCommands.h"
#include "GUI/EditCommands/Arrange/StackingCommands.h"
#include "GUI/EditCommands/CalendarCommands/SChangeCalendarDateCommandAttachment.h"
#include "GUI/EditCommands/CalendarCommands/SSelectCalendarCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SClearCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SCopyCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SPasteCommandAttachment.h"
#include "GUI/EditCommands/Clipboard/SPasteIntoCommandAttachment.h"
#include "GUI/EditCommands/EditSelection/SEditSelectionCommandAttachment.h"
#include "GUI/EditCommands/Selection/SDuplicateCommandAttachment.h"
#include "GUI/EditCommands/Selection/SSelectAllSameCommandAttachment.h"
#include "GUI/EditCommands/Selection/SSelectCommandAttachment.h"
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsCommandAttachment.h"
#include "GUI/FileCommands/GradientCommands/SGradientTypeCommand.h"
#include "GUI/FileCommands/ImportCommand/SImportCommandAttachment.h"
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistAttachment.h"
#include "GUI/FileCommands/LabelCommands/SLabelCommands.h"
#include "GUI/FileCommands/Mail/SMailCommandAttachment.h"
#include "GUI/FileCommands/MergeCommand/SMergeCommand.h"
#include "GUI/FileCommands/PrintCommands/SPageSetupCommandAttachment.h"
#include "GUI/FileCommands/PrintCommands/SPrintCommandAttachment.h"
#include "GUI/FileCommands/PrintCommands/SPrintPreviewCommandAttachment.h"
#include "GUI/FileCommands/PublishHTML/SPublishHTMLAttachment.h"
#include "GUI/FileCommands/TouchUp/STouchUpCommandAttachment.h"
#include "GUI/FontCommands/Commands/SFontCommandAttachment.h"
#include "GUI/FontCommands/Commands/SFontWidthCommandAttachment.h"
#include "GUI/FontCommands/Commands/SPointSizeCommandAttachment.h"
#include "GUI/FontCommands/Commands/SStyleCommandAttachments.h"
#include "GUI/InputCommands/SBackgroundTool.h"
#include "GUI/InputCommands/SCropTool.h"
#include "GUI/InputCommands/SFixedGraphicTool.h"
#include "GUI/InputCommands/SGraphicTool.h"
#include "GUI/InputCommands/SMagnifyTool.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/InputCommands/SPointerTool.h"
#include "GUI/InputCommands/SShapeTool.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"
#include "GUI/InputCommands/STextTool.h"
#include "GUI/InsertCommands/GraphicCommands/FillCommands.h"
#include "GUI/InsertCommands/GraphicCommands/GraphicCommands.h"
#include "GUI/InsertCommands/GraphicCommands/SDoubleArcCommandAttachment.h"
#include "GUI/InsertCommands/MessageDialog/SMessageCommandAttachment.h"
#include "GUI/InsertCommands/SDateTimeCommandAttachment.h"
#include "GUI/InsertCommands/SSignatureCommandAttachment.h"
#include "GUI/ObjectCommands/ColorCommands/SColorCommand.h"
#include "GUI/ObjectCommands/ColorCommands/SColorModifierCommands.h"
#include "GUI/ObjectCommands/ColorCommands/SLayerCommands.h"
#include "GUI/ObjectCommands/CustomizeCommand/SCustomizeEffectCommandAttachment.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectCommand.h"
#include "GUI/ObjectCommands/EffectCommands/SFlipCommand.h"
#include "GUI/ObjectCommands/EffectCommands/SFlipVerticalCommand.h"
#include "GUI/ObjectCommands/EffectCommands/SKeepInFrameCommand.h"
#include "GUI/ObjectCommands/ShapeCommands/SPlacementTypeCommand.h"
#include "GUI/ObjectCommands/ShapeCommands/SShapeCommand.h"
#include "GUI/ObjectCommands/TextCommands/SChangeAlignmentCommand.h"
#include "GUI/ObjectCommands/TextCommands/SToggleModifierCommand.h"
#include "GUI/ViewCommands/HideCommands.h"
#include "GUI/ViewCommands/SRulerCommandAttachment.h"
#include "GUI/ViewCommands/ViewToggleCommands.h"
#include "GUI/ViewCommands/ZoomCommands.h"

#include "Platform/Framework/LCmdEnablerAttachment.h"
#include "Platform/Framework/Panes/LWindow.h"

#include <memory>

namespace {

using Row = SDocCommandRow;
using Context = SDocCommandContext;

// The command numbers of the table; those of the framework's own menus come from it.
enum : CommandT {
    // The rows also use cmd_PageSetup, cmd_Print, cmd_Cut, cmd_Copy, cmd_Paste, cmd_Clear and
    // cmd_SelectAll, which have no enumerator here because the framework supplies them.
    cmd_PrintPreview = 1126,
    cmd_Import = 1131,
    // Its row hands kPhotoEditorCreator to the attachment as the first argument, so another editor
    // is chosen in that constant and not in the maker.
    cmd_LaunchPhotoEditor = 1133,
    cmd_Merge = 1151,
    // The three mail numbers share SMailCommandAttachment. Each gets an attachment of its own, and
    // the command number is all that tells them apart at construction.
    cmd_MailMenuCmd = 1170,
    cmd_MailJPEG = 1171,
    cmd_MailAttachment = 1172,
    cmd_PublishToHTML = 1180,
    cmd_InsertPlaylist = 1190,
    // The table gives this number an enabler and no command attachment, as it names a submenu and
    // not an action.
    cmd_SelectSpecialMenu = 1220,
    // The kind masks of these three are 0x100, 0x600 and 0x080, together 0x780. cmd_SelectAll uses
    // 0x0FC0, which contains them and adds the bits 0x040 and 0x800, so it reaches further than
    // the three combined.
    cmd_SelectAllTexts = 1221,
    cmd_SelectAllGraphics = 1222,
    cmd_SelectAllFills = 1223,
    cmd_SelectAllSame = 1224,
    // The three date commands differ by one mask bit each, 0x1000, 0x2000 and 0x4000, and go
    // through SSelectCalendarCommandAttachment instead of the general select command.
    cmd_SelectAllDateGraphics = 1225,
    cmd_SelectAllDateNumbers = 1226,
    cmd_SelectAllDateTexts = 1227,
    cmd_PasteInto = 1231,
    cmd_Duplicate = 1232,
    cmd_EditSelection = 1233,
    cmd_ChangeDimensions = 1234,
    cmd_ChangeCalendarDate = 1235,
    // Has no row of its own; the table uses it as the argument of the crop tool's row.
    cmd_Crop = 1241,
    cmd_RemoveCrops = 1242,
    cmd_ResetLabel = 1250,
    cmd_NewLabel = 2102,
    cmd_DeleteLabel = 2103,
    cmd_LabelCount = 2104,
    cmd_CurrentLabel = 2105,
    // The use codes follow these numbers in order: 2111 gives 0 for the first label, 2113 gives 2
    // for the next and 2115 gives 4 for a random one. The rows spell the codes out, so renumbering
    // a command does not change its code.
    cmd_FirstLabel = 2111,
    cmd_PreviousLabel = 2112,
    cmd_NextLabel = 2113,
    cmd_LastLabel = 2114,
    cmd_RandomLabel = 2115,
    // The pointer tool has its own maker because its tool already exists inside the mouse
    // attachment; the other tool numbers each get a newly made tool.
    cmd_PointerTool = 2301,
    cmd_TextTool = 2302,
    cmd_MagnifyTool = 2303,
    cmd_CropTool = 2304,
    cmd_GraphicTool = 2305,
    cmd_ShapeTool = 2306,
    cmd_BackgroundTool = 2307,
    // One class, SFixedGraphicTool, serves these three, so each row passes its own command number
    // as the argument to tell the tools apart. The tools above are given the number of a different
    // command.
    cmd_RectangleTool = 2311,
    cmd_TriangleTool = 2312,
    cmd_EllipseTool = 2313,
    // Every enumerator has an explicit value, so lines can be moved or inserted without shifting
    // their neighbours. The compiler accepts a repeated value silently, so check a new number
    // against the whole list.
    cmd_FontOther = 303,
    // Plain and bold have classes of their own, while italic shares SFontStyleCommandAttachment
    // with tilted, wacky and staggered, told apart by the style bits 16, 32, 64 and 256.
    cmd_Plain = 401,
    cmd_Bold = 402,
    cmd_Italic = 403,
    // Apart from cmd_Zoom100, the zoom numbers occur twice in the table: in their own rows and
    // among the arguments of the magnify tool's row.
    cmd_AutoZoom = 3001,
    cmd_Zoom100 = 3002,
    cmd_ZoomIn = 3011,
    cmd_ZoomOut = 3012,
    cmd_ZoomOnSite = 3013,
    cmd_HideSelection = 3021,
    cmd_Unhide = 3022,
    cmd_Wire = 3023,
    cmd_SnapToGrid = 3024,
    cmd_ResizeCenter = 3025,
    // Its row is the one that installs on the window; it takes WindowCommand and not PaneCommand.
    cmd_ToggleRulers = 3032,
    cmd_Redraw = 3051,
    // The four faces below pass 0 to 3, their number less 3061: cmd_InsideFrontFace, 3063, passes
    // 2. The menu passes 256, which lies outside that range and so cannot be mistaken for one of
    // them.
    cmd_FaceMenu = 3060,
    cmd_FrontFace = 3061,
    cmd_InsideBackFace = 3062,
    cmd_InsideFrontFace = 3063,
    cmd_BackFace = 3064,
    // Four of the insert numbers are tool arguments too: cmd_Message for the text tool,
    // cmd_Graphic for the graphic tool, cmd_Fill for the background tool and cmd_BasicShapes for
    // the shape tool. Both uses go through the name, so they stay in step when a number changes.
    cmd_Message = 3101,
    cmd_Graphic = 3102,
    cmd_Fill = 3103,
    cmd_GraphicBorder = 3104,
    cmd_GraphicBack = 3105,
    cmd_FillBack = 3106,
    cmd_HRect = 3107,
    cmd_BasicShapes = 3108,
    cmd_DoubleArc = 3109,
    cmd_InsertSignature = 3111,
    cmd_InsertDateTime = 3112,
    // From here to cmd_UngroupSite each number has its own class and a PaneCommand row without
    // arguments, so a further command of this sort needs an enumerator, a class and one row, but
    // no new maker.
    cmd_BringToFront = 3201,
    cmd_SendToBack = 3202,
    cmd_MoveUp = 3203,
    cmd_MoveBack = 3204,
    cmd_Maximize = 3211,
    cmd_ShrinkToFit = 3212,
    cmd_CenterHor = 3221,
    cmd_CenterVert = 3222,
    cmd_AlignHor = 3231,
    cmd_AlignVert = 3232,
    cmd_GroupSite = 3241,
    cmd_UngroupSite = 3242,
    cmd_FontWidth = 3402,
    cmd_Tilted = 3413,
    cmd_Wacky = 3414,
    cmd_Staggered = 3415,
    // For the font, effect, colour set and shape lists the row's argument is the command number
    // plus one: 3430 goes with 3431, 3530 with 3531, 3630 with 3631 and 3720 with 3721. The layer
    // commands 4100 and 4200 pass their own number instead.
    cmd_FontList = 3430,
    cmd_CustomizeEffect = 3501,
    // The first three toggle the bits 4, 8 and 1024 through one class. The flips and
    // cmd_KeepInFrame have separate classes and carry no bit in the table.
    cmd_Thick = 3511,
    cmd_Thicker = 3512,
    cmd_Cutout = 3513,
    cmd_FlipHorizontal = 3514,
    cmd_KeepInFrame = 3515,
    cmd_FlipVertical = 3516,
    cmd_EffectList = 3530,
    cmd_Background = 3611,
    cmd_Reversed = 3612,
    cmd_Lightened = 3613,
    cmd_Colorsets = 3630,
    cmd_PresetColors = 3641,
    cmd_LinearGradiant = 3642,
    cmd_RadialGradiant = 3643,
    // The placement types passed are 1, 2 and 4, not 1, 2 and 3, so they cannot be worked out by
    // counting on from the command number.
    cmd_RectFrame = 3701,
    cmd_ClockwiseArc = 3702,
    cmd_WiddershinsArc = 3703,
    cmd_ShapeList = 3720,
    // Its row has mask 0 and value 0, so it names neither the horizontal nor the vertical nibble.
    cmd_AlignMenu = 3800,
    // The values are not the same in both nibbles: horizontally stretched is 5 (0x50), vertically
    // stretched is 4 (0x4), while 0, 1, 2 and 0xF match. Shifting a horizontal value down by four
    // bits therefore does not always give its vertical partner.
    cmd_LeftAligned = 3801,
    cmd_HorCentered = 3802,
    cmd_RightAligned = 3803,
    // Letter, word and vertical justification each have a class of their own, so no mask and value
    // for them stand in the table.
    cmd_HorLetterJust = 3804,
    cmd_HorWordJust = 3805,
    cmd_HorStretched = 3806,
    cmd_HorDefault = 3807,
    cmd_TopAligned = 3811,
    cmd_VertCentered = 3812,
    cmd_BottomAligned = 3813,
    cmd_VertJust = 3815,
    cmd_VertStretched = 3816,
    cmd_VertDefault = 3817,
    // Word wrap, spaced letters, spaced words and quarter spacing are the text modifier bits 2048,
    // 4096, 8192 and 2 of one class; cmd_Vertical has its own class.
    cmd_WordWrap = 3821,
    cmd_QuartSpacedLetters = 3822,
    cmd_SpacedLetters = 3823,
    cmd_SpacedWords = 3824,
    cmd_Vertical = 3825,
    cmd_SelectLayer = 4100,
    cmd_LayerColor = 4200,
    // Its row is the one marked kWhenReportingErrors, so the command is absent from windows opened
    // while error reporting is off.
    cmd_ViewDocThumbOptions = 5203,
};

// The key-command table of project windows.
constexpr SInt32 KCmd_Document = 2200;
// The creator of the photo editor that touch-up launches.
constexpr SInt32 kPhotoEditorCreator = FourCC("8BIM");

// Adds the attachment to the pane, which owns it; freed when that fails.
void AddOwned(SQuilloryPane& pane, std::unique_ptr<LAttachment> attachment) {
    // The pointer is released only after AddAttachment returns. If that call throws, the
    // unique_ptr still owns the attachment and deletes it; releasing first would leak it.
    pane.AddAttachment(attachment.get(), nullptr, true);
    attachment.release();
}

// The mouse attachment, current tool a new pointer tool; it attaches itself to the pane.
void MouseCommands(const Row&, Context& context) {
    // Fills the context for the tool makers, which pass context.mouse on and, for the pointer
    // tool, call through it. This row must therefore come before the tool rows in whatever span is
    // installed.
    context.mouse = new SMouseCommandAttachment(&context.pane, new SPointerTool(&context.pane));
}

// The pointer tool's command, given the mouse attachment's own pointer tool.
void PointerToolCommand(const Row& row, Context& context) {
    // GetMouseTool returns the tool current at this moment, which is the pointer tool as long as
    // nothing has made another one current. That is why the row stands directly after the mouse
    // attachment's.
    new SMouseToolCommandAttachment(&context.pane, row.command, context.mouse,
                                    context.mouse->GetMouseTool());
}

// A tool's command, given a new tool of the pane with the row's first argument.
template <class Tool> void ToolCommand(const Row& row, Context& context) {
    // The arguments are command numbers no higher than 3108, so they fit SInt16; a number above
    // 32767 would not survive the cast.
    new SMouseToolCommandAttachment(&context.pane, row.command, context.mouse,
                                    new Tool(&context.pane, SInt16(row.arguments[0])));
}

// The magnify tool's command: its tool runs the row's zoom-in and zoom-out commands.
void MagnifyToolCommand(const Row& row, Context& context) {
    new SMouseToolCommandAttachment(
        &context.pane, row.command, context.mouse,
        new SMagnifyTool(&context.pane, row.arguments[0], row.arguments[1]));
}

// The canvas's drop attachment, which attaches itself to the document's canvas.
void SitesDrop(const Row&, Context& context) {
    // The row goes unread, but the parameter stays because all makers share one signature and the
    // table stores them as plain function pointers.
    new SSitesDropAttachment(&context.document);
}

// An attachment of the pane that attaches itself to it.
template <class Attachment> void PaneInput(const Row&, Context& context) {
    // The pointer returned by new is dropped, so this maker suits only types whose constructor
    // attaches them. A type that does not would never be installed and would leak; give it a maker
    // that uses AddOwned.
    new Attachment(&context.pane);
}

// A command of the pane; it registers itself with the pane.
template <class Attachment> void PaneCommand(const Row& row, Context& context) {
    new Attachment(&context.pane, row.command);
}

// A command of the pane with the row's first argument; it registers itself with the pane.
template <class Attachment> void PaneCommandWithArgument(const Row& row, Context& context) {
    // The argument goes on without a cast, so the attachment's constructor decides the type it
    // arrives in. Makers that need a particular type, such as a resource id or a use code, are
    // written out separately.
    new Attachment(&context.pane, row.command, row.arguments[0]);
}

void KeyCommands(const Row& row, Context& context) {
    // Unlike the self-attaching types this one takes only a resource id and no pane, so it has to
    // be added to the pane here.
    AddOwned(context.pane, std::make_unique<SKeyCommandAttachment>(ResIDT(row.arguments[0])));
}

// A command of the document that adds itself to the document.
template <class Attachment> void DocumentCommand(const Row& row, Context& context) {
    new Attachment(&context.document, row.command);
}

// A command of the document with the row's first argument; it adds itself to the document.
template <class Attachment> void DocumentCommandWithArgument(const Row& row, Context& context) {
    // Used by the touch-up row, whose argument is a creator code and not a number from the command
    // list.
    new Attachment(&context.document, row.command, row.arguments[0]);
}

// A command of the document's window that adds itself to the window.
template <class Attachment> void WindowCommand(const Row& row, Context& context) {
    new Attachment(&context.window, row.command);
}

void CommandEnabler(const Row& row, Context& context) {
    // The enabler is given just the command number, so it too is added through AddOwned.
    AddOwned(context.pane, std::make_unique<LCmdEnablerAttachment>(row.command));
}

// A select command of the document with the row's kind and mark masks.
void SelectCommand(const Row& row, Context& context) {
    // Argument 0 is the site-kind mask and argument 1 the internal-flag mask; swapping them in a
    // row would still compile. The masks in the table go up to 0x0FC0 and fit UInt16.
    new SSelectCommandAttachment(&context.document, row.command, UInt16(row.arguments[0]),
                                 UInt16(row.arguments[1]));
}

// A calendar select command of the document with the row's mark mask.
void SelectCalendarCommand(const Row& row, Context& context) {
    new SSelectCalendarCommandAttachment(&context.document, row.command, UInt16(row.arguments[0]));
}

// A short name for one instance of the maker template, so the face rows stay on one line. Being
// constexpr, it can be used in the constexpr table.
constexpr Row::Maker UseFace = PaneCommandWithArgument<SUseFaceCommandAttachment>;

// A label command with the row's use code; it registers itself with the pane.
void UseLabel(const Row& row, Context& context) {
    // The cast accepts any number, so a row must hold one of the codes the attachment knows; the
    // table uses 0 to 4.
    new SUseLabelCommandAttachment(&context.pane, row.command,
                                   SUseLabelCommandAttachment::UseCode(row.arguments[0]));
}
// The argument is a bit and not an index: after 64 the table goes on with 256, so a new style
// cannot take its value from its position.
constexpr Row::Maker FontStyle = PaneCommandWithArgument<SFontStyleCommandAttachment>;

// The Font menu's fonts, with the string list of their Undo texts; it attaches itself to the
// pane.
void FontCommand(const Row& row, Context& context) {
    new SFontCommandAttachment(&context.pane, row.command, ResIDT(row.arguments[0]));
}

// The Effect menu's effects, with the string list of their Undo texts; it attaches itself to
// the pane.
void EffectCommand(const Row& row, Context& context) {
    new SEffectCommandAttachment(&context.pane, row.command, ResIDT(row.arguments[0]));
}

// Takes a single modifier bit per row, as the text modifiers do, but through a different class:
// bit 4 here and bit 2 there belong to separate sets.
constexpr Row::Maker EffectModifier =
    PaneCommandWithArgument<SToggleEffectModifierCommandAttachment>;
// The argument is the fill style to set, 1 for linear and 2 for radial.
constexpr Row::Maker GradientType = PaneCommandWithArgument<SGradientTypeCommandAttachment>;

// A range of the colour commands, with the string list of their Undo texts; it attaches itself
// to the pane.
template <class Attachment> void ColorRangeCommand(const Row& row, Context& context) {
    // One attachment stands for a whole range of commands, and row.command is the number given to
    // it for that range. The template serves the colour sets and both layer commands.
    new Attachment(&context.pane, row.command, ResIDT(row.arguments[0]));
}

// The Shape menu's shapes, with the string list of their Undo texts; it attaches itself to
// the pane.
void ShapeCommand(const Row& row, Context& context) {
    new SShapeCommandAttachment(&context.pane, row.command, ResIDT(row.arguments[0]));
}

// An alignment command with the row's mask and value.
void AlignmentCommand(const Row& row, Context& context) {
    // Both arguments fit a byte, the largest being 0xF0. A value should have bits only inside its
    // mask, as 0x20 has under 0xF0, so that a horizontal command leaves the vertical nibble out.
    new SChangeAlignmentCommandAttachment(&context.pane, row.command, UInt8(row.arguments[0]),
                                          UInt8(row.arguments[1]));
}

constexpr Row::Maker TextModifier = PaneCommandWithArgument<SToggleModifierCommandAttachment>;
constexpr Row::Maker PlacementType = PaneCommandWithArgument<SPlacementTypeCommandAttachment>;

// These fill a row's owner column, which nothing in this source file reads back: the maker decides
// where an attachment goes. When a command moves from pane to document, change both the column and
// the maker, or the table will describe something other than what is built.
constexpr auto P = Row::kPane;
constexpr auto D = Row::kDocument;
constexpr auto W = Row::kWindow;

// One row a line, as the table reads.
// clang-format off
constexpr Row kRows[] = {
    // Mouse tools: the mouse attachment with its pointer tool first, then a command for each
    // tool, which the command makes current.
    {0, "SMouseCommandAttachment", P, {}, MouseCommands, "SPointerTool"},
    {cmd_PointerTool, "SMouseToolCommandAttachment", P, {}, PointerToolCommand, "SPointerTool"},
    {cmd_TextTool, "SMouseToolCommandAttachment", P, {cmd_Message}, ToolCommand<STextTool>,
     "STextTool"},
    {cmd_MagnifyTool, "SMouseToolCommandAttachment", P,
     {cmd_ZoomIn, cmd_ZoomOut, cmd_ZoomOnSite, cmd_AutoZoom}, MagnifyToolCommand, "SMagnifyTool"},
    {cmd_CropTool, "SMouseToolCommandAttachment", P, {cmd_Crop}, ToolCommand<SCropTool>,
     "SCropTool"},
    {cmd_GraphicTool, "SMouseToolCommandAttachment", P, {cmd_Graphic}, ToolCommand<SGraphicTool>,
     "SGraphicTool"},
    {cmd_ShapeTool, "SMouseToolCommandAttachment", P, {cmd_BasicShapes}, ToolCommand<SShapeTool>,
     "SShapeTool"},
    {cmd_BackgroundTool, "SMouseToolCommandAttachment", P, {cmd_Fill},
     ToolCommand<SBackgroundTool>, "SBackgroundTool"},
    {cmd_RectangleTool, "SMouseToolCommandAttachment", P, {cmd_RectangleTool},
     ToolCommand<SFixedGraphicTool>, "SFixedGraphicTool"},
    {cmd_TriangleTool, "SMouseToolCommandAttachment", P, {cmd_TriangleTool},
     ToolCommand<SFixedGraphicTool>, "SFixedGraphicTool"},
    {cmd_EllipseTool, "SMouseToolCommandAttachment", P, {cmd_EllipseTool},
     ToolCommand<SFixedGraphicTool>, "SFixedGraphicTool"},

    // Drop and keys.
    {0, "SSitesDropAttachment", D, {}, SitesDrop},
    {0, "SArrowCommandAttachment", P, {}, PaneInput<SArrowCommandAttachment>},
    {0, "STabCommandAttachment", P, {}, PaneInput<STabCommandAttachment>},
    {0, "SKeyCommandAttachment", Row::kResource, {KCmd_Document}, KeyCommands},

    // Command attachments.
    {cmd_Merge, "SMergeCommandAttachment", D, {}, DocumentCommand<SMergeCommandAttachment>},
    {cmd_Import, "SImportCommandAttachment", D, {}, DocumentCommand<SImportCommandAttachment>},
    {cmd_PageSetup, "SPageSetupCommandAttachment", D, {},
     DocumentCommand<SPageSetupCommandAttachment>},
    {cmd_Print, "SPrintCommandAttachment", D, {}, DocumentCommand<SPrintCommandAttachment>},
    {cmd_PrintPreview, "SPrintPreviewCommandAttachment", D, {},
     DocumentCommand<SPrintPreviewCommandAttachment>},
    {cmd_ChangeDimensions, "SChangeDimensionsCommandAttachment", P, {},
     PaneCommand<SChangeDimensionsCommandAttachment>},
    {cmd_MailJPEG, "SMailCommandAttachment", D, {}, DocumentCommand<SMailCommandAttachment>},
    {cmd_MailAttachment, "SMailCommandAttachment", D, {}, DocumentCommand<SMailCommandAttachment>},
    {cmd_MailMenuCmd, "SMailCommandAttachment", D, {}, DocumentCommand<SMailCommandAttachment>},
    {cmd_PublishToHTML, "SPublishHTMLAttachment", D, {},
     DocumentCommand<SPublishHTMLAttachment>},
    {cmd_InsertPlaylist, "SInsertPlaylistAttachment", D, {},
     DocumentCommand<SInsertPlaylistAttachment>},
    {cmd_Cut, "SCutCommandAttachment", D, {}, DocumentCommand<SCutCommandAttachment>},
    {cmd_Copy, "SCopyCommandAttachment", D, {}, DocumentCommand<SCopyCommandAttachment>},
    {cmd_Paste, "SPasteCommandAttachment", D, {}, DocumentCommand<SPasteCommandAttachment>},
    {cmd_Clear, "SClearCommandAttachment", P, {}, PaneCommand<SClearCommandAttachment>},
    // Site-kind mask, internal-flag mask.
    {cmd_SelectAll, "SSelectCommandAttachment", D, {0x0FC0, 0}, SelectCommand},
    // Keeps the Select Special submenu's title enabled.
    {cmd_SelectSpecialMenu, "LCmdEnablerAttachment", Row::kNothing, {}, CommandEnabler},
    {cmd_SelectAllTexts, "SSelectCommandAttachment", D, {0x100, 0}, SelectCommand},
    {cmd_SelectAllGraphics, "SSelectCommandAttachment", D, {0x600, 0}, SelectCommand},
    {cmd_SelectAllFills, "SSelectCommandAttachment", D, {0x080, 0}, SelectCommand},
    {cmd_SelectAllSame, "SSelectAllSameCommandAttachment", P, {},
     PaneCommand<SSelectAllSameCommandAttachment>},
    // Internal-flag mask.
    {cmd_SelectAllDateGraphics, "SSelectCalendarCommandAttachment", D, {0x1000},
     SelectCalendarCommand},
    {cmd_SelectAllDateNumbers, "SSelectCalendarCommandAttachment", D, {0x2000},
     SelectCalendarCommand},
    {cmd_SelectAllDateTexts, "SSelectCalendarCommandAttachment", D, {0x4000},
     SelectCalendarCommand},
    {cmd_PasteInto, "SPasteIntoCommandAttachment", P, {}, PaneCommand<SPasteIntoCommandAttachment>},
    {cmd_EditSelection, "SEditSelectionCommandAttachment", P, {},
     PaneCommand<SEditSelectionCommandAttachment>},
    {cmd_LaunchPhotoEditor, "STouchUpCommandAttachment", D, {kPhotoEditorCreator},
     DocumentCommandWithArgument<STouchUpCommandAttachment>},
    {cmd_Duplicate, "SDuplicateCommandAttachment", P, {},
     PaneCommand<SDuplicateCommandAttachment>},
    {cmd_ChangeCalendarDate, "SChangeCalendarDateCommandAttachment", P, {},
     PaneCommand<SChangeCalendarDateCommandAttachment>},
    {cmd_ResetLabel, "SResetLabelCommandAttachment", P, {},
     PaneCommand<SResetLabelCommandAttachment>},
    {cmd_Message, "SMessageCommandAttachment", P, {}, PaneCommand<SMessageCommandAttachment>},
    {cmd_Graphic, "SGraphicCommandAttachment", P, {}, PaneCommand<SGraphicCommandAttachment>},
    {cmd_BasicShapes, "SBasicShapesCommandAttachment", P, {},
     PaneCommand<SBasicShapesCommandAttachment>},
    {cmd_InsertDateTime, "SDateTimeCommandAttachment", P, {},
     PaneCommand<SDateTimeCommandAttachment>},
    {cmd_InsertSignature, "SSignatureCommandAttachment", P, {},
     PaneCommand<SSignatureCommandAttachment>},
    {cmd_Fill, "SFillCommandAttachment", P, {}, PaneCommand<SFillCommandAttachment>},
    {cmd_GraphicBorder, "SGraphicBorderCommandAttachment", P, {},
     PaneCommand<SGraphicBorderCommandAttachment>},
    {cmd_GraphicBack, "SGraphicBackCommandAttachment", P, {},
     PaneCommand<SGraphicBackCommandAttachment>},
    {cmd_FillBack, "SFillBackCommandAttachment", P, {}, PaneCommand<SFillBackCommandAttachment>},
    {cmd_HRect, "SHRectCommandAttachment", P, {}, PaneCommand<SHRectCommandAttachment>},
    {cmd_DoubleArc, "SDoubleArcCommandAttachment", P, {}, PaneCommand<SDoubleArcCommandAttachment>},
    // Menu ids.
    {cmd_FontList, "SFontCommandAttachment", P, {3431}, FontCommand},
    {cmd_FontOther, "SPointSizeCommandAttachment", D, {},
     DocumentCommand<SPointSizeCommandAttachment>},
    {cmd_FontWidth, "SFontWidthCommandAttachment", P, {}, PaneCommand<SFontWidthCommandAttachment>},
    {cmd_Plain, "SPlainCommandAttachment", P, {}, PaneCommand<SPlainCommandAttachment>},
    {cmd_Bold, "SBoldCommandAttachment", P, {}, PaneCommand<SBoldCommandAttachment>},
    // Style bits.
    {cmd_Italic, "SFontStyleCommandAttachment", P, {16}, FontStyle},
    {cmd_Tilted, "SFontStyleCommandAttachment", P, {32}, FontStyle},
    {cmd_Wacky, "SFontStyleCommandAttachment", P, {64}, FontStyle},
    {cmd_Staggered, "SFontStyleCommandAttachment", P, {256}, FontStyle},
    // Text modifier bits.
    {cmd_WordWrap, "SToggleModifierCommandAttachment", P, {2048}, TextModifier},
    {cmd_SpacedLetters, "SToggleModifierCommandAttachment", P, {4096}, TextModifier},
    {cmd_SpacedWords, "SToggleModifierCommandAttachment", P, {8192}, TextModifier},
    {cmd_QuartSpacedLetters, "SToggleModifierCommandAttachment", P, {2}, TextModifier},
    {cmd_Vertical, "SVerticalCommandAttachment", P, {}, PaneCommand<SVerticalCommandAttachment>},
    // Alignment mask (0xF0 the horizontal nibble, 0x0F the vertical one) and the value set.
    {cmd_AlignMenu, "SChangeAlignmentCommandAttachment", P, {0, 0}, AlignmentCommand},
    {cmd_LeftAligned, "SChangeAlignmentCommandAttachment", P, {0xF0, 0x00}, AlignmentCommand},
    {cmd_RightAligned, "SChangeAlignmentCommandAttachment", P, {0xF0, 0x20}, AlignmentCommand},
    {cmd_HorCentered, "SChangeAlignmentCommandAttachment", P, {0xF0, 0x10}, AlignmentCommand},
    {cmd_HorStretched, "SChangeAlignmentCommandAttachment", P, {0xF0, 0x50}, AlignmentCommand},
    {cmd_HorLetterJust, "SHorLetterJustCommandAttachment", P, {}, PaneCommand<SHorLetterJustCommandAttachment>},
    {cmd_HorWordJust, "SHorWordJustCommandAttachment", P, {}, PaneCommand<SHorWordJustCommandAttachment>},
    {cmd_HorDefault, "SChangeAlignmentCommandAttachment", P, {0xF0, 0xF0}, AlignmentCommand},
    {cmd_TopAligned, "SChangeAlignmentCommandAttachment", P, {0x0F, 0x0}, AlignmentCommand},
    {cmd_BottomAligned, "SChangeAlignmentCommandAttachment", P, {0x0F, 0x2}, AlignmentCommand},
    {cmd_VertCentered, "SChangeAlignmentCommandAttachment", P, {0x0F, 0x1}, AlignmentCommand},
    {cmd_VertStretched, "SChangeAlignmentCommandAttachment", P, {0x0F, 0x4}, AlignmentCommand},
    {cmd_VertJust, "SVertJustCommandAttachment", P, {}, PaneCommand<SVertJustCommandAttachment>},
    {cmd_VertDefault, "SChangeAlignmentCommandAttachment", P, {0x0F, 0xF}, AlignmentCommand},
    // Effect modifier bits.
    {cmd_Thick, "SToggleEffectModifierCommandAttachment", P, {4}, EffectModifier},
    {cmd_Thicker, "SToggleEffectModifierCommandAttachment", P, {8}, EffectModifier},
    {cmd_Cutout, "SToggleEffectModifierCommandAttachment", P, {1024}, EffectModifier},
    {cmd_FlipHorizontal, "SFlipCommandAttachment", P, {}, PaneCommand<SFlipCommandAttachment>},
    {cmd_FlipVertical, "SFlipVerticalCommandAttachment", P, {},
     PaneCommand<SFlipVerticalCommandAttachment>},
    {cmd_KeepInFrame, "SKeepInFrameCommandAttachment", P, {},
     PaneCommand<SKeepInFrameCommandAttachment>},
    {cmd_EffectList, "SEffectCommandAttachment", P, {3531}, EffectCommand},
    {cmd_Background, "SBackgroundCommandAttachment", P, {}, PaneCommand<SBackgroundCommandAttachment>},
    {cmd_Reversed, "SReversedCommandAttachment", P, {}, PaneCommand<SReversedCommandAttachment>},
    {cmd_Lightened, "SLightenedCommandAttachment", P, {}, PaneCommand<SLightenedCommandAttachment>},
    {cmd_Colorsets, "SColorCommandAttachment", P, {3631}, ColorRangeCommand<SColorCommandAttachment>},
    {cmd_PresetColors, "SPresetColorsCommandAttachment", P, {}, PaneCommand<SPresetColorsCommandAttachment>},
    {cmd_SelectLayer, "SSelectLayerCommandAttachment", P, {4100}, ColorRangeCommand<SSelectLayerCommandAttachment>},
    {cmd_LayerColor, "SLayerColorCommandAttachment", P, {4200}, ColorRangeCommand<SLayerColorCommandAttachment>},
    // Fill styles: linear, radial.
    {cmd_LinearGradiant, "SGradientTypeCommandAttachment", P, {1}, GradientType},
    {cmd_RadialGradiant, "SGradientTypeCommandAttachment", P, {2}, GradientType},
    // Placement types.
    {cmd_RectFrame, "SPlacementTypeCommandAttachment", P, {1}, PlacementType},
    {cmd_ClockwiseArc, "SPlacementTypeCommandAttachment", P, {2}, PlacementType},
    {cmd_WiddershinsArc, "SPlacementTypeCommandAttachment", P, {4}, PlacementType},
    {cmd_ShapeList, "SShapeCommandAttachment", P, {3721}, ShapeCommand},
    {cmd_RemoveCrops, "SRemoveCropCommandAttachment", P, {}, PaneCommand<SRemoveCropCommandAttachment>},
    {cmd_CustomizeEffect, "SCustomizeEffectCommandAttachment", P, {},
     PaneCommand<SCustomizeEffectCommandAttachment>},
    {cmd_BringToFront, "SBringToFrontCommandAttachment", P, {}, PaneCommand<SBringToFrontCommandAttachment>},
    {cmd_SendToBack, "SSendToBackCommandAttachment", P, {}, PaneCommand<SSendToBackCommandAttachment>},
    {cmd_MoveUp, "SMoveUpCommandAttachment", P, {}, PaneCommand<SMoveUpCommandAttachment>},
    {cmd_MoveBack, "SMoveBackCommandAttachment", P, {}, PaneCommand<SMoveBackCommandAttachment>},
    {cmd_GroupSite, "SGroupSiteCommandAttachment", P, {}, PaneCommand<SGroupSiteCommandAttachment>},
    {cmd_UngroupSite, "SUngroupSiteCommandAttachment", P, {}, PaneCommand<SUngroupSiteCommandAttachment>},
    {cmd_CenterHor, "SCenterHCommandAttachment", P, {}, PaneCommand<SCenterHCommandAttachment>},
    {cmd_CenterVert, "SCenterVCommandAttachment", P, {}, PaneCommand<SCenterVCommandAttachment>},
    {cmd_AlignHor, "SAlignHCommandAttachment", P, {}, PaneCommand<SAlignHCommandAttachment>},
    {cmd_AlignVert, "SAlignVCommandAttachment", P, {}, PaneCommand<SAlignVCommandAttachment>},
    {cmd_SnapToGrid, "SSnapToGridCommandAttachment", P, {}, PaneCommand<SSnapToGridCommandAttachment>},
    {cmd_ResizeCenter, "SResizeCenterCommandAttachment", P, {}, PaneCommand<SResizeCenterCommandAttachment>},
    {cmd_Maximize, "SMaximizeCommandAttachment", P, {}, PaneCommand<SMaximizeCommandAttachment>},
    {cmd_ShrinkToFit, "SShrinkToFitCommandAttachment", P, {}, PaneCommand<SShrinkToFitCommandAttachment>},
    {cmd_AutoZoom, "SAutoZoomCommandAttachment", P, {}, PaneCommand<SAutoZoomCommandAttachment>},
    {cmd_Zoom100, "SZoom100CommandAttachment", P, {}, PaneCommand<SZoom100CommandAttachment>},
    {cmd_ZoomIn, "SZoomInCommandAttachment", P, {}, PaneCommand<SZoomInCommandAttachment>},
    {cmd_ZoomOut, "SZoomOutCommandAttachment", P, {}, PaneCommand<SZoomOutCommandAttachment>},
    {cmd_ZoomOnSite, "SZoomOnSiteCommandAttachment", P, {}, PaneCommand<SZoomOnSiteCommandAttachment>},
    {cmd_HideSelection, "SHideSelectionCommandAttachment", P, {}, PaneCommand<SHideSelectionCommandAttachment>},
    {cmd_Unhide, "SUnhideCommandAttachment", P, {}, PaneCommand<SUnhideCommandAttachment>},
    {cmd_Wire, "SWireCommandAttachment", P, {}, PaneCommand<SWireCommandAttachment>},
    {cmd_ToggleRulers, "SRulerCommandAttachment", W, {},
     WindowCommand<SRulerCommandAttachment>},
    {cmd_Redraw, "SRedrawCommandAttachment", P, {}, PaneCommand<SRedrawCommandAttachment>},
    // Faces: 256 the face menu as a whole.
    {cmd_FaceMenu, "SUseFaceCommandAttachment", P, {256}, UseFace},
    {cmd_FrontFace, "SUseFaceCommandAttachment", P, {0}, UseFace},
    {cmd_InsideBackFace, "SUseFaceCommandAttachment", P, {1}, UseFace},
    {cmd_InsideFrontFace, "SUseFaceCommandAttachment", P, {2}, UseFace},
    {cmd_BackFace, "SUseFaceCommandAttachment", P, {3}, UseFace},
    {cmd_NewLabel, "SNewLabelCommandAttachment", P, {}, PaneCommand<SNewLabelCommandAttachment>},
    {cmd_DeleteLabel, "SDeleteLabelCommandAttachment", P, {},
     PaneCommand<SDeleteLabelCommandAttachment>},
    {cmd_LabelCount, "SLabelCountCommandAttachment", P, {},
     PaneCommand<SLabelCountCommandAttachment>},
    {cmd_CurrentLabel, "SCurrentLabelCommandAttachment", P, {},
     PaneCommand<SCurrentLabelCommandAttachment>},
    // Which label: first, previous, next, last, random.
    {cmd_FirstLabel, "SUseLabelCommandAttachment", P, {0}, UseLabel},
    {cmd_PreviousLabel, "SUseLabelCommandAttachment", P, {1}, UseLabel},
    {cmd_NextLabel, "SUseLabelCommandAttachment", P, {2}, UseLabel},
    {cmd_LastLabel, "SUseLabelCommandAttachment", P, {3}, UseLabel},
    {cmd_RandomLabel, "SUseLabelCommandAttachment", P, {4}, UseLabel},
    {cmd_ViewDocThumbOptions, "SDocThumbnailPreviewCommand", P, {},
     PaneCommand<SDocThumbnailPreviewCommand>, nullptr, Row::kWhenReportingErrors},
};
// clang-format on

} // namespace

// The span refers to a constant array that lasts as long as the program, so a caller may keep it.
// It lists every row, including one that InstallRows would pass over because of its condition.
std::span<const SDocCommandRow> SDocCommandTable::Rows() {
    return kRows;
}

// Each call builds a new set of attachments and does not look for those of an earlier call, so a
// document should go through here once.
void SDocCommandTable::Install(SQuilloryDoc& document) {
    InstallRows(document, kRows);
}

// Accepts any run of rows, not just the full table. The context is new for each call, so a run
// with tool rows needs the mouse attachment's row ahead of them; one installed by an earlier call
// is not found.
void SDocCommandTable::InstallRows(SQuilloryDoc& document, std::span<const SDocCommandRow> rows) {
    // The pane and the window are dereferenced straight away, so the document must already have
    // both when its commands are installed.
    Context context{document, *document.GetPane(), *document.GetWindow()};
    for (const Row& row : rows) {
        // A row may be listed without a maker; it then shows up in Rows but builds nothing.
        if (row.maker == nullptr) continue;
        // The setting is read while installing, and only for rows that depend on it. Turning error
        // reporting on later does not add the command to a window that already has its table.
        if (row.when == Row::kWhenReportingErrors && !CReportError::ErrorReportingIsOn()) continue;
        row.maker(row, context);
    }
}
