/*
 * Puts the selection on the clipboard in up to three flavours and, for Cut, removes it afterwards.
 * The site list goes first because its SetData call clears the clipboard; picture and text are
 * then added beside it. A missing picture is tolerated, while a failure with the site list or the
 * text leaves the handler as an exception. Cut relies on this, since it calls the Copy handler
 * first and posts its clearing action only if that returns.
 */
#include "GUI/EditCommands/Clipboard/SCopyEventHandler.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SClearSitesAction.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/STextExporter.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Scrap/UScrap.h"

#include <algorithm>
#include <string>

namespace {

constexpr OSErr kNoUserSelection = -10013;
constexpr SInt16 kPictureDepth = 32;
constexpr UInt16 kPictureDrawLevels = 0x4400;

// A block freed with its holder.
struct Block {
    Handle handle;
    ~Block() {
        if (handle != nullptr) DisposeHandle(handle);
    }
};

// Adds the picture of the selected sites; any failure leaves the picture out.
void AddPicture(SQuilloryModel& model, const HORef<SPanel>& panel) {
    // By now the site list is on the clipboard, so an exception from drawing must not end the copy
    // or keep Cut from finishing.
    try {
        // The filter restricts the drawing to the selected sites of the panel.
        SPanelExportDrawer drawer(panel, kPictureDepth, model.MergeInfo()->GetFieldNames(),
                                  kPictureDrawLevels, SPanelExportDrawer::sSelectedFilter);
        const SPICTExporter exporter(drawer);
        const Block picture{reinterpret_cast<Handle>(exporter.Render())};
        // The false adds the picture to what is there; true would wipe out the site list.
        if (picture.handle != nullptr) UScrap::SetData('PICT', picture.handle, false);
    } catch (...) {
    }
}

// Adds the text of the selected text sites, when there is any. Each message ends in a NUL,
// which is no part of its text: other programs would take it as a character.
void AddText(const HORef<SPanel>& panel) {
    const STextExporter exporter(panel);
    const Handle block = exporter;
    if (block == nullptr) return;
    // The explicit length carries the copy past embedded NULs, which would otherwise end the
    // string at the first message.
    std::string text(*block, size_t(GetHandleSize(block)));
    // Every NUL goes, not just the last, and nothing takes its place: the 8 bytes of "One", NUL,
    // "Two!" become the 7 characters "OneTwo!".
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (!text.empty()) UScrap::SetData('TEXT', text.data(), SInt32(text.size()), false);
}

} // namespace

SCopyEventHandler::SCopyEventHandler(SQuilloryDoc* document, SInt16 resID)
    : mDocument(document), mResID(resID) {}

void SCopyEventHandler::HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long) {
    SQuilloryModel& model = *mDocument->GetPane()->Model();
    const HORef<SPanel> panel = model.Panel();
    // Tested before the first SetData call, which is what keeps the old clipboard when nothing is
    // selected.
    if (model.SelectedSite() == nullptr || panel == nullptr)
        LException::Throw(kNoUserSelection, "nothing selected to copy");
    {
        // The inner scope frees the flattened list before the picture is rendered, so the two
        // blocks are not held at the same time.
        const Block list{SClipboardSiteFormatter::FlattenSelection(panel->GetSiteList())};
        UScrap::SetData('Sit#', list.handle, true);
    }
    AddPicture(model, panel);
    AddText(panel);
}

SCutEventHandler::SCutEventHandler(SQuilloryDoc* document, SInt16 resID)
    : SCopyEventHandler(document, resID) {}

void SCutEventHandler::HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result,
                                        long number) {
    // An exception from here skips the lines below, so sites that were not copied stay in the
    // project.
    SCopyEventHandler::HandleAppleEvent(event, reply, result, number);
    SQuilloryPane* pane = GetDocument()->GetPane();
    pane->PostAction(new SClearSitesAction(GetResID(), pane));
}
