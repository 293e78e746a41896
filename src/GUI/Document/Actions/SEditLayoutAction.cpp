/*
 * Exchanges saved copies of a project's panels and settings with the model's, which serves undo
 * and redo alike. The constructor copies the panels first and builds the target lists last,
 * because SetUndoFace reads the saved panels. The targets can then be adjusted by face, by panel
 * or site by site. UndoSelf puts whatever it takes out of the model into the action's own members,
 * so the next call reverses it. InvalidateSites belongs after the exchange of panels and lists,
 * since it pairs them as they stand then.
 */
#include "GUI/Document/Actions/SEditLayoutAction.h"

#include "GUI/Document/SQuilloryPane.h"

#include <algorithm>
#include <utility>

namespace {

// One panel of a swap walked by index, with the target list paired with it; a missing panel
// is an empty one.
class Side {
public:
    Side(const HORef<SPanel>& panel, const HORef<SEditLayoutAction::TargetList>& flags)
        : mPanel(panel), mFlags(flags) {
        // Without a panel the iterators stay as they are and are not compared: AtEnd tests the
        // panel for null first, and the other methods ask AtEnd before touching a site.
        if (mPanel != nullptr) {
            mSite = mPanel->begin();
            mEnd = mPanel->end();
        }
    }
    bool AtEnd() const { return mPanel == nullptr || mSite == mEnd; }
    bool Flagged(unsigned long index) const {
        return !AtEnd() && SEditLayoutAction::IsTargetIndex(mFlags, index);
    }
    bool Hidden() const { return !AtEnd() && (*mSite)->Hidden(); }
    void Invalidate(SQuilloryPane& pane) const {
        if (!AtEnd()) pane.InvalidateSite(mPanel, mSite, true, nullptr);
    }
    void Next() {
        if (!AtEnd()) ++mSite;
    }

private:
    HORef<SPanel> mPanel;
    HORef<SEditLayoutAction::TargetList> mFlags;
    SiteList::iterator mSite{};
    SiteList::iterator mEnd{};
};

} // namespace

SEditLayoutAction::SEditLayoutAction(SInt16 stringList, SQuilloryPane* pane,
                                     InvalidateType invalidate, SInt16 stringIndex,
                                     bool alreadyDone)
    : SCommandAction(stringList, pane, stringIndex, alreadyDone), mInvalidate(invalidate) {
    HORef<SQuilloryModel> model = pane->Model();
    for (UInt16 index = 0; index < model->FaceCount(); ++index) {
        const UInt32 face = model->IndexToFace(index);
        // A face without an entry is left alone by a swap, while an entry holding null stands for
        // a face that had no panel and is exchanged like the others.
        if (!model->HasFace(face)) continue;
        const HORef<SPanel> live = model->GetPanel(face);
        mPanels.emplace(face, live != nullptr ? HORef<SPanel>(new SPanel(*live, mUndoSite))
                                              : HORef<SPanel>(nullptr));
    }
    mCardType = model->GetCardType();
    mLabelCount = model->GetLabelCount();
    mCurrentLabel = model->GetCurrentLabel();
    mChangesMade = model->ChangesMade();
    mZoomRect = pane->GetZoomRect();
    SetUndoFace(model->GetCardFace());
}

HORef<SPanel> SEditLayoutAction::SavedPanel(UInt32 face) const {
    const auto entry = mPanels.find(face);
    return entry != mPanels.end() ? entry->second : HORef<SPanel>(nullptr);
}

void SEditLayoutAction::SetUndoFace(UInt32 face) {
    // Lists already made for the face may have been adjusted since.
    if (face == mUndoFace && mTargets != nullptr) return;
    mUndoFace = face;
    HORef<TargetList> targets = new TargetList;
    if (const HORef<SPanel> saved = SavedPanel(face); saved != nullptr)
        for (const HORef<SSite>& site : saved->GetSiteList())
            targets->push_back(site->GroupSelected());
    mTargets = targets;
    // The second list starts with nothing flagged, so at the first undo the flags belong to the
    // snapshot's panel and the edited panel has none.
    mOtherTargets = new TargetList(targets->size(), false);
}

void SEditLayoutAction::SetUndoPanel(const SPanel* panel) {
    if (panel == nullptr) return;
    HORef<SQuilloryModel> model = GetPane()->Model();
    for (UInt16 index = 0; index < model->FaceCount(); ++index) {
        const UInt32 face = model->IndexToFace(index);
        if (model->HasFace(face) && model->GetPanel(face) == panel) {
            SetUndoFace(face);
            return;
        }
    }
}

void SEditLayoutAction::ClearTargetList() {
    // The length stays, so AddTarget can flag places again afterwards; an emptied list would turn
    // every index away.
    if (mTargets != nullptr) std::fill(mTargets->begin(), mTargets->end(), false);
}

void SEditLayoutAction::AddTarget(const SSite* site) {
    const HORef<SPanel> panel = GetPane()->Model()->GetPanel(mUndoFace);
    if (panel == nullptr || mTargets == nullptr) return;
    const SiteList& sites = panel->GetSiteList();
    const auto found = std::find(sites.begin(), sites.end(), site);
    if (found == sites.end()) return;
    const size_t index = size_t(std::distance(sites.begin(), found));
    // The list was sized from the saved panel: with three sites saved, a site appended since then
    // has index 3 and gets no flag.
    if (index < mTargets->size()) (*mTargets)[index] = true;
}

bool SEditLayoutAction::IsTargetIndex(const HORef<TargetList>& list, unsigned long index) {
    return list != nullptr && index < list->size() && (*list)[index];
}

void SEditLayoutAction::RedoSelf() {
    UndoSelf();
}

void SEditLayoutAction::UndoSelf() {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    if (mInvalidate != kInvalidateAll) pane.HiliteGrabs();
    const MRect zoom = pane.GetZoomRect();
    SwapPanels(*model);
    // Keeps the flags with the snapshot's panel: after an undo that panel is live and
    // mOtherTargets holds them, after a redo it is the saved one and mTargets does.
    std::swap(mTargets, mOtherTargets);
    const HORef<SSite> selected = model->SelectedSite();
    model->SetSelectedSite(mUndoSite);
    mUndoSite = selected;
    if (mZoomRect != zoom) {
        pane.SetZoomRect(mZoomRect);
        mZoomRect = zoom;
    }
    pane.OnSelectionChanged();
    const SQuilloryModel::CardType cardType = model->GetCardType();
    model->SetCardType(mCardType);
    mCardType = cardType;
    if (mInvalidate == kInvalidateAll) {
        pane.InvalidateAllSites();
    } else {
        InvalidateSites();
        pane.HiliteGrabs();
    }
    SwapLabels(*model);
    // The flags are exchanged, but a project saved in the state this step leaves (its flag
    // clear now) differs from its file once the step is taken back or done again: it counts as
    // changed, so closing it still asks.
    const SInt32 changesMade = model->ChangesMade();
    // For an edit of an unchanged project the action holds 0 and the model 1: undo sets 0 and
    // keeps 1, redo finds 0, sets 1 and keeps 0. If the project is saved there, the next undo
    // finds 0 and sets 1, and the redo after it returns to 0.
    model->SetChangesMade(changesMade == 0 ? 1 : mChangesMade);
    mChangesMade = changesMade;
}

void SEditLayoutAction::SwapPanels(SQuilloryModel& model) {
    for (auto& [face, saved] : mPanels) {
        if (!model.HasFace(face) || model.FaceToIndex(face) >= model.Panels().size()) continue;
        const HORef<SPanel> live = model.GetPanel(face);
        // The drawer id stays with the face, not with the copy: the panel about to go live takes
        // over the id in use now.
        if (saved != nullptr && live != nullptr) saved->SetDrawerId(live->GetDrawerId());
        model.SetPanel(face, saved);
        saved = live;
    }
}

void SEditLayoutAction::SwapLabels(SQuilloryModel& model) {
    const UInt16 count = model.GetLabelCount();
    const UInt16 label = model.GetCurrentLabel();
    // With 2 labels live and label 3 of 4 saved, the count must grow before label 3 fits. Going
    // back from 4 to 2, the label moves first, or label 3 would briefly lie outside a count of 2.
    if (count < mLabelCount) {
        model.SetLabelCount(mLabelCount);
        model.SetCurrentLabel(mCurrentLabel);
    } else {
        // The saved label lies inside the live count too; with the count unchanged the label
        // alone may differ.
        model.SetCurrentLabel(mCurrentLabel);
        model.SetLabelCount(mLabelCount);
    }
    mCurrentLabel = label;
    mLabelCount = count;
}

void SEditLayoutAction::InvalidateSites() {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    if (model->GetCardFace() != mUndoFace) return;
    // The live list is paired with the other targets since the swap, the saved one with the
    // targets.
    Side live(model->Panel(), mOtherTargets);
    Side saved(SavedPanel(mUndoFace), mTargets);
    // Runs to the end of the longer panel; a side that has ended ignores its calls. With three
    // live and five saved sites, kInvalidateAddedOrRemoved redraws just the saved ones at indexes
    // 3 and 4.
    for (unsigned long index = 0; !live.AtEnd() || !saved.AtEnd();
         ++index, live.Next(), saved.Next()) {
        switch (mInvalidate) {
        case kInvalidateTargets:
            if (live.Flagged(index)) live.Invalidate(pane);
            if (saved.Flagged(index)) saved.Invalidate(pane);
            break;
        case kInvalidateTargetIndexes:
            if (live.Flagged(index) || saved.Flagged(index)) {
                live.Invalidate(pane);
                saved.Invalidate(pane);
            }
            break;
        case kInvalidateAddedOrRemoved:
            if (live.AtEnd() != saved.AtEnd()) {
                live.Invalidate(pane);
                saved.Invalidate(pane);
            }
            break;
        case kInvalidateHidden:
            // Only the indexes both panels have are compared.
            if (!live.AtEnd() && !saved.AtEnd() && (live.Hidden() || saved.Hidden()))
                live.Invalidate(pane);
            break;
        default:
            break;
        }
    }
}
