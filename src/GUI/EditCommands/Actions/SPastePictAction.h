#pragma once
// The undoable paste of a picture as a new graphic site. The graphic site gets its picture
// first with PastePictIntoSite; the action inserts it as SInsertSiteAction does.

#include "GUI/EditCommands/Actions/SInsertSiteAction.h"

#include "Platform/Files/FileRecords.h"

class SPastePictAction : public SInsertSiteAction {
public:
    // The name of the picture file in the temporary items folder.
    static constexpr unsigned char kFileName[] = "\x0EPasted Graphic";

    SPastePictAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site);

    // Writes the picture to "Pasted Graphic" in the temporary items folder (512 zero bytes
    // and the picture, type 'PICT' and the program's creator), replacing the file of the last
    // paste, and imports that file into the site through the default graphics collection.
    // Failures are thrown; the file stays.
    static void PastePictIntoSite(SSite& site, Handle picture);
    // The file PastePictIntoSite writes (the folder is made when missing).
    static FSSpec PastedGraphicFile();
};
