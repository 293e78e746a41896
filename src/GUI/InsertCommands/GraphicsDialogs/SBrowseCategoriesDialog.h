#pragma once
// The graphics browser over every registered collection: a popup of the collections ('colm':
// the default collection, a separator line, then the others in the registry's order) chooses
// the collection the list shows. While it is open the dialog follows the registry: a
// collection registered is appended and chosen, one unregistered loses its item (the shown one
// gives way to the default collection), one modified and shown is read again.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseGraphicsDialog.h"

#include <vector>

class LPopupButton;

class SBrowseCategoriesDialog : public SBrowseGraphicsDialog {
public:
    static constexpr PaneIDT pane_Collections = FourCC("colm");
    static constexpr MessageT msg_ChangeCollection = -10505;
    // The texts of the dialogs: index 4 is shown while a collection is listed.
    static constexpr ResIDT kStringsID = 10450;
    static constexpr SInt16 kWaitIndex = 4;
    // The question before a graphic is deleted, its name in ^0.
    static constexpr SInt16 kDeleteAlertID = 10450;

    // The collection last shown in such a dialog (not owned); null at first and once it has
    // left the catalogue.
    static SGraphicCollection* m_pGraphicCollectionLast;

    SBrowseCategoriesDialog(ResIDT layoutID, LCommander* commander, const HORef<SSite>& site,
                            const HORef<MCMProfileRef>& profile);
    ~SBrowseCategoriesDialog() override;

    void ListenToMessage(MessageT message, void* ioParam) override;
    // Asks (caution alert 10450) and, on its first item, deletes the selected graphic from the
    // collection and the list.
    void OnDelete() override;
    void OnDialogMessage(MessageT message) override;

    // Selects the graphic of the name in the category at the position of the current view's
    // sub-categories; false when it is not there.
    virtual Boolean SelectCategoryGraphic(SCollectionCategory::NodeList::const_iterator position,
                                          const unsigned char* name);
    // Shows the collection's categories and makes it the popup's choice.
    virtual void ListCollection(SGraphicCollection* collection);
    // Lists the collection the popup chose.
    virtual void OnCollectionChanged();
    virtual void OnCollectionRegistered(SGraphicCollection* collection);
    virtual void OnCollectionUnregistered(SGraphicCollection* collection);
    virtual void OnCollectionModified(SGraphicCollection* collection);

    LPopupButton* GetCollectionsPopup() const { return mCollectionsPopup; }
    // Entry i is popup item i + 1; entry 1 is null, the separator.
    const std::vector<SGraphicCollection*>& GetListedCollections() const { return mCollections; }

protected:
    // Whether the position stands on a sub-category of the current view or of a loaded
    // category below it (not an end, nor a position into a list that is gone).
    bool IsCategoryPosition(SCollectionCategory::NodeList::const_iterator position) const;

    LPopupButton* mCollectionsPopup = nullptr;
    std::vector<SGraphicCollection*> mCollections;
};
