#include "GUI/Sites/SSite.h"

#include "GUI/Application/ReportError/CReportError.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSiteSource = "GUI/Sites/SSite";

// Graphic name and file failures, logged under their numbers.
enum : int {
    kNullGraphicName = 2250,
    kNameDoesNotFit = 2256,
    kNullGraphicFile = 2280,
    kFileDoesNotFit = 2292,
    kGraphicFileFailure = 2308,
};

// The graphic area: a name and its NUL, then the file path and its NUL, within the area. A
// stored area whose name or path runs to its end counts as cut at the end.
struct GraphicArea {
    explicit GraphicArea(char* area) : name(area) {
        nameLength = strnlen(area, kSiteKindAreaSize);
        const size_t afterName = std::min<size_t>(nameLength + 1, kSiteKindAreaSize);
        path = area + afterName;
        pathLength = strnlen(path, kSiteKindAreaSize - afterName);
    }
    static bool Fits(size_t name, size_t path) { return name + 1 + path + 1 <= kSiteKindAreaSize; }

    char* name;
    size_t nameLength;
    char* path;
    size_t pathLength;
};

} // namespace

void SSite::SetMiscGraphicName(const char* name) {
    if (IsText()) return;
    try {
        if (name == nullptr) throw int(kNullGraphicName);
        const GraphicArea area(mSite.kind.miscGraphicName);
        const size_t length = std::strlen(name);
        // A name that leaves no room for the file path after it is refused: nothing changes.
        if (!GraphicArea::Fits(length, area.pathLength)) throw int(kNameDoesNotFit);
        // The name may lie in the area itself: it is kept aside before the path moves.
        char kept[kSiteKindAreaSize];
        std::memcpy(kept, name, length + 1);
        std::memmove(area.name + length + 1, area.path, area.pathLength);
        area.name[length + 1 + area.pathLength] = 0;
        std::memcpy(area.name, kept, length + 1);
    } catch (int failure) {
        CReportError::ReportError(kSiteSource, failure);
    }
}

void SSite::SetMiscGraphicFile(const char* path) {
    if (IsText()) return;
    try {
        if (path == nullptr) throw int(kNullGraphicFile);
        const GraphicArea area(mSite.kind.miscGraphicName);
        const size_t length = std::strlen(path);
        if (!GraphicArea::Fits(area.nameLength, length)) throw int(kFileDoesNotFit);
        std::memmove(area.name + area.nameLength + 1, path, length + 1);
    } catch (int failure) {
        CReportError::ReportError(kSiteSource, failure);
    } catch (...) {
        CReportError::ReportError(kSiteSource, kGraphicFileFailure);
    }
}
