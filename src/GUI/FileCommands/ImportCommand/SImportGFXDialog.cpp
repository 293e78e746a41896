/*
 * Lists a container's graphics, keeps the selected one loaded for the preview and answers with its
 * name. The constructor makes the first selection and load before Run is called, so Run needs the
 * dialog only for a choice between several. Later selections come back from DoDialog as
 * msg_GraphicChanged, and OnGraphicChanged swaps the loaded handle. The handle's state is saved at
 * loading and put back before disposal.
 */
#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"

#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/FileCommands/SwatchPictureKeys/STableNavKeyAttachment.h"
#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Controls/LTextColumn.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Toolbox/MFileSpec.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The preview is drawn at screen resolution.
constexpr SInt16 kScreenResolution = 72;

} // namespace

SImportGFXDialog::SImportGFXDialog(LCommander* super, const HORef<SSite>& site,
                                   const HORef<MCMProfileRef>& profile, const FSSpec& file)
    : SDialogHandler(kLayoutID, super, kAllEvents, GetDefaultResFile()), mFile(file), mSite(site),
      mPreviewMask(SSitePreviewAttachment::sUseMask) {
    if (LPane* preview = FindPaneByID(kPreviewID))
        new SSitePreviewAttachment(preview, mSite, profile, nullptr, true, mPreviewMask, 1,
                                   mGraphic, kScreenResolution);

    std::vector<std::string> names;
    ContainerEntries::ForEachGraphic(
        MFileSpec(file), [&names](SVexResParser&, const SVexResParser::value_type& record) {
            // The length is bounded by the field's size, so a name that fills the field needs no
            // terminating zero.
            names.emplace_back(record.name, ::strnlen(record.name, sizeof record.name));
            return true;
        });
    mCount = UInt32(names.size());
    // Copied before the sort moves it: names read as b, a are sorted to a, b, and b is then found
    // at index 1 and selected in row 2.
    const std::string first = names.empty() ? std::string() : names.front();
    // std::string compares as unsigned bytes, as strcmp does.
    std::sort(names.begin(), names.end());

    mList = dynamic_cast<LTextColumn*>(FindPaneByID(kListID));
    if (mList != nullptr) {
        // One graphic is chosen: a new selection replaces the old one.
        mList->SetTableSelector(new LTableSingleSelector(mList));
        mList->InsertRows(mCount, 0);
        for (UInt32 row = 0; row < mCount; ++row)
            mList->SetCellData(STableCell{row + 1, 1}, names[row]);
        const auto at = std::find(names.begin(), names.end(), first);
        if (at != names.end()) {
            const STableCell cell{TableIndexT(at - names.begin()) + 1, 1};
            mList->SelectCell(cell);
            mList->ScrollCellIntoFrame(cell);
        }
        mList->SetValueMessage(msg_GraphicChanged);
        // Added after the initial SelectCell, so that selection sends this dialog nothing; the
        // direct OnGraphicChanged call below does the first load.
        mList->AddListener(this);
    }
    OnGraphicChanged();
    // Run shows the dialog only for more than one graphic, so only then does its position matter.
    if (mCount > 1) RestorePosition(true);
    if (mList != nullptr) GetDialog()->AddAttachment(new STableNavKeyAttachment(mList));
}

SImportGFXDialog::~SImportGFXDialog() {
    ReleaseGraphic();
}

void SImportGFXDialog::ReleaseGraphic() {
    if (mGraphic == nullptr) return;
    // The loaded data is the dialog's: given its state back, it goes.
    HSetState(mGraphic, mGraphicState);
    DisposeHandle(mGraphic);
    // Cleared so that a later call, such as the destructor's, does not dispose of the handle
    // twice.
    mGraphic = nullptr;
}

void SImportGFXDialog::GetGraphicName(Str255 outName) const {
    outName[0] = 0;
    STableCell cell;
    if (mList == nullptr || !mList->GetSelectedCell(cell)) return;
    const std::string name = mList->GetCellData(cell);
    // The length byte holds at most 255, so a longer name is cut.
    const size_t length = std::min<size_t>(name.size(), 255);
    outName[0] = UInt8(length);
    std::memcpy(outName + 1, name.data(), length);
}

void SImportGFXDialog::OnGraphicChanged() {
    STableCell cell;
    if (mList == nullptr || !mList->GetSelectedCell(cell)) {
        ShowPaneByID(kPreviewID, false);
        EnablePaneByID(kImportID, false);
        // The graphic loaded last stays held until the next selection or the destructor.
        return;
    }
    // Released before the load, so at most one graphic is held, and a load that throws leaves
    // mGraphic null for the destructor.
    ReleaseGraphic();
    const std::string name = mList->GetCellData(cell);
    if (SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection())
        mGraphic = collection->LoadImportGraphic(*mSite, mFile, name.c_str());
    if (mGraphic != nullptr) mGraphicState = HGetState(mGraphic);
    EnablePaneByID(kImportID, true);
    ShowPaneByID(kPreviewID, true);
    // Asks for a redraw, for the pane may already be showing the previous graphic.
    if (LPane* preview = FindPaneByID(kPreviewID)) preview->Refresh();
}

Boolean SImportGFXDialog::Run() {
    if (mCount == 0) return false;
    if (mCount == 1) return true;
    for (;;) {
        switch (DoDialog()) {
        case msg_GraphicChanged:
            OnGraphicChanged();
            break;
        case msg_Import:
            return true;
        case msg_Cancel:
        case cmd_Close:
            return false;
        default:
            // Any other message is ignored and the loop waits for the next.
            break;
        }
    }
}
