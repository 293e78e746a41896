/*
 * Wraps one record in typed accessors, with small reads and writes inline and the larger work on
 * text, colours, drawing and fitting defined elsewhere. The kind bits in the status word decide
 * which fields of the record apply, and the accessors do not check them, so callers test the kind
 * first. An inline setter changes its own field and nothing else: it neither raises the do-level
 * nor recalculates bounds, which is left to the caller. The site owns the blocks its record points
 * to and frees them when it is destroyed.
 */
#pragma once
// One placed object on a panel: a text message, a graphic, a symbol, a shape or a group of the
// sites that follow it. Everything it knows is its Site record; panels share sites through
// HORef<SSite>.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/Site.h"

#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_settings.h"

#include "Platform/QuickDraw/QDRegions.h"

class SSiteMemento;
struct GraphicData;

// The status word: state bits and the kind.
enum : UInt16 {
    kSiteCurrent = 0x0001,
    kSiteSelected = 0x0002, // also read and written as the directly-noted flag
    kSiteCalendar = 0x0004,
    kSiteSubSelected = 0x0020,
    // Covers bits 6 to 11, of which the five kinds below take one each from bit 7 up. Kinds can
    // therefore be gathered with OR: a shape and a text give 0x0180.
    kSiteKindMask = 0x0FC0,
    kShapeSite = 0x0080,
    kTextSite = 0x0100,
    kGraphicSite = 0x0200,
    kSymbolSite = 0x0400,
    kGroupSite = 0x0800,
    kSiteScalable = 0x1000, // ScalePlacement changes only these
};

// The internal status word.
enum : UInt16 {
    // These bits belong to a different word from the ones above and reuse their values. Passing
    // kSiteCalendar (0x0004) to SetInternalStatusFlag would compile and set kSiteBasic, so each
    // constant has to go with the methods of its own word.
    kSiteBitmap = 0x0001,
    kSitePrechartFailed = 0x0002,
    kSiteBasic = 0x0004,
    // A new graphic or shape with this bit or the background bit is set up as a framed site, with
    // its own alignment and modifier.
    kSiteBorder = 0x0008,
    kSiteBackground = 0x0010,
    kSiteHidden = 0x0040,
    kSiteUndoSelected = 0x0080,
    kSiteKeepDoLevel = 0x0200,
    kSiteDateGraphic = 0x1000,
    kSiteDateNumber = 0x2000,
    kSiteDateText = 0x4000,
    // The constructor sets this on new graphics only; other kinds get it if the caller passes it
    // in the flags.
    kSiteDefaultColor = 0x8000,
};

// Do-levels.
enum : UInt16 {
    // These are values to assign, not bits to combine: kRedrawColors and kRedoData overlap, so
    // testing them with a mask would confuse one with the other.
    kDoNothing = 0,
    kRedrawColors = 0xFFFC,
    kRedoData = 0xFFFE,
    // New sites start here, and a text site returns here when its label or record count changes.
    kRedoAll = 0xFFFF,
};

class SSite {
public:
    // A new site of the kind (typeWord) with the internal flags; colourFlag chooses between the
    // library's two default colourings; fontName (text sites) may be null.
    SSite(UInt16 typeWord, UInt16 flags, APoint pivot, UInt16 length, UInt16 breadth,
          int colourFlag, const char* fontName);
    // A deep copy that caches nothing.
    SSite(const SSite& other, bool isThumbnail);
    // A site around a record read from a stream; a text site adopts the message block.
    SSite(const Site& record, Handle message);
    // Plain assignment would leave two sites holding the same handles, and each destructor would
    // free them. It would also lose the blocks the target held before.
    SSite& operator=(const SSite&) = delete;
    // Virtual, so deleting a derived object through an SSite pointer destroys the whole of it.
    virtual ~SSite();

    // The gradient of new sites.
    static const RGBColor sGradientDefaultStart;
    static const RGBColor sGradientDefaultEnd;
    static const RGBColor sGradientDefaultOutline;
    static const SInt16 sGradientDefaultOutlineWidth;
    // The constructor narrows this to SInt16 for the record, so a fractional part would be
    // dropped: 45.0 is stored as 45.
    static const float sGradientDefaultAngle;
    static const SInt16 sGradientDefaultCenterX;
    static const SInt16 sGradientDefaultCenterY;
    // The first foreground surface of a gradient-filled site.
    static const UInt16 sFirstGradientLayer;

    // Gives full write access to the record. A caller that replaces a handle through it takes on
    // the duty of freeing the old block, and must leave one that the destructor can free.
    Site& GetSite() { return mSite; }
    const Site& GetSite() const { return mSite; }

    // Status word.
    UInt16 StatusFlags() const { return mSite.status; }
    // Strips the state bits so that the result can be compared with a kind directly: a selected
    // text has status 0x0102 and answers 0x0100.
    UInt16 SiteType() const { return mSite.status & kSiteKindMask; }
    // True when at least one of the bits is set, not only when all are; GroupSelected and
    // CurrentOrGroupSelected depend on this.
    bool HasStatusFlag(UInt16 bits) const { return (mSite.status & bits) != 0; }
    void SetStatusFlag(UInt16 bits) { mSite.status |= bits; }
    // The complement is computed as an int, so the cast brings it back to the word's 16 bits
    // before the AND.
    void ClearStatusFlag(UInt16 bits) { mSite.status &= UInt16(~bits); }
    void ToggleStatusFlag(UInt16 bits) { mSite.status ^= bits; }
    bool Current() const { return HasStatusFlag(kSiteCurrent); }
    void SetCurrent() { SetStatusFlag(kSiteCurrent); }
    void SetNotCurrent() { ClearStatusFlag(kSiteCurrent); }
    bool Selected() const { return HasStatusFlag(kSiteSelected); }
    void SetSelected() { SetStatusFlag(kSiteSelected); }
    void SetNotSelected() { ClearStatusFlag(kSiteSelected); }
    bool DirectlyNoted() const { return HasStatusFlag(kSiteSelected); }
    void SetDirectlyNoted() { SetStatusFlag(kSiteSelected); }
    void SetNotDirectlyNoted() { ClearStatusFlag(kSiteSelected); }
    void ToggleDirectlyNoted() { ToggleStatusFlag(kSiteSelected); }
    // Marks sites made by expanding a calendar. A date change on an expanded month erases the
    // unbroken run of sites with this bit, so setting it on an ordinary site directly after the
    // run would get that site erased too.
    bool CalendarSite() const { return HasStatusFlag(kSiteCalendar); }
    void SetCalendarSite() { SetStatusFlag(kSiteCalendar); }
    void SetNotCalendarSite() { ClearStatusFlag(kSiteCalendar); }
    bool SubSelected() const { return HasStatusFlag(kSiteSubSelected); }
    void SetSubSelected() { SetStatusFlag(kSiteSubSelected); }
    void SetNotSubSelected() { ClearStatusFlag(kSiteSubSelected); }
    void ToggleSubSelected() { ToggleStatusFlag(kSiteSubSelected); }
    // Covers a site selected itself and one carrying the sub-selected bit, so either 0x0002 or
    // 0x0020 is enough.
    bool GroupSelected() const { return HasStatusFlag(kSiteSelected | kSiteSubSelected); }
    bool CurrentOrGroupSelected() const {
        return HasStatusFlag(kSiteCurrent | kSiteSelected | kSiteSubSelected);
    }

    // Internal status word.
    UInt16 InternalStatusFlags() const { return mSite.internalStatus; }
    bool HasInternalStatus(UInt16 bits) const { return (mSite.internalStatus & bits) != 0; }
    void SetInternalStatusFlag(UInt16 bits) { mSite.internalStatus |= bits; }
    void ClearInternalStatusFlag(UInt16 bits) { mSite.internalStatus &= UInt16(~bits); }
    bool Bitmap() const { return HasInternalStatus(kSiteBitmap); }
    void SetBitmap() { SetInternalStatusFlag(kSiteBitmap); }
    void SetNotBitmap() { ClearInternalStatusFlag(kSiteBitmap); }
    bool Border() const { return HasInternalStatus(kSiteBorder); }
    void SetNotBorder() { ClearInternalStatusFlag(kSiteBorder); }
    bool Background() const { return HasInternalStatus(kSiteBackground); }
    void SetNotBackground() { ClearInternalStatusFlag(kSiteBackground); }
    // A hidden site stays on the panel and can still count as selected; the model's walk only
    // keeps its flags out of the all-status.
    bool Hidden() const { return HasInternalStatus(kSiteHidden); }
    void SetHidden() { SetInternalStatusFlag(kSiteHidden); }
    void SetNotHidden() { ClearInternalStatusFlag(kSiteHidden); }
    void SetUndoSelected() { SetInternalStatusFlag(kSiteUndoSelected); }
    void SetUndoNotSelected() { ClearInternalStatusFlag(kSiteUndoSelected); }
    void SetDateGraphic() { SetInternalStatusFlag(kSiteDateGraphic); }
    void SetNotDateGraphic() { ClearInternalStatusFlag(kSiteDateGraphic); }
    void SetDateNumber() { SetInternalStatusFlag(kSiteDateNumber); }
    void SetNotDateNumber() { ClearInternalStatusFlag(kSiteDateNumber); }
    void SetDateText() { SetInternalStatusFlag(kSiteDateText); }
    void SetNotDateText() { ClearInternalStatusFlag(kSiteDateText); }
    bool DefaultColor() const { return HasInternalStatus(kSiteDefaultColor); }
    void SetDefaultColor() { SetInternalStatusFlag(kSiteDefaultColor); }
    void SetNotDefaultColor() { ClearInternalStatusFlag(kSiteDefaultColor); }

    // The number of following sites that belong to a group. The model's walks skip this many
    // without reading the counts of groups inside, so nested headers and their members have to be
    // included: a text plus an inner group of two needs 4. Adding or removing a member calls for a
    // new count, or the walks resume at the wrong site.
    UInt16 GroupCount() const { return mSite.groupCount; }
    void SetGroupCount(UInt16 count) { mSite.groupCount = count; }
    UInt16 DoLevel() const { return mSite.doLevel; }
    // Overwrites the level, so a smaller request made after kRedoAll replaces it instead of being
    // merged.
    void SetDoLevel(UInt16 level) { mSite.doLevel = level; }
    // Returns the whole flag byte, while the method below clears bit 0x10 alone.
    UInt8 NeedsPointSizePrechart() const { return mSite.prechartFlags; }
    void ClearPointSizePrechart() { mSite.prechartFlags &= UInt8(~0x10); }

    // Placement.
    const Placement& GetPlacement() const { return mSite.placement; }
    // Length, breadth and pivot are stored without touching the bounds, so Bounds answers with the
    // old rectangle until it is calculated again.
    void SetLength(UInt16 length) { mSite.placement.length = length; }
    void SetBreadth(UInt16 breadth) { mSite.placement.breadth = breadth; }
    APoint Pivot() const { return mSite.placement.pivot; }
    void SetPivot(APoint pivot) { mSite.placement.pivot = pivot; }
    UInt16 GetBaselineAngle() const { return mSite.placement.baselineAngle; }
    void SetBaselineAngle(UInt16 angle) { mSite.placement.baselineAngle = angle; }
    void SetSkew(UInt16 skew) { mSite.placement.skew = skew; }
    void SetPlacementType(UInt8 type) { mSite.placement.placementType = type; }
    // Unlike the flag tests, this asks for all the bits of the type to be present. A type of 0 is
    // therefore true for any placement.
    bool HasPlacementType(UInt8 type) const {
        return (mSite.placement.placementType & type) == type;
    }

    // Effect and alignment.
    bool HasModifier(UInt16 bits) const { return (mSite.modifier & bits) != 0; }
    void SetModifier(UInt16 bits) { mSite.modifier |= bits; }
    void ClearModifier(UInt16 bits) { mSite.modifier &= UInt16(~bits); }
    void ToggleModifier(UInt16 bits) { mSite.modifier ^= bits; }
    UInt16 EffectCode() const { return mSite.effectCode; }
    void SetEffectCode(UInt16 code) { mSite.effectCode = code; }
    UInt8 ForeShape() const { return mSite.foreShape; }
    void SetForeShape(UInt8 shape) { mSite.foreShape = shape; }
    UInt8 Alignment(UInt8 mask) const { return mSite.alignment & mask; }
    // Replaces the bits under the mask and keeps the rest: alignment 0x11 with mask 0x0F and value
    // 0x04 becomes 0x14.
    void SetAlignment(UInt8 mask, UInt8 value) {
        mSite.alignment = UInt8((mSite.alignment & ~mask) | (value & mask));
    }
    // The value stays in the high half, not shifted down, and SetAlignmentX expects it in the same
    // form. Passing 0x05 there would be masked to 0, where 0x50 is kept.
    UInt8 AlignmentX() const { return Alignment(0xF0); }
    UInt8 AlignmentY() const { return Alignment(0x0F); }
    void SetAlignmentX(UInt8 value) { SetAlignment(0xF0, value); }
    void SetAlignmentY(UInt8 value) { SetAlignment(0x0F, value); }

    const Rect& Bounds() const { return mSite.bounds; }
    const Unrectangle& GetCrop() const { return mSite.crop; }
    bool HasCrop() const { return mSite.hasCrop != 0; }
    // Changes the flag alone; the crop rectangle and the cached cropped image stay as they are,
    // whereas SetCrop updates all three.
    void SetHasCrop(bool has) { mSite.hasCrop = has ? 1 : 0; }
    // The cached cropped image is dropped with the old crop.
    void SetCrop(const Unrectangle& crop);
    // A reference into the record, so it is good only while the site exists and follows later
    // changes to the cached image.
    const CGImageAutoRef& GetCGImageRef() const { return mSite.cgImage; }
    bool IsThumbnail() const { return mSite.isThumbnail != 0; }
    void SetIsThumbnail(bool is) { mSite.isThumbnail = is ? 1 : 0; }
    bool IsReplacing() const { return mSite.isReplacing != 0; }
    void SetIsReplacing(bool is) { mSite.isReplacing = is ? 1 : 0; }

    // Colours.
    UInt8* GetColorSetColors() { return mSite.colorSetColors; }
    const UInt8* GetColorSetColors() const { return mSite.colorSetColors; }
    // The index is not checked here or in SetColor; the caller has to keep it inside the colour
    // array.
    UInt8 Color(int i) const { return mSite.colorSetColors[i]; }
    void SetColor(int i, UInt8 color) { mSite.colorSetColors[i] = color; }
    UInt8* GetMonoSetColors() { return mSite.monoSetColors; }
    const UInt8* GetMonoSetColors() const { return mSite.monoSetColors; }
    void SetCurrentSurface(UInt16 surface) { mSite.currentSurface = surface; }
    const GradientSiteData& GetGradientData() const { return mSite.gradient; }

    // Text fields.
    Handle MiscMessage() const { return mSite.kind.text.miscMessage; }
    // This and the other text accessors read the text fields whatever the kind, so their results
    // mean something only for a text site. ForEachTextSite in the model makes that test before its
    // visitors use them.
    UInt16 MiscMessageLength() const { return mSite.kind.text.miscMessageLength; }
    UInt16 GetNumRecords() const { return mSite.kind.text.numRecords; }
    // Counted from 0 and meant to stay below the number of records; the constructor for stream
    // records brings a stored value back into that range.
    UInt16 GetCurrentRecord() const { return mSite.kind.text.currentRecord; }
    // When nonzero, the model's label changes pass this site by, leaving its current record and
    // record count alone. New texts start with 1.
    UInt8 GetAllLabels() const { return mSite.kind.text.allLabels; }
    void SetAllLabels(UInt8 all) { mSite.kind.text.allLabels = all; }
    const char* MiscFontName() const { return mSite.kind.text.miscFontName; }
    UInt16 MiscPointSize() const { return mSite.kind.text.miscPointSize; }
    void SetMiscPointSize(UInt16 size) { mSite.kind.text.miscPointSize = size; }
    UInt16 MiscCharWidth() const { return mSite.kind.text.miscCharWidth; }
    void SetMiscCharWidth(UInt16 width) { mSite.kind.text.miscCharWidth = width; }

    // Graphic fields.
    const char* MiscGraphicName() const { return mSite.kind.miscGraphicName; }
    const char* MiscGraphicFile() const;
    // Holds 254 for groups made by the main constructor.
    UInt16 MiscGraphicCategory() const { return mSite.miscGraphicCategory; }
    void SetMiscGraphicCategory(UInt16 category) { mSite.miscGraphicCategory = category; }
    UInt16 MiscGraphicColor() const { return mSite.miscGraphicColor; }
    void SetMiscGraphicColor(UInt16 color) { mSite.miscGraphicColor = color; }
    GraphicReferenceType MiscGraphicRefType() const { return mSite.miscGraphicRefType; }
    void SetMiscGraphicRefType(GraphicReferenceType type) { mSite.miscGraphicRefType = type; }

    // Text records and mail merge (text sites; other kinds are left alone).
    void AdoptMiscMessage(Handle message);
    void SetMiscMessage(Handle message);
    // A copy of the text up to its first NUL, in a block of its own; null for null.
    static Handle DuplicateMessage(Handle message);
    void SetCurrentText(const char* text);
    Handle OrphanCurrentText() const;
    bool SetCurrentRecord(UInt16 record);
    void InsertTextRecord(UInt16 record, const char* text);
    void DeleteTextRecord(UInt16 record);
    void ResetTextRecord(UInt16 record);
    void SetNumRecords(UInt16 count);
    void RemoveChart();
    // The highest merge field number in the text (-1 for none); -2 and false for other kinds.
    bool GetMergeInfo(SInt16& highestField) const;

    // Every edit is bracketed by these two.
    void BeginEdit(SSiteMemento& memento, const MergeFieldList* fields, Handle graphicData);
    void EndEdit(SSiteMemento& memento, const MergeFieldList* fields);

    // Colours, effects and fonts.
    UInt16 GetClass(Handle graphic) const;
    // The array and class are passed for writing: the model hands in its own custom colours and
    // class, and keeps the returned number as its colour set.
    UInt16 GetColorSet(UInt8* colors, SInt16& customClass, Handle graphic);
    void SetColorSet(UInt16 number, const UInt8* colors, SInt16 customClass, Handle graphic);
    void SetupCustomColors();
    void SetSymbolColors();
    void UsePreviewColors();
    bool IsMonochrome();
    void SetMonochrome();
    void ClearMonochrome() {}
    bool IsSurfaceActive(UInt16 surface, Handle graphic);
    UInt16 FirstForegroundSurface(Handle graphic);
    UInt16 GetCurrentSurface();
    void ChangeEffectCode(UInt16 code, UInt8* colors, SInt16& customClass);
    void ToggleEffectModifier(UInt16 modifier, UInt8* colors, SInt16& customClass);
    bool Bold();
    void SetBold(bool bold);
    void SetMiscFontName(const char* name);
    void ManageFontRef(const char* name);
    void SetMiscGraphicName(const char* name);
    void SetMiscGraphicFile(const char* path);
    bool Basic() const;

    // Gradients (shapes, texts and symbols; other kinds answer neutral values).
    bool SupportsGradient() const;
    FillStyle GradientStyle() const;
    void SetGradientStyle(FillStyle style);
    RGBColor GradientStart() const;
    void SetGradientStart(const RGBColor& color);
    RGBColor GradientEnd() const;
    void SetGradientEnd(const RGBColor& color);
    RGBColor GradientOutline() const;
    void SetGradientOutline(const RGBColor& color);
    SInt16 GradientOutlineWidth() const;
    void SetGradientOutlineWidth(SInt16 width);
    SInt16 GradientAngle() const;
    void SetGradientAngle(SInt16 angle);
    bool GradientRadialCenter(SInt16* x, SInt16* y) const;
    void SetGradientRadialCenter(SInt16 x, SInt16 y);
    void SetGradientData(const GradientSiteData* data);

    // Drawing.
    void Draw(Handle output, VexoutType outputType, const Mapping& mapping, UInt16 drawFlags,
              UInt8 drawOption, const MergeFieldList* fields, Handle graphicData);
    void DrawEmpty(Handle output, VexoutType outputType, const Mapping& mapping);
    void RecalcPlacementFromImageAspect(CGImageRef image, long* height, long* width);

    // Bounds, fitting and placement edits.
    void GetBounds(Rect& out, const MergeFieldList* fields);
    void CalcBoundingRect(const Mapping& mapping, const MergeFieldList* fields);
    void IntersectRect(const Rect& area, RgnHandle region);
    void ClearOffscreen();
    bool FitFrameToGraphic();
    void FitFrameToFill() {}
    void FitFrameToText(const MergeFieldList* fields);
    UInt16 CalcPrechartPointSize(const MergeFieldList* fields);
    void PrechartPointSize(const MergeFieldList* fields);
    void Maximize(const Rect& rect);
    void LikewiseEditPlacement(const Placement& oldPlacement, const Placement& newPlacement);
    void GroupEditPlacement(const Placement& oldFrame, const Placement& newFrame, SInt16 mode);
    UInt16 FitPlacement(const Rect& rect);
    void ScalePlacement(UInt16 oldWidth, UInt16 oldHeight, UInt16 newWidth, UInt16 newHeight,
                        UInt8 keep);
    void ChangePlacementType(UInt8 type);
    UInt16 GetGraphicData(GraphicData& out, SInt16 colorSet, UInt8 flag, Handle graphicData);
    void SetCalendarDiskInfo(const SSite& other);
    void CopyGraphicAttributes(const SSite& other);
    void DoPasteInto(const SSite& other);
    void SetGraphicSite();
    void SetSymbolSite();

private:
    // The guard that the copying, loading and releasing code checks before it touches the message
    // and chart handles.
    bool IsText() const { return SiteType() == kTextSite; }
    // Makes no check of its own, so it is called only once the status word says text. The main
    // constructor sets the status before its switch for this reason.
    SiteTextFields& Text() { return mSite.kind.text; }
    const SiteTextFields& Text() const { return mSite.kind.text; }
    void ReleaseOwnedBlocks();

    // Held by value, so copying it copies raw handles as well; any new constructor that starts
    // from another record has to replace or clear the ones it does not own.
    Site mSite;
};
