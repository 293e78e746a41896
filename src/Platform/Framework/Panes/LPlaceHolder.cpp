/*
 * Takes a pane out of its superview, fits it into this view's frame and later puts it back.
 * Installing records the pane's superview, size and location before moving it, and removing
 * restores them in that order. One occupant is held at a time.
 */
#include "Platform/Framework/Panes/LPlaceHolder.h"

#include "Platform/Framework/LStream.h"

LPlaceHolder::LPlaceHolder(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, SInt16 alignment)
    : LView(paneInfo, viewInfo), mAlignment(alignment) {}

LPlaceHolder::LPlaceHolder(LStream* stream) : LView(stream) {
    *stream >> mAlignment;
}

LPlaceHolder::~LPlaceHolder() {
    RemoveOccupant();
}

void LPlaceHolder::InstallOccupant(LPane* occupant, SInt16 alignment) {
    // Runs before the records below are taken, so installing the present occupant again records
    // its real home and not this view.
    RemoveOccupant();
    if (occupant == nullptr || occupant == this) return;
    if (alignment == kUseOwnAlignment) alignment = mAlignment;
    mOccupantHome = occupant->GetSuperView();
    occupant->GetFrameSize(mOccupantSize);
    occupant->GetFrameLocation(mOccupantPlace);
    occupant->PutInside(this, false);
    mOccupant = occupant;
    Rect frame;
    CalcLocalFrameRect(frame);
    const SInt32 width = frame.right - frame.left, height = frame.bottom - frame.top;
    SInt32 left = frame.left, top = frame.top;
    if (alignment == kAlignNone) {
        occupant->ResizeFrameTo(SInt16(width), SInt16(height), false);
    } else if (alignment == kAlignCenter) {
        // A 60 wide occupant in a 100 wide frame moves 20 right; a 140 wide one moves 20 left and
        // overhangs both sides equally.
        left += (width - mOccupantSize.width) / 2;
        top += (height - mOccupantSize.height) / 2;
    }
    occupant->PlaceInSuperImageAt(left, top, false);
    Refresh();
}

LPane* LPlaceHolder::RemoveOccupant() {
    LPane* occupant = mOccupant;
    if (occupant == nullptr) return nullptr;
    Refresh();
    // Cleared before the move, so that RemoveSubPane does not take this for an occupant leaving by
    // itself.
    mOccupant = nullptr;
    occupant->PutInside(mOccupantHome, false);
    occupant->ResizeFrameTo(mOccupantSize.width, mOccupantSize.height, false);
    occupant->PlaceInSuperImageAt(mOccupantPlace.h, mOccupantPlace.v, false);
    mOccupantHome = nullptr;
    return occupant;
}

void LPlaceHolder::RemoveSubPane(LPane* sub) {
    // An occupant that dies (or leaves by itself) is forgotten, not given back.
    if (sub == mOccupant) {
        mOccupant = nullptr;
        mOccupantHome = nullptr;
    }
    LView::RemoveSubPane(sub);
}
