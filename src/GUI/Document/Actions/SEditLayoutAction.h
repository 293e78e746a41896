#pragma once
// An undoable change of a project: made before the change, it keeps a copy of every face's
// panel and of the settings a change can touch (the selected site, the card type, the labels,
// the changes-made flag and the pane's zoom), and every undo or redo swaps them with the
// model's, so the two states change places. What is redrawn after a swap is the action's
// invalidate type; the target lists name the sites of the undo face that the change is about.
//
// The snapshot holds one entry per face the model has (faces 0 and 3 of a two-face card, every
// page of a multi-page project, however many), keyed by face. A swap touches only the faces
// that both the snapshot and the model have, so a face count changed in between leaves the
// others where they are.

#include "GUI/Document/Actions/SCommandAction.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"

#include <map>
#include <vector>

class SEditLayoutAction : public SCommandAction {
public:
    // What a swap redraws.
    enum InvalidateType : SInt32 {
        kInvalidateNone = 0,
        // The whole pane, without refreshing the highlights.
        kInvalidateAll = 1,
        // The live sites flagged by their list and the saved sites flagged by theirs.
        kInvalidateTargets = 2,
        // Both sites at every index that either list flags.
        kInvalidateTargetIndexes = 3,
        // The sites past the end of the shorter panel: those added or removed.
        kInvalidateAddedOrRemoved = 4,
        // The live site at every index where the live or the saved site is hidden.
        kInvalidateHidden = 5,
    };
    // One flag per site of a panel, in drawing order.
    using TargetList = std::vector<bool>;
    // The undo face before the first SetUndoFace.
    static constexpr UInt32 kNoUndoFace = 256;

    // Takes the snapshot of the pane's model; the targets are the group-selected sites of the
    // current face.
    SEditLayoutAction(SInt16 stringList, SQuilloryPane* pane, InvalidateType invalidate,
                      SInt16 stringIndex, bool alreadyDone);

    // The face whose sites the target lists describe; its lists are built anew from the saved
    // panel's group-selected sites unless they already describe it.
    virtual void SetUndoFace(UInt32 face);
    // The face whose live panel is the panel becomes the undo face.
    virtual void SetUndoPanel(const SPanel* panel);
    virtual void ClearTargetList();
    // Flags the site by its place in the live panel of the undo face.
    virtual void AddTarget(const SSite* site);
    // Redraws by the invalidate type when the undo face is shown.
    virtual void InvalidateSites();

    // False past the end of the list.
    static bool IsTargetIndex(const HORef<TargetList>& list, unsigned long index);

protected:
    // Both are the same swap.
    void RedoSelf() override;
    void UndoSelf() override;

    // The saved panel of the face, or null.
    HORef<SPanel> SavedPanel(UInt32 face) const;

    HORef<SSite> mUndoSite = nullptr;
    UInt32 mUndoFace = kNoUndoFace;
    SQuilloryModel::CardType mCardType = 0;
    std::map<UInt32, HORef<SPanel>> mPanels;
    InvalidateType mInvalidate;
    UInt16 mLabelCount = 1;
    UInt16 mCurrentLabel = 0;
    SInt32 mChangesMade = 1;
    MRect mZoomRect;
    HORef<TargetList> mTargets = nullptr;
    HORef<TargetList> mOtherTargets = nullptr;

private:
    void SwapPanels(SQuilloryModel& model);
    // Sets the labels in the order that keeps the current label inside the count throughout.
    void SwapLabels(SQuilloryModel& model);
};
