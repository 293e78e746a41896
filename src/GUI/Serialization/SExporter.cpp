#include "GUI/Serialization/SExporter.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr ScriptCode kSystemScript = -1;
// Fresh names tried before the save is given up, should others keep taking them.
constexpr int kNameAttempts = 16;

// A name no other file is likely to have: "Temp-", random hexadecimal digits and the target's
// extension, so that the file is taken for what it will be.
void UniqueName(const MFileSpec& target, unsigned char (&name)[64]) {
    std::random_device random;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08x%08x", unsigned(random()), unsigned(random()));
    std::string text = std::string("Temp-") + digits;
    char buffer[64];
    if (const char* extension = target.Extension(buffer)) {
        if (text.size() + 1 + std::strlen(extension) < sizeof name)
            text += "." + std::string(extension);
    }
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
}

// A new file in the target's folder, of a name of its own made exclusively (a name another file
// took first is given up for a fresh one), with the creator and type.
std::unique_ptr<MFileSpec> CreateBeside(const MFileSpec& target, OSType creator, OSType fileType) {
    OSErr err = dupFNErr;
    for (int attempt = 0; attempt < kNameAttempts && err == dupFNErr; ++attempt) {
        unsigned char name[64];
        UniqueName(target, name);
        auto file = std::make_unique<MFileSpec>(name, target.Directory(), target.Volume());
        try {
            file->Create(fileType, creator, kSystemScript);
            return file;
        } catch (const LException& failure) {
            err = OSErr(failure.GetErrorCode());
        }
    }
    LException::Throw(err);
}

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
    std::unique_ptr<MFileSpec> written = CreateBeside(target, creator, fileType);
    try {
        Write(*written);
        PutInPlace(*written, target);
    } catch (...) {
        written->Delete();
        throw;
    }
}
