/*
 * Draws a random name, tries to create a file under it, and draws again when the name is taken.
 * The creation itself is the test for a free name, so no gap lies between a check and the making.
 * Only dupFNErr leads to another attempt; a different error, or the sixteenth duplicate, is thrown
 * to the caller.
 */
#include "GUI/Serialization/UniqueFiles.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr ScriptCode kSystemScript = -1;
// Fresh names tried before the file is given up, should others keep taking them.
constexpr int kNameAttempts = 16;

void UniqueName(const MFileSpec& namedLike, unsigned char (&name)[64]) {
    std::random_device random;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08x%08x", unsigned(random()), unsigned(random()));
    std::string text = std::string("Temp-") + digits;
    char buffer[64];
    if (const char* extension = namedLike.Extension(buffer)) {
        // Byte 0 holds the length, so 63 characters fit. "Temp-" and 16 digits make 21; with the
        // dot, an extension of up to 41 is kept (21 + 1 + 41 = 63), and a longer one is dropped
        // whole.
        if (text.size() + 1 + std::strlen(extension) < sizeof name)
            text += "." + std::string(extension);
    }
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
}

} // namespace

std::unique_ptr<MFileSpec> CreateUniqueFile(const MFileSpec& namedLike, SInt16 volume,
                                            SInt32 folder, OSType fileType, OSType creator) {
    // Starts as a duplicate so that the loop runs its first attempt.
    OSErr err = dupFNErr;
    for (int attempt = 0; attempt < kNameAttempts && err == dupFNErr; ++attempt) {
        unsigned char name[64];
        UniqueName(namedLike, name);
        auto file = std::make_unique<MFileSpec>(name, folder, volume);
        try {
            file->Create(fileType, creator, kSystemScript);
            return file;
        } catch (const LException& failure) {
            err = OSErr(failure.GetErrorCode());
        }
    }
    LException::Throw(err);
}
