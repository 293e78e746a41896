/*
 * Bends the workspace's letter path as theTypemessage's modifiers and character angle ask.
 * InitializeStyleModifiers must run first, once theRawYs is measured, because cutting out, turning
 * and staggering read the globals it sets. ModifyThePath then works letter by letter in a fixed
 * order: flips, frame, turn, shrink, slant, stagger. ModifiersHeightScale repeats the shrinking
 * steps in that same order, so a change to one must be made in the other.
 */
#include "Drawlib/v_modifiers.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>
#include <utility>

UInt16 cutoutStyleOffsetX, cutoutStyleOffsetY, cutoutStyleBottomY;
UInt16 rotationStylePivotY;
UInt16 staggeredStyleMaxOffsetY;

// Signed angles in the units of kSequenceStep, where 4096 is 22.5 degrees; letters pick them by
// index modulo 15.
const SInt16 wackyAngleTable[15] = {-2048, 4096, -960,  640,  -3200, 2048, -1280, 320,
                                    -2560, 640,  -4096, 2048, -2048, 2560, -160};
// Shares of staggeredStyleMaxOffsetY in 256ths, for even and odd letters.
const UInt8 staggeredOffsetTable[2] = {0, 255};

namespace {

// A square turned by 45 degrees is about 1.414 times as wide, so this scale brings it back within
// its old extent.
constexpr UInt16 kRotatedScale = 11584; // about 0.7071 in 2.14
constexpr UInt16 kEmMiddle = 0x7FFF;
// Three quarters of 0xFFFF, the bottom of the em once ThreeQuartersThePath has shrunk it.
constexpr UInt16 kItalicBase = 0xBFFF;
constexpr UInt16 kItalicSlant = 0x5555; // one third
constexpr UInt16 kSequenceStep = 4096;  // a sixteenth of a turn

UInt16 Modifiers() {
    return theTypemessage.modifiers;
}

UInt16 ThreeQuarters(UInt16 h) {
    // Each part is truncated by itself: 7 gives 3 + 1 = 4, not 5.
    return UInt16(h / 2 + h / 4);
}

UInt16 Largest(const UInt16* values, UInt16 n, UInt16* smallest = nullptr) {
    UInt16 low;
    const UInt16 high = BoundUncoordinates(&low, values, n);
    if (smallest != nullptr) *smallest = low;
    return high;
}

// Every value v becomes the largest less v: the letter turned over within its own extent.
void FlipWithinExtent(UInt16* values, UInt16 n) {
    // The offset brings the largest value to 0xFFFF, so the inversion takes it to 0: 100 and 400
    // become 300 and 0.
    const UInt16 high = Largest(values, n);
    OffsetUncoordinates(values, n, UInt16(0xFFFF - high));
    InvertUncoordinates(values, n);
}

// One vertex of a packed path: the upper 12 bits of x and y.
void PackVertex(UInt8* out, UInt16 x, UInt16 y) {
    // The lowest 4 bits are dropped: x 0x1234 and y 0x5678 pack to 0x12, 0x56, 0x37.
    out[0] = UInt8(x >> 8);
    out[1] = UInt8(y >> 8);
    out[2] = UInt8(((x >> 4) & 0x0F) << 4 | ((y >> 4) & 0x0F));
}

// The orientation of the letter's path, settled from its polylist when still open.
SInt16 PathOrientation(Outline* path) {
    // The polylist is built from the workspace, not from the argument, so path must be the
    // workspace's outline. The answer is kept in the path for later calls.
    if (path->orientation == 0) {
        BuildThePathPolylist(kNoLineBreaking);
        BuildSafe64KWrapTable(&ThePolylist());
        path->orientation = ThePolylist().orientation;
    }
    return path->orientation;
}

// Sets the letter into a frame: the letter shrunk, moved into the frame and made a hole in it.
UInt16 CutOut(Outline* path, SInt16 letter) {
    // Counted before the frame is added, so the offsets below move the letter alone.
    const UInt16 n = StoredVertices(*path);
    ThreeQuartersThePath();
    OffsetUncoordinates(path->ys, n, cutoutStyleOffsetY);
    UInt16 dx = cutoutStyleOffsetX;
    UInt16 width;
    FoundryCharMetrics metrics;
    // With metrics the frame takes three quarters of the character's width. Without them it takes
    // the extent of the shrunk points, and dx also removes their smallest x so that the letter
    // starts at the frame's margin.
    if (theGlobalMetrics.hasCharMetrics != 0 && GetCharMetrics(&metrics, letter) == 0) {
        width = UInt16(metrics.width / 2 + (metrics.width / 2) / 2);
    } else {
        UInt16 low;
        const UInt16 high = Largest(path->xs, n, &low);
        width = n == 0 ? 0 : UInt16(high - low);
        if (n != 0) dx = UInt16(dx - low);
    }
    OffsetUncoordinates(path->xs, n, dx);
    width = UInt16(width + 2 * cutoutStyleOffsetX);

    // The frame runs against the letter, which makes the letter a hole, and the whole path takes
    // the frame's orientation.
    const SInt16 orientation = SInt16(-PathOrientation(path));
    path->orientation = orientation;
    const UInt16 bottom = cutoutStyleBottomY;
    UInt16 corners[4][2] = {{0, 0}, {0, bottom}, {width, bottom}, {width, 0}};
    // Exchanging the second and fourth corners reverses the walk round the frame.
    if (orientation >= 0) {
        std::swap(corners[1][0], corners[3][0]);
        std::swap(corners[1][1], corners[3][1]);
    }
    // Two head bytes, four vertices of three bytes and one command byte.
    UInt8 packed[2 + 4 * 3 + 1] = {4, 0};
    for (int k = 0; k < 4; ++k)
        PackVertex(packed + 2 + 3 * k, corners[k][0], corners[k][1]);
    packed[sizeof packed - 1] = kPathLastCommand | kPathMoveTo | kPathLines | 3;
    return BuildPathVexTo(path, packed, sizeof packed);
}

void Turn(Outline* path, SInt16 letter) {
    UInt16 angle = theTypemessage.characterAngle;
    // Unsigned, so that the remainders below cannot be negative.
    const UInt16 index = UInt16(letter);
    if (Modifiers() & kModifierWacky) angle = UInt16(angle + wackyAngleTable[index % 15]);
    if (Modifiers() & kModifierRotateInSequence)
        angle = UInt16(angle + (index % 16) * kSequenceStep);
    const UInt16 n = StoredVertices(*path);
    OffsetUncoordinates(path->xs, n, UInt16(kEmMiddle - Largest(path->xs, n) / 2));
    // Letters share the chart's pivot unless half of their own largest y is greater. The lowest
    // point thus lands at most the pivot plus one unit below the middle of the em.
    const UInt16 pivot = std::max<UInt16>(UInt16(Largest(path->ys, n) / 2), rotationStylePivotY);
    OffsetUncoordinates(path->ys, n, UInt16(kEmMiddle - pivot));
    SafelyRotatePolylist(path, angle);
}

} // namespace

bool ModifiersRotate() {
    return theTypemessage.characterAngle != 0 ||
           (Modifiers() & (kModifierWacky | kModifierRotateInSequence)) != 0;
}

// These are the styles whose geometry InitializeStyleModifiers derives from theRawYs.
bool ModifiersNeedRawYs() {
    return ModifiersRotate() || (Modifiers() & (kModifierStaggered | kModifierCutout)) != 0;
}

UInt16 ModifiersHeightScale(UInt16 h) {
    if (Modifiers() & kModifierCutout) h = ThreeQuarters(h);
    if (ModifiersRotate()) h = ScaleUnsignedRounded(h, kRotatedScale, 0x4000);
    // Italic and staggered together shrink only once. With cutout, a turn and italic, 1000 becomes
    // 750, then 530, then 397.
    if (Modifiers() & (kModifierItalic | kModifierStaggered)) h = ThreeQuarters(h);
    return h;
}

UInt16 ModifyOutlineDiameter(UInt16 d, UInt16 modifiers) {
    const bool doubled = (modifiers & kModifierDoubleOutline) != 0;
    if (doubled) d = UInt16(d * 2);
    // With both bits d is already doubled and doubles again: 10 becomes 20, then 40.
    if (modifiers & kModifierTripleOutline) d = UInt16(doubled ? d * 2 : d * 3);
    return d;
}

void InitializeStyleModifiers() {
    UInt16 a = theRawYs.top;
    UInt16 c = UInt16(theRawYs.bottom - a);
    // Cleared even without a cutout, because the pivot below adds it.
    cutoutStyleOffsetY = 0;
    if (Modifiers() & kModifierCutout) {
        const UInt16 d = ThreeQuarters(c);
        cutoutStyleOffsetX = UInt16(d / 8);
        const UInt16 e = ThreeQuarters(a);
        // May wrap below zero, which 16-bit offsets undo. For a top of 8000 and a bottom of 40000,
        // d is 24000, the margin 3000 and e 6000, so the offset is -3000: the letter spans 3000 to
        // 27000 in a frame 30000 high.
        cutoutStyleOffsetY = UInt16(d / 8 - e);
        cutoutStyleBottomY = UInt16(d + 2 * (d / 8));
        a = e;
        c = d;
    }
    if (ModifiersRotate()) {
        // In the cutout example this is 12000 + 6000 - 3000 = 15000, the middle of the frame.
        rotationStylePivotY = UInt16(c / 2 + a + cutoutStyleOffsetY);
        c = ScaleUnsignedRounded(c, kRotatedScale, 0x4000);
    }
    // About an eighth of the height: 32000 gives 24000 / 6 = 4000.
    if (Modifiers() & kModifierStaggered) staggeredStyleMaxOffsetY = UInt16(ThreeQuarters(c) / 6);
}

UInt16 ModifyThePath(SInt16 letter) {
    Outline* path = &ThePathOutline();
    const UInt16 n = StoredVertices(*path);
    if (Modifiers() & kModifierMirrored) {
        FlipWithinExtent(path->xs, n);
        // A flip reverses the direction of the contours; two flips cancel out, and an open 0 stays
        // 0.
        path->orientation = SInt16(-path->orientation);
    }
    if (Modifiers() & kModifierUpsideDown) {
        FlipWithinExtent(path->ys, n);
        path->orientation = SInt16(-path->orientation);
    }
    if (Modifiers() & kModifierCutout)
        if (UInt16 err = CutOut(path, letter)) return err;
    if (ModifiersRotate()) Turn(path, letter);
    // Leaves a quarter of the em free, which the slant of one third over the remaining three
    // quarters, or the stagger, then uses.
    if (Modifiers() & (kModifierItalic | kModifierStaggered)) ThreeQuartersThePath();
    // Counted again because CutOut adds the frame's vertices, which must slant and shift with the
    // letter.
    const UInt16 all = StoredVertices(*path);
    if (Modifiers() & kModifierItalic)
        ItalicizeVertices(path->xs, path->ys, all, kItalicBase, kItalicSlant);
    if (Modifiers() & kModifierStaggered)
        OffsetUncoordinates(path->ys, all,
                            ScaleUnsignedRounded(staggeredOffsetTable[UInt16(letter) & 1],
                                                 staggeredStyleMaxOffsetY, 256));
    return 0;
}

void ThreeQuartersThePath() {
    Outline& path = ThePathOutline();
    const UInt16 n = StoredVertices(path);
    Scale16Uncoordinates(path.xs, n, 0xC000);
    Scale16Uncoordinates(path.ys, n, 0xC000);
}

void SafelyRotatePolylist(Outline* outline, UInt16 angle) {
    // The turn works on signed coordinates: the em is moved so that its middle is -1 (0x7FFF
    // less 0x8000), turned about it, and moved back.
    const UInt16 n = StoredVertices(*outline);
    OffsetUncoordinates(outline->xs, n, 0x8000);
    OffsetUncoordinates(outline->ys, n, 0x8000);
    RotateAndScale(reinterpret_cast<SInt16*>(outline->xs), reinterpret_cast<SInt16*>(outline->ys),
                   n, angle, SInt16(kRotatedScale), SInt16(kEmMiddle - 0x8000),
                   SInt16(kEmMiddle - 0x8000));
    // Two offsets of 0x8000 make 0x10000, so in 16 bits the second undoes the first.
    OffsetUncoordinates(outline->xs, n, 0x8000);
    OffsetUncoordinates(outline->ys, n, 0x8000);
}
