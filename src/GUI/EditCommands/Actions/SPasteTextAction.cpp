/*
 * Fills a text site with pasted text, and inserts such a site while fitting the project's label
 * count to it. PasteTextIntoSite works on the site before it is in a panel; the constructor then
 * inserts it through the base class, and MatchLabelCount evens out the records.
 */
#include "GUI/EditCommands/Actions/SPasteTextAction.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kTab = 0x09;
constexpr char kReturn = 0x0D;
constexpr char kLineFeed = 0x0A;

} // namespace

SPasteTextAction::SPasteTextAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site)
    // The label count is settled below: taking the new site's count alone would cut the
    // records of the project's other text sites when the pasted text has fewer.
    : SInsertSiteAction(stringList, pane, site, kInvalidateAddedOrRemoved, false) {
    MatchLabelCount();
}

// Runs after the insertion, so the loop over the panel's sites covers the pasted one too.
void SPasteTextAction::MatchLabelCount() {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr || mSite == nullptr) return;
    const UInt16 records = mSite->GetNumRecords();
    if (model->GetLabelCount() == records) return;
    // The count never shrinks here. With 5 labels and 3 pasted records the new site gets 2 empty
    // records; with 3 labels and 5 pasted records the other text sites on the panel get 2 each.
    const UInt16 count = std::max(model->GetLabelCount(), records);
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (site->SiteType() != kTextSite || site->GetAllLabels() != 0) continue;
        while (site->GetNumRecords() < count)
            site->InsertTextRecord(site->GetNumRecords(), "");
    }
    model->SetLabelCount(count);
    if (mSite->GetAllLabels() == 0) model->SetCurrentLabel(mSite->GetCurrentRecord());
    model->SetChangesMade(1);
    pane.ReportDescription();
}

void SPasteTextAction::PasteTextIntoSite(SSite& site, Handle text, bool usesLabelRecords) {
    const SInt32 size = text != nullptr ? GetHandleSize(text) : 0;
    Handle message = GlobalAlloc(0, size + 1);
    if (message == nullptr) LException::Throw(memFullErr);
    if (size > 0) std::memcpy(*message, *text, size_t(size));
    UInt8 allLabels = 1;
    if (usesLabelRecords) {
        // Swaps the two separators, since a message parts its records with tabs. "A", return, "B",
        // tab, "C" becomes "A", tab, "B", return, "C": two records, the second with two lines.
        // Each byte is visited once, so a swapped one is not swapped back.
        for (char* c = *message; c != *message + size; ++c) {
            if (*c == kTab) {
                *c = kReturn;
            } else if (*c == kReturn || *c == kLineFeed) {
                *c = kTab;
                allLabels = 0;
            }
        }
    }
    site.SetAllLabels(allLabels);
    site.AdoptMiscMessage(message);
}

// Reports a null text, an empty text or a failed allocation instead of throwing, and leaves the
// site as it was. The text goes in unchanged, with no separators swapped, and the all-labels flag
// is not touched.
void SPasteTextAction::PasteTextIntoSite(SSite& site, const char* text) {
    if (text == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    const size_t length = std::strlen(text);
    if (length == 0) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    Handle message = GlobalAlloc(0, SInt32(length + 1));
    if (message == nullptr || MemError() != noErr) {
        GlobalFree(message);
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    std::memcpy(*message, text, length + 1);
    site.AdoptMiscMessage(message);
}
