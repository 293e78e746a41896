#pragma once
// The plain record of one placed object, which SSite wraps. The project streams read and write
// it field by field, the drawing structures read it and write the library's results back into
// it. Assignment copies it member by member (the two image holders share their images).

#include "Drawlib/d_types.h"
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

#include "Platform/QuickDraw/QDDrawingTypes.h"

// A graphic's crop: how much is cut from each side, as 0.16 fractions of the frame.
struct Unrectangle {
    UInt16 left;
    UInt16 top;
    UInt16 right;
    UInt16 bottom;
};

// A gradient fill: the style (0 none), its colours, the outline width, the angle in degrees and
// the radial centre in percent.
struct GradientSiteData {
    UInt16 style;
    RGBColor start;
    RGBColor end;
    RGBColor outline;
    SInt16 outlineWidth;
    SInt16 angle;
    SInt16 radialCenterX;
    SInt16 radialCenterY;
};

// How a graphic site refers to its graphic.
enum GraphicReferenceType : UInt16 {};

constexpr int kSiteColorCount = 23;
constexpr int kSiteKindAreaSize = 512;
constexpr int kSiteFontNameSize = 64;

// The kind-specific area of a text site.
struct SiteTextFields {
    UInt16 miscMessageLength; // the message's length up to its first NUL
    UInt16 numRecords;        // never 0: a message without records counts as one
    UInt16 currentRecord;
    Handle miscMessage; // owned: the text records
    Handle chart;       // owned: the charted layout of the current text, a cache
    char miscFontName[kSiteFontNameSize];
    UInt16 miscPointSize;
    UInt16 miscCharWidth; // 1024 normal
    UInt8 allLabels;      // 1: one text for every label
};

// Graphic, symbol and group sites keep a NUL-terminated name there, followed directly by a
// NUL-terminated file path.
union SiteKindArea {
    char miscGraphicName[kSiteKindAreaSize];
    SiteTextFields text;
};

struct Site {
    UInt32 instanceWord; // never copied from another site
    UInt16 status;
    UInt16 internalStatus;
    UInt16 groupCount; // a group's number of members
    UInt16 doLevel;    // 0 nothing to redo, 0xFFFF everything
    UInt8 prechartFlags;
    Placement placement;
    UInt16 modifier;
    UInt16 effectCode;
    UInt8 foreShape;
    UInt8 alignment; // high nibble horizontal, low nibble vertical
    Rect bounds;     // cached, in panel coordinates
    Unrectangle crop;
    UInt16 currentSurface; // 0x7FFF: not chosen yet
    Handle offscreen;      // owned
    CGImageAutoRef cgImage;
    CGImageAutoRef cropImage;
    UInt8 colorSetColors[kSiteColorCount];
    UInt8 monoSetColors[kSiteColorCount];
    UInt8 isThumbnail;
    UInt8 hasCrop;
    UInt8 isReplacing;
    GradientSiteData gradient;
    SiteKindArea kind;
    UInt16 miscGraphicCategory;
    UInt16 miscGraphicColor;
    UInt16 miscGraphicMonoColor;
    UInt8 miscGraphicAutoRotate;
    GraphicReferenceType miscGraphicRefType;
};

static_assert(sizeof(Unrectangle) == 8);
static_assert(sizeof(GradientSiteData) == 28);
static_assert(sizeof(SiteTextFields) <= kSiteKindAreaSize);
static_assert(sizeof(SiteKindArea) == kSiteKindAreaSize);
