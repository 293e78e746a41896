/*
 * Draws the palette as a clickable grid and turns clicks into layer colour commands. Creation runs
 * from Create through the toolbox to Construct and then Initialize, which fixes the grid's size
 * and records the cell of each chip code. A click travels from point to chip to swatch to command,
 * while SelectSwatchIndex goes the other way, from swatch to chip to cell, and sends nothing. Both
 * paths record the chip in mLastChip, and both work out the cell size anew before they use it.
 */
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"

#include "GUI/ObjectCommands/SColorRegistry.h"

#include "Drawlib/d_coloring.h"

#include "Platform/Framework/LCommander.h"

namespace {

constexpr float kDisabledAlpha = 0.6f;
constexpr UInt16 kSpace = 32;
// The palette's entries.
constexpr UInt32 kPaletteSize = 256;

// Without a registry every chip maps to swatch 0.
UInt32 SwatchOf(UInt8 chip) {
    const SColorRegistry* registry = SColorRegistry::Registry();
    return registry != nullptr ? registry->ColorCodeToSwatchIndex(chip) : 0;
}

} // namespace

SColorChipBrowser::SColorChipBrowser(HIViewRef view) : SHITableView(view) {}

SColorChipBrowser::~SColorChipBrowser() {
    // Only the browser registered last clears the pointer, so the end of an older one leaves the
    // newer in place.
    if (sRegistry == this) sRegistry = nullptr;
}

OSStatus SColorChipBrowser::RegisterClass() {
    if (sRegistered) return noErr;
    CFStringRef id = CFStringCreateWithCString(nullptr, kClassID, kCFStringEncodingUTF8);
    const OSStatus status = TView::RegisterSubclass(id, Construct);
    CFRelease(id);
    // Set on success only, so a failed registration is tried again at the next call.
    if (status == noErr) sRegistered = true;
    return status;
}

OSStatus SColorChipBrowser::Create(ControlRef* outControl) {
    EventRef init = TObject::CreateInitializationEvent();
    RegisterClass();
    CFStringRef id = CFStringCreateWithCString(nullptr, kClassID, kCFStringEncodingUTF8);
    const OSStatus status = HIObjectCreate(id, init, outControl);
    CFRelease(id);
    ReleaseEvent(init);
    return status;
}

OSStatus SColorChipBrowser::Construct(HIObjectRef object, TObject** outInstance) {
    *outInstance = new SColorChipBrowser(object);
    return noErr;
}

OSStatus SColorChipBrowser::Initialize(TCarbonEvent& event) {
    sRegistry = this;
    mColumns = kColumns;
    mRows = kRows;
    // The kit's initialisation is called directly, past SHITableView's, which would set the grid
    // back to 4 by 4.
    const OSStatus status = TView::Initialize(event);
    if (status != noErr) return status;
    for (SInt32 row = 1; row <= kRows; ++row) {
        for (SInt32 column = 1; column <= kColumns; ++column) {
            STableCell cell;
            cell.SetCell(TableIndexT(row), TableIndexT(column));
            // Row 3 of column 2 gets code (2 - 1) x 17 + 3 - 1 = 19. The last cell gets 13 x 17 +
            // 16 = 237, so each code fits in 8 bits and names one cell. Draw and SelectCell count
            // the same way and must stay in step with this.
            mCodeMap[UInt8((column - 1) * kRows + row - 1)] = cell;
        }
    }
    ActivateInterface(kKeyboardFocus);
    ActivateInterface(kAccessibility);
    return noErr;
}

// Nothing here follows a resize, so drawing, clicking and selecting each call this before they ask
// for a cell's bounds. A view 280 wide gives cells 20 wide.
void SColorChipBrowser::SetWidthandHeight() {
    const TRect bounds = Bounds();
    mCellWidth = bounds.Width() / float(mColumns);
    mCellHeight = bounds.Height() / float(mRows);
}

void SColorChipBrowser::SetRGBColor(CGContextRef context, UInt32 index, float alpha) {
    if (context == nullptr || the256DefaultPalette == nullptr || index >= kPaletteSize) return;
    const RGBColor& entry = the256DefaultPalette[index];
    // Palette components run from 0 to 65535, Quartz ones from 0 to 1.
    const CGFloat r = CGFloat(entry.red) / 65535, g = CGFloat(entry.green) / 65535,
                  b = CGFloat(entry.blue) / 65535;
    CGContextSetRGBStrokeColor(context, r, g, b, alpha);
    CGContextSetRGBFillColor(context, r, g, b, alpha);
}

void SColorChipBrowser::Draw(RgnHandle, CGContextRef context) {
    if (context == nullptr) return;
    SetWidthandHeight();
    const float alpha = IsEnabled() ? 1.0f : kDisabledAlpha;
    CGContextSetRGBFillColor(context, 1, 1, 1, alpha);
    CGContextFillRect(context, Bounds());
    const STableCell selected = GetSelectedCell();
    for (SInt32 row = 1; row <= kRows; ++row) {
        for (SInt32 column = 1; column <= kColumns; ++column) {
            TRect cell = GetCellBounds(column, row);
            cell.Inset(1, 1);
            const UInt8 chip = UInt8((column - 1) * kRows + row - 1);
            if (chip == 0) {
                // DrawCellX sets its own opaque colours, so chip 0 is not dimmed while the view is
                // disabled, and the jump past the rest of the loop leaves it without a selection
                // outline.
                DrawCellX(context, cell);
                continue;
            }
            SetRGBColor(context, SwatchOf(chip), alpha);
            CGContextFillRect(context, cell);
            if (selected.row == TableIndexT(row) && selected.col == TableIndexT(column)) {
                CGContextSaveGState(context);
                CGContextSetRGBStrokeColor(context, 0, 0, 0, alpha);
                CGContextStrokeRectWithWidth(context, cell, 2);
                CGContextRestoreGState(context);
            }
        }
    }
}

ControlPartCode SColorChipBrowser::HitTest(const HIPoint& where) {
    if (!IsEnabled() || !Bounds().Contains(where)) return kControlNoPart;
    SetWidthandHeight();
    const UInt8 chip = SelectCell(where);
    // SelectCell has already moved the selection and asked for a redraw; this test only keeps a
    // repeated click from sending the command again.
    if (chip == mLastChip) return kControlNoPart;
    mLastChip = chip;
    // Swatch 0 gives command 4201 and swatch 255 gives 4456, the last one let through.
    const CommandT command = kFirstLayerColorCommand + CommandT(SwatchOf(chip));
    // A swatch map entry beyond the palette names no layer colour command.
    if (command > kLastLayerColorCommand) return kControlNoPart;
    LCommander::SetUpdateCommandStatus(true);
    if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(command, nullptr);
    return kControlNoPart;
}

bool SColorChipBrowser::SelectSwatchIndex(unsigned long swatch) {
    const SColorRegistry* registry = SColorRegistry::Registry();
    const UInt8 chip = registry != nullptr ? registry->SwatchIndexToColorCode(UInt32(swatch)) : 0;
    const auto found = mCodeMap.find(chip);
    // Codes 238 to 255 have no cell in the map; the selection and the last chip then stay as they
    // were.
    if (found == mCodeMap.end()) return false;
    SetWidthandHeight();
    const STableCell cell = found->second;
    MakeSelected(cell, GetCellBounds(SInt32(cell.col), SInt32(cell.row)));
    // Recorded as if clicked, so a click on the chip just shown sends no command.
    mLastChip = chip;
    return true;
}

FillStyle SColorChipBrowser::SetGradientType(FillStyle style) {
    const FillStyle before = mGradientType;
    mGradientType = style;
    return before;
}

OSStatus SColorChipBrowser::TextInput(TCarbonEvent& event) {
    if (event.GetKind() != kEventTextInputUnicodeForKeyEvent) return eventNotHandledErr;
    UInt16 character = 0;
    // A character that can't be read is treated like one that isn't a space: the event is left for
    // other handlers.
    if (event.GetParameter(kEventParamTextInputSendText, typeUnicodeText, &character) != noErr ||
        character != kSpace)
        return eventNotHandledErr;
    HIViewPartCode part = kControlFocusNoPart;
    HIViewGetFocusPart(GetViewRef(), &part);
    HIViewSimulateClick(GetViewRef(), part, 0, nullptr);
    return noErr;
}

OSStatus SColorChipBrowserRegister() {
    return SColorChipBrowser::RegisterClass();
}

OSStatus SColorChipBrowserCreate(ControlRef* outControl) {
    return SColorChipBrowser::Create(outControl);
}

CFStringRef SColorChipBrowserGetMapName(ControlRef) {
    return nullptr;
}

CFStringRef SColorChipBrowserGetSelectedName(ControlRef) {
    return nullptr;
}
