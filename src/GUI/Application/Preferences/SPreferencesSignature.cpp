// The signature's refresh of the open projects' text sites.

#include "GUI/Application/Preferences/SPreferences.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexMessage.h"

namespace {

// Gives every text site of the panel that holds a signature field a new copy of its text, so
// that it lays the text out again with the new signature; on the face shown, the site is
// invalidated before and after.
void RefreshPanel(const HORef<SPanel>& panel, SQuilloryPane* shownIn) {
    for (auto site = panel->begin(); site != panel->end(); ++site) {
        if ((*site)->SiteType() != kTextSite) continue;
        Handle copy = SSite::DuplicateMessage((*site)->MiscMessage());
        if (!SVexMessage::UpdateSignatureFields(copy)) {
            GlobalFree(copy);
            continue;
        }
        if (shownIn != nullptr) shownIn->InvalidateSite(panel, site, true, nullptr);
        (*site)->AdoptMiscMessage(copy);
        if (shownIn != nullptr) shownIn->InvalidateSite(panel, site, true, nullptr);
    }
}

} // namespace

void SPreferences::RefreshSignature() {
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i) {
        auto* doc = dynamic_cast<SQuilloryDoc*>(documents[i]);
        if (doc == nullptr || doc->GetPane() == nullptr) continue;
        SQuilloryPane* pane = doc->GetPane();
        const HORef<SQuilloryModel> model = pane->Model();
        if (model == nullptr) continue;
        for (UInt16 index = 0; index < model->FaceCount(); ++index) {
            const UInt32 face = model->IndexToFace(index);
            if (face == SQuilloryModel::kNoFace) continue;
            const HORef<SPanel> panel = model->GetPanel(face);
            if (panel == nullptr) continue;
            RefreshPanel(panel, face == model->GetCardFace() ? pane : nullptr);
        }
    }
}
