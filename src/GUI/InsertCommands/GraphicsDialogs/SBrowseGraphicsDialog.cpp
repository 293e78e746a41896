/*
 * Runs the modal loop that turns messages from the list, the buttons and a double click into
 * changes of the working site. OnGraphicChanged resolves the selected node into mSite, which the
 * preview draws, and leaves the OK pane enabled or not, the state OnOK tests before it accepts.
 * Run ends with true once OnGraphicInserted has recorded the graphic's category in the static map
 * that later dialogs share. mCollection and mCategoryView stay null here for a derived dialog to
 * set; without a collection, a selected graphic is treated as no selection. Printing borrows the
 * same preview pane and returns it through a scope guard.
 */
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseGraphicsDialog.h"

#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"
#include "GUI/Attachments/Previews/PortPreviewPane.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Panes/LayoutListBox/SHierarchyKeyAttachment.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Printing/StPrintResolution.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/StUseCursor.h"

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

SGraphicCollectionView::CategoryNames SBrowseGraphicsDialog::sGraphicCatMap;
UInt16 SBrowseGraphicsDialog::sPreviewMask = SSitePreviewAttachment::sUseMask;
Handle SBrowseGraphicsDialog::sPreviewText = nullptr;

namespace {

constexpr SInt16 kScreenResolution = 72;
constexpr UInt8 kGraphicPlacement = 1;

} // namespace

SBrowseGraphicsDialog::SBrowseGraphicsDialog(ResIDT layoutID, LCommander* commander,
                                             const HORef<SSite>& site,
                                             const HORef<MCMProfileRef>& profile)
    : SDialogHandler(layoutID, commander, kAllEvents, GetDefaultResFile()), mSite(site),
      mProfile(profile) {
    mPreviewPane = FindPaneByID(pane_Preview);
    // A layout without this pane gives a dialog with no preview and no double click, which is why
    // later methods test mPreviewPane.
    if (mPreviewPane != nullptr) {
        AttachPreview(sPreviewMask, kScreenResolution);
        // The double click sends the message Run answers with OnOK, so it passes the same enabled
        // test as the button.
        auto* doubleClick = new SDoubleClickAttachment(mPreviewPane, msg_BrowseGraphicsOK, 0);
        doubleClick->AddListener(this);
    }
    mGraphicsList = dynamic_cast<SCategoryListBox*>(FindPaneByID(pane_GraphicsList));
    if (mGraphicsList != nullptr) {
        mGraphicsList->AddListener(this);
        GetDialog()->AddAttachment(new SHierarchyKeyAttachment(mGraphicsList));
    }
}

SBrowseGraphicsDialog::~SBrowseGraphicsDialog() = default;

UInt16 SBrowseGraphicsDialog::SpecialCategory(const SSite& site) {
    // The first test that holds wins: a site that is both border and background gives 22.
    if (site.Border()) return 22;
    if (site.Background()) return 6;
    if (site.Basic()) return 24;
    return 0;
}

SGraphicCollectionView* SBrowseGraphicsDialog::ViewOf(SGraphicCollection* collection) {
    return collection != nullptr ? collection->GetCategoryView() : nullptr;
}

// The preview reads the mask as it draws, so pass a static or a member, as the callers do; a local
// variable could be gone by then. The old preview is dropped first, so calling this again replaces
// it instead of adding a second one.
void SBrowseGraphicsDialog::AttachPreview(UInt16& mask, SInt16 resolution) {
    DetachPreview();
    if (mPreviewPane == nullptr) return;
    mPreview = new SSitePreviewAttachment(mPreviewPane, mSite, mProfile, nullptr, true, mask, 0,
                                          sPreviewText, resolution);
}

void SBrowseGraphicsDialog::DetachPreview() {
    if (mPreview == nullptr) return;
    // The pane must let go of the attachment before it is deleted, and the null afterwards makes a
    // second call harmless.
    mPreviewPane->RemoveAttachment(mPreview);
    delete mPreview;
    mPreview = nullptr;
}

void SBrowseGraphicsDialog::SetStatus(ConstStr255Param text) {
    if (LPane* status = FindPaneByID(pane_Status)) status->SetDescriptor(text);
}

void SBrowseGraphicsDialog::ListGraphics(SCollectionCategory* category) {
    const StUseCursor watch(watchCursor);
    if (mGraphicsList == nullptr) return;
    if (category != nullptr)
        mGraphicsList->SetCategory(category);
    else
        mGraphicsList->ClearCategory();
}

void SBrowseGraphicsDialog::OnGraphicChanged() {
    SCollectionNode* item = mGraphicsList != nullptr ? mGraphicsList->GetSelectedItem() : nullptr;
    // A null collection counts as no selection because nothing could resolve the node's reference.
    if (item == nullptr || dynamic_cast<SCollectionCategory*>(item) != nullptr ||
        mCollection == nullptr) {
        if (mPreviewPane != nullptr) mPreviewPane->Hide();
        EnablePaneByID(pane_DeleteGraphic, false);
        EnablePaneByID(pane_PrintGraphic, false);
        EnablePaneByID(pane_BrowseGraphicsOK, false);
        const Str255 empty = {0};
        SetStatus(empty);
        return;
    }
    MAERecord reference(nullptr, 0);
    item->MakeReference(reference);
    EnablePaneByID(pane_DeleteGraphic, mCollection->IsReferenceDeletable(reference));
    EnablePaneByID(pane_PrintGraphic, true);
    if (mPreviewPane != nullptr) mPreviewPane->Show();
    EnablePaneByID(pane_BrowseGraphicsOK, true);

    mSite->ChangePlacementType(kGraphicPlacement);
    // The site must hold the graphic before its frame can be fitted, so this comes before
    // FitFrameToGraphic.
    mCollection->ResolveReference(*mSite, reference);
    {
        // The braces end the preview mode right after the fitting, before the status is fetched.
        const StPreviewMode preview;
        mSite->FitFrameToGraphic();
    }
    Str255 status;
    // A zero length byte keeps the status a valid empty string if the collection writes nothing.
    status[0] = 0;
    mCollection->GetStatusDescriptor(status, reference);
    SetStatus(status);
    if (mPreviewPane != nullptr) mPreviewPane->Refresh();
}

void SBrowseGraphicsDialog::OnDelete() {}

namespace {

// Gives the preview pane back its frame size and the dialog its screen preview when a print
// ends, whichever way it ends.
class StPrintedPreview {
public:
    StPrintedPreview(LPane* pane, std::function<void()> restorePreview)
        : mPane(pane), mRestorePreview(std::move(restorePreview)) {
        // The size is taken at construction, so the guard must exist before the pane is enlarged
        // for printing.
        mPane->GetFrameSize(mSize);
    }
    ~StPrintedPreview() {
        mPane->ResizeFrameTo(mSize.width, mSize.height, false);
        mRestorePreview();
    }
    // A copy would restore the pane a second time.
    StPrintedPreview(const StPrintedPreview&) = delete;
    StPrintedPreview& operator=(const StPrintedPreview&) = delete;

private:
    LPane* mPane;
    SDimension16 mSize;
    std::function<void()> mRestorePreview;
};

// The printer's dots per screen point, 1 when its best resolution cannot be had.
double ScaleOf(SInt16 result, short resolution) {
    // At 360 dots per inch the scale is 360 / 72 = 5.0, so a pane 200 wide prints 1000 wide.
    return result == 0 && resolution > 0 ? double(resolution) / kScreenResolution : 1.0;
}

} // namespace

void SBrowseGraphicsDialog::WillPrint(SPrintSpec&) {}

void SBrowseGraphicsDialog::OnPrint() {
    if (mPreviewPane == nullptr) return;
    SPrintSpec spec;
    spec.SetToSysDefault();
    short hRes = 0, vRes = 0;
    StPrintResolution resolution(&spec);
    // A result of 0 means that hRes and vRes were filled in; otherwise both scales are 1 and the
    // preview is drawn at 72.
    const SInt16 result = resolution.SetBest(hRes, vRes);
    const double hScale = ScaleOf(result, hRes);
    const double vScale = ScaleOf(result, vRes);
    const SInt16 printResolution = result == 0 && hRes > 0 ? hRes : kScreenResolution;

    const StPrintSession session(spec);
    // Created before the preview and the frame change, so it records the screen size. It is
    // destroyed before the session, on a normal return and on an exception alike.
    const StPrintedPreview restore(mPreviewPane,
                                   [this] { AttachPreview(sPreviewMask, kScreenResolution); });
    AttachPreview(mPrintMask, printResolution);
    SDimension16 size;
    mPreviewPane->GetFrameSize(size);
    mPreviewPane->ResizeFrameTo(SInt16(size.width * hScale), SInt16(size.height * vScale), false);

    // Declared after the guard, the printout is destroyed first, before the pane is resized back.
    std::unique_ptr<SPrintout> printout(SPrintout::CreatePrintout(kPrintoutID, spec));
    if (auto* place = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(kPrintPlaceholderID)))
        place->InstallOccupant(mPreviewPane, LPlaceHolder::kAlignCenter);
    WillPrint(spec);
    printout->DoPrintJob();
}

void SBrowseGraphicsDialog::OnRefresh() {
    if (mGraphicsList == nullptr) return;
    const StUseCursor watch(watchCursor);
    SCollectionCategory* category = mGraphicsList->GetCategory();
    // The list lets go of the category before its nodes are unloaded, or it would still refer to
    // them; SetCategory then fills it afresh. The category pointer is therefore taken beforehand.
    mGraphicsList->ClearCategory();
    if (category != nullptr) {
        category->UnloadSubNodes();
        mGraphicsList->SetCategory(category);
    }
    OnGraphicChanged();
}

Boolean SBrowseGraphicsDialog::OnGraphicInserted(SCollectionNode* node) {
    MAERecord reference(nullptr, 0);
    node->MakeReference(reference);
    // This runs before the map key is built, because the key reads the graphic's name and file
    // from the site as they stand after the copy.
    if (!mCollection->IsPermanent())
        mCollection->ExportGraphic(*mSite, SGraphicRegistry::TheGraphicCollection(), reference);
    SCollectionNode* parent = node->GetSuperNode();
    if (parent == nullptr) return false;
    unsigned char name[256];
    parent->GetDescriptor(name);
    // Turns the length-byte name into a C string: "Birds" has length 5, so 6 bytes are allocated,
    // 5 are copied from name + 1 and text[5] becomes the zero.
    HARef<char> text(new char[name[0] + 1]);
    std::memcpy(text, name + 1, name[0]);
    text[name[0]] = 0;
    // Accepting the same graphic again from another category replaces the earlier entry, so the
    // last choice wins.
    sGraphicCatMap.insert_or_assign(
        SGraphicCatKey(mSite->MiscGraphicName(), mSite->MiscGraphicFile()), text);
    return true;
}

void SBrowseGraphicsDialog::ToggleSelectedCategory() {
    STableCell cell;
    // The list itself must not be null here; OnOK has already found an item in it.
    if (!mGraphicsList->GetSelectedCell(cell) || !mGraphicsList->IsValidCell(cell)) return;
    // The cell counts the rows now showing, while expanding and collapsing take an index that
    // counts hidden rows too. With row 1 collapsed over 4 children, visible row 3 is index 7.
    const TableIndexT row = mGraphicsList->GetWideOpenIndex(cell.row);
    if (!mGraphicsList->IsCollapsable(row)) return;
    if (mGraphicsList->IsExpanded(row))
        mGraphicsList->CollapseRow(row);
    else
        mGraphicsList->ExpandRow(row);
    mGraphicsList->RefreshCell(cell);
}

Boolean SBrowseGraphicsDialog::OnOK() {
    SCollectionNode* item = mGraphicsList != nullptr ? mGraphicsList->GetSelectedItem() : nullptr;
    if (item == nullptr) return false;
    if (dynamic_cast<SCollectionCategory*>(item) != nullptr) {
        ToggleSelectedCategory();
        // False keeps Run looping, so the dialog stays open after a category is toggled.
        return false;
    }
    LPane* ok = FindPaneByID(pane_BrowseGraphicsOK);
    // OnGraphicChanged sets this state, so a double click cannot accept what the button would
    // refuse.
    if (ok == nullptr || !ok->IsEnabled()) return false;
    return OnGraphicInserted(item);
}

void SBrowseGraphicsDialog::OnDialogMessage(MessageT message) {
    switch (message) {
    case msg_Refresh:
        OnRefresh();
        break;
    case msg_ChangeGraphic:
        OnGraphicChanged();
        break;
    case msg_PrintGraphic:
        OnPrint();
        break;
    case msg_DeleteGraphic:
        OnDelete();
        break;
    default:
        break;
    }
}

Boolean SBrowseGraphicsDialog::Run() {
    for (;;) {
        const MessageT message = DoDialog();
        switch (message) {
        case cmd_Close:
        case msg_Cancel:
            return false;
        case msg_BrowseGraphicsOK:
            if (OnOK()) return true;
            break;
        default:
            OnDialogMessage(message);
            break;
        }
    }
}
