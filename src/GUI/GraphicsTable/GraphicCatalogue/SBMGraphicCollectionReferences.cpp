// The reference keys a collection makes for its graphics' files, and the graphics of reference
// records put into sites.
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// These types and the texts made below must match what Resolve in the keys file reads.
constexpr SInt32 kPathKey = 1;
constexpr SInt32 kFileSpecKey = 2;
constexpr SInt32 kCollectionIDKey = 3;
// The parent of a volume's root folder.
constexpr SInt32 kAboveTheRoot = 1;
// Deeper than any folder tree the file system holds; ends a walk through a damaged one.
constexpr int kDeepestFolder = 256;

constexpr SInt16 kGraphicsStringsID = 1004;
constexpr SInt16 kUnknownFormatItem = 10;

constexpr UInt16 kNoCategory = 255;
constexpr UInt16 kBitmapMask = 0x6000;
constexpr std::string_view kBasicShapesFile = "Basic Shapes.gfx";

// The first byte is the length. The view points into the name and must not outlive it.
std::string_view TextOf(const unsigned char* name) {
    return {reinterpret_cast<const char*>(name + 1), name[0]};
}

void SetKey(SBMGraphicCollection::GraphicFileKey& key, SInt32 type, const std::string& text) {
    key = SBMGraphicCollection::GraphicFileKey(type, text.c_str());
}

// The graphic's file, thrown as fnfErr when the record names none.
const HORef<MFileSpec>& FileOf(const SBMCollectionGraphic& graphic) {
    if (graphic.GetFileSpec() == nullptr) LException::Throw(fnfErr);
    return graphic.GetFileSpec();
}

} // namespace

// Without a base the key holds the full path. With one it holds the path from the base folder down
// to the file, found by climbing from the file through its parents; false means that the file does
// not lie below the base. The type is set even then, so a caller must not use the key after false.
bool SBMGraphicCollection::MakeFilePathRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file,
                                              const HORef<MFileSpec>& base) const {
    key.type = kPathKey;
    if (base == nullptr) {
        // The path comes as an array the caller has to delete, which the pointer does on every way
        // out.
        const std::unique_ptr<char[]> path(file->MakePath());
        SetKey(key, kPathKey, path != nullptr ? path.get() : "");
        return true;
    }
    // Folder numbers are unique only within one volume, so equal numbers on two volumes would
    // otherwise look like the same folder.
    if (file->Volume() != base->Volume()) return false;
    const SInt32 baseFolder = base->GetDirID();
    std::string text =
        std::string(1, MFileSpec::sPathSeperator) + std::string(TextOf(file->Name()));
    FSSpec walk = *file;
    // A file directly in the base folder skips the loop and gives ":Arrow.gfx". If it lies in
    // "Shapes" inside the base, one round puts the folder in front: ":Shapes:Arrow.gfx".
    for (int depth = 0; walk.parID != baseFolder; ++depth) {
        FSSpec parent;
        // With no name given, FSMakeFSSpec describes the folder itself: its name and the number of
        // its own parent, which is what the next round needs.
        if (walk.parID == kAboveTheRoot || depth == kDeepestFolder ||
            FSMakeFSSpec(walk.vRefNum, walk.parID, nullptr, &parent) != noErr)
            return false;
        text = std::string(1, MFileSpec::sPathSeperator) + std::string(TextOf(parent.name)) + text;
        walk = parent;
    }
    SetKey(key, kPathKey, text);
    return true;
}

// Writes the form that Resolve splits at its first two separators, for example "-1:42:Logo.gfx".
// It succeeds for every file.
bool SBMGraphicCollection::MakeFileSpecRefKey(GraphicFileKey& key,
                                              const HORef<MFileSpec>& file) const {
    SetKey(key, kFileSpecKey,
           std::to_string(file->Volume()) + MFileSpec::sPathSeperator +
               std::to_string(file->Directory()) + MFileSpec::sPathSeperator +
               std::string(TextOf(file->Name())));
    return true;
}

// Tries the collections in table order and takes the first whose folder contains the file, so with
// nested folders the order decides. After false the key may hold traces of the attempts.
bool SBMGraphicCollection::MakeCollectionIDRefKey(GraphicFileKey& key,
                                                  const HORef<MFileSpec>& file) const {
    for (const auto& [id, folder] : GetCollectionTable()) {
        bool inside = false;
        try {
            inside = MakeFilePathRefKey(key, file, folder);
        } catch (...) {
            // A collection folder that is gone holds no file.
        }
        if (inside) {
            // The relative path already starts with a separator, so the number is simply put
            // before it: 7 and ":Shapes:Arrow.gfx" make "7:Shapes:Arrow.gfx". The new text is
            // complete before the key holding the old one is replaced.
            SetKey(key, kCollectionIDKey, std::to_string(id) + static_cast<const char*>(key.text));
            return true;
        }
    }
    return false;
}

// A collection number is preferred because Resolve looks its folder up afresh; the fixed volume
// and folder numbers serve files outside all collections. Since the second way always succeeds,
// the key is always filled.
bool SBMGraphicCollection::MakeFileRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file) const {
    return MakeCollectionIDRefKey(key, file) || MakeFileSpecRefKey(key, file);
}

// Looks for the container's name in the site's own name-and-file area; the reference plays no
// part. The site must therefore have its name and file set before this is asked.
bool SBMGraphicCollection::IsABasicShape(SSite& site, const AEDesc&) const {
    const char* area = site.GetSite().kind.miscGraphicName;
    // The end is sought from the back because the area has a NUL between name and file text, at
    // which a search for the first NUL would stop.
    std::size_t last = kSiteKindAreaSize;
    while (last > 0 && area[last - 1] == 0)
        --last;
    if (last == 0) return false;
    const std::size_t lastByte = last - 1;
    // The container's name has 16 characters, so at least 17 bytes must be in use, one of them
    // ahead of it.
    if (lastByte < kBasicShapesFile.size()) return false;
    return std::string_view(area, last).find(kBasicShapesFile) != std::string_view::npos;
}

// Puts the graphic of a reference record into a site: name, file and reference type first, then
// the kind of site that its category and mask call for. A record without a file throws fnfErr
// before the site is touched.
void SBMGraphicCollection::ResolveReference(SSite& site, const AEDesc& reference) const {
    const SBMCollectionGraphic graphic(reference);
    const HORef<MFileSpec>& file = FileOf(graphic);
    GraphicFileKey key;
    MakeFileRefKey(key, file);
    const SVexResourceModelData& data = *graphic.GetData();
    site.SetMiscGraphicName(data.Name());
    site.SetMiscGraphicFile(key.text);
    site.SetMiscGraphicRefType(GraphicReferenceType(key.type));
    // Without a category the site keeps its former category and kind, and is only marked to be
    // redone.
    if (data.Category() == kNoCategory) {
        site.SetDoLevel(kRedoAll);
        return;
    }
    // Cleared first, so that a site that showed a bitmap before does not stay one when the new
    // graphic is none.
    site.SetNotBitmap();
    site.SetMiscGraphicCategory(data.Category());
    // Either bit of the mask is enough: 0x2000 or 0x4000 alone makes a bitmap.
    if ((data.Mask() & kBitmapMask) != 0) {
        site.SetBitmap();
        site.SetGraphicSite();
    } else if (IsABasicShape(site, reference)) {
        site.SetSymbolSite();
    } else {
        site.SetGraphicSite();
    }
    site.SetAlignment(255, 255);
}

// Describes the format of the reference's file as a length-byte string. The text must have room
// for a full Str255.
unsigned char* SBMGraphicCollection::GetStatusDescriptor(unsigned char* text,
                                                         const AEDesc& reference) const {
    text[0] = 0;
    const SBMCollectionGraphic graphic(reference);
    // Stays the answer when the record names no file or its information cannot be read.
    SInt16 item = kUnknownFormatItem;
    FInfo info{};
    if (graphic.GetFileSpec() != nullptr && FSpGetFInfo(graphic.GetFileSpec(), &info) == noErr)
        item = SBMFileCollectionGraphic::FindFileTypeIndex(info.fdType, graphic.GetFileSpec());
    GetIndString(text, kGraphicsStringsID, item);
    return text;
}

// Hands the file and name of the referenced graphic to the target collection, which does the
// import into the site. A null target throws paramErr before the record is read, a record without
// a file fnfErr.
void SBMGraphicCollection::ExportGraphic(SSite& site, SGraphicCollection* target,
                                         const AEDesc& reference) const {
    if (target == nullptr) LException::Throw(paramErr);
    const SBMCollectionGraphic graphic(reference);
    target->ImportGraphic(site, *FileOf(graphic), graphic.GetData()->Name());
}
