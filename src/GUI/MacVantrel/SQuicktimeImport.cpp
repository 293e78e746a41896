/*
 * Turns a picture file into a header that names it, and later that header into pixels by letting a
 * graphics importer draw the file. The two steps share only the memento: ParseFile takes the file
 * and the bounds from the stored header, not from mFile, so the file must still be readable when
 * the conversion runs. Each step opens an importer of its own and closes it through StImporter,
 * also when an exception leaves the scope.
 */
#include "GUI/MacVantrel/SQuicktimeImport.h"

#include "GUI/MacVantrel/ImportMementos.h"
#include "GUI/MacVantrel/PixelMementos.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/GraphicsImport/GraphicsImport.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/MFileSpec.h"

namespace {

constexpr SInt16 kFileReferenceKind = 239;

// Not copyable, since two owners would close the same importer twice.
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
                                   SProgressCallback* callback, bool convert,
                                   ImportBitmapSpec* spec)
    : SBitmap(file, sourceValue, category, callback) {
    ReadFile();
    if (spec != nullptr) mSpec = *spec;
    if (convert) ParseOwnMemento(nullptr);
}

SQuicktimeImport::SQuicktimeImport(char* data, ImportBitmapSpec& spec, SProgressCallback* callback)
    : SBitmap(data, spec, callback) {
    ParseFile(nullptr);
}

SQuicktimeImport::~SQuicktimeImport() = default;

void SQuicktimeImport::ReadFile() {
    ComponentInstance importer = nullptr;
    GetGraphicsImporterForFile(&mFile, &importer);
    // The call's own result is dropped; the importer starts as null, so null here means that none
    // was opened.
    if (importer == nullptr) LException::Throw(7);
    StImporter closer(importer);

    ImageDescriptionHandle description = nullptr;
    const ComponentResult err = GraphicsImportGetImageDescription(importer, &description);
    if (err != noErr) LException::Throw(err);
    MDisposeHandle<ImageDescriptionHandle> descriptionOwner(description);
    // Checked before SetMemento, so a picture refused here does not replace the object's memento.
    if (SInt64((**description).width) * (**description).height > kLargestPixelWorld)
        LException::Throw(memFullErr);

    BitmapHeaderFields header{};
    header.file = mFile;
    header.sourceValue = mSourceValue;
    // Rect runs top, left, bottom, right, so a picture 640 wide and 480 high gives {0, 0, 480,
    // 640}.
    header.bounds = Rect{0, 0, (**description).height, (**description).width};
    header.kind = kFileReferenceKind;
    SetMemento(NewImportMemento(BitmapHeader::kSize, header));
}

void SQuicktimeImport::ParseFile(DrawAbortProc) {
    if (mData == nullptr) return;
    BitmapHeaderFields header{};
    if (!ReadBitmapHeader(mData, mDataSize, header)) LException::Throw(pictureDataErr);
    ConvertToPixels(*this, header.bounds, [&](LGWorld& world, const Rect& frame) {
        ComponentInstance importer = nullptr;
        GetGraphicsImporterForFile(&header.file, &importer);
        if (importer == nullptr) LException::Throw(7);
        StImporter closer(importer);
        GraphicsImportSetGWorld(importer, world.GetMacGWorld(), nullptr);
        // Scales the picture to the frame, even if the file's picture changed size after ReadFile.
        GraphicsImportSetBoundsRect(importer, &frame);
        const ComponentResult err = GraphicsImportDraw(importer);
        if (err != noErr) LException::Throw(err);
    });
}

SInt16 SQuicktimeImport::VerifyFile(char* name, UInt32*, const MFileSpec& file, SInt32 index,
                                    UInt16) {
    // Tested before the file is, so index 1 of a missing file answers 18, not 12.
    if (index > 0) return 18;
    if (!file.Exists()) return 12;
    CopyImportName(name, file);
    return 0;
}
