#include "GUI/Attachments/Status/SiteCaptions.h"

#include "GUI/Attachments/Status/SSiteDescriptionAttachment.h"
#include "GUI/Attachments/Status/SSitePositionAttachment.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Framework/Panes/LWindow.h"

namespace {

constexpr PaneIDT kDescriptionID = FourCC("desc");
constexpr PaneIDT kPositionID = FourCC("pos ");

} // namespace

void AttachSiteCaptions(LWindow* window, SQuilloryPane* canvas) {
    if (window == nullptr || canvas == nullptr) return;
    LBroadcaster* repeater = canvas->GetRepeater();
    if (LPane* caption = window->FindPaneByID(kDescriptionID))
        repeater->AddListener(new SSiteDescriptionAttachment(
            caption, canvas, SSiteDescriptionAttachment::kDescriptionStringsID));
    if (LPane* caption = window->FindPaneByID(kPositionID))
        repeater->AddListener(
            new SSitePositionAttachment(caption, SSitePositionAttachment::kPositionStringsID));
}

void InstallSiteCaptions() {
    SQuilloryDoc::InstallWindowCaptions(&AttachSiteCaptions);
}

void RemoveSiteCaptions() {
    SQuilloryDoc::InstallWindowCaptions(nullptr);
}
