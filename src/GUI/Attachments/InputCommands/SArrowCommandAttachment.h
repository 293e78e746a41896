#pragma once
// The arrow keys of the canvas: a plain arrow nudges the selection (5 canvas pixels, 1 with
// Option, one grid step when the canvas snaps to its grid); with Control (Super on this
// desktop) left and right turn it one degree a step about its pivot and up and down resize it.
// While the key is held every auto-key repeats the change from the starting placement with a
// distance one step longer, only the highlight following; releasing the key applies the
// change as one undoable action.
//
// A nudge the limits or the placement's own checks keep in place is tried again at once with
// a longer distance, but only while a longer distance can still change it: never past the
// room left in the key's direction, never past the image. A press that changes nothing ends
// without an action.

#include "Drawlib/d_grab.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"

class SPanel;
class SQuilloryPane;

class SArrowCommandAttachment : public LAttachment {
public:
    enum AdjustCode : SInt16 { kMove = 0, kResize = 1, kRotate = 2 };
    // The character codes of the arrow keys.
    enum : SInt16 { kLeftArrow = 28, kRightArrow = 29, kUpArrow = 30, kDownArrow = 31 };
    // The points ArrowMove is given, in canvas coordinates.
    enum : int { kPivotPoint = 0, kGrabPoint = 1, kGridPoint = 2, kPointCount = 3 };

    // Attaches itself to the pane (which owns it) for key presses.
    explicit SArrowCommandAttachment(SQuilloryPane* pane);

    SQuilloryPane* GetPane() const { return mPane; }

    // The new canvas point of the grab being moved by the distance for the key: a move keeps
    // the moved sites' bounds (mMoveBounds) from leaving the image; a resize moves the grab
    // away from the pivot (up) or toward it (down); a turn puts the grab at the radius from
    // the pivot, the distance in degrees past the placement's angle.
    APoint ArrowMove(const APoint* points, AdjustCode code, SInt16 key, SInt16 distance,
                     double radius, const Placement& placement) const;

    // The most a move in the key's direction can shift the sites whose bounds (inset by 2)
    // are given, in an image of the size: the room to the image's far side, never below 0
    // and never past the image.
    static SInt32 MoveLimit(SInt16 key, const Rect& bounds, SInt32 imageWidth, SInt32 imageHeight);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    // What one key press changes: the grab it moves and how, the points of the grab's move on
    // the canvas, the step and, for a move, the room in the key's direction.
    struct Nudging {
        SInt16 key = 0;
        AdjustCode code = kMove;
        SInt16 grab = kGrabPivot;
        bool constrain = false;
        bool fromCentre = false;
        SInt16 step = 0;
        APoint points[kPointCount]{};
        double radius = 0;
        SInt32 moveLimit = 0;
    };

    Nudging Prepare(const EventRecord& event, const SPanel& panel, const Placement& start);
    void Nudge(const EventRecord& event);
    // Waits for the key's next auto-key (true) or its release or any other key event (false).
    static bool KeyRepeats(const EventRecord& event);

    SQuilloryPane* mPane;
    // The union of the moved sites' bounds, inset by 2, while a key is handled.
    Rect mMoveBounds{};
};
