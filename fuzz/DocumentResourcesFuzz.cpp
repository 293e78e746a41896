// The resources of a project file's fork that a document reads: the print record ("Pgfm",
// "Pgst", "Dmgn") through LoadPrintRec and the colour profile ("rpri", "rprf") through
// LoadProfile. The fork is made with the Resource Manager beside an
// empty project file, and one document, made once, is pointed at that file for each input.
// A print data record that cannot be read whole must leave the defaults, and a fork without
// either profile resource no profile.
//
// Input: resources, each a kind byte (an index into kKinds), a 16-bit length and that many
// bytes; a later resource of a kind replaces an earlier one.

#include "DocumentFuzzSession.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr ResType kKinds[] = {FourCC("Pgfm"), FourCC("Pgst"), FourCC("Dmgn"), FourCC("rpri"),
                              FourCC("rprf")};
constexpr ResType kPrintData = FourCC("Dmgn");

// The last bytes of each kind in the input.
std::map<ResType, std::vector<UInt8>> Resources(const uint8_t* data, size_t size) {
    FuzzSupport::Input input(data, size);
    std::map<ResType, std::vector<UInt8>> found;
    while (input.Left() > 0) {
        const ResType kind = kKinds[input.Take<uint8_t>() % std::size(kKinds)];
        const auto bytes = input.TakeBytes(input.Take<uint16_t>());
        found[kind].assign(bytes.begin(), bytes.end());
    }
    return found;
}

// Whether the print data record is one LoadPrintRec takes: 15 bytes or more, version 5 on.
bool Readable(const std::map<ResType, std::vector<UInt8>>& found) {
    auto it = found.find(kPrintData);
    return it != found.end() && it->second.size() >= 15 &&
           SInt16(ReadBE16(it->second.data())) >= SQuilloryDoc::sPrintDataVersion;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SQuilloryDoc& doc = DocumentFuzz::Document();
    const FuzzFiles::Scratch scratch("docres");
    const std::string path = scratch / "Project";
    std::ofstream(path, std::ios::binary | std::ios::trunc).put('\0');
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;

    const std::map<ResType, std::vector<UInt8>> found = Resources(data, size);
    FSpCreateResFile(&spec, FourCC("BMrk"), FourCC("BMSN"), smSystemScript);
    const SInt16 fork = FSpOpenResFile(&spec, fsRdWrPerm);
    if (fork == -1) return 0;
    for (const auto& [kind, bytes] : found) {
        Handle h = NewHandle(Size(bytes.size()));
        if (h == nullptr) continue;
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, kind, 128, nullptr);
        if (ResError() != noErr) DisposeHandle(h);
    }
    CloseResFile(fork);

    doc.SetFileSpecifier(&spec);
    doc.SetMargins(9, 9, 9, 9);
    doc.LoadPrintRec();
    UInt16 a = 0, b = 0, c = 0, d = 0;
    doc.Margins(a, b, c, d);
    if (!Readable(found)) {
        FUZZ_CHECK(a == 0 && b == 0 && c == 0 && d == 0 && doc.Multiple() == 1 &&
                       doc.Overlap() == SQuilloryDoc::kDefaultOverlap,
                   "a print data record that cannot be read did not give the defaults");
    }
    doc.LoadProfile();
    if (found.count(FourCC("rpri")) == 0 && found.count(FourCC("rprf")) == 0)
        FUZZ_CHECK(doc.GetPane()->Model()->GetProfile() == nullptr,
                   "a fork without a profile gave one");
    doc.SetFileSpecifier(nullptr);
    return 0;
}
