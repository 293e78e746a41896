// Drawing a whole panel: its sites back to front through the current output device, with
// partial redraws, the colouring-book mode, progress, abandoned sites and abort; and the disc
// guides over the thumbnails of disc labels.

#include "GUI/Sites/SPanel.h"

#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/v_graphic.h"
#include "Platform/Core/LException.h"
#include "Toolbox/SIndefiniteCallback.h"

namespace {

constexpr UInt16 kDrawEverySite = 0x0100;
constexpr UInt16 kPrepareSizes = 0x2110;
constexpr long kAborted = 1;

// How the drawing goes on after a site's failure.
enum class AfterFailure { kNextSite, kStop };

AfterFailure Failed(long number, UInt16 drawFlags) {
    if ((drawFlags & kDrawEverySite) != 0) LException::Throw(ExceptionCode(number));
    return number == kAborted ? AfterFailure::kStop : AfterFailure::kNextSite;
}

} // namespace

void SPanel::Draw(Handle output, VexoutType outputType, UInt16 drawFlags, UInt8 drawOption,
                  UInt8 colouringBook, UInt8 textExempt, const MergeFieldList* mergeFieldNames,
                  SIndefiniteCallback* progress) {
    if (mSites.empty()) return;
    const Mapping mapping = GetMapping();
    const bool everySite = (drawFlags & kDrawEverySite) != 0;
    VextypeSetColoringBook(colouringBook != 0 && (everySite || textExempt != 0) ? 1 : 0);
    if (progress != nullptr) progress->StartIndefinite();

    for (const HORef<SSite>& entry : mSites) {
        HORef<SSite> site = entry; // kept for the length of its drawing
        if (site->SiteType() == kGroupSite) {
            site->SetDoLevel(0);
            continue;
        }
        AfterFailure after = AfterFailure::kNextSite;
        try {
            if (!site->IsThumbnail() && site->NeedsPointSizePrechart() != 0 &&
                (drawFlags & kPrepareSizes) != 0) {
                site->SetDoLevel(0xFFFF);
                site->PrechartPointSize(mergeFieldNames);
                site->ClearPointSizePrechart();
            }
            if (site->DoLevel() == 0 && !everySite) continue;
            if (textExempt != 0)
                VextypeSetColoringBook(colouringBook != 0 && site->SiteType() != kTextSite ? 1 : 0);
            site->Draw(output, outputType, mapping, drawFlags, drawOption, mergeFieldNames,
                       nullptr);
        } catch (const LException& failure) {
            if (everySite) throw;
            after = Failed(failure.GetErrorCode(), drawFlags);
        } catch (long number) {
            after = Failed(number, drawFlags);
        } catch (int number) {
            after = Failed(number, drawFlags);
        }
        if (after == AfterFailure::kStop) return;
        if (progress != nullptr) progress->CurrentIndefinite();
    }

    if (progress != nullptr) progress->EndIndefinite();
    if ((mIsLayoutThumbnail || mIsThumbnail) && mModel != nullptr && mModel->GetOverlay())
        DrawDiscGuides();
}
