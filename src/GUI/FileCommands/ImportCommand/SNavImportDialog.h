#pragma once
// The import command's choose-file dialog: it shows folders and the files the default graphics
// collection can import, and nothing else, and previews the chosen picture in the site.

#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Sites/SSite.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MNavChooseFile.h"

class SNavImportDialog : public MNavChooseFile {
public:
    // site: the preview copy of the site the import makes; profile: the document's colour
    // profile.
    SNavImportDialog(const HORef<SSite>& site, const HORef<MCMProfileRef>& profile,
                     MNavigationEventHandler* handler);

    // File-system references are hidden; other items that are not file specifications, and
    // folders, are shown; a file is shown when the default collection can import its type and
    // file (hidden without a collection).
    Boolean OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes mode) override;

    // While the dialog shows its preview area: the first selected item, a file the default
    // collection can import, loaded into the site in the drawing library's preview mode and drawn
    // as the site would draw it (a picture that cannot be loaded draws an empty preview). True
    // when it drew; false leaves the area to the dialog.
    Boolean OnPreview(NavCBRec* params) override;

    // Whether the default collection can import the file.
    static bool CanImport(const FSSpec& file);

private:
    HORef<SSite> mSite;
    HORef<MCMProfileRef> mProfile;
};
