#include "GUI/Serialization/SExporter.h"

namespace {

constexpr ScriptCode kSystemScript = -1;

} // namespace

void SExporter::Save(const FSSpec& spec, OSType creator, OSType fileType) {
    MFileSpec file(spec);
    if (file.Exists()) file.Delete();
    file.Create(fileType, creator, kSystemScript);
    Write(file);
}
