#pragma once
// The modal dialog in which the user picks one graphic of the catalogue for a site: a list of
// one category's sub-categories and graphics ('glst'), a preview of the selected graphic
// ('prev'), a status line ('stat') and Delete, Print and OK buttons. The dialog works on a
// working copy of the site: each graphic selected is resolved into it and drawn in the preview;
// when the user accepts, the caller copies the graphic from the working site.
//
// What outlives a dialog: the names of the categories graphics were accepted from, by the
// graphic's name and file, which later dialogs open on.

#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/Includes/HORef.h"

class LAttachment;
class LPane;
class SCategoryListBox;
class SCollectionCategory;
class SCollectionNode;
class SGraphicCollection;
class SPrintSpec;
class SSite;

class SBrowseGraphicsDialog : public SDialogHandler {
public:
    static constexpr PaneIDT pane_Preview = FourCC("prev");
    static constexpr PaneIDT pane_GraphicsList = FourCC("glst");
    static constexpr PaneIDT pane_DeleteGraphic = FourCC("del ");
    static constexpr PaneIDT pane_PrintGraphic = FourCC("prnt");
    static constexpr PaneIDT pane_BrowseGraphicsOK = FourCC("ok  ");
    static constexpr PaneIDT pane_Status = FourCC("stat");
    static constexpr MessageT msg_BrowseGraphicsOK = -10501;
    static constexpr MessageT msg_DeleteGraphic = -10502;
    static constexpr MessageT msg_PrintGraphic = -10503;
    static constexpr MessageT msg_ChangeGraphic = -10504;
    static constexpr MessageT msg_Refresh = -10506;
    // The printout Print lays the preview out in, with its placeholder.
    static constexpr ResIDT kPrintoutID = 2201;
    static constexpr PaneIDT kPrintPlaceholderID = FourCC("TBox");
    // The drawing flags of the preview while it prints.
    static constexpr UInt16 kPrintMask = 0x2500;

    // Where each graphic accepted came from: its category's name by its name and file.
    static SGraphicCollectionView::CategoryNames sGraphicCatMap;

    // The dialog of the layout under the commander, drawing the working site with the
    // profile. Throws what building the window throws.
    SBrowseGraphicsDialog(ResIDT layoutID, LCommander* commander, const HORef<SSite>& site,
                          const HORef<MCMProfileRef>& profile);
    ~SBrowseGraphicsDialog() override;

    // The graphic category number of the site's special category: 22 border, 6 background,
    // 24 basic shape, else 0.
    static UInt16 SpecialCategory(const SSite& site);

    // Shows the category in the list (null: nothing).
    virtual void ListGraphics(SCollectionCategory* category);
    // Follows the list's selection: a graphic is resolved into the working site, shown and
    // described; nothing selected or a category hides the preview and disables the buttons.
    virtual void OnGraphicChanged();
    virtual void OnDelete();
    // Prints the preview on one page at the printer's resolution. The preview pane gets its
    // frame and preview back however the job ends.
    virtual void OnPrint();
    // Reads the shown category again.
    virtual void OnRefresh();
    // Remembers where the accepted graphic came from (a graphic of a collection that is not
    // permanent is copied into the default collection first); false for a node without a
    // category above it.
    virtual Boolean OnGraphicInserted(SCollectionNode* node);
    // A category opens or closes and the dialog stays; an enabled graphic is accepted.
    virtual Boolean OnOK();
    virtual void OnDialogMessage(MessageT message);
    // True when a graphic was accepted into the working site; false on Cancel or close.
    virtual Boolean Run();

    SGraphicCollection* GetCollection() const { return mCollection; }
    SCategoryListBox* GetGraphicsList() const { return mGraphicsList; }
    LPane* GetPreviewPane() const { return mPreviewPane; }
    LAttachment* GetPreviewAttachment() const { return mPreview; }

protected:
    // Shows the status text (a length-byte string) in the status pane.
    void SetStatus(ConstStr255Param text);
    // Print's specification just before its job prints; nothing here.
    virtual void WillPrint(SPrintSpec& spec);
    // Opens or closes the list's selected row when it is a category.
    void ToggleSelectedCategory();
    // The collection's category view (null for a collection without one).
    static SGraphicCollectionView* ViewOf(SGraphicCollection* collection);
    // Attaches the preview of the working site to the preview pane at the resolution.
    void AttachPreview(UInt16& mask, SInt16 resolution);
    void DetachPreview();

    SGraphicCollection* mCollection = nullptr;
    SGraphicCollectionView* mCategoryView = nullptr;
    HORef<SSite> mSite;
    HORef<MCMProfileRef> mProfile;
    LPane* mPreviewPane = nullptr;
    LAttachment* mPreview = nullptr; // owned by the preview pane
    SCategoryListBox* mGraphicsList = nullptr;

private:
    // The drawing flags and text the preview reads as it draws.
    static UInt16 sPreviewMask;
    static Handle sPreviewText;
    UInt16 mPrintMask = kPrintMask;
};
