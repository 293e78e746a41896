// A layout reference record from bytes resolved by the layout catalogue, to a model and to a
// stored block, against files of a scratch folder: a layout set of two greeting-card layouts
// (one and two sites), a missing file, and a file of the input's own bytes. Nothing but the
// reader's and the file layer's failures may leave the resolver; a record whose "layd" names
// none of the files there gives the blank model and no block, so no layout is taken from a file
// the record does not name; a record naming the set gives the layout of its name, if any.
//
// Input: a byte of switches (bit 0 "layt", bit 1 "layn", bit 2 "layd", bit 3 the keys in
// reverse order), 4 bytes of "layt", a byte of the name's length and the name, a byte choosing
// the "layd" file (the set, the fuzzed file, a missing one, or a name in the folder from the
// next byte's count of bytes), then the fuzzed file's bytes.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const kSetNames[] = {"a1 One", "b1 Two"};

struct Session {
    SModelTypeRegistry* types = new SModelTypeRegistry;
    SFileRegistry* files = new SFileRegistry(1001);
    SBMLayoutCollection* layouts = nullptr;
    std::string set; // the layout set's bytes
    explicit Session(const FuzzFiles::Scratch& scratch) {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        RegisterModelTypes();
        std::ofstream(scratch / "Brindlemark") << "program";
        FSSpec application;
        if (FuzzFiles::SpecOf(scratch / "Brindlemark", &application))
            layouts = new SBMLayoutCollection(MFileSpec(application), SLayoutCollection::kLayouts);
        // The set: each layout written by the file registry, the entries joined.
        std::vector<HORef<SVexResourceModelData>> entries;
        for (std::size_t index = 0; index < 2; ++index) {
            SQuilloryModel model(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
            for (std::size_t n = 0; n <= index; ++n)
                model.Panel()->GetSiteList().push_back(
                    new SSite(kShapeSite, 0, APoint{0, 0}, 100, 40, 1, nullptr));
            FSSpec spec;
            std::ofstream(scratch / kSetNames[index]).flush();
            if (!FuzzFiles::SpecOf(scratch / kSetNames[index], &spec)) continue;
            files->PutLayout(MFileSpec(spec), model, sGreetingCard.GetFileType(), nullptr);
            SBufferedFile buffered(MFileSpec(spec), fsRdPerm, 4096);
            SVexResParser(buffered).Parse(entries, true, true);
        }
        {
            std::ofstream out(scratch / "joined", std::ios::binary | std::ios::trunc);
            SVexResFormatter(out).Format(entries);
        }
        std::ifstream in(scratch / "joined", std::ios::binary);
        set.assign(std::istreambuf_iterator<char>(in), {});
    }
};

// The file as a layout set: Finder type "LAYS".
void WriteSet(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return;
    FInfo info{};
    FSpGetFInfo(&spec, &info);
    info.fdType = FourCC("LAYS");
    FSpSetFInfo(&spec, &info);
}

std::size_t SiteCount(SQuilloryModel& model) {
    return model.Panel() == nullptr ? 0 : model.Panel()->GetSiteList().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("layref");
    static Session session(scratch);
    if (session.layouts == nullptr) return 0;
    FuzzSupport::Input input(data, size);
    const UInt8 switches = input.Take<UInt8>();
    const OSType type = input.Take<OSType>();
    const auto nameBytes = input.TakeBytes(input.Take<UInt8>());
    const std::string name(nameBytes.begin(), nameBytes.end());
    const UInt8 choice = input.Take<UInt8>() % 4;
    const auto odd = input.TakeBytes(input.Take<UInt8>() % 64);
    const auto rest = input.Rest();

    WriteSet(scratch / "Set", session.set);
    std::ofstream(scratch / "Fuzzed", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(rest.data()), std::streamsize(rest.size()));
    FSSpec set, fuzzed, file{};
    if (!FuzzFiles::SpecOf(scratch / "Set", &set) ||
        !FuzzFiles::SpecOf(scratch / "Fuzzed", &fuzzed))
        return 0;
    // Whether "layd" names a file whose layouts are known: the set (0), or none that is there.
    bool known = true;
    if (choice == 0) {
        file = set;
    } else if (choice == 1) {
        file = fuzzed;
        known = false;
    } else {
        // A file not there, or a name of the input's in the folder (a colon, which would make it
        // a path, taken out).
        file = set;
        std::string other = choice == 2 ? std::string("Gone") : std::string(odd.begin(), odd.end());
        std::replace(other.begin(), other.end(), ':', '_');
        file.name[0] = UInt8(std::min<std::size_t>(other.size(), 63));
        std::memcpy(file.name + 1, other.data(), file.name[0]);
        FSSpec there;
        if (FSMakeFSSpec(file.vRefNum, file.parID, file.name, &there) == noErr) known = false;
    }

    MAERecord record(nullptr, 0);
    const bool hasFile = (switches & 4) != 0;
    auto putKey = [&](int key) {
        if (key == 0 && (switches & 1))
            record.PutKeyPtr(typeEnumerated, &type, sizeof type, SLayoutCollection::keyLayoutType);
        if (key == 1 && (switches & 2))
            record.PutKeyPtr(typeChar, name.data(), SInt32(name.size()),
                             SLayoutCollection::keyLayoutName);
        if (key == 2 && hasFile)
            record.PutKeyPtr(typeFSS, &file, sizeof file, SLayoutCollection::keyLayoutFile);
    };
    for (int n = 0; n < 3; ++n)
        putKey((switches & 8) ? 2 - n : n);

    const FuzzSupport::SlowGuard guard("resolving a layout reference");
    HORef<SQuilloryModel> model(nullptr);
    HORef<SHGlobal> block(nullptr);
    try {
        model = SLayoutCollection::SResolveReference(record, nullptr);
        block = SLayoutCollection::SResolveReference(record, FourCC("PICT"), 128);
    } catch (const LException&) {
        return 0;
    } catch (UInt16) {
        return 0;
    }
    FUZZ_CHECK(model != nullptr, "a collection resolves a reference to no model");
    const bool greeting = SModelTypeRegistry::TheRegistry()->GetDefaultType() == &sGreetingCard;
    if (known && !(hasFile && choice == 0)) {
        // No file, or one that is not there, is passed over: nothing may come from elsewhere.
        FUZZ_CHECK(SiteCount(*model) == 0 || !greeting,
                   "a layout was taken from a file the reference does not name");
        FUZZ_CHECK(block == nullptr, "a block was taken from a file the reference does not name");
    }
    if (hasFile && choice == 0 && greeting) {
        std::size_t expected = 0;
        for (std::size_t index = 0; index < 2; ++index)
            if ((switches & 2) && name == kSetNames[index]) expected = index + 1;
        FUZZ_CHECK(SiteCount(*model) == expected, "a set's layout resolves to another of the set");
    }
    return 0;
}
