#pragma once
// The graphics dialog: a collection's categories in the list and the graphics of the selected
// category as a table of thumbnails ('prev'), small or big. A thumbnail double-clicked, or the
// button that sends msg_InsertGraphic, puts its graphic into the working site and ends the
// dialog. It opens where the user most likely looks: on the category the site's graphic was
// last inserted from, else on the collection last browsed (the one marked 'gexs'), else on the
// default collection; for a placeholder picture, on the user's photo library collection
// ("iPhoto") the first time and on the category remembered then later. The list's open rows
// are kept on the catalogue under 'gexs' between dialogs. The first dialog of a run that reads
// the user's photo library makes the collection of its albums and registers it.

#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseCategoriesDialog.h"

class SBMIPhotoGraphicCollection;
class SGraphicPreviewTable;

class SGraphicsDialog : public SBrowseCategoriesDialog {
public:
    static constexpr ResIDT kLayoutID = 10450;
    static constexpr MessageT msg_GraphicSelected = -10453;
    static constexpr MessageT msg_InsertGraphic = -10454;
    static constexpr MessageT msg_SmallThumbnails = -10452;
    static constexpr MessageT msg_BigThumbnails = -10451;
    // The window's size steps: whole columns and rows of thumbnails.
    static constexpr SInt16 kColumnStep = 136;
    static constexpr SInt16 kRowStep = 184;
    // The key of the list's saved open rows and of the last-browsed mark on a collection.
    static constexpr unsigned long kExpansionKey = FourCC("gexs");

    // Whether the next placeholder picture is the run's first; the graphic name and category
    // remembered when the photo library was opened for one.
    static bool m_bFirstPlaceholder;
    static Str255 m_strGraphicName;
    static SCollectionCategory::NodeList::const_iterator m_iCat;

    SGraphicsDialog(LCommander* commander, const HORef<SSite>& site,
                    const HORef<MCMProfileRef>& profile);
    ~SGraphicsDialog() override;

    // Shows the list's selected category in the table; OK waits for a thumbnail.
    void OnGraphicChanged() override;
    // Opens or closes a selected category; never accepts (only msg_InsertGraphic does).
    Boolean OnOK() override;
    void OnDialogMessage(MessageT message) override;
    // True when a thumbnail was inserted into the working site.
    Boolean Run() override;
    // Selects the category in the list and its graphic of the name in the table.
    Boolean SelectCategoryGraphic(SCollectionCategory::NodeList::const_iterator position,
                                  const unsigned char* name) override;
    void OnCollectionChanged() override;
    // The thumbnails let their category go first, so that it is read again with the others.
    void OnRefresh() override;
    // Puts the selected thumbnail's graphic into the working site; false without one or while
    // OK is disabled.
    virtual Boolean OnInsert();

    // Whether the site shows a placeholder picture: its file path's first folder begins
    // "My Images".
    static bool IsPlaceholder(const HORef<SSite>& site);
    // Whether a collection named "iPhoto" is registered.
    static bool IPhotoCategoryExists();
    // Shows the "iPhoto" collection on the site's category, remembering it and the site's
    // graphic; false (logged) when there is none.
    bool SelectIPhoto();

    SGraphicPreviewTable* GetThumbnails() const { return mThumbnails; }

protected:
    // Opens for a placeholder picture: the first time on the photo library, later on the
    // collection shown last with the category and graphic remembered then; false when the
    // normal rules are to choose (the library cannot be shown, or no collection was shown
    // last).
    bool OpenOnPlaceholder();
    // OK is on exactly while a thumbnail is selected; a thumbnail selected as the dialog
    // opens can be inserted at once, though no click selected it.
    void FollowThumbnailSelection();
    // Selects the list's first row when nothing is selected.
    void SelectFirstRow();
    // Selects the graphic of the name at the position, else the first row.
    void SelectSiteGraphic(SCollectionCategory::NodeList::const_iterator position);
    void SaveExpansion();
    void RestoreExpansion();

    SGraphicPreviewTable* mThumbnails = nullptr;
    // The photo albums' collection this dialog made (the registry keeps it), or null.
    SBMIPhotoGraphicCollection* mIPhotoCollection = nullptr;
    // Holds the photo library's tables while the dialog is open, so that the albums' view can
    // be built from them.
    SIPhotoParser mIPhotoParser;
};

// The graphics dialog of the border and background commands: it opens on the default
// collection's borders or backgrounds category, its first graphic selected when the site has
// none there.
class SSpecialGraphicsDialog : public SGraphicsDialog {
public:
    SSpecialGraphicsDialog(LCommander* commander, const HORef<SSite>& site,
                           const HORef<MCMProfileRef>& profile);
    ~SSpecialGraphicsDialog() override;
};
