/*
 * Turns the photo library reader's tables into a tree of albums and picture nodes. LoadSubNodes
 * fetches the albums, makes a category for each and passes it to AddPictures, which follows the
 * album's keys to a path, a file and a graphic node. Checks that must stop the building throw
 * their line number as an int, which LoadSubNodes catches to log it and undo the work. The reader
 * must have filled its tables before: with empty ones the view is marked loaded without albums.
 */
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoCategoryView.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/PhotoAlbums/SBMVirtualFolderGraphicCategory.h"
#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Counted in UTF-16 units, as CFStringGetLength does: a path of 255 passes, while one of 256 stops
// the whole building.
constexpr CFIndex kLongestPath = 255;

// The file at the POSIX path, through the files layer (which shortens long names as it does
// everywhere), with its Finder type; a folder has none. fnfErr or dirNFErr when nothing is
// there.
OSErr PictureFile(CFStringRef path, HORef<MFileSpec>& file, OSType& type) {
    const std::string posix = CFStringToUTF8(path);
    FSRef ref{};
    if (OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(posix.c_str()), &ref, nullptr))
        return err;
    FSCatalogInfo info{};
    FSSpec spec{};
    if (OSErr err = FSGetCatalogInfo(&ref, kFSCatInfoNodeFlags | kFSCatInfoFinderInfo, &info,
                                     nullptr, &spec, nullptr))
        return err;
    FInfo finder{};
    // The catalog record gives the Finder information as raw bytes, so they are copied into an
    // FInfo rather than read through a cast pointer.
    std::memcpy(&finder, info.finderInfo, sizeof finder);
    type = (info.nodeFlags & kFSNodeIsDirectoryMask) != 0 ? 0 : finder.fdType;
    file = HORef<MFileSpec>(new MFileSpec(spec));
    return noErr;
}

// A stopped building leaves nothing behind, so that the next one does not list its albums
// twice.
void RemoveAll(std::vector<SCollectionNode*>& made) {
    for (auto node = made.rbegin(); node != made.rend(); ++node)
        delete *node;
    made.clear();
}

} // namespace

unsigned char* SBMIPhotoCategoryView::GetDescriptor(unsigned char* descriptor) const {
    GetIndString(descriptor, kGraphicsStringsID, kNameItem);
    return descriptor;
}

void SBMIPhotoCategoryView::LoadSubNodes() {
    if (IsLoaded()) return;
    std::vector<SCollectionNode*> made;
    // Made without callbacks, since the entries are plain C++ objects that CFRetain and CFRelease
    // cannot handle; releasing the array leaves the albums alone.
    CFMutableArrayRef albums = CFArrayCreateMutable(nullptr, 0, nullptr);
    try {
        if (!SIPhotoParser::GetAlbums(albums)) throw __LINE__;
        for (CFIndex i = 0; i < CFArrayGetCount(albums); ++i) {
            const auto* album = static_cast<const SIPhotoAlbum*>(CFArrayGetValueAtIndex(albums, i));
            CFStringRef name = nullptr;
            if (!album->GetAlbumName(name)) throw __LINE__;
            SCollectionCategory* category = SBMVirtualFolderGraphicCategory::MakeSubNode(name);
            category->SetSuperNode(this);
            // Recorded before its pictures are added, so that a throw from AddPictures still gets
            // this category removed.
            made.push_back(category);
            AddPictures(*album, *category);
        }
        SetLoaded(true);
    } catch (int line) {
        CReportError::ReportError(__FILE__, line);
        RemoveAll(made);
    } catch (...) {
        CReportError::ReportError(__FILE__, __LINE__);
        RemoveAll(made);
    }
    CFRelease(albums);
}

void SBMIPhotoCategoryView::AddPictures(const SIPhotoAlbum& album, SCollectionCategory& category) {
    int count = 0;
    album.GetNumberOfKeys(count);
    for (int k = 0; k < count; ++k) {
        int key = -1;
        // A key below zero stops the building just as a failed read does.
        if (!album.GetKey(k, key) || key < 0) throw __LINE__;
        CFStringRef path = nullptr, thumb = nullptr;
        if (!SIPhotoParser::GetPaths(key, path, thumb)) throw __LINE__;
        if (CFStringGetLength(path) > kLongestPath) throw __LINE__;
        // Skipped without a log line, unlike a path whose file is gone.
        if (CFStringGetLength(path) == 0) continue;
        HORef<MFileSpec> file(nullptr);
        OSType type = 0;
        const OSErr err = PictureFile(path, file, type);
        if (err == fnfErr || err == dirNFErr) {
            CReportError::ReportError(__FILE__, __LINE__, UInt32(err));
            continue;
        }
        // Any other file error gives up the whole view instead of one picture.
        if (err != noErr) throw __LINE__;
        SBMFileCollectionGraphic* node = SBMFileCollectionGraphic::CreateGraphicNode(type, file);
        if (node == nullptr) {
            CReportError::ReportError(__FILE__, __LINE__);
            continue;
        }
        node->SetSuperNode(&category);
    }
}

SBMIPhotoCategoryView::NodeList::const_iterator
SBMIPhotoCategoryView::GetSiteSpecialCategory(const SSite&) {
    const SCollectionNodeLock lock(this);
    return NotFound();
}

SBMIPhotoCategoryView::NodeList::const_iterator
SBMIPhotoCategoryView::FindCategory(const MFileSpec&) {
    return NotFound();
}
