// A project file of outside bytes opened through the file registry, as the Open command opens
// one: the container read, its first entry parsed by the project type's reader. A project that
// opens is saved through the registry (into a temporary file exchanged with the target) and must
// open again with the same faces and sites.
//
// Input: a byte choosing the project type, then the file's bytes.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const SModelType* const kTypes[] = {&sSign,     &sLabel,  &sCalendar,     &sGreetingCard,
                                    &sEnvelope, &sTShirt, &sBusinessCard, &sInvitation};

bool Open(SFileRegistry& registry, SQuilloryModel& model, const MFileSpec& file) {
    try {
        registry.ParseDocument(model, file);
    } catch (const LException&) {
        return false;
    } catch (UInt16) {
        return false;
    }
    return true;
}

// Every face's count of sites, -1 for a face without a panel.
std::vector<size_t> SiteCounts(SQuilloryModel& model) {
    std::vector<size_t> counts;
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        counts.push_back(panel != nullptr ? panel->GetSiteList().size() : size_t(-1));
    }
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SModelTypeRegistry* types = [] {
        auto* made = new SModelTypeRegistry;
        RegisterModelTypes();
        return made;
    }();
    (void)types;
    static SFileRegistry registry(1001);
    if (size < 1) return 0;
    const SModelType& type = *kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    // Saving goes through a file of the same name in the user's temporary folder, which every
    // process shares: the name is this process's own.
    const FuzzFiles::Scratch scratch("project");
    static const std::string name = "project-" + std::to_string(::getpid());
    const std::string path = scratch / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;
    const MFileSpec file(spec);

    SQuilloryModel read(type.GetPanelType(0, 0), "Times", &type, 0);
    if (!Open(registry, read, file)) return 0;
    const std::vector<size_t> counts = SiteCounts(read);
    try {
        registry.PutDocument(file, read);
    } catch (const LException&) {
        return 0; // a model no file can hold whole is refused before a byte is written
    }
    SQuilloryModel again(type.GetPanelType(0, 0), "Times", &type, 0);
    FUZZ_CHECK(Open(registry, again, file), "a saved project does not open");
    FUZZ_CHECK(again.FaceCount() == read.FaceCount(), "the face count changed");
    FUZZ_CHECK(SiteCounts(again) == counts, "a panel's sites changed");
    return 0;
}
