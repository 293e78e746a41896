/*
 * Draws the preview of a project file selected in the open dialog. OnPreview takes the first
 * selected item, IsPreviewable filters it, and DrawPreview sets up a pane on the current port.
 * ReadPreviewProject then reads the file into a temporary model and calls back to draw while the
 * file's resource fork is still open.
 */
#include "GUI/FileCommands/OpenCommand/SNavChooseFileDialog.h"

#include "GUI/Attachments/Previews/PortPreviewPane.h"
#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAEDesc.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"

namespace {

// Closes the resource fork it opened (if it did) when it goes.
class StPreviewResFile {
public:
    explicit StPreviewResFile(const MFileSpec& file) { file.OpenResFile(mRefNum, false, fsRdPerm); }
    ~StPreviewResFile() {
        if (mRefNum > 0) CloseResFile(mRefNum);
    }
    StPreviewResFile(const StPreviewResFile&) = delete;
    StPreviewResFile& operator=(const StPreviewResFile&) = delete;

private:
    // Stays -1 when no fork was opened, and the destructor then closes nothing.
    SInt16 mRefNum = -1;
};

const char* DefaultFontName() {
    UInt16 kind = 0;
    const SFontRegistry* fonts = SFontRegistry::Registry();
    const char* name = fonts != nullptr ? fonts->GetDefaultFontName(kind) : nullptr;
    return name != nullptr ? name : "";
}

} // namespace

bool SNavChooseFileDialog::IsPreviewable(const AEDesc& item, FSSpec& file) {
    MAEDesc spec;
    if (AECoerceDesc(&item, typeFSS, spec) != noErr) return false;
    FSSpec read = {};
    if (AEGetDescDataSize(spec) != SInt32(sizeof read) ||
        AEGetDescData(spec, &read, sizeof read) != noErr)
        return false;
    // The name is a Pascal string whose first byte is its length; with the 64-byte field of an
    // FSSpec, lengths 1 to 63 pass.
    if (read.name[0] == 0 || read.name[0] >= sizeof read.name) return false;
    const MFileSpec candidate(read);
    const SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr || !candidate.Exists() || candidate.IsFolder()) return false;
    FInfo info = {};
    candidate.GetFinderInfo(info);
    if (registry->DocTypeFromOSType(info.fdType) == nullptr) return false;
    // Written last, so the caller's file is unchanged whenever the answer is false.
    file = read;
    return true;
}

std::unique_ptr<SQuilloryModel>
SNavChooseFileDialog::ReadPreviewProject(const FSSpec& file,
                                         const std::function<void(SQuilloryModel&)>& whileOpen) {
    const MFileSpec spec(file);
    SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) return nullptr;
    FInfo info = {};
    spec.GetFinderInfo(info);
    const SModelType* type = registry->DocTypeFromOSType(info.fdType);
    if (type == nullptr) return nullptr;

    std::unique_ptr<SQuilloryModel> model;
    {
        // The order of these two matters: the fork is destroyed first and closed, and only then is
        // the earlier current resource file put back. An exception from the reader unwinds the
        // same way.
        MCurResFile kept;
        StPreviewResFile fork(spec);
        model =
            std::make_unique<SQuilloryModel>(SQuilloryModel::BlankPanelType(), DefaultFontName(),
                                             type, SQuilloryModel::NewCardType());
        registry->ParseDocument(*model, spec);
        if (whileOpen) whileOpen(*model);
    }
    // Reached only when reading and drawing raised no exception, and after the fork is closed.
    // Only the creator changes; the type read above is written back as it was.
    if (info.fdCreator == kOldCreator) {
        info.fdCreator = kPreviewedCreator;
        spec.SetFinderInfo(info);
    }
    return model;
}

void SNavChooseFileDialog::DrawPreview(const FSSpec& file, GrafPtr port, const Rect& frame) {
    std::unique_ptr<SQuilloryModel> project; // outlives the view and the pane that draw it
    const StPortPreviewPane preview(port, frame, kPreviewPaneID);
    LPane* pane = &preview.Pane();
    // The drawing sits in the callback because the fork is closed by the time ReadPreviewProject
    // returns.
    project = ReadPreviewProject(file, [pane](SQuilloryModel& model) {
        HORef<SPanel> panel = model.Panel();
        UInt16 mask = SPanelPreviewAttachment::sUseMask | 0x0400;
        SInt16 margin = model.GetDocMargin();
        new SPanelPreviewAttachment(pane, panel, model.MergeInfo(), mask, margin);
        pane->Draw(nullptr);
    });
}

Boolean SNavChooseFileDialog::OnPreview(NavCBRec* params) {
    if (params == nullptr || params->context == nullptr || !IsPreviewShowing(params->context))
        return false;
    MAEDesc selection;
    GetSelection(params->context, selection);
    SInt32 count = 0;
    // Apple event lists count from 1, so item 1 below is the first; with several files selected
    // the others are ignored.
    if (AECountItems(selection, &count) != noErr || count < 1) return false;
    AEKeyword keyword = 0;
    MAEDesc first;
    if (AEGetNthDesc(selection, 1, typeWildCard, &keyword, first) != noErr) return false;
    FSSpec file = {};
    if (!IsPreviewable(first, file)) return false;
    GrafPtr port = nullptr;
    GetPort(&port);
    DrawPreview(file, port, params->previewRect);
    return true;
}
