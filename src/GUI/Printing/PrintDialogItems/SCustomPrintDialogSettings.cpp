// The custom print dialog's items filled from the project and written back into it: the panels'
// printing flags, the document's margins and overlap, the model's draft mode and the print
// registry's settings; the margin fields, the label range and the mirrored-printing question.

#include "GUI/Printing/PrintDialogItems/PrintDialogState.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Printing/LayoutEngines/LabelSheetGrid.h"
#include "GUI/Printing/MNewDialog.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/PlaceholderText.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

using namespace PrintDialogState;

namespace {

// The panels' printing flags the dialog reads and writes.
constexpr UInt16 kAlternateFlag = 0x0001;
constexpr UInt16 kFitFlag = 0x0004;
// A two-bit field: 0 rotates automatically, 0x0010 never and 0x0020 always. Store clears both bits
// before it sets one.
constexpr UInt16 kRotationFlags = 0x0030;
constexpr UInt16 kNeverRotate = 0x0010;
constexpr UInt16 kAlwaysRotate = 0x0020;
constexpr UInt16 kCropMarks = 0x0040;
constexpr UInt16 kCustomFlag = 0x0080;
// Covers kMinimalFlag and kEqualFlag, so a single mask clears or tests both margin modes.
constexpr UInt16 kMarginModes = 0x0300;
constexpr UInt16 kMinimalFlag = 0x0100;
constexpr UInt16 kEqualFlag = 0x0200;
// Set by each Store, whatever the user chose.
constexpr UInt16 kDialogStored = 0x0400;
constexpr UInt16 kMonochromeFlag = 0x0800;
constexpr UInt16 kMirrorFlag = 0x1000;

// The printable-area modes of the label grid.
constexpr UInt16 kMinimalAreaMode = 256;
constexpr UInt16 kCustomAreaMode = 128;

// The upper limit of a stored overlap; it fits an unsigned 16-bit field.
constexpr double kLongestLength = 65280;

UInt16 Bit(UInt16 flags, UInt16 bit, bool on) {
    return on ? UInt16(flags | bit) : UInt16(flags & ~bit);
}

// The overlap field is written and read as C's "%0.2f" and "%f" would in the C locale, whatever
// locale the toolkit set for the user, so that it agrees with the number fields' reading.
std::string Fixed2(double value) {
    // Two decimals with a point in every locale: 0.5 becomes "0.50".
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return end.ec == std::errc{} ? std::string(text, end.ptr) : std::string("0.00");
}

// from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand. It stops
// at the first character that is not part of the number: " +0.25 cm." gives 0.25. Empty,
// unreadable, overflowing or infinite input gives 0.
double ReadNumber(const std::string& text) {
    size_t at = text.find_first_not_of(" \t\n\r\f\v");
    if (at == std::string::npos) return 0;
    if (text[at] == '+') ++at;
    double value = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
    return result.ec == std::errc{} && std::isfinite(value) ? value : 0;
}

// The text of a 'TEXT' resource with ^0 and ^1 put in place.
bool SheetText(unsigned short down, unsigned short across, std::string& out) {
    Handle h = GetResource(FourCC("TEXT"), SCustomPrintDialog::kSheetTextID);
    if (h == nullptr || *h == nullptr) return false;
    // The resource's text has no terminating zero, so its length comes from the handle's size.
    const std::string text(*h, *h + GetHandleSize(h));
    // The rows fill ^0 and the columns ^1.
    out = PlaceholderText::Fill(text, {std::to_string(down), std::to_string(across)});
    return true;
}

} // namespace

// Fills the items from panel 0's flags, the registry and the document. The order matters, since
// SetupTiled and the grid calculation read the margin, rotation and label buttons back from the
// dialog.
void SCustomPrintDialog::Load(MDialog& dialog) {
    SQuilloryModel& model = Model();
    const SModelType* type = model.GetDocType();
    const UInt16 flags = model.GetPanel(0)->PrintingFlags();

    SetOn(kColoringBook, SPrintRegistry::ColoringBook() != 0);
    Enable(kFitPage, type->CanStretch());
    SetOn(kFitPage, (flags & kFitFlag) != 0);
    SetOn(kAlternatePrinting, (flags & kAlternateFlag) != 0);
    SetOn(kMirror, (flags & kMirrorFlag) != 0);
    // The same rule as a click on the mirror box: alternate printing cannot be chosen while
    // mirroring is on.
    if ((flags & kMirrorFlag) != 0) Enable(kAlternatePrinting, false);

    SetupMargins(flags);

    switch (flags & kRotationFlags) {
    case 0:
        SetOn(kRotateAutomatically, true);
        SetOn(kRotateAuto, true);
        SetOn(kRotateAlways, false);
        // The group has to match the button that is on, because PItemProc switches off whichever
        // item it names.
        sRotationGroup = ItemNumber(kRotateAuto);
        break;
    case kNeverRotate:
        SetOn(kRotateAutomatically, false);
        SetOn(kRotateAuto, false);
        SetOn(kRotateAlways, false);
        sRotationGroup = 0;
        break;
    case kAlwaysRotate:
        SetOn(kRotateAutomatically, false);
        SetOn(kRotateAuto, false);
        SetOn(kRotateAlways, true);
        sRotationGroup = ItemNumber(kRotateAlways);
        break;
    default:
        break;
    }

    SetOn(kAllLabels, SPrintRegistry::AllTiles() != 0);
    SetOn(kLabelRange, SPrintRegistry::AllTiles() == 0);

    // Label sheets offer a range of labels and hide the margin and overlap items; other types get
    // the reverse, with margin fields only where the type uses them.
    if (type->UsesLabelInfo()) {
        SetupTiled(dialog);
    } else {
        ShowItems(kRangeCaption, kLabelRange, false);
        ShowItems(kRangeFirst, kSheetText, false);
        for (short k : {kMarginCaption, kMinimalMargins, kOverlap, kOverlapCaption, kOverlapUnit})
            SetVisibility(ItemNumber(k), true);
        ShowItems(kTopMargin, kMarginUnit, type->UsesPrintMargins());
    }

    // The quality box is the inverse of the draft mode: a draft mode of 0 means the box is on.
    // Without a choice of resolutions it is disabled.
    if (sMultRes) {
        SetOn(kQuality, model.DraftMode() == 0);
    } else {
        Enable(kQuality, false);
    }

    // Has to follow the branch above, which shows the overlap items for every type without labels;
    // here they remain only for a type that can stretch and is not being fitted.
    ShowItems(kOverlap, kOverlapUnit, type->CanStretch() && (flags & kFitFlag) == 0);

    // The document keeps the overlap in layout units and the field shows it in the user's unit;
    // Store multiplies by the same unit.
    SetText(kOverlap, Fixed2(double(gDoc->Overlap()) / SQuilloryModel::GetLayoutUnit()));
    if (SQuilloryModel::NewDocUnits() == SQuilloryModel::Centimetres) {
        SetText(kOverlapUnit, "cm.");
        SetText(kMarginUnit, "cm.");
    }

    SPrintRegistry::SetMonochrome((flags & kMonochromeFlag) != 0);
    SetOn(kMonochrome, (flags & kMonochromeFlag) != 0);
}

// Starts from panel 0's current flags, so bits the dialog does not handle are kept, then writes
// the result to all the panels.
void SCustomPrintDialog::Store(MDialog&) {
    SQuilloryModel& model = Model();
    UInt16 flags = model.GetPanel(0)->PrintingFlags();

    SPrintRegistry::SetColoringBook(IsOn(kColoringBook) ? 1 : 0);
    flags = UInt16((flags | kDialogStored) & ~kCropMarks);
    flags = Bit(flags, kFitFlag, IsOn(kFitPage));
    flags = Bit(flags, kAlternateFlag, IsOn(kAlternatePrinting));
    flags = Bit(flags, kMirrorFlag, IsOn(kMirror));

    // Automatic rotation is the absence of both bits, so they are cleared first and one is set
    // only when both automatic items are off.
    flags = UInt16(flags & ~kRotationFlags);
    if (!IsOn(kRotateAutomatically) && !IsOn(kRotateAuto))
        flags = UInt16(flags | (IsOn(kRotateAlways) ? kAlwaysRotate : kNeverRotate));

    // Ends with one margin mode at most: minimal gives 0x0100, edited margins give 0x0080, and
    // untouched ones keep the equal bit they were loaded with, so 0x0200 stays 0x0200.
    flags = UInt16(flags & ~(kMarginModes | kCustomFlag));
    const bool minimal = IsOn(kMinimalMargins);
    if (minimal) {
        flags = UInt16(flags | kMinimalFlag);
    } else if (sCustomClean != 0) {
        flags = UInt16(flags | (sCleanMarginFlags & kEqualFlag));
    } else {
        flags = UInt16(flags | kCustomFlag);
    }

    model.SetDraftMode(IsOn(kQuality) ? 0 : 1);

    // The fraction is dropped and the value is clamped while still a double, because converting an
    // out-of-range double to an integer is undefined. An entry of -1 is stored as 0.
    const double overlap = std::trunc(ReadNumber(Text(kOverlap)) * SQuilloryModel::GetLayoutUnit());
    gDoc->SetOverlap(UInt16(std::clamp(overlap, 0.0, kLongestLength)));

    SPrintRegistry::SetMonochrome(IsOn(kMonochrome));
    flags = Bit(flags, kMonochromeFlag, IsOn(kMonochrome));

    model.GetPanel(0)->SetPrintingFlags(flags);
    // Panel 0 was set above; the others are reached through their face numbers, and a face without
    // a panel is skipped.
    for (UInt16 index = 1; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        if (panel != nullptr) panel->SetPrintingFlags(flags);
    }

    // With minimal margins the fields only show the printer's limits, so the document's own
    // margins are left alone.
    if (!minimal) {
        StoreCustomMargins();
        UInt16 left = 0, top = 0, right = 0, bottom = 0;
        gDoc->Margins(left, top, right, bottom);
        if (left != gCleanLeft || top != gCleanTop || right != gCleanRight || bottom != gCleanBot)
            gDoc->GetPane()->SetDirty(true);
    }
    // The stored flag counts as a difference: flags of 0x0000 come back as 0x0400 and make the
    // document dirty even if the user changed nothing.
    if (flags != sCleanPrintFlags) gDoc->GetPane()->SetDirty(true);
}

// Decides whether the margins are minimal, derived or custom, and remembers the starting state
// that Store compares with. The boxes and sCustomClean must be set before the last call, which
// reads them to fill the fields.
void SCustomPrintDialog::SetupMargins(unsigned short flags) {
    sCleanMarginFlags = flags;
    const SModelType* type = Model().GetDocType();
    const bool custom = (flags & kCustomFlag) != 0;
    if (type->UsesLabelInfo() || !type->UsesPrintMargins()) {
        SetOn(kMinimalMargins, false);
        Enable(kMinimalMargins, false);
        for (short k = kTopMargin; k <= kMarginUnit; ++k)
            Enable(k, false);
        if (custom) sCustomClean = 0;
    } else {
        if (custom) {
            SetOn(kMinimalMargins, false);
            sCustomClean = 0;
        } else {
            sCustomClean = 1;
            SetOn(kMinimalMargins, (flags & kMarginModes) == kMinimalFlag);
        }
        Enable(kMinimalMargins, true);
        for (short k = kTopMargin; k <= kMarginUnit; ++k)
            Enable(k, true);
    }
    gDoc->Margins(gCleanLeft, gCleanTop, gCleanRight, gCleanBot);
    UpdateCustomMargins();
}

// Computes the margins to show, in 256ths of VRes. At a VRes of 300, a page edge 75 dots inside
// the paper gives 75 * 256 / 300 = 64.
void SCustomPrintDialog::UpdateCustomMargins() {
    const double s = 256.0 / double(gPrintSpec->VRes());
    Rect paper{}, page{};
    gPrintSpec->GetPaperRect(paper);
    gPrintSpec->GetPageRect(page);
    double left = (page.left - paper.left) * s;
    double top = (page.top - paper.top) * s;
    double right = (paper.right - page.right) * s;
    double bottom = (paper.bottom - page.bottom) * s;
    // When the minimal box is on, the unprintable edges stand as computed. Otherwise they are
    // widened or replaced by the document's margins.
    if (!IsOn(kMinimalMargins)) {
        if (sCustomClean != 0) {
            if ((sCleanMarginFlags & kEqualFlag) != 0) {
                // Unprintable edges of left 64, top 48, right 64 and bottom 128 all become 128
                // here. Without the equal flag, top and bottom become 128 while left and right
                // stay 64, which centres the page on the paper.
                left = top = right = bottom = std::max({left, top, right, bottom});
            } else {
                top = bottom = std::max(top, bottom);
                left = right = std::max(left, right);
            }
        } else {
            // Custom margins come from the document, not from the fields, so they are already in
            // the unit used here.
            UInt16 a = 0, b = 0, c = 0, d = 0;
            gDoc->Margins(a, b, c, d);
            left = a;
            top = b;
            right = c;
            bottom = d;
        }
    }
    SetCustomMargins(left, top, right, bottom);
}

void SCustomPrintDialog::SetCustomMargins(double left, double top, double right, double bottom) {
    DoubleToEditField(ItemNumber(kTopMargin), top);
    DoubleToEditField(ItemNumber(kLeftMargin), left);
    DoubleToEditField(ItemNumber(kBottomMargin), bottom);
    DoubleToEditField(ItemNumber(kRightMargin), right);
}

// Starts from the document's margins, so a field that cannot be read keeps its old value instead
// of becoming 0. The items are listed in the order that Margins and SetMargins use.
void SCustomPrintDialog::StoreCustomMargins() {
    UInt16 margins[4] = {0, 0, 0, 0};
    gDoc->Margins(margins[0], margins[1], margins[2], margins[3]);
    const short items[4] = {kLeftMargin, kTopMargin, kRightMargin, kBottomMargin};
    for (int i = 0; i < 4; ++i) {
        double value = 0;
        if (EditFieldToDouble(ItemNumber(items[i]), value)) margins[i] = UInt16(value);
    }
    gDoc->SetMargins(margins[0], margins[1], margins[2], margins[3]);
}

void SCustomPrintDialog::SetupTiled(MDialog&) {
    LabelSpecFormat spec{};
    Model().Panel()->GetLabelSpec(spec);
    unsigned short across = spec.columns, down = spec.rows;
    // A label spec with neither rows nor columns has no grid of its own, so the grid is worked out
    // from the page.
    if (across == 0 && down == 0) StuffLabelSpec(across, down);
    short r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    SPrintRegistry::GetDisplayTileRange(r0, c0, r1, c1);
    // The registry counts rows and columns from 0 and the fields from 1. The last ones are also
    // held to the sheet: a stored last row of 9 on a sheet with 5 rows shows 5.
    SetValue(kFirstRow, SInt16(r0 + 1));
    SetValue(kFirstColumn, SInt16(c0 + 1));
    SetValue(kLastRow, SInt16(std::min<int>(r1 + 1, down)));
    SetValue(kLastColumn, SInt16(std::min<int>(c1 + 1, across)));
    // Reads the button that Load has just set, so the next click on a range button switches off
    // the right one.
    sRangeGroup = IsOn(kAllLabels) ? ItemNumber(kAllLabels) : ItemNumber(kLabelRange);
    ShowItems(kRangeCaption, kLabelRange, true);
    ShowItems(kRangeFirst, kSheetText, true);
    for (short k : {kMarginCaption, kMinimalMargins, kOverlap, kOverlapCaption, kOverlapUnit})
        SetVisibility(ItemNumber(k), false);
    ShowItems(kTopMargin, kMarginUnit, false);
    UpdateTileText();
}

// Finds how many panels fit on the printer's page, using the margins, the minimal box and the
// rotation button as they are in the dialog now. They must therefore be set before this is called.
void SCustomPrintDialog::StuffLabelSpec(unsigned short& across, unsigned short& down) {
    SQuilloryModel& model = Model();
    UInt16 left = 0, top = 0, right = 0, bottom = 0;
    gDoc->Margins(left, top, right, bottom);
    // The grid takes the margins as top, left, bottom, right, unlike the document's left, top,
    // right, bottom.
    const UInt16 margins[4] = {top, left, bottom, right};
    const bool minimal = IsOn(kMinimalMargins);
    HORef<SPanel> panel = model.Panel();
    LabelSpecFormat fromPage{};
    const LabelGrid grid =
        PageLabelGrid(gPrintSpec, fromPage, UInt16(model.GetLayoutScale()),
                      minimal ? kMinimalAreaMode : kCustomAreaMode, margins, panel->LayoutWidth(),
                      panel->LayoutHeight(), IsOn(kRotateAlways));
    across = grid.columns;
    down = grid.rows;
}

// Uses the same rule as SetupTiled for the grid, so the text agrees with the limits of the range
// fields. Without the text resource the item keeps its text.
void SCustomPrintDialog::UpdateTileText() {
    LabelSpecFormat spec{};
    Model().Panel()->GetLabelSpec(spec);
    unsigned short across = spec.columns, down = spec.rows;
    if (across == 0 && down == 0) StuffLabelSpec(across, down);
    std::string text;
    if (SheetText(down, across, text)) SetText(kSheetText, text);
}

// Answers true when printing may go on. The question appears only in the print dialog, for a type
// that asks for it, while mirroring is off and the user has not turned the warning off.
bool SCustomPrintDialog::HappyAboutReverseFlags() {
    if (!sShowJobDialog || SPrintRegistry::NeverWarnAboutReverse() != 0 || IsOn(kMirror) ||
        !Model().GetDocType()->WarnIfReversePrintingNotSet())
        return true;
    MNewDialog question(DLOG_ReversePrinting, kWindowInFront);
    question.SetDefaultItem(kPrintUnmirrored);
    question.SetCancelItem(kCancelUnmirrored);
    ShowWindow(question.GetWindowRef());
    bool answer = true;
    // Loops until one of the three buttons is chosen; the check box only flips and the question
    // stays up.
    for (SInt16 item = 0;;) {
        question.DoModal(item);
        if (item == kPrintUnmirrored) break;
        if (item == kCancelUnmirrored) {
            answer = false;
            break;
        }
        if (item == kPrintMirrored) {
            // Turned on before answering true, so that the Store that follows in PItemProc writes
            // the mirror flag.
            SetOn(kMirror, true);
            break;
        }
        if (item == kNeverWarnReverse) {
            MDialogItem box(question, kNeverWarnReverse);
            SInt16 value = 0;
            box >> value;
            box << SInt16(value != 0 ? 0 : 1);
            // Recorded at once, so it holds even if the user then cancels.
            SPrintRegistry::SetNeverWarnAboutReverse(value != 0 ? 0 : 1);
        }
    }
    HideWindow(question.GetWindowRef());
    return answer;
}
