/*
 * Asks for a picture's width, height and resolution and writes them, with format and quality, into
 * the caller's record. The fields hold whole steps of their displayed unit, and the tables below
 * convert between units by way of inches. The constructor builds the fields and applies the
 * checkboxes, ListenToMessage turns control messages into conversions, and Run loops until a
 * cancel or an OK with valid fields, when LoadProperties fills the record. PreviewFile names
 * temporary files by quality, and the destructor finds and deletes them by the same naming.
 */
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptionsDialog.h"
#include "Platform/Core/LException.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Files/Folders.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MSpecialFolder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Static, so the format and quality carry over from one dialog to the next.
OSType SJPEGDialog::gFormat = JPEGOptionKeys::kStandard;
SInt16 SJPEGDialog::gQuality = 3;
// Steps per displayed unit, indexed by the unit constants below: 256 to an inch, 128 to a
// centimetre, 1 to a pixel and 16 for both resolutions. Index 0 is a filler, as the units count
// from 1.
const UInt16 SJPEGDialog::gUnits[6] = {0, 256, 128, 1, 16, 16};
// Factors to inches; for the two resolutions, factors to dots per inch, so 1 per centimetre counts
// as 2.54 per inch.
const double SJPEGDialog::gUnitsInInches[6] = {0, 1, 1 / 2.54, 1 / 72.0, 2.54, 1};
// Pixels in one unit at 72 to the inch, for the three size units only.
const double SJPEGDialog::gUnitsInPixels[4] = {0, 72, 72 / 2.54, 1};

namespace {

constexpr PaneIDT pane_Width = FourCC("widt");
constexpr PaneIDT pane_Height = FourCC("heig");
constexpr PaneIDT pane_Resolution = FourCC("reso");
constexpr PaneIDT pane_WidthUnits = FourCC("widU");
constexpr PaneIDT pane_HeightUnits = FourCC("heiU");
constexpr PaneIDT pane_ResolutionUnits = FourCC("resU");
constexpr PaneIDT pane_UseScreenSize = FourCC("useS");
constexpr PaneIDT pane_ScreenSize = FourCC("sSiz");
constexpr PaneIDT pane_CustomSize = FourCC("oSiz");
constexpr PaneIDT pane_Aspect = FourCC("aspe");
constexpr PaneIDT pane_AspectGroup = FourCC("grou");
constexpr PaneIDT pane_Options = FourCC("opti");

constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");

// The first three match the values of the size popups; the resolution popup has its own values,
// which ListenToMessage maps to the last two.
enum : SInt16 { kInches = 1, kCentimetres = 2, kPixels = 3, kPerCentimetre = 4, kPerInch = 5 };
// The string list items 5 to 9 are the file name suffixes for qualities 1 to 5.
constexpr SInt16 kFirstSuffix = 5;
constexpr SInt16 kLastSuffix = 9;
constexpr double kStepsPerInch = 256;
constexpr UInt16 kStartResolution = 16 * 72;
constexpr double kResolutionUnits = 16;
constexpr UInt8 kMostNameLength = 63;

// A whole number of steps within sixteen bits: cut toward zero, values beyond the range kept at
// its ends (not wrapped), so a size too large for the field fails its range check.
UInt16 Steps(double x) {
    const double whole = std::trunc(x);
    // The negated test also sends a NaN to 0; it would pass a plain "whole <= 0" and reach the
    // cast.
    return !(whole > 0) ? 0 : whole >= 65535 ? 65535 : UInt16(whole);
}

SInt16 Pixels(double x) {
    const double whole = std::trunc(x);
    return !(whole > 0) ? 0 : whole >= 32767 ? 32767 : SInt16(whole);
}

// The byte count comes from the C++ type of the value, so that type must match the descriptor
// type; this is why callers cast to SInt16.
template <typename T> void Put(MAERecord& record, AEKeyword key, DescType type, T value) {
    record.PutKeyPtr(type, &value, sizeof value, key);
}

LEditText* EditField(const SDialogHandler& dialog, PaneIDT id) {
    return dynamic_cast<LEditText*>(dialog.FindPaneByID(id));
}

bool InRange(SEditDimensionField& field) {
    field.GetEditDimension();
    const UInt16 value = field.GetDimension();
    return field.IsValid() && value >= field.GetMinDimension() && value <= field.GetMaxDimension();
}

} // namespace

// The number format is built from mNumberParts, so the class must declare mNumberParts before
// mFormat.
SJPEGDialog::SJPEGDialog(LCommander* doc, MAERecord& record, const unsigned char* numberFormat,
                         double layoutUnit, UInt16 width, UInt16 height, FSSpec* file,
                         unsigned char (*name)[256])
    : SDialogHandler(kLayoutID, doc, kAllEvents, GetDefaultResFile()), mDocument(doc),
      mRecord(&record), mLayoutUnit(layoutUnit), mNumberParts(smCurrentScript),
      mFormat(numberFormat, mNumberParts, kNotationPartsID, kNumberPartsType), mInitialWidth(width),
      mInitialHeight(height), mFile(file), mName(name) {
    // A project measured in centimetres shows its size in centimetres first; any other in
    // inches. The fields keep the steps of their unit, converted from layout steps.
    const bool metric = layoutUnit > 0 && std::fabs(layoutUnit - kStepsPerInch) > 1e-6;
    const SInt16 sizeUnits = metric ? kCentimetres : kInches;
    // Layout steps to field steps: with a layout unit of 100, a width of 2000 becomes 2000 × 128 /
    // 100 = 2560 steps, or 20 cm. A unit of zero or less gives sizes of 0 instead of a division by
    // zero.
    const double toFieldSteps = layoutUnit > 0 ? gUnits[sizeUnits] / layoutUnit : 0;
    mWidthUnits = mHeightUnits = sizeUnits;
    mWidth = std::make_unique<SEditDimensionField>(Steps(width * toFieldSteps), gUnits[sizeUnits],
                                                   mNumberParts, mFormat,
                                                   EditField(*this, pane_Width), nullptr);
    mHeight = std::make_unique<SEditDimensionField>(Steps(height * toFieldSteps), gUnits[sizeUnits],
                                                    mNumberParts, mFormat,
                                                    EditField(*this, pane_Height), nullptr);
    mResolution =
        std::make_unique<SEditDimensionFieldMM>(kStartResolution, kResolutionUnits, mNumberParts,
                                                mFormat, EditField(*this, pane_Resolution));
    mResolution->SetMinDimension(72);
    mResolution->SetMaxDimension(2400);
    // Index 1 has the same inch factor as kPerInch, so the first change to centimetres converts
    // properly: 1152 steps become 1152 / 2.54, cut to 453.
    mResolutionUnits = 1;
    SetPaneValueByID(pane_WidthUnits, sizeUnits);
    SetPaneValueByID(pane_HeightUnits, sizeUnits);
    SetPaneValueByID(pane_ResolutionUnits, 1);

    // Brings the panes in line with the checkboxes' starting values. It must follow the making of
    // the fields, which both calls may write to.
    SetUseScreenSize(GetPaneValueByID(pane_UseScreenSize) != 0);
    SetMaintainAspectRatio(GetPaneValueByID(pane_Aspect) != 0);
}

SJPEGDialog::~SJPEGDialog() {
    CleanUpFiles();
}

bool SJPEGDialog::Run() {
    RestorePosition(true);
    mWidth->TargetField();
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return false;
        // An OK with a bad field has already shown its alert, so the loop goes back to the dialog
        // and the record stays untouched.
        if (message == msg_OK && IsEverythingValid()) {
            LoadProperties(*mRecord);
            return true;
        }
    }
}

void SJPEGDialog::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case pane_ResolutionUnits:
        if (GetPaneValueByID(pane_ResolutionUnits) == 1) {
            mResolution->SetMinDimension(72);
            mResolution->SetMaxDimension(2400);
            SetFieldUnits(kPerInch, *mResolution, mResolutionUnits);
        } else {
            // The per-inch limits divided by 2.54 and rounded: 28.3 to 28 and 944.9 to 945. Both
            // resolution units have 16 steps, so setting the limits before the units gives the
            // same result.
            mResolution->SetMinDimension(28);
            mResolution->SetMaxDimension(945);
            SetFieldUnits(kPerCentimetre, *mResolution, mResolutionUnits);
        }
        break;
    case pane_UseScreenSize:
        SetUseScreenSize(GetPaneValueByID(pane_UseScreenSize) != 0);
        break;
    case pane_WidthUnits:
        SetFieldUnits(SInt16(GetPaneValueByID(pane_WidthUnits)), *mWidth, mWidthUnits);
        break;
    case pane_HeightUnits:
        SetFieldUnits(SInt16(GetPaneValueByID(pane_HeightUnits)), *mHeight, mHeightUnits);
        break;
    case pane_Width:
        AdjustForAspectRatio(*mWidth, mInitialWidth, mInitialHeight, *mHeight);
        break;
    case pane_Height:
        AdjustForAspectRatio(*mHeight, mInitialHeight, mInitialWidth, *mWidth);
        break;
    case pane_ScreenSize:
        SetScreenSize(GetPaneValueByID(pane_ScreenSize));
        break;
    case pane_Aspect:
        SetMaintainAspectRatio(GetPaneValueByID(pane_Aspect) != 0);
        break;
    case pane_Options:
        // Uses InRange and not ValidateField, so a bad value keeps the options closed without an
        // alert.
        if (InRange(*mWidth) && InRange(*mHeight) && InRange(*mResolution)) {
            SJPEGOptionsDialog options(this);
            options.Run();
        }
        break;
    default:
        SDialogHandler::ListenToMessage(message, ioParam);
    }
}

// Keeps the real size while the unit changes. Going from inches to centimetres, 2048 steps are 8
// inches, then 20.32 cm, then 2600.96 steps, cut to 2600.
void SJPEGDialog::SetFieldUnits(SInt16 index, SEditDimensionField& field, SInt16& current) {
    // Unit indexes come from the popups; one outside the tables changes nothing.
    if (index < 1 || index > 5 || current < 1 || current > 5 || mWidth == nullptr) return;
    field.GetEditDimension();
    const double value = field.GetDimension();
    const double inches = gUnitsInInches[current];
    // The old steps per unit must be read before SetUnits replaces them.
    const double units = field.GetUnits();
    current = index;
    field.SetUnits(gUnits[index]);
    field.SetDimension(Steps(gUnits[index] * (value * inches / units / gUnitsInInches[index])));
}

void SJPEGDialog::SetScreenSize(SInt32 choice) {
    static constexpr SInt16 kSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
    if (choice < 1 || choice > 3 || mWidth == nullptr) return;
    const SInt16 w = kSizes[choice - 1][0];
    const SInt16 h = kSizes[choice - 1][1];
    // Pixels become inches at 72 to the inch, then steps of the field's current unit: 640 pixels
    // in inches are 640 × 256 / 72, cut to 2275.
    mWidth->SetDimension(Steps(w * mWidth->GetUnits() / 72 / gUnitsInInches[mWidthUnits]));
    mHeight->SetDimension(Steps(h * mHeight->GetUnits() / 72 / gUnitsInInches[mHeightUnits]));
}

// Just one of the two size groups is enabled at a time. Turning the option off leaves the last
// screen size in the fields as a starting point.
void SJPEGDialog::SetUseScreenSize(bool on) {
    EnablePaneByID(pane_CustomSize, !on);
    EnablePaneByID(pane_ScreenSize, on);
    if (on) SetScreenSize(GetPaneValueByID(pane_ScreenSize));
}

void SJPEGDialog::SetMaintainAspectRatio(bool on) {
    ShowPaneByID(pane_AspectGroup, on);
    // A chosen screen size keeps its own proportions, so the height is fitted to the width only
    // for a custom size.
    if (on && GetPaneValueByID(pane_UseScreenSize) == 0)
        AdjustForAspectRatio(*mWidth, mInitialWidth, mInitialHeight, *mHeight);
}

// Scales the other field by the starting proportions. From 2048 by 1536, a width changed to 1024
// gives a height of 1536 × 1024 / 2048 = 768. A starting size of 0 has no proportion, so nothing
// changes.
void SJPEGDialog::AdjustForAspectRatio(SEditDimensionField& changed, UInt16 a0, UInt16 b0,
                                       SEditDimensionField& other) {
    if (GetPaneValueByID(pane_Aspect) == 0 || a0 == 0) return;
    changed.GetEditDimension();
    other.SetDimension(Steps(double(b0) * changed.GetDimension() / a0));
}

bool SJPEGDialog::ValidateField(SEditDimensionField& field) {
    if (InRange(field)) return true;
    Str255 lowest, highest;
    field.DimensionToString(lowest, field.GetMinDimension());
    field.DimensionToString(highest, field.GetMaxDimension());
    // Selects the offending field before the alert, so the user returns to it.
    field.TargetField();
    ParamText(lowest, highest, nullptr, nullptr);
    StopAlert(kRangeAlertID, nullptr);
    return false;
}

bool SJPEGDialog::IsEverythingValid() {
    // Stops at the first bad field, so one OK raises one alert at most.
    return ValidateField(*mWidth) && ValidateField(*mHeight) && ValidateField(*mResolution);
}

void SJPEGDialog::LoadProperties(MAERecord& record) {
    using namespace JPEGOptionKeys;
    // Takes in what was typed last, before the values are read below.
    mWidth->GetEditDimension();
    mHeight->GetEditDimension();
    mResolution->GetEditDimension();
    Put(record, kDepth, typeSInt16, mDepth);
    // Maps the quality steps 1 to 5 onto 0, 25, 50, 75 and 100; the starting 3 gives 50.
    Put(record, kQuality, typeSInt16, SInt16(gQuality * 25 - 25));
    Put(record, kFormat, typeEnumerated, gFormat);
    Put(record, kResolution, typeSInt16,
        Pixels(mResolution->GetDimension() / mResolution->GetUnits()));
    Put(record, kResolutionUnit, typeSInt16, mResolutionUnits);
    const Boolean fit =
        GetPaneValueByID(pane_UseScreenSize) != 0 && GetPaneValueByID(pane_Aspect) != 0;
    Put(record, kFit, typeBoolean, fit);
    const auto pixels = [](SEditDimensionField& field, SInt16 index) {
        // The pixel table ends at index 3, so any other unit counts as 0 and is not looked up.
        const double perUnit = index >= 1 && index <= 3 ? gUnitsInPixels[index] : 0;
        // Steps to units to pixels: 2048 steps in inches are 8 units, and 8 × 72 = 576.
        return Pixels(field.GetDimension() / field.GetUnits() * perUnit);
    };
    // A Point holds its vertical part first, hence the height before the width.
    const Point size{pixels(*mHeight, mHeightUnits), pixels(*mWidth, mWidthUnits)};
    Put(record, kSize, typeQDPoint, size);
}

void SJPEGDialog::PreviewBase(Str255 base, SInt32 noFileErrCode, SInt32 emptyNameErrCode) const {
    const unsigned char* name = mFile != nullptr   ? mFile->name
                                : mName != nullptr ? *mName
                                                   : nullptr;
    // Cast to int because a catch clause matches the exact type, and CleanUpFiles catches int.
    if (name == nullptr) throw int(noFileErrCode);
    if (name[0] == 0) throw int(emptyNameErrCode);
    // The first byte is the length, so one byte more than the length is copied.
    std::memcpy(base, name, name[0] + 1);
}

namespace {

// The file of the base and the suffix in the temporary items folder; the base is cut so that
// the name fits a file specification.
MFileSpec TemporaryFile(const unsigned char* base, const unsigned char* suffix) {
    const MSpecialFolder temporary(kTemporaryFolderType, kOnSystemDisk, true);
    const UInt8 suffixLength = std::min(suffix[0], kMostNameLength);
    // The base gives way, not the suffix, because the suffix tells the qualities apart: with a
    // suffix of 4, a base of 62 is cut to 59.
    const UInt8 baseLength = std::min<UInt8>(base[0], UInt8(kMostNameLength - suffixLength));
    Str255 name;
    name[0] = UInt8(baseLength + suffixLength);
    std::memcpy(name + 1, base + 1, baseLength);
    std::memcpy(name + 1 + baseLength, suffix + 1, suffixLength);
    return MFileSpec(temporary, name);
}

} // namespace

FSSpec SJPEGDialog::PreviewFile(SInt16 quality) const {
    Str255 base;
    PreviewBase(base, 805, 812);
    // Qualities 1 to 5 take items 5 to 9; any other value takes item 7, the one for quality 3.
    const SInt16 item = quality >= 1 && quality <= 5 ? SInt16(4 + quality) : SInt16(7);
    Str255 suffix;
    GetIndString(suffix, kStringListID, item);
    return TemporaryFile(base, suffix);
}

// Runs from the destructor, so the codes and library exceptions caught here are reported and not
// passed on.
void SJPEGDialog::CleanUpFiles() {
    try {
        Str255 base;
        PreviewBase(base, 271, 278);
        for (SInt16 item = kFirstSuffix; item <= kLastSuffix; ++item) {
            Str255 suffix;
            GetIndString(suffix, kStringListID, item);
            MFileSpec file = TemporaryFile(base, suffix);
            // There may be a file for some qualities and none for others, so each name is tested
            // first.
            if (file.Exists()) file.Delete();
        }
    } catch (int code) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(code));
    } catch (const LException& e) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(e.GetErrorCode()));
    }
}
