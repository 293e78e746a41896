/*
 * Keeps the model's selection and label state in step with its panels. Choosing a site reloads the
 * model's colour fields from it and then rebuilds the edit summaries in one walk over the current
 * panel. Those summaries are a snapshot, so code that changes a site's flags has to run the walk
 * again before reading them. The label setters reach further, to text sites on other panels too,
 * and mark a site for redo only when its stored value differs.
 */
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Application/ReportError/CReportError.h"

#include <cstring>

namespace {

constexpr const char* kSource = "GUI/Sites/SQuilloryModel";
constexpr UInt16 kBitmapSelected = 0x20;
constexpr UInt16 kDifferMask = 0x7C0;
// The walk includes this face, so faces 0 to 255 are tried.
constexpr UInt32 kLastFaceVisited = 255;

// Takes the OR of several sites' kind bits. Graphic with symbol (0x0600) passes as one kind, text
// with graphic (0x0300) does not, and 0 from an empty selection fails too.
bool OneKindOnly(UInt16 kinds) {
    return kinds == kShapeSite || kinds == kTextSite || kinds == kGraphicSite ||
           kinds == kSymbolSite || kinds == (kGraphicSite | kSymbolSite);
}

} // namespace

template <class Visit> void SQuilloryModel::ForEachTextSite(Visit visit) {
    for (UInt32 face = 0; face <= kLastFaceVisited; ++face) {
        const HORef<SPanel> panel = GetPanel(face);
        // A face without a panel is stepped over and does not end the walk, so gaps between panels
        // do no harm.
        if (panel == nullptr) continue;
        for (const HORef<SSite>& site : *panel)
            if (site->SiteType() == kTextSite) visit(*site);
    }
}

void SQuilloryModel::SetSelectedSite(const HORef<SSite>& site) {
    mSelectedSite = site;
    OnSelectionChanged();
}

void SQuilloryModel::OnSelectionChanged() {
    mColorSet = 0;
    if (mSelectedSite != nullptr) {
        mColorSet = mSelectedSite->GetColorSet(mCustomColors, mCustomClass, nullptr);
        std::memcpy(mCustomColors, mSelectedSite->GetMonoSetColors(), kSiteColorCount);
    }
    UpdateEditState();
}

void SQuilloryModel::UpdateEditState() {
    ClearEditInputState(kBitmapSelected);
    mEditSelectedStatus = 0;
    mEditSelectedCount = 0;
    mEditAllStatus = 0;
    mEditGroupStatus = 0;
    const HORef<SPanel> panel = Panel();
    if (panel == nullptr) return;
    // Counts the group members still to pass. A group with a count of 3 adds its own flags to the
    // all-status and the next three sites add none, though they still reach the selected and group
    // tallies.
    UInt16 skip = 0;
    for (const HORef<SSite>& site : *panel) {
        if (site->GroupSelected() && site->Bitmap()) SetEditInputState(kBitmapSelected);
        if (site->Selected()) {
            mEditSelectedStatus |= site->StatusFlags();
            ++mEditSelectedCount;
        }
        if (skip > 0) {
            --skip;
        } else {
            if (site->SiteType() == kGroupSite) skip = site->GroupCount();
            if (!site->Hidden()) SetEditAllStatus(site->StatusFlags());
        }
        if (site->GroupSelected()) SetEditGroupStatus(site->StatusFlags());
    }
}

bool SQuilloryModel::SitesDiffer() {
    UpdateEditState();
    // The mask leaves out the group bit 0x0800, so a selected group does not by itself make the
    // kinds differ.
    return !OneKindOnly(mEditSelectedStatus & kDifferMask);
}

bool SQuilloryModel::SimilarSitesSelected() {
    if (mSelectedSite == nullptr) return false;
    const HORef<SPanel> panel = Panel();
    if (panel == nullptr) return false;
    const SSite& selected = *mSelectedSite;
    UInt16 skip = 0;
    for (const HORef<SSite>& site : *panel) {
        if (skip > 0) {
            --skip;
            continue;
        }
        // Members of a group are passed over, so a match can only be a site outside groups or a
        // group's own header, which the switch then ignores.
        if (site->SiteType() == kGroupSite) skip = site->GroupCount();
        if (site == mSelectedSite || site->SiteType() != selected.SiteType()) continue;
        switch (site->SiteType()) {
        case kGraphicSite:
        case kSymbolSite:
            if (strncmp(site->MiscGraphicName(), selected.MiscGraphicName(), kSiteKindAreaSize) ==
                0)
                return true;
            break;
        case kTextSite:
            if (strncmp(site->MiscFontName(), selected.MiscFontName(), kSiteFontNameSize) == 0)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Gives the selected site itself, or, when that is a group, the first site after it that is not a
// group. The result is null when the selection is not on the current panel.
HORef<SSite> SQuilloryModel::CurrentSite() {
    const HORef<SPanel> panel = Panel();
    if (mSelectedSite == nullptr || panel == nullptr) return nullptr;
    bool reached = false;
    for (const HORef<SSite>& site : *panel) {
        reached = reached || site == mSelectedSite;
        if (reached && site->SiteType() != kGroupSite) return site;
    }
    return nullptr;
}

bool SQuilloryModel::HasEditInputState(UInt16 bits) const {
    // Answers for the bitmap bit alone; a query for other bits is false whatever the state holds.
    return (bits & kBitmapSelected) != 0 && (mEditInputState & kBitmapSelected) != 0;
}

void SQuilloryModel::SetCurrentLabel(UInt16 label) {
    if (label == mCurrentLabel) return;
    // A label past the sheet is no label.
    if (label >= mLabelCount) {
        CReportError::ReportError(kSource, __LINE__);
        return;
    }
    mCurrentLabel = label;
    ForEachTextSite([label](SSite& site) {
        if (site.GetAllLabels() == 0 && site.GetCurrentRecord() != label) {
            site.SetCurrentRecord(label);
            site.SetDoLevel(kRedoAll);
        }
    });
}

void SQuilloryModel::SetLabelCount(UInt16 count) {
    // A sheet has at least one label.
    if (count == 0) count = 1;
    if (count == mLabelCount) return;
    mLabelCount = count;
    // Labels count from 0, so cutting a sheet from 10 labels to 4 while label 7 is current moves
    // the current label to 3.
    if (mCurrentLabel >= count) mCurrentLabel = UInt16(count - 1);
    ForEachTextSite([count](SSite& site) {
        if (site.GetAllLabels() == 0 && site.GetNumRecords() != count) {
            site.SetNumRecords(count);
            site.SetDoLevel(kRedoAll);
        }
    });
}

// Sets no record number: it drops the chart of each text site visited.
void SQuilloryModel::SetCurrentRecord() {
    ForEachTextSite([](SSite& site) { site.RemoveChart(); });
}
