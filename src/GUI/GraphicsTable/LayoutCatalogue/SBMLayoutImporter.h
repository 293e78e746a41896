#pragma once
// Writes a layout collection out as the folders and files the layout catalogue reads: the
// layouts folder beside a target file, one folder per project type, and one layout file (Finder
// type "LAYS", the program's creator) per category, holding one container entry per layout in
// the category's order. Existing folders and files are never written over: the import of that
// branch stops there.

#include "GUI/GraphicsTable/SCollectionLayout.h"
#include "GUI/GraphicsTable/SDocTypeCategory.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/SModelType.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <vector>

class SBMLayoutImporter {
public:
    // Into the layouts folder of the target's folder, made for the import; nothing when that
    // folder is there already. Answers true.
    bool ImportCollection(SLayoutCollection* collection, const MFileSpec& target);
    // The category's folder in the given folder, made with one layout file per sub-category.
    void ImportDocTypeCategory(SDocTypeCategory* category, SInt32 folderID, SInt16 volume);
    // The category's layout file in the given folder. A file that cannot be opened for writing
    // throws -50; a container that cannot be written throws its writer's answer.
    void ImportLayoutCategory(SCollectionCategory* category, const SModelType* type,
                              SInt32 folderID, SInt16 volume);
    // Appends the layout's entry: type 4 for a type of one face, else 8, the type's mask, the
    // layout's descriptor as name and a copy of its data. A layout whose data cannot be had is
    // logged and left out.
    void ImportLayout(SCollectionLayout* layout, const SModelType* type,
                      std::vector<HORef<SVexResourceModelData>>& entries);
};
