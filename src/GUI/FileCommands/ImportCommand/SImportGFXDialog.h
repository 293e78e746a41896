#pragma once
// The dialog that picks one graphic out of a graphics container file (layout 10100): the list
// 'glst' of the container's graphic names in byte order, the preview 'prev' of the site with the
// chosen graphic loaded, and the import button 'ok  '. The site holds the chosen graphic when
// Run answers true; the import must use that same site.

#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Platform/Memory/MacMemory.h"
#include "Toolbox/Includes/HORef.h"

class LTextColumn;

class SImportGFXDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 10100;
    static constexpr PaneIDT kListID = FourCC("glst");
    static constexpr PaneIDT kPreviewID = FourCC("prev");
    static constexpr PaneIDT kImportID = FourCC("ok  ");
    static constexpr MessageT msg_Import = -10100;
    static constexpr MessageT msg_GraphicChanged = -10101;

    // Lists the container's graphics and loads the first in file order into the site. A
    // container that cannot be read is thrown (the reader's UInt16 512 for a bad header). The
    // file must outlive the dialog.
    SImportGFXDialog(LCommander* super, const HORef<SSite>& site,
                     const HORef<MCMProfileRef>& profile, const FSSpec& file);
    // Gives the last loaded graphic its handle state back and disposes of it.
    ~SImportGFXDialog() override;

    // False for a container without graphics; true without a dialog for one graphic; otherwise
    // true when the user imports, false on Cancel or the close box.
    Boolean Run();
    // The selected graphic's name (empty without a selection).
    void GetGraphicName(Str255 outName) const;
    // Loads the selected graphic into the site and shows it; without a selection hides the
    // preview and disables the import button.
    void OnGraphicChanged();

    UInt32 GetGraphicCount() const { return mCount; }

private:
    // Gives the loaded graphic its state back and disposes of it.
    void ReleaseGraphic();

    const FSSpec& mFile;
    HORef<SSite> mSite;
    LTextColumn* mList = nullptr;
    Handle mGraphic = nullptr;
    SInt8 mGraphicState = 0;
    UInt32 mCount = 0;
    UInt16 mPreviewMask;
};
