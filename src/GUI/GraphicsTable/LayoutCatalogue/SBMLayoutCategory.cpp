/*
 * Gives a layout file or folder its shown name, its place in the order and, for a file, its
 * layouts. The shown name drops the ordering prefix, while sorting uses the full stored name, so
 * the prefix decides the order unseen.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCategory.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"

#include "Platform/Text/TextUtils.h"

#include <cstring>

namespace {

constexpr std::size_t kPrefixLength = 2;
constexpr std::size_t kExtensionLength = 3;

const unsigned char* SortNameOf(SCollectionNode* node) {
    // A node that is not an SBMLayoutCategory compares as an empty name and so comes before the
    // named ones.
    static const unsigned char kEmpty[1] = {0};
    const auto* category = dynamic_cast<const SBMLayoutCategory*>(node);
    return category == nullptr ? kEmpty : category->GetSortName();
}

} // namespace

bool SBMLayoutCategory::CatCompare::compare(SCollectionNode* const& a,
                                            SCollectionNode* const& b) const {
    return RelString(SortNameOf(a), SortNameOf(b), true, true) < 0;
}

SBMLayoutCategory::SBMLayoutCategory(const MFolderIterator& item,
                                     unsigned char canHaveSubCategories)
    : SCollectionCategory(canHaveSubCategories != 0), mFile(LayoutFiles::SpecOf(item)) {}

unsigned char* SBMLayoutCategory::GetDescriptor(unsigned char* descriptor) const {
    descriptor[0] = 0;
    try {
        // Without its file there is no name to copy.
        if (mFile == nullptr) {
            CReportError::ReportError(LayoutFiles::kLogSource, 181);
            return descriptor;
        }
        const unsigned char* name = mFile->Name();
        std::size_t length = name[0];
        // Names are Pascal strings, with the length in byte 0. For "01Card.abc" the length is 10
        // and name[7] is the dot; four characters go, then the prefix, which leaves "Card". An
        // extension of another length or of no registered type stays in the name.
        if (length > kExtensionLength + 1 && name[length - kExtensionLength] == '.' &&
            LayoutFiles::TypeOfExtension(*mFile) != nullptr)
            length -= kExtensionLength + 1;
        if (length <= kPrefixLength) return descriptor;
        descriptor[0] = UInt8(length - kPrefixLength);
        std::memcpy(descriptor + 1, name + 1 + kPrefixLength, descriptor[0]);
    } catch (...) {
        descriptor[0] = 0;
        CReportError::ReportError(LayoutFiles::kLogSource, 234);
    }
    return descriptor;
}

void SBMLayoutCategory::LoadSubNodes() {
    if (IsLoaded()) return;
    // A failure is raised before SetLoaded, so the category stays unloaded and a later call reads
    // the file again.
    LayoutFiles::AttachLayouts(*this, LayoutFiles::ReadEntries(*mFile), mFile);
    SetLoaded(true);
}
