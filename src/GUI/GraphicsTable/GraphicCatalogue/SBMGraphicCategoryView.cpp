/*
 * Finds the sub-category that lists a site's graphic. The site's file text is resolved to a file
 * by the collection above the view, and that file, or the folder around it, goes to FindCategory.
 * Failures end in NotFound, whose iterator is the end of the list.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCategoryView.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kLogSource = "GUI/Graphics Table/SBMGraphicCategoryView";
// The longest file text that ".gfx" still fits after in a site's name-and-file area.
constexpr std::size_t kLongestRetriedText = 508;

} // namespace

SBMGraphicCategoryView::NodeList::const_iterator SBMGraphicCategoryView::NotFound() {
    try {
        LoadSubNodes();
    } catch (...) {
        // A view that cannot list its folder has no categories.
    }
    // Read after the loading, which may have changed the list.
    return SubCategoryList().end();
}

SBMGraphicCategoryView::NodeList::const_iterator
SBMGraphicCategoryView::GetSiteCategory(const SSite& site, const CategoryNames&) {
    try {
        const auto* collection = dynamic_cast<const SBMGraphicCollection*>(GetSuperNode());
        if (collection == nullptr) return NotFound();
        const std::size_t nameLength = ::strnlen(site.MiscGraphicName(), kSiteKindAreaSize);
        // Name and file text share one area, so the file text gets what the name and its NUL
        // leave: a 9-character name takes 10 bytes. A name that fills the area leaves no room, and
        // the text is empty.
        const std::size_t room =
            nameLength < kSiteKindAreaSize ? kSiteKindAreaSize - nameLength - 1 : 0;
        const std::string text(site.MiscGraphicFile(), ::strnlen(site.MiscGraphicFile(), room));
        HORef<MFileSpec> file = collection->FindFileRef(
            SBMGraphicCollection::GraphicFileKey(site.MiscGraphicRefType(), text.c_str()));
        // A text without its extension gets a second try: ":Animals:Cat" is looked up as
        // ":Animals:Cat.gfx".
        if (file == nullptr && text.size() <= kLongestRetriedText)
            file = collection->FindFileRef(SBMGraphicCollection::GraphicFileKey(
                site.MiscGraphicRefType(), (text + ".gfx").c_str()));
        if (file == nullptr) return NotFound();
        if (site.Border() || site.Background() || site.Basic()) return GetSiteSpecialCategory(site);
        char buffer[256];
        const char* extension = file->Extension(buffer);
        if (extension == nullptr) {
            CReportError::ReportError(kLogSource, __LINE__);
            return NotFound();
        }
        if (std::strcmp(extension, "gfx") == 0) return FindCategory(*file);
        // Without a name the spec stands for the folder itself, so a picture in Animals leads to
        // the category of Animals.
        return FindCategory(MFileSpec(nullptr, file->Directory(), file->Volume()));
    } catch (const LException& e) {
        // The cast makes negative codes large: -43 is logged as 4294967253.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    } catch (int error) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(error));
    } catch (UInt16 error) {
        CReportError::ReportError(kLogSource, __LINE__, error);
    } catch (...) {
        // Nothing found.
    }
    return NotFound();
}
