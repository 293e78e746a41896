#include "GUI/Utility/SJPEGFile.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/GraphicsImport/GraphicsImport.h"
#include "Platform/UtilityClasses/StHandleLocker.h"
#include "Toolbox/MCursor.h"
#include "Toolbox/MDisposeHandle.h"

namespace {

constexpr char kSource[] = "GUI/Utility/SJPEGFile";
// Failures of the header, then of drawing, logged with these numbers in place of the line.
constexpr int kNoImporter = 139, kNoDescription = 146, kHeaderOther = 164;
constexpr int kNoDrawImporter = 84, kNoWorld = 91, kWorldNotSet = 98, kDrawFailed = 105,
              kDrawOther = 114;
constexpr SInt16 kWatchCursor = 4;
constexpr int64_t kMaxPixels = int64_t(1) << 28;
constexpr ExceptionCode kTempMemFull = -151;

// Closes the importer however the block ends.
class Importer {
public:
    ~Importer() {
        if (mInstance != nullptr) CloseComponent(mInstance);
    }
    ComponentInstance* operator&() { return &mInstance; }
    operator ComponentInstance() const { return mInstance; }

private:
    ComponentInstance mInstance = nullptr;
};

template <class Body> void Logged(int otherFailure, Body body) {
    try {
        body();
    } catch (int failure) {
        CReportError::ReportError(kSource, failure);
    } catch (...) {
        CReportError::ReportError(kSource, otherFailure, 0);
    }
}

} // namespace

SJPEGFile::SJPEGFile(const MFileSpec& file, bool drawNow) : m_file(file) {
    ReadHeader();
    // The size is the header's (0 by 0 when it could not be read); an absurd one is out of
    // memory, not an allocation.
    if (int64_t(m_width) * m_height > kMaxPixels) return;
    const Rect frame = {0, 0, m_height, m_width};
    try {
        m_offscreen = std::make_unique<LGWorld>(frame, 32, 0, nullptr, nullptr, nullptr);
    } catch (const LException& e) {
        m_offscreen.reset();
        if (e.GetErrorCode() == memFullErr || e.GetErrorCode() == kTempMemFull) return;
        throw;
    }
    if (drawNow) ParseFile();
}

SJPEGFile::~SJPEGFile() = default;

void SJPEGFile::ReadHeader() {
    Importer importer;
    Logged(kHeaderOther, [&] {
        if (GetGraphicsImporterForFile(&m_file, &importer) != noErr || importer == nullptr)
            throw kNoImporter;
        ImageDescriptionHandle description = nullptr;
        if (GraphicsImportGetImageDescription(importer, &description) != noErr)
            throw kNoDescription;
        MDisposeHandle<ImageDescriptionHandle> owner(description);
        StHandleLocker locked(reinterpret_cast<Handle>(description));
        m_width = (**description).width;
        m_height = (**description).height;
        m_depth = (**description).depth;
    });
}

void SJPEGFile::ParseFile() {
    MCursor watch(kWatchCursor);
    watch.Use();
    Importer importer;
    Logged(kDrawOther, [&] {
        if (GetGraphicsImporterForFile(&m_file, &importer) != noErr || importer == nullptr)
            throw kNoDrawImporter;
        GWorldPtr world = m_offscreen != nullptr ? m_offscreen->GetMacGWorld() : nullptr;
        if (world == nullptr) throw kNoWorld;
        if (GraphicsImportSetGWorld(importer, world, nullptr) != noErr) throw kWorldNotSet;
        if (GraphicsImportDraw(importer) != noErr) throw kDrawFailed;
    });
}
