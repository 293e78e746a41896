/*
 * Reads what the Resource Manager knows of a handle and sorts by name; when that call fails, every
 * field goes back to its empty value.
 */
#include "GUI/Panes/ResourceGallery/ResInfo.h"

#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

ResInfo::ResInfo(Handle resource) {
    if (resource == nullptr) return;
    GetResInfo(resource, &id, &type, name);
    if (ResError() != noErr) {
        id = 0;
        type = 0;
        name[0] = 0;
    }
}

bool ResInfo::operator<(const ResInfo& other) const {
    return RelString(name, other.name, true, true) < 0;
}
