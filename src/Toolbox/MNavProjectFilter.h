#pragma once
// The file dialogs' default filter: folders, and exactly the files of the application's project
// types, judged by the name's extension or, for a name without one, by the Mac file type. Items
// of any kind but file-system references and file specifications are shown.

#include "Platform/Navigation/Navigation.h"

class MNavProjectFilter {
public:
    // The project-type registry as the filter asks it: whether a project type has the
    // extension (without the dot, at most three characters) or the Mac file type. The document
    // model installs it with its registry; until then no file is a project's.
    struct ProjectTypes {
        bool (*hasExtension)(const char* extension);
        bool (*hasFileType)(OSType fileType);
    };
    static void InstallProjectTypes(const ProjectTypes& lookup);

    // Failures to learn about an item are written to the error log; see the source for what
    // each one shows.
    static bool Shows(const AEDesc& item, const NavFileOrFolderInfo* info);
};
