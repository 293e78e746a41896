// The favourite graphics: copies of graphics placed from passing sources, kept in numbered
// folders (pictures) and numbered containers (graphics out of containers) in the program's
// folder in the preferences folder.
#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicNames.h"
#include "GUI/GraphicsTable/GraphicCatalogue/PictureFileCopy.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kPreferencesStringsID = 1000;
constexpr SInt16 kProgramFolderIndex = 1;
constexpr OSType kApplicationCreator = FourCC("BMrk");

using Graphic = HORef<SBMCollectionGraphic>;

// The catalog information the store compares pictures by.
struct PictureFacts {
    OSType type = 0, creator = 0;
    SInt32 dataLength = 0, resourceLength = 0;
    UInt32 created = 0, modified = 0;
    // All six fields must agree, so a copy whose dates differ from the source's is taken for
    // another picture even if its bytes are the same.
    bool operator==(const PictureFacts&) const = default;
};

PictureFacts FactsOf(const FSSpec& file) {
    // The zeroed block leaves the directory index at 0, which makes the call look the file up by
    // name and directory and not by its position in the folder.
    CInfoPBRec pb{};
    Str255 name;
    std::memcpy(name, file.name, std::size_t(file.name[0]) + 1);
    pb.hFileInfo.ioNamePtr = name;
    pb.hFileInfo.ioVRefNum = file.vRefNum;
    pb.hFileInfo.ioDirID = file.parID;
    LException::ThrowIfOSErr(PBGetCatInfoSync(&pb));
    const HFileInfo& f = pb.hFileInfo;
    return {f.ioFlFndrInfo.fdType, f.ioFlFndrInfo.fdCreator,
            f.ioFlLgLen,           f.ioFlRLgLen,
            f.ioFlCrDat,           f.ioFlMdDat};
}

// The store's capacity of a numbered folder or container.
SInt32 Capacity() {
    // The resource holds a big-endian signed 16-bit number: bytes 00 32 give 50. A missing or
    // shorter resource gives the default. With a value of 0 or less no existing folder or
    // container has room, and each new graphic gets one of its own.
    Handle value = GetResource(FourCC("shor"), SBMFolderGraphicCollection::kCapacityID);
    if (value == nullptr || *value == nullptr || GetHandleSize(value) < 2)
        return SBMFolderGraphicCollection::kDefaultCapacity;
    return SInt16(ReadBE16(reinterpret_cast<const UInt8*>(*value)));
}

// The item of 'STR#' 1004 with its first "^0" replaced by the number.
void NumberedName(SInt16 item, SInt32 number, Str255 name) {
    // With the pattern "Set ^0" and number 3 the name is "Set 3". A pattern without the mark is
    // used as it stands. The result is cut to 255 bytes, the most a Pascal string's length byte
    // can tell.
    Str255 pattern;
    GetIndString(pattern, SBMFolderGraphicCollection::kStringsID, item);
    std::string text(reinterpret_cast<const char*>(pattern + 1), pattern[0]);
    const std::size_t mark = text.find("^0");
    if (mark != std::string::npos) text.replace(mark, 2, std::to_string(number));
    name[0] = UInt8(std::min<std::size_t>(text.size(), 255));
    std::memcpy(name + 1, text.data(), name[0]);
}

// Whether the two graphics' data blocks are equal in size and bytes.
bool SameData(const Graphic& a, const Graphic& b) {
    // A graphic that cannot be made or gives no data equals nothing, so the caller goes on looking
    // and does not take it for a stored copy.
    if (a == nullptr || b == nullptr) return false;
    Handle first = a->GetResource();
    Handle second = b->GetResource();
    const bool same = first != nullptr && second != nullptr &&
                      GetHandleSize(first) == GetHandleSize(second) &&
                      std::memcmp(*first, *second, std::size_t(GetHandleSize(first))) == 0;
    // Both handles belong to this function once GetResource has returned them, so each is freed
    // whatever the comparison gave.
    if (first != nullptr) DisposeHandle(first);
    if (second != nullptr) DisposeHandle(second);
    return same;
}

// The node gets its own copy of the specification, so the caller's may be a local. When no node
// can be made the result is a null reference, which callers must test for.
Graphic NodeOf(const MFileSpec& file, const char* name) {
    return Graphic(
        SBMFolderGraphicCategory::MakeGraphicNode(HORef<MFileSpec>(new MFileSpec(file)), name));
}

// Writes the entries as a container into a temporary file of the target's name and puts it in
// the target's place; false when the temporary file cannot be written.
bool WriteContainer(MFileSpec& target, const std::vector<HORef<SVexResourceModelData>>& entries) {
    // The temporary folder is asked for on the target's volume, because files can be exchanged or
    // moved within one volume but not across two.
    SInt16 volume = 0;
    SInt32 folder = 0;
    LException::ThrowIfOSErr(
        FindFolder(target.Volume(), kTemporaryFolderType, kCreateFolder, &volume, &folder));
    MFileSpec temporary(target.Name(), folder, volume);
    // A file left under this name would stand in the way of the new one.
    if (temporary.Exists()) LException::ThrowIfOSErr(FSpDelete(&temporary));
    temporary.Create(kGraphicsContainerType, kApplicationCreator, smSystemScript);
    {
        // The stream lives in this inner block so that it is flushed and closed before the file is
        // exchanged or moved.
        const std::unique_ptr<char[]> path(temporary.MakePath());
        if (path == nullptr) return false;
        std::ofstream out(path.get(), std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (SVexResFormatter(out).Format(entries) != 0) {
            // The stream is closed first so that the half-written file is no longer open when it
            // is deleted; the target has not been touched yet.
            out.close();
            FSpDelete(&temporary);
            return false;
        }
    }
    if (target.Exists()) {
        // After the exchange the old specification names the temporary file, which then holds
        // the old entries.
        MFileSpec old(target);
        old.Exchange(temporary);
        old.Delete();
    } else {
        // The temporary file already bears the target's name, so a change of folder is all it
        // needs.
        temporary.Move(target.Directory());
    }
    return true;
}

// Adds the container's entry of the name to the target container; null when the source has
// no such entry or the target cannot be written.
Graphic AddEntry(const FSSpec& source, const char* name, MFileSpec& target) {
    // A container is not extended in place: its entries are read, the new one is put after them
    // and the whole is written anew. With 12 entries in the target, 13 are written.
    std::vector<HORef<SVexResourceModelData>> entries;
    if (target.Exists()) {
        // The file is closed at the end of this block, before WriteContainer replaces it. A parse
        // error is thrown, since going on would write a container without the entries that could
        // not be read.
        SBufferedFile file(target, fsRdPerm, 4096);
        SVexResParser parser(file);
        if (parser.Parse(entries, true, false) != 0) LException::Throw(ioErr);
    }
    HORef<SVexResourceModelData> entry(nullptr);
    // Starts as a failure so that a source without an entry of the name ends like one whose entry
    // cannot be read. A successful read sets it to 0.
    SInt32 failure = -1;
    ContainerEntries::ForEachGraphic(
        MFileSpec(source), [&](SVexResParser& parser, const SVexResParser::value_type& record) {
            if (!ContainerEntries::IsNamed(record, name)) return true;
            entry = HORef<SVexResourceModelData>(new SVexResourceModelData);
            failure = parser.MakeVexResDataRef(*entry, record, true);
            // Ends the walk at the first entry of the name; returning true above moves on to the
            // next record.
            return false;
        });
    if (failure != 0) return Graphic(nullptr);
    entries.push_back(entry);
    if (!WriteContainer(target, entries)) return Graphic(nullptr);
    return NodeOf(target, name);
}

} // namespace

// Finds the program's folder in the preferences folder of the system disk and makes either when it
// is missing. Errors are thrown, so a returned specification names an item that exists.
MFileSpec SBMFolderGraphicCollection::FavoritesFolder() {
    SInt16 volume = 0;
    SInt32 preferences = 0;
    LException::ThrowIfOSErr(
        FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &volume, &preferences));
    Str255 name;
    GetIndString(name, kPreferencesStringsID, kProgramFolderIndex);
    // GetIndString gives an empty string when the item is missing, and an empty name would not
    // tell the program's folder from the preferences folder.
    if (name[0] == 0) LException::Throw(resNotFound);
    MFileSpec folder(name, preferences, volume);
    if (!folder.Exists()) {
        SInt32 created = 0;
        folder.CreateDir(created, smSystemScript);
    }
    return folder;
}

// Looks for an equal copy in the numbered folders or containers and adds one if there is none. The
// search loop leaves its result in targetName and present, and the part after it acts on them. The
// result is null when no node can be made or the container cannot be written; errors of the file
// system are thrown.
HORef<SBMCollectionGraphic> SBMFolderGraphicCollection::AddFavoriteGraphic(const FSSpec& file,
                                                                           const char* name) {
    const MFileSpec store = FavoritesFolder();
    const SInt32 storeID = store.GetDirID();
    const SInt32 capacity = Capacity();
    const MFileSpec source(file);
    FInfo info{};
    source.GetFinderInfo(info);
    // A container as the catalogue tells one: by its type, or by its name where the type is
    // the name's.
    const bool container =
        info.fdType == kGraphicsContainerType || GraphicNames::HasContainerExtension(file.name);
    // The name the graphic is listed under in the store: the entry's for a graphic out of a
    // container, the file's for a picture. It is cut to 255 bytes below for the lookup.
    std::string display =
        container && name != nullptr
            ? std::string(name)
            : std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    Str255 displayName;
    displayName[0] = UInt8(std::min<std::size_t>(display.size(), 255));
    std::memcpy(displayName + 1, display.data(), displayName[0]);
    // Pictures are compared by catalog facts, container graphics by their data, so just one of
    // these two is filled in.
    const PictureFacts facts = container ? PictureFacts{} : FactsOf(file);
    const Graphic sourceGraphic = container ? NodeOf(source, name) : Graphic(nullptr);

    bool present = false;
    Str255 targetName;
    // Numbers are tried from 1 until one is unused, holds an equal graphic, or has room and no
    // graphic of this name. With a capacity of 50, a full folder 1 and 12 other pictures in folder
    // 2, the loop stops at 2. A different graphic of the same name sends the search on even where
    // there is room, so that names stay distinct within a folder or container.
    for (SInt32 number = 1;; ++number) {
        NumberedName(container ? kFavoriteContainerIndex : kFavoriteFolderIndex, number,
                     targetName);
        const HORef<MFileSpec> candidate(new MFileSpec(targetName, storeID, store.Volume()));
        if (!candidate->Exists()) break;
        std::unique_ptr<SCollectionCategory> category;
        if (container)
            category = std::make_unique<SBMVexResGraphicCategory>(candidate);
        else
            category = std::make_unique<SBMFolderGraphicCategory>(candidate);
        // The lock must outlast the uses of the list and the iterator below, both of which belong
        // to the category's loaded nodes.
        const SCollectionNodeLock lock(category.get());
        category->LoadSubNodes();
        const auto& graphics = *category->GetSubResources();
        const auto found = category->GetNamedSubResource(displayName);
        if (found != graphics.end()) {
            if (container) {
                present = SameData(NodeOf(*candidate, display.c_str()), sourceGraphic);
            } else {
                // The file is looked up by its own name in the numbered folder, and its catalog
                // facts stand in for a comparison of contents.
                const MFileSpec copy(file.name, candidate->GetDirID(), candidate->Volume());
                present = copy.Exists() && FactsOf(copy) == facts;
            }
            if (present) break;
        } else if (SInt32(graphics.size()) < capacity) {
            break;
        }
    }

    Graphic graphic(nullptr);
    if (!container) {
        MFileSpec folder(targetName, storeID, store.Volume());
        if (!folder.Exists()) {
            SInt32 created = 0;
            folder.CreateDir(created, smSystemScript);
        }
        const MFileSpec destination(file.name, folder.GetDirID(), folder.Volume());
        // After a match the picture is already there and nothing is copied; the node is made from
        // the stored file in either case.
        if (!destination.Exists()) PictureFileCopy::Copy(file, destination);
        graphic = NodeOf(destination, name);
    } else {
        MFileSpec target(targetName, storeID, store.Volume());
        // A match is served from the stored entry, which spares rewriting the container.
        graphic = present ? NodeOf(target, display.c_str()) : AddEntry(file, name, target);
    }
    // A loaded view does not list its folder again, so the views are unloaded to let the new copy
    // appear at their next load.
    if (graphic != nullptr) UnloadCategoryViews();
    return graphic;
}
