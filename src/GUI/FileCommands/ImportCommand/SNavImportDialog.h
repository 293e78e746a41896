#pragma once
// The import command's choose-file dialog: it shows folders and the files the default graphics
// collection can import, and nothing else.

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

    // Whether the default collection can import the file.
    static bool CanImport(const FSSpec& file);

private:
    HORef<SSite> mSite;
    HORef<MCMProfileRef> mProfile;
};
