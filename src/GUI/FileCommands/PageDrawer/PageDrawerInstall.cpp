/*
 * Hands two functions to the document and model classes as hooks, one that builds a drawer for a
 * document and one that renders a panel. Neither is called here, and null pointers take both hooks
 * back.
 */
#include "GUI/FileCommands/PageDrawer/PageDrawerInstall.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/PageDrawer/SPageDrawer.h"

namespace {

constexpr SInt16 kThumbnailDepth = 32;

SDocumentDrawer* MakeDrawer(SQuilloryDoc& document) {
    // Made with new and returned as a bare pointer; nothing here deletes it.
    return new SPageDrawer(CFSTR("PageDrawer"), CFSTR("PageDrawer"), &document);
}

// A panel at its own size, as the project files' thumbnails are made.
CGImageAutoRef PanelThumbnail(const HORef<SPanel>& panel, const RGBColor& background) {
    return SPanelPreviewAttachment::BuildCGThumbnail(0, panel, nullptr, kThumbnailDepth,
                                                     &background);
}

} // namespace

namespace PageDrawers {

void Install() {
    SQuilloryDoc::InstallPageDrawer(&MakeDrawer);
    SQuilloryModel::InstallPanelThumbnails(&PanelThumbnail);
}

void Remove() {
    SQuilloryDoc::InstallPageDrawer(nullptr);
    SQuilloryModel::InstallPanelThumbnails(nullptr);
}

} // namespace PageDrawers
