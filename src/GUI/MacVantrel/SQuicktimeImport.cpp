#include "GUI/MacVantrel/SQuicktimeImport.h"

#include "GUI/MacVantrel/ImportMementos.h"
#include "Platform/Core/LException.h"
#include "Platform/GraphicsImport/GraphicsImport.h"
#include "Toolbox/MFileSpec.h"

namespace {

constexpr SInt16 kFileReferenceKind = 239;

class StImporter {
public:
    explicit StImporter(ComponentInstance importer) : mImporter(importer) {}
    ~StImporter() { CloseComponent(mImporter); }
    StImporter(const StImporter&) = delete;
    StImporter& operator=(const StImporter&) = delete;

private:
    ComponentInstance mImporter;
};

} // namespace

SQuicktimeImport::SQuicktimeImport(const MFileSpec& file, UInt32 sourceValue, UInt16 category,
                                   SProgressCallback* callback, bool, ImportBitmapSpec* spec)
    : SBitmap(file, sourceValue, category, callback) {
    ReadFile();
    if (spec != nullptr) mSpec = *spec;
}

SQuicktimeImport::~SQuicktimeImport() = default;

void SQuicktimeImport::ReadFile() {
    ComponentInstance importer = nullptr;
    GetGraphicsImporterForFile(&mFile, &importer);
    if (importer == nullptr) LException::Throw(7);
    StImporter closer(importer);

    ImageDescriptionHandle description = nullptr;
    const ComponentResult err = GraphicsImportGetImageDescription(importer, &description);
    if (err != noErr) LException::Throw(err);
    MDisposeHandle<ImageDescriptionHandle> descriptionOwner(description);

    BitmapHeaderFields header{};
    header.file = mFile;
    header.sourceValue = mSourceValue;
    header.bounds = Rect{0, 0, (**description).height, (**description).width};
    header.kind = kFileReferenceKind;
    SetMemento(NewImportMemento(BitmapHeader::kSize, header));
}

SInt16 SQuicktimeImport::VerifyFile(char* name, UInt32*, const MFileSpec& file, SInt32 index,
                                    UInt16) {
    if (index > 0) return 18;
    if (!file.Exists()) return 12;
    CopyImportName(name, file);
    return 0;
}
