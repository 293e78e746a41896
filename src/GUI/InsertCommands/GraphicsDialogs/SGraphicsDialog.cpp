/*
 * Pairs a category list with a table of thumbnails: the list chooses the category, the table the
 * graphic to insert. On opening, a placeholder site resumes the place kept in the statics;
 * otherwise the collection comes from the site's own graphic, then the last-browsed mark, then the
 * default. OnGraphicChanged passes the selected category to the thumbnails, and selecting a
 * thumbnail enables OK. OnInsert resolves that thumbnail into the working site and lets Run
 * finish, while OnOK just opens or closes categories. The list's expansion must be saved before
 * another collection is listed and restored afterwards.
 */
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoGraphicCollection.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <cstring>

bool SGraphicsDialog::m_bFirstPlaceholder = true;
Str255 SGraphicsDialog::m_strGraphicName = {0};
// Outlives the dialog that stored it, so the list it points into may be gone by the next use;
// SelectCategoryGraphic tests it with IsCategoryPosition before dereferencing.
SCollectionCategory::NodeList::const_iterator SGraphicsDialog::m_iCat{};

namespace {

constexpr const char* kLogSource = "GUI/Insert Commands/SGraphicsDialog";
constexpr char kPlaceholderFolder[] = "My Images";
// The terminating zero is left out: 10 - 1 = 9 characters.
constexpr std::size_t kPlaceholderLength = sizeof kPlaceholderFolder - 1;
const unsigned char kIPhotoName[] = {6, 'i', 'P', 'h', 'o', 't', 'o'};

bool IsIPhoto(const SCollectionNode* node) {
    unsigned char name[256];
    node->GetDescriptor(name);
    // The length byte is compared too, so a longer name that starts the same way fails at the
    // first byte.
    return std::memcmp(name, kIPhotoName, sizeof kIPhotoName) == 0;
}

bool HasExpansionMark(const SCollectionNode* node) {
    // The property's presence alone is the mark; its contents are not read.
    return static_cast<SCollectionNodeProperty*>(
               node->GetProperty(SGraphicsDialog::kExpansionKey)) != nullptr;
}

// The first registered collection that carries the last-browsed mark, or null.
SGraphicCollection* MarkedCollection(const SGraphicRegistry& registry) {
    for (SCollectionNode* node : registry)
        if (auto* collection = dynamic_cast<SGraphicCollection*>(node))
            if (HasExpansionMark(collection)) return collection;
    return nullptr;
}

// The text must not be null and the buffer needs 256 bytes. "Rose" becomes the byte 4 and four
// letters without a closing zero; anything beyond 255 characters is cut off.
void ToName(const char* text, unsigned char* name) {
    name[0] = UInt8(::strnlen(text, 255));
    std::memcpy(name + 1, text, name[0]);
}

} // namespace

SGraphicsDialog::SGraphicsDialog(LCommander* commander, const HORef<SSite>& site,
                                 const HORef<MCMProfileRef>& profile)
    : SBrowseCategoriesDialog(kLayoutID, commander, site, profile) {
    // The parse stands first, so it runs for each dialog, while m_bCreated keeps a second
    // collection from being made. A failure inside is reported and the dialog opens without the
    // collection.
    if (mIPhotoParser.ParseIPhotoXML() && !SBMIPhotoGraphicCollection::m_bCreated) {
        try {
            SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
            if (registry == nullptr) throw __LINE__;
            mIPhotoCollection = new SBMIPhotoGraphicCollection;
            mIPhotoCollection->SetSuperNode(registry);
        } catch (...) {
            CReportError::ReportError(kLogSource, __LINE__);
        }
    }
    // The thumbnails take the single graphic's preview's place.
    DetachPreview();
    // In this dialog the table sits under the preview pane's ID, so mPreviewPane and mThumbnails
    // can be the same pane.
    mThumbnails = dynamic_cast<SGraphicPreviewTable*>(FindPaneByID(pane_Preview));
    if (mThumbnails != nullptr) {
        mThumbnails->AddListener(this);
        // This also removes the base class's double click, which would send the OK message; the
        // one added next sends msg_InsertGraphic. The preview was detached earlier so that
        // mPreview does not point at something removed here.
        mThumbnails->RemoveAllAttachments();
        (new SDoubleClickAttachment(mThumbnails, msg_InsertGraphic, 0))->AddListener(this);
    }
    if (auto* snapper = dynamic_cast<SSnapperDialog*>(GetDialog()))
        snapper->SetIncrements(kColumnStep, kRowStep);

    Site record = mSite->GetSite();
    // OpenOnPlaceholder changes static state, so it stands last and runs only when the first two
    // tests hold. If it returns false, the normal choice of a collection follows.
    if (IPhotoCategoryExists() && IsPlaceholder(mSite) && OpenOnPlaceholder()) {
        FollowThumbnailSelection();
        return;
    }

    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    SGraphicCollection* collection =
        registry != nullptr ? registry->FindGraphicCollection(&record) : nullptr;
    // The mark was left by the destructor of an earlier dialog on the collection it was showing.
    if (collection == nullptr && registry != nullptr) collection = MarkedCollection(*registry);
    if (collection == nullptr && registry != nullptr) collection = registry->GetDefaultCollection();
    ListCollection(collection);
    m_pGraphicCollectionLast = collection;
    if (mCategoryView != nullptr)
        SelectSiteGraphic(mCategoryView->GetSiteCategory(*mSite, sGraphicCatMap));
    OnGraphicChanged();
    if (mGraphicsList != nullptr) mGraphicsList->Show();
    // Must follow OnGraphicChanged, which ends by disabling OK; this enables it again if a
    // thumbnail is selected.
    FollowThumbnailSelection();
    InstallMouseWheelSupport();
}

bool SGraphicsDialog::OpenOnPlaceholder() {
    if (m_bFirstPlaceholder) {
        // Cleared before the attempt, so a failed SelectIPhoto is not tried again by the next
        // dialog.
        m_bFirstPlaceholder = false;
        if (SelectIPhoto()) return true;
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    // The collection shown last has left the catalogue: the normal rules choose one.
    if (m_pGraphicCollectionLast == nullptr) return false;
    ListCollection(m_pGraphicCollectionLast);
    RestoreExpansion();
    // The name is empty when the site had no graphic name at the time SelectIPhoto stored it; then
    // the first row serves.
    if (m_strGraphicName[0] != 0)
        SelectCategoryGraphic(m_iCat, m_strGraphicName);
    else
        SelectFirstRow();
    OnGraphicChanged();
    if (mGraphicsList != nullptr) mGraphicsList->Show();
    return true;
}

void SGraphicsDialog::FollowThumbnailSelection() {
    EnablePaneByID(pane_BrowseGraphicsOK,
                   mThumbnails != nullptr && mThumbnails->GetSelectedItem() != nullptr);
}

SGraphicsDialog::~SGraphicsDialog() {
    // Done here because the list is still alive; the base class destructors run later.
    SaveExpansion();
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry()) {
        // The old mark goes before the new one is set, so marks do not build up from dialog to
        // dialog. If the same collection is still shown, it loses the mark and gets it back; with
        // no collection shown, none is marked.
        if (SGraphicCollection* marked = MarkedCollection(*registry))
            marked->SetProperty(kExpansionKey, HORef<SCollectionNodeProperty>(nullptr));
        if (mCollection != nullptr)
            mCollection->SetProperty(kExpansionKey,
                                     HORef<SCollectionNodeProperty>(new SCollectionNodeProperty));
        registry->CompactCGGraphicCache();
    }
}

void SGraphicsDialog::SaveExpansion() {
    if (mGraphicsList != nullptr) mGraphicsList->SaveExpansionState(kExpansionKey);
}

void SGraphicsDialog::RestoreExpansion() {
    if (mGraphicsList != nullptr) mGraphicsList->RestoreExpansionState(kExpansionKey);
}

void SGraphicsDialog::SelectFirstRow() {
    if (mGraphicsList == nullptr) return;
    STableCell cell;
    // An existing selection is kept, so OnGraphicChanged can call this each time without moving
    // the user's choice.
    if (mGraphicsList->GetSelectedCell(cell)) return;
    TableIndexT rows = 0, cols = 0;
    mGraphicsList->GetTableSize(rows, cols);
    // Cells count from 1, so an empty table has no cell {1, 1} to select.
    if (rows == 0) return;
    mGraphicsList->SelectCell(STableCell{1, 1});
    mGraphicsList->ScrollCellIntoFrame(STableCell{1, 1});
}

void SGraphicsDialog::SelectSiteGraphic(SCollectionCategory::NodeList::const_iterator position) {
    // Expansion comes first so that the selection is made among the rows that will be showing.
    RestoreExpansion();
    unsigned char name[256];
    ToName(mSite->MiscGraphicName(), name);
    if (name[0] != 0)
        SelectCategoryGraphic(position, name);
    else
        SelectFirstRow();
}

bool SGraphicsDialog::IsPlaceholder(const HORef<SSite>& site) {
    if (static_cast<SSite*>(site) == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    const char* path = site->MiscGraphicFile();
    if (path == nullptr) return false;
    // Leading colons are skipped and only the first folder is examined. ":My Images:rose.jpg"
    // gives "My Images" with length 9, which matches; "Pictures:My Images:rose.jpg" gives
    // "Pictures" and fails.
    while (*path == ':')
        ++path;
    const char* end = std::strchr(path, ':');
    const std::size_t length = end != nullptr ? std::size_t(end - path) : std::strlen(path);
    // The length test keeps the comparison inside the folder's name. Only its first 9 characters
    // are compared, so "My Images 2" matches as well.
    return length >= kPlaceholderLength &&
           std::memcmp(path, kPlaceholderFolder, kPlaceholderLength) == 0;
}

bool SGraphicsDialog::IPhotoCategoryExists() {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    if (registry == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    // Nodes are tested by name alone, so a match need not be a collection; SelectIPhoto makes the
    // stricter check.
    for (SCollectionNode* node : *registry)
        if (IsIPhoto(node)) return true;
    return false;
}

bool SGraphicsDialog::SelectIPhoto() {
    // Each failed step throws its own line number, so the report tells which step failed. Other
    // exceptions are reported from the last handler, and both ways return false.
    try {
        SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
        if (registry == nullptr) throw __LINE__;
        // The first node of that name, found among the listed collections by itself (the
        // registry may hold nodes that are no collections, which the popup does not list).
        const auto& nodes = registry->GetSubNodes();
        const auto node = std::find_if(nodes.begin(), nodes.end(), IsIPhoto);
        if (node == nodes.end()) throw __LINE__;
        const auto entry =
            std::find_if(mCollections.begin(), mCollections.end(), [&](SGraphicCollection* c) {
                // The null test skips the popup's separator entry.
                return c != nullptr && static_cast<SCollectionNode*>(c) == *node;
            });
        if (entry == mCollections.end()) throw __LINE__;
        SGraphicCollection* collection = *entry;
        m_pGraphicCollectionLast = collection;
        ListCollection(collection);
        // Without a view the position is a default one, which stands on no category, so
        // SelectCategoryGraphic refuses it.
        const auto position = mCategoryView != nullptr
                                  ? mCategoryView->GetSiteCategory(*mSite, sGraphicCatMap)
                                  : SCollectionCategory::NodeList::const_iterator{};
        // Position and name are kept for OpenOnPlaceholder, which uses them when a later dialog
        // opens on a placeholder.
        m_iCat = position;
        ToName(mSite->MiscGraphicName(), m_strGraphicName);
        SelectSiteGraphic(position);
        OnGraphicChanged();
        if (mGraphicsList != nullptr) {
            mGraphicsList->Show();
            // Scrolls back to the top after the selection, which may have moved the list.
            mGraphicsList->ScrollCellIntoFrame(STableCell{1, 1});
        }
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return false;
}

Boolean
SGraphicsDialog::SelectCategoryGraphic(SCollectionCategory::NodeList::const_iterator position,
                                       const unsigned char* name) {
    // Must come before the dereference, since the position can be an end or belong to a list that
    // no longer exists.
    if (!IsCategoryPosition(position)) return false;
    auto* category = dynamic_cast<SCollectionCategory*>(*position);
    // The category is loaded before its graphics are searched.
    if (category == nullptr || !mGraphicsList->LoadItem(category, true)) return false;
    mGraphicsList->SelectItem(position);
    if (mThumbnails == nullptr) return false;
    mThumbnails->SetCategory(category);
    const SCollectionCategory::NodeList* graphics = category->GetSubResources();
    const auto graphic = category->GetNamedSubResource(name);
    // False here means only that the graphic was not found; the category stays selected and its
    // thumbnails stay shown. The null test comes first because end() needs the list.
    if (graphics == nullptr || graphic == graphics->end()) return false;
    return mThumbnails->SelectItem(graphic);
}

void SGraphicsDialog::OnGraphicChanged() {
    SelectFirstRow();
    if (mThumbnails != nullptr) {
        SCollectionNode* item =
            mGraphicsList != nullptr ? mGraphicsList->GetSelectedItem() : nullptr;
        // The cast gives null for a graphic or for no selection, and the table then gets no
        // category.
        mThumbnails->SetCategory(dynamic_cast<SCollectionCategory*>(item));
    }
    // With a category selected the base method hides the preview pane, which is the thumbnail
    // table here, so Show has to follow.
    SBrowseCategoriesDialog::OnGraphicChanged();
    if (mThumbnails != nullptr) mThumbnails->Show();
    // The base method enables OK for a graphic selected in the list, but in this dialog OK depends
    // on a thumbnail.
    EnablePaneByID(pane_BrowseGraphicsOK, false);
}

// Returns false in every case, because OK does not accept a graphic here; msg_InsertGraphic does.
Boolean SGraphicsDialog::OnOK() {
    if (mGraphicsList == nullptr || mGraphicsList->GetSelectedItem() == nullptr) return false;
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->CompactCGGraphicCache();
    if (dynamic_cast<SCollectionCategory*>(mGraphicsList->GetSelectedItem()) != nullptr)
        ToggleSelectedCategory();
    return false;
}

void SGraphicsDialog::OnDialogMessage(MessageT message) {
    switch (message) {
    case msg_InsertGraphic:
        OnInsert();
        break;
    case msg_GraphicSelected:
        FollowThumbnailSelection();
        break;
    case msg_SmallThumbnails:
        if (mThumbnails != nullptr) mThumbnails->SetSizeCode(SPreviewTable::kSmall);
        break;
    case msg_BigThumbnails:
        if (mThumbnails != nullptr) mThumbnails->SetSizeCode(SPreviewTable::kLarge);
        break;
    default:
        SBrowseCategoriesDialog::OnDialogMessage(message);
        break;
    }
}

// Unlike the base loop, the OK message cannot end this one: only a successful OnInsert returns
// true.
Boolean SGraphicsDialog::Run() {
    for (;;) {
        const MessageT message = DoDialog();
        switch (message) {
        case cmd_Close:
        case msg_Cancel:
            return false;
        case msg_BrowseGraphicsOK:
            OnOK();
            break;
        case msg_InsertGraphic:
            if (OnInsert()) return true;
            break;
        default:
            OnDialogMessage(message);
            break;
        }
    }
}

Boolean SGraphicsDialog::OnInsert() {
    SCollectionNode* node = mThumbnails != nullptr ? mThumbnails->GetSelectedItem() : nullptr;
    if (node == nullptr) return false;
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->CompactCGGraphicCache();
    LPane* ok = FindPaneByID(pane_BrowseGraphicsOK);
    // FollowThumbnailSelection and OnGraphicChanged maintain this state, so a double click is
    // refused while OK is disabled.
    if (ok == nullptr || !ok->IsEnabled() || mCollection == nullptr) return false;
    MAERecord reference(nullptr, 0);
    node->MakeReference(reference);
    mSite->ChangePlacementType(1);
    // Selecting a thumbnail does not touch the working site, so the graphic is resolved only now.
    // It must precede OnGraphicInserted, which reads the graphic's name and file from the site.
    mCollection->ResolveReference(*mSite, reference);
    return OnGraphicInserted(node);
}

void SGraphicsDialog::OnCollectionChanged() {
    // Saved while the list still holds the old collection's rows; the base call replaces them.
    SaveExpansion();
    SBrowseCategoriesDialog::OnCollectionChanged();
    RestoreExpansion();
    // The thumbnails still show a category of the previous collection until this call.
    OnGraphicChanged();
}

void SGraphicsDialog::OnRefresh() {
    // The table must release its category before the base method unloads the nodes. That method
    // ends in OnGraphicChanged, which fills the table again.
    if (mThumbnails != nullptr) mThumbnails->SetCategory(nullptr);
    SBrowseCategoriesDialog::OnRefresh();
}

SSpecialGraphicsDialog::SSpecialGraphicsDialog(LCommander* commander, const HORef<SSite>& site,
                                               const HORef<MCMProfileRef>& profile)
    : SGraphicsDialog(commander, site, profile) {
    // The base constructor has already opened the dialog by the normal rules; from here the
    // default collection replaces that choice. Without a view the normal opening stands.
    SGraphicCollection* defaultCollection = SGraphicRegistry::TheGraphicCollection();
    SGraphicCollectionView* view = ViewOf(defaultCollection);
    if (view == nullptr) return;
    const auto special = view->GetSiteSpecialCategory(*mSite);
    ListCollection(defaultCollection);
    unsigned char name[256];
    ToName(mSite->MiscGraphicName(), name);
    // Tries the category the named graphic belongs to first, then the special category by name,
    // and last whatever the special category holds. An empty name skips the first try.
    bool found =
        name[0] != 0 && SelectCategoryGraphic(view->GetSiteCategory(*mSite, sGraphicCatMap), name);
    if (!found) found = SelectCategoryGraphic(special, name);
    // The position is tested again before the dereference, because the failed call above may have
    // refused it.
    if (!found && IsCategoryPosition(special))
        if (auto* category = dynamic_cast<SCollectionCategory*>(*special);
            category != nullptr && mGraphicsList->LoadItem(category, true)) {
            const SCollectionCategory::NodeList* graphics = category->GetSubResources();
            const SCollectionCategory::NodeList* categories = category->GetSubCategories();
            if (graphics != nullptr && !graphics->empty()) {
                mGraphicsList->SelectItem(special);
                if (mThumbnails != nullptr) {
                    mThumbnails->SetCategory(category);
                    mThumbnails->SelectItem(graphics->begin());
                }
            } else if (categories != nullptr && !categories->empty()) {
                // A special category with no graphics of its own gives way to its first
                // sub-category, whose thumbnails OnGraphicChanged then shows.
                mGraphicsList->SelectItem(categories->begin());
            }
        }
    OnGraphicChanged();
    if (mGraphicsList != nullptr) mGraphicsList->Show();
    FollowThumbnailSelection();
}

SSpecialGraphicsDialog::~SSpecialGraphicsDialog() = default;
