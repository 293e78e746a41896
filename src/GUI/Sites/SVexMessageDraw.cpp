/*
 * Lays out and draws the text of a site through the library's message calls. The constructor fills
 * mRecord from the site, with the fields expanded and the font looked up; the layout functions
 * pre-chart that record and pass chart, placement and do-level back to the site; Draw maps the
 * record to the output and draws it. Record and site can hold the same chart handle, so code that
 * frees or replaces the chart must bring the site's into line too. A do-level of -1 in the record
 * is kRedoAll in the site.
 */
#include "GUI/Sites/SVexMessage.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SiteDrawingGuards.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/FontCommands/SFontRegistry.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_object_entry.h"
#include "Drawlib/v_placement_edit.h"

#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDPorts.h"

#include "Toolbox/StFillStyle.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt16 kNothingToDraw = 100;
constexpr UInt16 kNoOutlineOption = 0x0004;
constexpr UInt16 kPointSizeOption = 0x0010;
constexpr UInt16 kRelayoutOption = 0x0020;
constexpr UInt16 kRedrawAllOption = 0x2000;
constexpr UInt16 kOutlineDiameter = 256;
constexpr UInt16 kRowScale = 1126;
constexpr SInt16 kSpaceScale = 1024;
constexpr UInt16 kFailedPrechartStatus = 0x0002;
constexpr UInt16 kWordBreakModifier = 0x0800;
constexpr UInt16 kTextDoesNotFit = 5;
constexpr UInt16 kUnitStretch = 4096;
constexpr SInt16 kDefaultFrameSide = 10;
constexpr UInt16 kRedoAll = 0xFFFF;

// Tests the upper four bits alone: 0x43 has 4 there and passes, 0x23 has 2 and does not.
bool HighNibbleCentred(UInt8 alignment) {
    const int high = alignment >> 4;
    return high >= 3 && high <= 5;
}

bool LowNibbleStretched(UInt8 alignment) {
    const int low = alignment & 0x0F;
    return low == 3 || low == 4;
}

} // namespace

SVexMessage::SVexMessage(Site* site, UInt16 drawOptions, VexoutType outputType,
                         const MergeFieldList* values)
    : SVexStruct(site, drawOptions, outputType), mValues(values) {
    SiteTextFields& text = site->kind.text;
    // A copy: mapping it for an output leaves the site's own placement alone.
    mRecord.placement = site->placement;
    mRecord.textLength = text.miscMessageLength;
    // The same handle as the site's, not a copy of the chart.
    mRecord.chart = text.chart;
    mRecord.pointSize =
        (drawOptions & (kPointSizeOption | kRedrawAllOption)) != 0 ? text.miscPointSize : 0;
    mRecord.rowScale = kRowScale;
    mRecord.spaceScale = kSpaceScale;
    mRecord.fontStretch = text.miscCharWidth;
    mRecord.outlineDiameter = (drawOptions & kNoOutlineOption) != 0 ? 0 : kOutlineDiameter;
    mRecord.modifiers = site->modifier;
    mRecord.colorTable = mColorTable;
    mRecord.abortFunction = &SVexStruct::CheckAbortDrawing;

    if (text.miscMessageLength != 0 && text.miscMessage != nullptr) {
        if (text.allLabels != 0) {
            mText = ExpandTextFields(text.miscMessage, values);
        } else {
            // The single record comes as a block owned here, so it is freed both when the
            // expansion throws and when it succeeds.
            Handle record = OrphanTextRecord(text.miscMessage, text.currentRecord);
            try {
                mText = ExpandTextFields(record, values);
            } catch (...) {
                GlobalFree(record);
                throw;
            }
            GlobalFree(record);
        }
        mRecord.text = &mText[0];
        // Expanding the fields can change the length, so this replaces the stored one. The
        // record's length has 16 bits; a longer text is counted as 65535.
        mRecord.textLength = UInt16(std::min<size_t>(std::strlen(&mText[0]), 0xFFFF));
        UInt16 kind = 0;
        UInt16 missing = 0;
        SFontRegistry* registry = SFontRegistry::Registry();
        mRecord.font =
            registry != nullptr ? registry->FindFont(kind, missing, text.miscFontName) : nullptr;
        // This clears the site's size only; mRecord.pointSize was copied earlier and keeps its
        // value.
        if (registry == nullptr || missing != 0) {
            site->doLevel = kRedoAll;
            text.miscPointSize = 0;
        }
        if (mRecord.font == nullptr)
            mDrawStatus = kNothingToDraw;
        else
            mRecord.fontKind = kind;
    } else {
        mDrawStatus = kNothingToDraw;
    }

    GetDefaultAlignment(mRecord.alignment, site);
    CheckVexResult(VextypeCannedEffectData(&mRecord.effect, site->effectCode, 0));
    CheckVexResult(VextypeCannedShapeData(&mRecord.shape, site->foreShape));
    CheckVexResult(VextypeCannedShapeData(&mRecord.backgroundShape, site->foreShape));
    mRecord.doLevel = RecordDoLevel(drawOptions, site);
}

SVexMessage::~SVexMessage() {
    // The font and the text are not freed through the record, and the chart is left for the site,
    // which goes on holding it.
    mRecord.font = nullptr;
    mRecord.text = nullptr;
}

UInt16 SVexMessage::CalcLayoutPoints() const {
    // The division drops the fraction: 240 in the site's units becomes 42.
    return UInt16(UInt32(mSite->kind.text.miscPointSize) * 256 / 1440);
}

// Results 0 and 1 both count as success. After anything else the size is cleared in the site as
// well, so the site's old size is lost even when the second try succeeds. Handing the chart to the
// site is left to the caller.
UInt16 SVexMessage::Prechart(UInt16 options) {
    UInt16 result = VextypePreChartMessage(&mRecord, options);
    if (result != 0 && result != 1) {
        mRecord.pointSize = 0;
        mSite->kind.text.miscPointSize = 0;
        result = VextypePreChartMessage(&mRecord, options);
    }
    return result;
}

void SVexMessage::HandChartToSite() {
    if (mSite->kind.text.chart != mRecord.chart) mSite->kind.text.chart = mRecord.chart;
}

UInt16 SVexMessage::CalcPrechartPointSize() {
    const UInt16 result = VextypePreChartMessage(&mRecord, 0x0100);
    // The chart is handed over before the check, so that the site holds the current one even if
    // the check throws.
    HandChartToSite();
    CheckVexResult(result);
    // 45/8 is 1440/256, the reverse of CalcLayoutPoints. Both round down, so a round trip can lose
    // a little: 240 becomes 42 and comes back as 236.
    return UInt16((UInt32(mRecord.pointSize) * 45) >> 3);
}

void SVexMessage::FitFrame() {
    UInt16 options = 0x0022;
    if (HighNibbleCentred(mRecord.alignment)) options |= 0x0020;
    if (LowNibbleStretched(mRecord.alignment)) options &= UInt16(~0x0020);
    const UInt16 result = VextypePreChartMessage(&mRecord, options);
    HandChartToSite();
    CheckVexResult(result);
    // The whole placement goes back to the site, whereas PrechartPointSize only resizes the
    // site's.
    mSite->placement = mRecord.placement;
}

void SVexMessage::PrechartPointSize() {
    if (mRecord.pointSize != 0) mRecord.pointSize = CalcLayoutPoints();
    // The frame is made at least as broad as the point size before the text is laid out.
    if (mRecord.placement.breadth < mRecord.pointSize)
        mRecord.placement.breadth = mRecord.pointSize;
    UInt16 result = 0;
    if ((mSite->modifier & kWordBreakModifier) != 0) {
        const UInt16 options = LowNibbleStretched(mRecord.alignment) ? 0x0010 : 0x0030;
        const UInt16 length = mRecord.placement.length;
        // Widen the frame until the words fit; when that runs out of room, narrow it from the
        // first length instead.
        for (;;) {
            result = VextypePreChartMessage(&mRecord, options);
            // Each round adds the first length: 10000, 20000, 30000, 40000, where the limit of
            // 0x7FFF ends the search. Any result other than kTextDoesNotFit, an error included,
            // also ends it.
            if (result != kTextDoesNotFit || mRecord.placement.length >= 0x7FFF) break;
            mRecord.placement.length = UInt16(mRecord.placement.length + length);
        }
        // Reaching the limit discards the wide frame, even if the text fitted there. From 10000
        // the search goes on with 5000, 2500 and so on. If the length gets to 0, the first length
        // is put back and the result is still kTextDoesNotFit, which is handled as a failure
        // below.
        if (mRecord.placement.length > 0x7FFE) {
            mRecord.placement.length = length;
            for (;;) {
                result = VextypePreChartMessage(&mRecord, options);
                if (result != kTextDoesNotFit) break;
                mRecord.placement.length = UInt16(mRecord.placement.length >> 1);
                if (mRecord.placement.length == 0) break;
            }
            if (mRecord.placement.length == 0) mRecord.placement.length = length;
        }
    } else {
        // 0x0020 stays in only when the high nibble is not 3 to 5 and the low nibble is not 3 or
        // 4.
        UInt16 options = HighNibbleCentred(mRecord.alignment) ? 0x0013 : 0x0033;
        if (LowNibbleStretched(mRecord.alignment)) options &= UInt16(~0x0020);
        result = VextypePreChartMessage(&mRecord, options);
    }
    // Here a result of 1 takes the failure path too, unlike in Prechart.
    if (result != 0) {
        // The chart goes with the failure; the site holds none before the result is checked,
        // so it never keeps one the library has disposed of.
        GlobalFree(mRecord.chart);
        mRecord.chart = nullptr;
        mRecord.doLevel = -1;
        mSite->kind.text.chart = nullptr;
        mSite->doLevel = kRedoAll;
        CheckVexResult(result);
    }
    HandChartToSite();
    // The alignment is worked out afresh from the site, since it is the site's placement that is
    // resized with it.
    UInt8 alignment = 0;
    GetDefaultAlignment(alignment, mSite);
    CheckVexResult(VextypeResizePlacement(&mSite->placement, UInt16(mRecord.placement.length + 1),
                                          UInt16(mRecord.placement.breadth + 1), alignment));
    mSite->doLevel = UInt16(mRecord.doLevel);
}

// Layout comes first, at the site's unscaled size and placement; the mapping to the output
// follows, whether or not the layout succeeded.
UInt16 SVexMessage::MapTextForDrawing(const Mapping& mapping) {
    UInt16 result = 0;
    mRecord.pointSize = CalcLayoutPoints();
    SiteTextFields& text = mSite->kind.text;
    // A new layout is made only if the record asks for everything to be redone, the options allow
    // it and there is text.
    if (mRecord.doLevel == -1 && (mDrawOptions & kRelayoutOption) != 0 && mRecord.textLength != 0) {
        if (mRecord.chart != nullptr) {
            // The site's chart may be the record's; it is freed once.
            if (text.chart == mRecord.chart) text.chart = nullptr;
            GlobalFree(mRecord.chart);
            mRecord.chart = nullptr;
        }
        result = Prechart(0);
        if (result == 0 || result == 1) {
            mSite->internalStatus &= UInt16(~kFailedPrechartStatus);
        } else {
            if ((mDrawOptions & kPointSizeOption) != 0) {
                // The mark is kept in the site, so it outlasts this object: the first failure sets
                // it, a success clears it, and a failure that finds it set resets the site's frame
                // and font.
                if ((mSite->internalStatus & kFailedPrechartStatus) == 0) {
                    mSite->internalStatus |= kFailedPrechartStatus;
                } else {
                    // The second failure in a row: a small frame at the old pivot in the
                    // default font.
                    text.miscPointSize = 0;
                    // A Rect is given as top, left, bottom, right, so a pivot at x 50, y 30 gives
                    // 30, 50, 40, 60.
                    const Rect frame = {mSite->placement.pivot.y, mSite->placement.pivot.x,
                                        SInt16(mSite->placement.pivot.y + kDefaultFrameSide),
                                        SInt16(mSite->placement.pivot.x + kDefaultFrameSide)};
                    CheckVexResult(
                        VextypeBuildRectanglePlacement(&mSite->placement, &frame, kUnitStretch));
                    UInt16 kind = 0;
                    const char* name = SFontRegistry::Registry() != nullptr
                                           ? SFontRegistry::Registry()->GetDefaultFontName(kind)
                                           : SFontRegistry::sNullFontName;
                    std::memset(text.miscFontName, 0, sizeof text.miscFontName);
                    // Copying one byte less than the cleared field holds keeps a NUL at its end,
                    // however long the name is.
                    std::strncpy(text.miscFontName, name, sizeof text.miscFontName - 1);
                    mSite->internalStatus &= UInt16(~kFailedPrechartStatus);
                }
            }
            if (text.chart == mRecord.chart) text.chart = nullptr;
            GlobalFree(mRecord.chart);
            mRecord.chart = nullptr;
            text.chart = nullptr;
            mSite->doLevel = kRedoAll;
        }
    }
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    const int sourceHeight = mapping.source.bottom - mapping.source.top;
    if (sourceHeight != 0) {
        const int destinationHeight = mapping.rotangle.rect.bottom - mapping.rotangle.rect.top;
        // The size follows the change in height: 42 mapped from a height of 100 to 200 becomes 84.
        // A source of no height leaves it unscaled.
        mRecord.pointSize =
            UInt16(UInt32(mRecord.pointSize) * UInt32(destinationHeight) / UInt32(sourceHeight));
    }
    return result;
}

void SVexMessage::Draw(Handle output, const Mapping& mapping) {
    CheckVexResult(MapTextForDrawing(mapping));
    Rect crop;
    GetCropRect(crop, mapping);
    // The crop is found before this guard is made, and the guard stays in force until the function
    // ends.
    StSiteDrawing drawing(*mSite, crop);
    const UInt16 result = VextypeDrawMessage(output, mOutputType, &mRecord);
    mSite->doLevel = UInt16(mRecord.doLevel);
    HandChartToSite();
    CheckVexResult(result);
}

// Builds a second record from the same site with the new values and lets the library compare it
// with the present one. The fresh object ends here together with its expanded text; this function
// itself takes over only its do-level, for both the record and the site.
void SVexMessage::Update(const MergeFieldList* values) {
    SVexMessage fresh(mSite, mDrawOptions, mOutputType, values);
    CheckVexResult(VextypeUpdateMessage(&fresh.mRecord, &mRecord));
    mRecord.doLevel = fresh.mRecord.doLevel;
    mSite->doLevel = UInt16(fresh.mRecord.doLevel);
}

void SVexMessage::GetBoundingRect(Rect& bounds) {
    CheckVexResult(VextypeBoundMessage(&bounds, &mRecord));
}

void SVexMessage::MapBoundingRect(Rect& bounds, const Mapping& mapping) {
    // The mapped placement stays in mRecord, so GetBoundingRect, here and in later calls, answers
    // for the mapped text.
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    GetBoundingRect(bounds);
}
