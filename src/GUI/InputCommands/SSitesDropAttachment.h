#pragma once
// The drop side of a project window's canvas: what may be dropped on it and what a drop does.
// Per dragged item it takes the selection dragged within the same canvas (a move of the
// selected sites), sites dragged from another project window (pasted as copies), pictures,
// text, and text files from the desktop, directly or as promised files; each drop is one
// undoable change of the current panel at the mouse's place. A read-only project takes
// nothing. Flavor data that cannot be read whole drops nothing.
//
// Files of another type than text would be imported through the application's import event;
// only text files are taken so far, since the graphics collections cannot yet say which
// pictures they import. A dropped picture goes through the default collection's import, whose
// failure is logged and leaves the project as it was.

#include "GUI/Utility/SDropAttachment.h"

#include "Drawlib/d_types.h"
#include "Toolbox/Includes/HORef.h"

#include "Platform/Files/FileRecords.h"
#include "Platform/Memory/MacMemory.h"

class MFileSpec;
class SQuilloryDoc;
class SQuilloryPane;

class SSitesDropAttachment : public SDropAttachment {
public:
    // The flavors read besides the site list.
    static constexpr FlavorType kSourcePaneFlavor = FourCC("drop");
    static constexpr FlavorType kPictureFlavor = FourCC("PICT");
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");
    static constexpr FlavorType kPromisedFileFlavor = FourCC("phfs");
    static constexpr FlavorType kPromiseFlavor = FourCC("rWm1");
    // The undo texts of dropped sites, pictures and texts, and the alert of sites that use
    // more merge fields than the project has.
    static constexpr SInt16 kSitesStrings = 3912;
    static constexpr SInt16 kPictureStrings = 3913;
    static constexpr SInt16 kTextStrings = 3914;
    static constexpr SInt16 kTooManyMergeFieldsAlert = 3912;
    // The application's import event, which places a graphic file at a point.
    static constexpr OSType kImportClass = FourCC("HVBM");
    static constexpr OSType kImportID = FourCC("impt");
    static constexpr const char* kLogSource = "GUI/Input Commands/SSitesDropAttachment";

    // Attaches itself to the document's canvas, which owns it.
    explicit SSitesDropAttachment(SQuilloryDoc* document);

    SQuilloryDoc* GetDocument() const { return mDocument; }

    Boolean ItemIsAcceptable(DragReference drag, ItemReference item) override;
    // The first rule the item matches: a move of this canvas's selection, sites of another
    // window, a file, a promised file, a picture, a text.
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& itemBounds) override;
    // Text files, and the files the default graphics collection can import; the file is null
    // for a promised file.
    virtual bool FileTypeIsAcceptable(OSType type, const HORef<MFileSpec>& file);
    // The drag's mouse in the current panel's layout units.
    virtual APoint GetDropPivot(DragReference drag);
    virtual void CreateTextSite(DragReference drag, Handle text);
    virtual void CreateGraphicSite(DragReference drag, const FSSpec& file);

    virtual void OnDropArea(DragReference drag, ItemReference item);
    virtual void OnDropSites(DragReference drag, ItemReference item);
    virtual void OnDropPict(DragReference drag, ItemReference item);
    virtual void OnDropText(DragReference drag, ItemReference item);
    virtual void OnDropHFS(DragReference drag, ItemReference item);
    virtual void OnDropHFSPromise(DragReference drag, ItemReference item);

protected:
    SQuilloryPane& Pane() const;

private:
    // The file of a text or of another type, as a file item or a delivered promise names it.
    void DropFile(DragReference drag, OSType type, const FSSpec& file);

    SQuilloryDoc* mDocument;
};
