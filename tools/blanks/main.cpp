// Writes the blank projects of the program's "Blanks" collection into the program's folder: in
// each project type's folder (made by the catalogue itself, named as it names them), one
// project file for each standard size of the type, written by the program's own project stream
// and container writers with the thumbnails every saved project carries. A blank is a whole
// project (its entry is a project's, read back by the type's project reader), of one entry, so
// the project chooser can make a new project of it; the entry's name begins with the two digits
// and the space that order the type's blanks and that the catalogue does not show.
//
// Each file is named after its type and number, with the type's extension, and carries the
// type's Finder type (the matching set has no extension of its own).
//
//     makeblanks RESOURCE-FILE PROGRAM-FOLDER

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/GraphicsTable/SDocTypeCategory.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/ResourceFork.h"
#include "Toolbox/MFileOutputStream.h"
#include "Toolbox/MFileSpec.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One blank of a type: the size index and card type its panels are made with (the type's
// GetPanelType), and the name shown for it.
struct Blank {
    UInt32 sizeIndex;
    SQuilloryModel::CardType cardType;
    std::string name;
};

// A length in layout units (256 to the inch) as inches and eighths: "10 1/2".
std::string Inches(UInt16 units) {
    static const char* const kEighths[] = {"", "1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8"};
    const unsigned eighths = (unsigned(units) + 16) / 32;
    std::string text = eighths >= 8 || eighths == 0 ? std::to_string(eighths / 8) : "";
    if (eighths % 8 != 0) text += (text.empty() ? "" : " ") + std::string(kEighths[eighths % 8]);
    return text;
}

// The size of the panels the blank is made with: "8 x 10 1/2 in".
std::string SizeName(const SModelType& type, UInt32 sizeIndex) {
    const int code = type.GetPanelType(sizeIndex, 0) - SPanel::kFirstBlankPanel;
    return Inches(SPanel::sBlankWidths[code]) + " x " + Inches(SPanel::sBlankHeights[code]) + " in";
}

// The standard sizes of a type. Folded cards come in the four folds whose panel sizes the
// program's card sizes ('WRT#' 2000) hold, envelopes in the standard envelope sizes (the panel
// codes after the type's own); every other type in the size of its own panel code.
std::vector<Blank> BlanksOf(const SModelType& type) {
    if (dynamic_cast<const SGreetingModelType*>(&type) != nullptr)
        return {{0, 0, "Quarter-fold, tall"},
                {0, 2, "Quarter-fold, wide"},
                {0, 4, "Half-fold, tall"},
                {0, 5, "Half-fold, wide"}};
    constexpr UInt32 kEnvelopeSizes = 7;
    const UInt32 sizes =
        dynamic_cast<const SEnvelopeModelType*>(&type) != nullptr ? kEnvelopeSizes : 1;
    std::vector<Blank> blanks;
    for (UInt32 index = 0; index < sizes; ++index)
        blanks.push_back({index, 0, SizeName(type, index)});
    return blanks;
}

std::string Text(const unsigned char* name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

void PutName(const std::string& text, unsigned char (&name)[64]) {
    name[0] = UInt8(std::min<std::size_t>(text.size(), 63));
    text.copy(reinterpret_cast<char*>(name + 1), name[0]);
}

// Writes one blank into the folder, replacing the file of that name.
void WriteBlank(const SFileRegistry& files, const SModelType& type, const std::string& kind,
                const MFileSpec& folder, std::size_t number, const Blank& blank) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02u", unsigned(number));
    SQuilloryModel model(type.GetPanelType(blank.sizeIndex, blank.cardType), nullptr, &type,
                         blank.cardType);
    const std::string entryName = std::string(digits) + " " + blank.name;
    const HORef<SVexResourceModelData> entry =
        files.MakeDocumentEntry(model, &type, entryName.c_str(), false);

    std::string fileName = kind + " " + digits;
    if (const char* extension = type.GetFileExtension()) fileName += std::string(".") + extension;
    unsigned char name[64];
    PutName(fileName, name);
    MFileSpec file(name, folder.GetDirID(), folder.Volume());
    if (file.Exists()) file.Delete();
    file.Create(type.GetFileType(), MFileSpec::sDefaultCreator, -1);
    MFileOutputStream out(file);
    if (SVexResFormatter(out).Format({entry}) != 0)
        LException::Throw(out.Error() != noErr ? out.Error() : OSErr(dskFulErr));
    out.Close();
}

int Run(const std::string& resources, const std::filesystem::path& programFolder) {
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(resources, MacResources::kReadPermission, &err) == -1) {
        std::fprintf(stderr, "makeblanks: cannot open %s (%d)\n", resources.c_str(), int(err));
        return 1;
    }
    SModelTypeRegistry types;
    RegisterModelTypes();
    SFileRegistry files(1001);
    // The drawing library's session, in which the thumbnails are drawn.
    const SVexLib library;

    std::filesystem::create_directories(programFolder);
    SInt16 volume = 0;
    SInt32 folderID = 0;
    if (Catalog::Get().FolderID(programFolder.string(), volume, folderID) != noErr) {
        std::fprintf(stderr, "makeblanks: cannot use %s\n", programFolder.c_str());
        return 1;
    }
    // The collection makes its folder and the types' folders as the program does.
    const MFileSpec program(reinterpret_cast<const unsigned char*>("\x0B"
                                                                   "brindlemark"),
                            folderID, volume);
    SBMLayoutCollection blanks(program, SLayoutCollection::kBlanks);
    blanks.LoadSubNodes();
    if (blanks.GetFolder() == nullptr || blanks.GetSubCategories() == nullptr) return 1;
    const MFileSpec& collection = *blanks.GetFolder();
    for (SCollectionNode* node : *blanks.GetSubCategories()) {
        const auto* category = dynamic_cast<const SDocTypeCategory*>(node);
        if (category == nullptr) continue;
        unsigned char kind[256];
        category->GetDescriptor(kind);
        const MFileSpec folder(kind, collection.GetDirID(), collection.Volume());
        const std::vector<Blank> list = BlanksOf(*category->GetDocType());
        for (std::size_t n = 0; n < list.size(); ++n)
            WriteBlank(files, *category->GetDocType(), Text(kind), folder, n + 1, list[n]);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeblanks RESOURCE-FILE PROGRAM-FOLDER\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const LException& failure) {
        std::fprintf(stderr, "makeblanks: failed (%d)\n", int(failure.GetErrorCode()));
    } catch (...) {
        std::fprintf(stderr, "makeblanks: failed\n");
    }
    return 1;
}
