#include "GUI/Serialization/SExporter.h"

#include "GUI/Serialization/UniqueFiles.h"

#include <memory>

namespace {

// Puts the written file in the target's place: exchanged with an existing target (its sidecar
// with it), whose old contents then go, or moved under the target's name.
void PutInPlace(MFileSpec& written, const MFileSpec& target) {
    if (target.Exists()) {
        // The specifications follow their contents: afterwards `replaced` names the file of
        // the old contents, under the written file's former name.
        MFileSpec replaced(target);
        written.Exchange(replaced);
        replaced.Delete();
    } else {
        written.Rename(target.Name());
    }
}

} // namespace

void SExporter::Save(const FSSpec& spec, OSType creator, OSType fileType) {
    const MFileSpec target(spec);
    std::unique_ptr<MFileSpec> written =
        CreateUniqueFile(target, target.Volume(), target.Directory(), fileType, creator);
    try {
        Write(*written);
        PutInPlace(*written, target);
    } catch (...) {
        written->Delete();
        throw;
    }
}
