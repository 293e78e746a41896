#pragma once
// What a site was before an edit: its drawing structure, its font or graphic name and its
// hidden flag. SSite::BeginEdit fills it and SSite::EndEdit compares the site with it.

#include "GUI/Sites/SVexStruct.h"

#include "Toolbox/Includes/HORef.h"

class SSiteMemento {
public:
    SSiteMemento() = default;
    SSiteMemento(const SSiteMemento&) = delete;
    SSiteMemento& operator=(const SSiteMemento&) = delete;

    HORef<SVexStruct> mStructure = nullptr;
    char mName[kSiteFontNameSize] = {};
    bool mHidden = false;
};
