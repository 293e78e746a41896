#pragma once
// A layout's reference record as the collections read it back: the wanted layout's name and
// file, and the project type the record names, which becomes the type of new projects. Keys
// other than the layout's are passed over, so the properties of a make-new-document event can
// be read as they are.

#include "GUI/Serialization/SVexResourceModelData.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Toolbox/HostFields.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <optional>
#include <string>
#include <vector>

namespace LayoutReference {

// Logged when a project file's Finder type is 0 and no project type has its extension.
constexpr int kUntypedFileLine = 859;

struct Reference {
    std::optional<std::string> name;
    HORef<MFileSpec> file{nullptr};
};

// Walks the record's keys in their order; a null descriptor holds none. "layt" makes its
// project type the registry's default. With readFinderInfo, "layd" is taken only when its Finder
// information can be read, and a file that is not a layout set types new projects too: by its
// Finder type, or when that is 0 by its extension (logged when none has it). Failures of the
// record's access and coercions are raised.
Reference Read(const AEDesc& record, bool readFinderInfo);

struct Entries {
    std::vector<HORef<SVexResourceModelData>> list;
    ByteOrder order = ByteOrder::LittleEndian;
};
// The file's entries with their tagged items, and with loadData their data. A container that
// cannot be read whole raises the reader's 512.
Entries Read(const MFileSpec& file, bool loadData);

// The entry the reference names: the first of that name, or, in a file that is not a layout
// set, for a name that is the file's own without its extension (the catalogue's name of a file
// of one layout), the file's first entry. Null when the reference has no name or the file no
// such entry.
const SVexResourceModelData* Find(const Entries& entries, const Reference& reference);

} // namespace LayoutReference
