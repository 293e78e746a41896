#include "GUI/InsertCommands/GraphicsDialogs/SBrowseCategoriesDialog.h"

#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Utility/SWaitMessage.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <memory>

SGraphicCollection* SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;

SBrowseCategoriesDialog::SBrowseCategoriesDialog(ResIDT layoutID, LCommander* commander,
                                                 const HORef<SSite>& site,
                                                 const HORef<MCMProfileRef>& profile)
    : SBrowseGraphicsDialog(layoutID, commander, site, profile) {
    mCollectionsPopup = dynamic_cast<LPopupButton*>(FindPaneByID(pane_Collections));
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    if (registry != nullptr) {
        SGraphicCollection* defaultCollection = registry->GetDefaultCollection();
        mCollections.push_back(defaultCollection);
        mCollections.push_back(nullptr);
        unsigned char name[256];
        if (mCollectionsPopup != nullptr && defaultCollection != nullptr)
            mCollectionsPopup->SetMenuItemText(1, defaultCollection->GetDescriptor(name));
        for (SCollectionNode* node : *registry) {
            auto* collection = dynamic_cast<SGraphicCollection*>(node);
            if (collection == nullptr || collection == defaultCollection) continue;
            mCollections.push_back(collection);
            if (mCollectionsPopup != nullptr)
                mCollectionsPopup->AppendMenuItemText(collection->GetDescriptor(name));
        }
        registry->AddListener(this);
    }
    // A collection that left the catalogue while no dialog listened is remembered no more.
    if (std::find(mCollections.begin(), mCollections.end(), m_pGraphicCollectionLast) ==
        mCollections.end())
        m_pGraphicCollectionLast = nullptr;
    RestorePosition(true);
}

SBrowseCategoriesDialog::~SBrowseCategoriesDialog() {
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->RemoveListener(this);
}

void SBrowseCategoriesDialog::ListenToMessage(MessageT message, void* ioParam) {
    auto* collection = static_cast<SGraphicCollection*>(ioParam);
    switch (message) {
    case msg_GraphicCollectionRegistered:
        OnCollectionRegistered(collection);
        break;
    case msg_GraphicCollectionUnregistered:
        OnCollectionUnregistered(collection);
        break;
    case msg_GraphicCollectionModified:
        OnCollectionModified(collection);
        break;
    default:
        SBrowseGraphicsDialog::ListenToMessage(message, ioParam);
        break;
    }
}

void SBrowseCategoriesDialog::OnDelete() {
    SCollectionNode* item = mGraphicsList != nullptr ? mGraphicsList->GetSelectedItem() : nullptr;
    if (item == nullptr || mCollection == nullptr) return;
    unsigned char name[256];
    item->GetDescriptor(name);
    GetDialog()->Deactivate();
    const Str255 empty = {0};
    ParamText(name, empty, empty, empty);
    const DialogItemIndex answer = CautionAlert(kDeleteAlertID, nullptr);
    GetDialog()->Activate();
    if (answer != 1) return;
    MAERecord reference(nullptr, 0);
    item->MakeReference(reference);
    mCollection->DeleteReference(reference);
    mGraphicsList->DeleteSelectedItem();
    OnGraphicChanged();
}

void SBrowseCategoriesDialog::OnDialogMessage(MessageT message) {
    if (message == msg_ChangeCollection)
        OnCollectionChanged();
    else
        SBrowseGraphicsDialog::OnDialogMessage(message);
}

bool SBrowseCategoriesDialog::IsCategoryPosition(
    SCollectionCategory::NodeList::const_iterator position) const {
    if (mCategoryView == nullptr || mGraphicsList == nullptr) return false;
    return mCategoryView->ListsHold(std::to_address(position));
}

Boolean SBrowseCategoriesDialog::SelectCategoryGraphic(
    SCollectionCategory::NodeList::const_iterator position, const unsigned char* name) {
    if (!IsCategoryPosition(position)) return false;
    auto* category = dynamic_cast<SCollectionCategory*>(*position);
    if (category == nullptr || !mGraphicsList->LoadItem(category, true)) return false;
    const auto graphic = category->GetNamedSubResource(name);
    const SCollectionCategory::NodeList* graphics = category->GetSubResources();
    if (graphics == nullptr || graphic == graphics->end()) return false;
    return mGraphicsList->SelectItem(graphic);
}

void SBrowseCategoriesDialog::ListCollection(SGraphicCollection* collection) {
    if (collection == mCollection) return;
    Str255 wait;
    GetIndString(wait, kStringsID, kWaitIndex);
    const SWaitMessage message(FindPaneByID(pane_Status), wait);
    mCollection = collection;
    mCategoryView = ViewOf(collection);
    ListGraphics(mCategoryView);
    const auto at = std::find(mCollections.begin(), mCollections.end(), collection);
    if (at != mCollections.end() && mCollectionsPopup != nullptr)
        mCollectionsPopup->SetValue(SInt32(at - mCollections.begin()) + 1);
}

void SBrowseCategoriesDialog::OnCollectionChanged() {
    if (mCollectionsPopup == nullptr) return;
    const SInt32 index = mCollectionsPopup->GetValue() - 1;
    if (index < 0 || std::size_t(index) >= mCollections.size() || mCollections[index] == nullptr)
        return;
    ListCollection(mCollections[index]);
    m_pGraphicCollectionLast = mCollections[index];
    if (mGraphicsList != nullptr) mGraphicsList->ScrollCellIntoFrame(STableCell{1, 1});
}

void SBrowseCategoriesDialog::OnCollectionRegistered(SGraphicCollection* collection) {
    if (collection == nullptr) return;
    mCollections.push_back(collection);
    if (mCollectionsPopup == nullptr) return;
    unsigned char name[256];
    mCollectionsPopup->AppendMenuItemText(collection->GetDescriptor(name));
    mCollectionsPopup->SetValue(mCollectionsPopup->GetMaxValue());
}

void SBrowseCategoriesDialog::OnCollectionUnregistered(SGraphicCollection* collection) {
    if (collection == nullptr) return;
    // The collection is about to go: nothing of it may stay shown or remembered, in the list,
    // the panes that follow the list's selection or the working site's preview.
    if (collection == mCollection) {
        if (mCollectionsPopup != nullptr) mCollectionsPopup->SetValue(1);
        SGraphicCollection* fallback = mCollections.empty() ? nullptr : mCollections.front();
        ListCollection(fallback != collection ? fallback : nullptr);
        OnGraphicChanged();
    }
    if (collection == m_pGraphicCollectionLast) m_pGraphicCollectionLast = nullptr;
    const auto at = std::find(mCollections.begin(), mCollections.end(), collection);
    if (at == mCollections.end()) return;
    const SInt32 item = SInt32(at - mCollections.begin()) + 1;
    mCollections.erase(at);
    if (mCollectionsPopup == nullptr) return;
    const SInt32 chosen = mCollectionsPopup->GetValue();
    mCollectionsPopup->DeleteMenuItem(MenuItemIndex(item));
    // The items after it move up one, the chosen one with them.
    if (chosen > item) mCollectionsPopup->SetValue(chosen - 1);
}

void SBrowseCategoriesDialog::OnCollectionModified(SGraphicCollection* collection) {
    if (collection != nullptr && collection == mCollection) OnRefresh();
}
