/*
 * Builds, copies and destroys placed sites, with the care that falls on whoever owns the raw
 * blocks in a Site record. A new site starts from a zeroed record and gets defaults by kind; a
 * copy starts from the other site's bytes and must replace the borrowed handles before anything
 * can fail; a site read from a stream takes over the message block it is given. All three end in
 * the same release routine, which relies on the kind bits to know whether text blocks exist.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"

#include "Drawlib/d_colorset.h"
#include "Drawlib/v_color.h"

#include <cstring>

const RGBColor SSite::sGradientDefaultStart = {0x270A, 0x3E35, 0x853F};
const RGBColor SSite::sGradientDefaultEnd = {0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor SSite::sGradientDefaultOutline = {0, 0, 0};
const SInt16 SSite::sGradientDefaultOutlineWidth = 1;
const float SSite::sGradientDefaultAngle = 45.0f;
const SInt16 SSite::sGradientDefaultCenterX = 50;
const SInt16 SSite::sGradientDefaultCenterY = 50;

namespace {

// Either bit is enough to make a site framed, since the constructor tests for a nonzero result.
constexpr UInt16 kFramedFlags = kSiteBorder | kSiteBackground;
constexpr UInt16 kFramedShapeEffect = 4800;
constexpr UInt16 kGroupCategory = 254;
constexpr UInt16 kNormalCharWidth = 1024;
constexpr UInt16 kSurfaceNotChosen = 0x7FFF;
constexpr UInt16 kDefaultStretch = 4096;

enum : SInt16 { kTextObject = 0, kSymbolObject = 1, kShapeObject = 2, kGraphicObject = 3 };

void SetDefaultColors(UInt8* colors, SInt16 objectClass, int colourFlag) {
    UInt16 scratch = 0;
    VextypeSetDefaultColor(colors, &scratch, objectClass, nullptr, 0, nullptr,
                           UInt8(colourFlag != 0));
}

// Loads a canned colour set of the class of an effect code for an object class.
void LoadCannedColors(UInt8* colors, UInt16 effectCode, SInt16 objectClass, UInt16 number) {
    UInt16 classIndex = 0;
    VextypeGetClass(&classIndex, effectCode, objectClass, nullptr, 0);
    VextypeLoadColorset(colors, SInt16(classIndex), number, nullptr, kNoCustomColorset);
}

// A new block with a copy of another's bytes; null for null.
Handle CopyBlock(Handle block) {
    if (block == nullptr) return nullptr;
    const SInt32 size = GlobalSize(block);
    Handle copy = GlobalAlloc(0, size);
    // The size test keeps memcpy from being called for an empty block, which still gets a block of
    // its own.
    if (copy != nullptr && size > 0) std::memcpy(*copy, *block, size_t(size));
    return copy;
}

} // namespace

SSite::SSite(UInt16 typeWord, UInt16 flags, APoint pivot, UInt16 length, UInt16 breadth,
             int colourFlag, const char* fontName)
    : mSite{} {
    mSite.status = typeWord;
    if (typeWord != kGroupSite) mSite.status |= kSiteScalable;
    mSite.internalStatus = flags;
    mSite.placement.pivot = pivot;
    mSite.placement.length = length;
    mSite.placement.breadth = breadth;
    mSite.placement.stretch = kDefaultStretch;
    mSite.placement.placementType = RectFrame;
    // The high half is the horizontal alignment and the low half the vertical: 0x54 is 0x50 across
    // and 0x04 down, 0x11 is 0x10 and 0x01.
    mSite.alignment = (flags & kFramedFlags) != 0 ? 0x54 : 0x11;
    mSite.doLevel = kRedoAll;
    try {
        switch (typeWord & kSiteKindMask) {
        case kGraphicSite:
            if ((flags & kFramedFlags) != 0) mSite.modifier |= 0x8000;
            mSite.internalStatus |= kSiteDefaultColor;
            SetDefaultColors(mSite.colorSetColors, kSymbolObject, colourFlag);
            // A graphic's mono colours come from a canned set, not from a copy of its colour set
            // as for shapes and texts.
            LoadCannedColors(mSite.monoSetColors, 0, kGraphicObject, 24);
            break;
        case kSymbolSite:
            std::strcpy(mSite.kind.miscGraphicName, "Apple");
            SetDefaultColors(mSite.colorSetColors, kSymbolObject, colourFlag);
            break;
        case kShapeSite:
            SetDefaultColors(mSite.colorSetColors, kShapeObject, colourFlag);
            if ((flags & kFramedFlags) != 0) {
                mSite.effectCode = kFramedShapeEffect;
                mSite.modifier |= 0x8000;
                if ((flags & kSiteBorder) != 0) mSite.modifier |= 0x400;
                LoadCannedColors(mSite.colorSetColors, kFramedShapeEffect, kShapeObject,
                                 colourFlag != 0 ? 24 : 112);
            }
            std::memcpy(mSite.monoSetColors, mSite.colorSetColors, kSiteColorCount);
            break;
        case kTextSite: {
            // Even an empty text has a block, of one byte. The holder owns it until Detach hands
            // it to the record, which frees it from then on.
            SNewHGlobal empty(0, 1);
            Text().miscMessage = empty.Detach();
            if (fontName != nullptr) SetMiscFontName(fontName);
            Text().miscCharWidth = kNormalCharWidth;
            Text().allLabels = 1;
            Text().numRecords = 1;
            mSite.modifier |= 0x800;
            SetDefaultColors(mSite.colorSetColors, kTextObject, colourFlag);
            std::memcpy(mSite.monoSetColors, mSite.colorSetColors, kSiteColorCount);
            break;
        }
        case kGroupSite:
            mSite.miscGraphicCategory = kGroupCategory;
            std::strcpy(mSite.kind.miscGraphicName, "*** GROUP ***");
            // A group's pivot is its bottom right corner. With pivot x 500, y 300, length 200 and
            // breadth 100, the bounds are top 200, left 300, bottom 300, right 500.
            mSite.bounds =
                Rect{SInt16(pivot.y - breadth), SInt16(pivot.x - length), pivot.y, pivot.x};
            std::memcpy(mSite.monoSetColors, mSite.colorSetColors, kSiteColorCount);
            break;
        default:
            break;
        }
        mSite.currentSurface = kSurfaceNotChosen;
        SetupCustomColors();
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the message block
        // has to be freed here.
        ReleaseOwnedBlocks();
        throw;
    }
    mSite.gradient.start = sGradientDefaultStart;
    mSite.gradient.end = sGradientDefaultEnd;
    mSite.gradient.outline = sGradientDefaultOutline;
    mSite.gradient.outlineWidth = sGradientDefaultOutlineWidth;
    mSite.gradient.angle = SInt16(sGradientDefaultAngle);
    mSite.gradient.radialCenterX = sGradientDefaultCenterX;
    mSite.gradient.radialCenterY = sGradientDefaultCenterY;
}

SSite::SSite(const SSite& other, bool isThumbnail) : mSite(other.mSite) {
    // The record was copied byte for value, so this handle still belongs to the other site;
    // keeping it would free the same block twice.
    mSite.offscreen = nullptr;
    mSite.instanceWord = 0;
    mSite.isThumbnail = isThumbnail ? 1 : 0;
    mSite.cgImage.Reset(nullptr, false);
    mSite.cropImage.Reset(nullptr, false);
    if (!IsText()) return;
    // Both handles are cleared before the first copy is made. Otherwise a throw from either copy
    // would send the other site's blocks to ReleaseOwnedBlocks.
    Text().chart = nullptr;
    Text().miscMessage = nullptr;
    try {
        Text().chart = CopyBlock(other.Text().chart);
        Text().miscMessage = DuplicateMessage(other.Text().miscMessage);
    } catch (...) {
        ReleaseOwnedBlocks();
        throw;
    }
}

SSite::SSite(const Site& record, Handle message) : mSite(record) {
    mSite.isThumbnail = 0;
    mSite.offscreen = nullptr;
    if (!IsText()) return;
    Text().miscMessage = message;
    Text().chart = nullptr;
    // The record's counts are stored values: a message holds at least one record, and the
    // current record is one of them.
    if (Text().numRecords == 0) Text().numRecords = 1;
    // A stored current record of 7 out of 3 becomes 2. The count must already be at least 1,
    // because 0 - 1 would wrap to 65535.
    if (Text().currentRecord >= Text().numRecords) Text().currentRecord = Text().numRecords - 1;
}

SSite::~SSite() {
    ReleaseOwnedBlocks();
}

// Must run while the status word still names the right kind: a text site whose kind bits were
// changed first would keep its message and chart unfreed. Handles are nulled after freeing, so a
// second call does not free them again.
void SSite::ReleaseOwnedBlocks() {
    if (IsText()) {
        GlobalFree(Text().miscMessage);
        GlobalFree(Text().chart);
        Text().miscMessage = nullptr;
        Text().chart = nullptr;
    }
    mSite.cgImage.Reset(nullptr, false);
    mSite.cropImage.Reset(nullptr, false);
    GlobalFree(mSite.offscreen);
    mSite.offscreen = nullptr;
}

void SSite::SetCrop(const Unrectangle& crop) {
    mSite.crop = crop;
    mSite.hasCrop = 1;
    mSite.cropImage.Reset(nullptr, false);
}

void SSite::ClearOffscreen() {
    GlobalFree(mSite.offscreen);
    mSite.offscreen = nullptr;
}

// The area holds two strings in a row, the name and then the file. With the name "Apple" the file
// starts at byte 6. The pointer leads into the record, so it lasts no longer than the site.
const char* SSite::MiscGraphicFile() const {
    const char* name = mSite.kind.miscGraphicName;
    const size_t length = strnlen(name, kSiteKindAreaSize);
    // A name that leaves no byte of the area after its NUL has no file.
    return length + 1 < kSiteKindAreaSize ? name + length + 1 : "";
}
