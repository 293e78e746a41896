// A file of outside bytes selected in the open dialog and read for its preview, as the dialog
// reads it while the user only browses: the Finder type marks it as a project of the type the
// first byte chooses, and its creator is the application's old one. A preview either reads the
// project and gives the file the application's own creator, or leaves by the reader's exception
// with the file's Finder facts untouched.
//
// Input: a byte choosing the project type, then the file's bytes.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/OpenCommand/SNavChooseFileDialog.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MFileSpec.h"

#include <fstream>
#include <memory>
#include <string>

namespace {

const SModelType* const kTypes[] = {&sSign,     &sLabel,  &sCalendar,     &sGreetingCard,
                                    &sEnvelope, &sTShirt, &sBusinessCard, &sInvitation};

constexpr OSType kSignature = FourCC("BMrk");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SModelTypeRegistry* types = [] {
        auto* made = new SModelTypeRegistry;
        RegisterModelTypes();
        SetCurrentProcessSignature(kSignature);
        return made;
    }();
    (void)types;
    static SFileRegistry registry(1001);
    if (size < 1) return 0;
    const SModelType& type = *kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const FuzzFiles::Scratch scratch("preview");
    const std::string path = scratch / "preview.old";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;
    const MFileSpec file(spec);
    FInfo info = {};
    file.GetFinderInfo(info);
    info.fdType = type.GetFileType();
    info.fdCreator = SNavChooseFileDialog::kOldCreator;
    file.SetFinderInfo(info);

    AEDesc item = {typeNull, nullptr};
    if (AECreateDesc(typeFSS, &spec, sizeof spec, &item) != noErr) return 0;
    FSSpec previewed = {};
    const bool previewable = SNavChooseFileDialog::IsPreviewable(item, previewed);
    AEDisposeDesc(&item);
    FUZZ_CHECK(previewable, "a file of a project type is not previewed");

    bool read = false;
    try {
        read = SNavChooseFileDialog::ReadPreviewProject(previewed) != nullptr;
    } catch (const LException&) {
    } catch (UInt16) {
    }
    file.GetFinderInfo(info);
    FUZZ_CHECK(info.fdType == type.GetFileType(), "the preview changed the file type");
    FUZZ_CHECK(info.fdCreator == (read ? SNavChooseFileDialog::kPreviewedCreator
                                       : SNavChooseFileDialog::kOldCreator),
               "the creator does not follow the read");
    return 0;
}
