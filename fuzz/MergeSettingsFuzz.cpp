// The merge settings of a project file's fork from outside ("Merg" 128 and "MFil" 128), read by
// a document through LoadMergeInfo. Settings shorter than their six bytes, or an alias that
// does not name a readable data file, leave no merge data; merge data that come make record 1
// current.
//
// Input: resources, each a kind byte (0 "Merg", 1 "MFil" as given, 2 "MFil" made as an alias
// of a data file written from the bytes), a 16-bit length and that many bytes; a later one of a
// kind replaces an earlier one. An alias from the input that names something outside the
// scratch folder is not followed.

#include "DocumentFuzzSession.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr ResType kSettings = SQuilloryDoc::kMergeSettingsType;
constexpr ResType kAlias = SQuilloryDoc::kMergeFileType;

Handle HandleOf(const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (h != nullptr && !bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// Whether the alias bytes name nothing, or something in the scratch folder.
bool StaysInside(const std::vector<UInt8>& bytes, const std::string& folder) {
    Handle h = HandleOf(bytes);
    if (h == nullptr) return false;
    FSSpec found{};
    Boolean changed = false;
    bool inside = true;
    if (ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(h), &found, &changed) == noErr) {
        FSRef ref;
        UInt8 path[2048];
        inside = FSpMakeFSRef(&found, &ref) == noErr &&
                 FSRefMakePath(&ref, path, sizeof path) == noErr &&
                 std::string(reinterpret_cast<const char*>(path)).rfind(folder + "/", 0) == 0;
    }
    DisposeHandle(h);
    return inside;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SQuilloryDoc& doc = DocumentFuzz::Document();
    const FuzzFiles::Scratch scratch("mergeset");
    const std::string project = scratch / "Project";
    const std::string folder = std::filesystem::path(project).parent_path().string();
    std::ofstream(project, std::ios::binary | std::ios::trunc).put('\0');
    FSSpec spec;
    if (!FuzzFiles::SpecOf(project, &spec)) return 0;

    FuzzSupport::Input input(data, size);
    std::map<ResType, std::vector<UInt8>> found;
    while (input.Left() > 0) {
        const auto kind = input.Take<uint8_t>() % 3;
        const auto bytes = input.TakeBytes(input.Take<uint16_t>());
        std::vector<UInt8> taken(bytes.begin(), bytes.end());
        if (kind == 2) {
            const std::string path = scratch / "data.txt";
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(taken.data()), std::streamsize(taken.size()));
            FSSpec file;
            AliasHandle alias = nullptr;
            if (!FuzzFiles::SpecOf(path, &file) || NewAlias(nullptr, &file, &alias) != noErr)
                continue;
            const Size length = GetHandleSize(reinterpret_cast<Handle>(alias));
            taken.assign(reinterpret_cast<UInt8*>(*alias),
                         reinterpret_cast<UInt8*>(*alias) + length);
            DisposeHandle(reinterpret_cast<Handle>(alias));
        }
        found[kind == 0 ? kSettings : kAlias] = taken;
    }
    if (found.count(kAlias) != 0 && !StaysInside(found[kAlias], folder)) return 0;

    FSpCreateResFile(&spec, FourCC("BMrk"), FourCC("BMSN"), smSystemScript);
    const SInt16 fork = FSpOpenResFile(&spec, fsRdWrPerm);
    if (fork == -1) return 0;
    for (const auto& [kind, bytes] : found) {
        Handle h = HandleOf(bytes);
        if (h == nullptr) continue;
        AddResource(h, kind, SQuilloryDoc::kMergeResID, nullptr);
        if (ResError() != noErr) DisposeHandle(h);
    }
    CloseResFile(fork);

    doc.InitMerge();
    doc.SetFileSpecifier(&spec);
    doc.LoadMergeInfo();
    const auto settings = found.find(kSettings);
    if (settings == found.end() || settings->second.size() < 6 || found.count(kAlias) == 0)
        FUZZ_CHECK(!doc.HasMergeData(), "merge data from settings that cannot be read");
    if (doc.HasMergeData())
        FUZZ_CHECK(doc.CurrentRecord() == 1 && doc.CountRecords() > 0,
                   "merge data without record 1 current");
    doc.InitMerge();
    doc.SetFileSpecifier(nullptr);
    return 0;
}
