/*
 * Keeps graphics in a folder on disk and turns the files there into reference keys and back. An
 * import first gets the file into its place, as a copy unless it is there already, then makes a
 * graphic node of it and has the site resolved against that node's record. The relative-paths flag
 * picks the form of key, so code that refers to a favourite switches it off around the resolving.
 * An export turns into an import on the receiving collection, and touch-up is an import followed
 * by an event to the editor.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"

#include "GUI/GraphicsTable/GraphicCatalogue/PictureFileCopy.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Values of a GraphicFileKey's type that get their own treatment here.
constexpr SInt32 kPathKey = 1;
constexpr SInt32 kCollectionIDKey = 3;
// The most a length byte can count. A longer path is refused, since PascalOf would cut it and the
// rest might name another file.
constexpr std::size_t kLongestPartialPath = 255;

// Sets the flag for as long as it lives, then puts back what it held (also on a throw).
class StFlag {
public:
    StFlag(bool& flag, bool value) : mFlag(flag), mSaved(flag) { mFlag = value; }
    ~StFlag() { mFlag = mSaved; }
    StFlag(const StFlag&) = delete;
    StFlag& operator=(const StFlag&) = delete;

private:
    bool& mFlag;
    bool mSaved;
};

// A length-byte copy of at most 255 characters of the text.
void PascalOf(std::string_view text, Str255 name) {
    // Without the limit the length byte would wrap: 300 characters would give 44 instead of 255.
    name[0] = UInt8(std::min<std::size_t>(text.size(), 255));
    std::memcpy(name + 1, text.data(), name[0]);
}

// A view into the buffer, not a copy, so the name must outlive it.
std::string_view TextOf(const unsigned char* name) {
    return {reinterpret_cast<const char*>(name + 1), name[0]};
}

// The sub-folder of the name in the folder, made when missing; a file of the name is dupFNErr.
MFileSpec SubFolder(const MFileSpec& folder, std::string_view name) {
    Str255 pascal;
    PascalOf(name, pascal);
    MFileSpec sub(pascal, folder.GetDirID(), folder.Volume());
    if (!sub.Exists()) {
        SInt32 created = 0;
        sub.CreateDir(created, -1);
    } else if (!sub.IsFolder()) {
        LException::Throw(dupFNErr);
    }
    return sub;
}

} // namespace

SBMFolderGraphicCollection::SBMFolderGraphicCollection(unsigned char permanent,
                                                       const HORef<MFileSpec>& folder,
                                                       unsigned char relativePaths)
    : SBMGraphicCollection(permanent != 0, new SBMFolderCategoryView(folder)), mFolder(folder),
      mRelativePaths(relativePaths != 0) {
    try {
        Str255 name;
        GetIndString(name, kStringsID, kTableNameIndex);
        // Returning here leaves the table empty, but the collection still works for files without
        // an id.
        if (name[0] == 0 || !mFolder->Exists() || !mFolder->IsFolder()) return;
        ParseCollectionTable(MFileSpec(name, mFolder->GetDirID(), mFolder->Volume()));
    } catch (...) {
        // No table: the collection knows no collection ids.
    }
}

bool SBMFolderGraphicCollection::MakeFileRefKey(GraphicFileKey& key,
                                                const HORef<MFileSpec>& file) const {
    // The id goes first, so a file in a numbered folder gets a key like "12:Animals:Cat.gfx"
    // whatever the flag says.
    if (MakeCollectionIDRefKey(key, file)) return true;
    if (mRelativePaths) return MakeFilePathRefKey(key, file, mFolder);
    return MakeFileSpecRefKey(key, file);
}

HORef<MFileSpec> SBMFolderGraphicCollection::FindFileRef(const GraphicFileKey& key) const {
    // Only path keys are read against the folder, and only while the flag is set; with it off the
    // base class resolves them as well.
    if (!mRelativePaths || key.type != kPathKey) return SBMGraphicCollection::FindFileRef(key);
    const char* text = key.text;
    if (text == nullptr || text[0] == 0) return HORef<MFileSpec>(nullptr);
    const auto cached = GetResolvedFiles().find(key);
    if (cached != GetResolvedFiles().end()) return cached->second;
    const std::string_view path(text);
    if (path.size() > kLongestPartialPath) return HORef<MFileSpec>(nullptr);
    try {
        Str255 partial;
        PascalOf(path, partial);
        FSSpec found{};
        // A missing file also returns an error here (fnfErr), so a spec that passes names
        // something on the disk.
        if (FSMakeFSSpec(mFolder->Volume(), mFolder->GetDirID(), partial, &found) != noErr)
            return HORef<MFileSpec>(nullptr);
        HORef<MFileSpec> file(new MFileSpec(found));
        if (file->IsFolder()) return HORef<MFileSpec>(nullptr);
        // Only successes are remembered; a file not found now is looked for again at the next
        // call.
        GetResolvedFiles().insert_or_assign(key, file);
        return file;
    } catch (...) {
        // A folder that is gone names no file.
        return HORef<MFileSpec>(nullptr);
    }
}

void SBMFolderGraphicCollection::UnloadCategoryViews() {
    for (SCollectionNode* node : GetSubNodes())
        if (auto* view = dynamic_cast<SGraphicCollectionView*>(node)) view->UnloadSubNodes();
}

void SBMFolderGraphicCollection::ResolveAgainst(SSite& site,
                                                const HORef<SBMCollectionGraphic>& graphic) {
    // The record carries the graphic from node to site. The graphic must not be null, which
    // callers check first.
    MAERecord reference(nullptr, 0);
    graphic->MakeReference(reference);
    ResolveReference(site, reference);
}

void SBMFolderGraphicCollection::ImportGraphic(SSite& site, const FSSpec& file, const char* name) {
    // The favourites lie in the preferences folder, where a colon path from this folder would not
    // reach them. The flag stays off until the function returns, so it covers the resolving at the
    // end.
    const StFlag fileSpecKeys(mRelativePaths, false);
    const MFileSpec store = FavoritesFolder();
    HORef<SBMCollectionGraphic> graphic(nullptr);
    if (PictureFileCopy::LiesInside(file, store))
        graphic = HORef<SBMCollectionGraphic>(
            SBMFolderGraphicCategory::MakeGraphicNode(HORef<MFileSpec>(new MFileSpec(file)), name));
    else
        graphic = AddFavoriteGraphic(file, name);
    if (graphic != nullptr) ResolveAgainst(site, graphic);
}

void SBMFolderGraphicCollection::ImportCollectionIDGraphic(SSite& site, const GraphicFileKey& key,
                                                           const unsigned char* folderName,
                                                           const FSSpec& file, const char* name) {
    const char* text = key.text;
    if (text == nullptr) LException::Throw(paramErr);
    const std::string_view whole(text);
    const std::size_t colon = whole.find(MFileSpec::sPathSeperator);
    SInt32 id = 0;
    const auto [stop, error] = std::from_chars(whole.data(), whole.data() + whole.size(), id);
    // For "12:Animals:Cat.gfx" the number must stop exactly at the first colon. "12x:Cat.gfx",
    // ":Cat.gfx", a text without a colon and a number too large for SInt32 are all paramErr.
    if (colon == std::string_view::npos || colon == 0 || error != std::errc() ||
        stop != whole.data() + colon)
        LException::Throw(paramErr);

    const auto known = GetCollectionTable().find(id);
    // A known id uses its recorded folder and ignores the folder name. The result is a copy of the
    // spec, so the walk below can reassign it without changing the table.
    MFileSpec folder = known != GetCollectionTable().end() ? *known->second : [&] {
        if (folderName == nullptr || folderName[0] == 0) LException::Throw(paramErr);
        MFileSpec made = SubFolder(*mFolder, TextOf(folderName));
        SetCollectionFolder(id, HORef<MFileSpec>(new MFileSpec(made)));
        Str255 table;
        GetIndString(table, kStringsID, kTableNameIndex);
        // The table is written before the graphic is copied, so the new id stays recorded even if
        // the copying then fails.
        FormatCollectionTable(MFileSpec(table, mFolder->GetDirID(), mFolder->Volume()));
        return made;
    }();
    // Every component after the id but the last names a folder inside the one before.
    std::size_t start = colon + 1;
    // With "12:Animals:Big:Cat.gfx" the walk enters Animals, then Big, and stops at "Cat.gfx",
    // which no colon follows. An empty component, as in "::", is skipped and so never becomes a
    // step up.
    for (std::size_t next;
         (next = whole.find(MFileSpec::sPathSeperator, start)) != std::string_view::npos;
         start = next + 1)
        if (next > start) folder = SubFolder(folder, whole.substr(start, next - start));

    // The name comes from the source file, not from the key's last component.
    const HORef<MFileSpec> destination(
        new MFileSpec(file.name, folder.GetDirID(), folder.Volume()));
    // A file of that name already there serves as the copy and is not overwritten.
    if (!destination->Exists()) PictureFileCopy::Copy(file, *destination);
    const HORef<SBMCollectionGraphic> graphic(
        SBMFolderGraphicCategory::MakeGraphicNode(destination, name));
    if (graphic == nullptr) return;
    // No flag is needed here: the file lies in a numbered folder, and MakeFileRefKey tries the id
    // before looking at the flag.
    ResolveAgainst(site, graphic);
    UnloadCategoryViews();
}

void SBMFolderGraphicCollection::ExportGraphic(SSite& site, SGraphicCollection* target,
                                               const AEDesc& reference) const {
    // A null target also fails the cast and is left to the base class.
    auto* folderTarget = dynamic_cast<SBMFolderGraphicCollection*>(target);
    if (folderTarget == nullptr) {
        SBMGraphicCollection::ExportGraphic(site, target, reference);
        return;
    }
    const SBMCollectionGraphic graphic(reference);
    if (graphic.GetFileSpec() == nullptr) LException::Throw(fnfErr);
    const char* name = graphic.GetData()->Name();
    GraphicFileKey key;
    MakeFileRefKey(key, graphic.GetFileSpec());
    if (key.type == kCollectionIDKey) {
        // atoi stops at the colon, so "12:Animals:Cat.gfx" gives 12.
        const SInt32 id = std::atoi(key.text);
        const auto known = GetCollectionTable().find(id);
        if (known != GetCollectionTable().end()) {
            // The folder's name goes along so that a target without this id can make a folder of
            // the same name.
            folderTarget->ImportCollectionIDGraphic(site, key, known->second->Name(),
                                                    *graphic.GetFileSpec(), name);
            return;
        }
    }
    folderTarget->ImportGraphic(site, *graphic.GetFileSpec(), name);
}

bool SBMFolderGraphicCollection::CanTouchUpGraphic(const SSite& site) const {
    GraphicResourceKey key;
    MakeSiteKey(key, site);
    const HORef<MFileSpec> file = FindFileRef(key);
    if (file == nullptr) return false;
    FInfo info{};
    if (FSpGetFInfo(file, &info) != noErr) return false;
    Handle types = GetResource(FourCC("FTP#"), kTouchUpTypesID);
    if (types == nullptr || *types == nullptr) return false;
    // The resource is read as a bare run of four-byte types without a leading count; 10 bytes
    // would give two types, the odd two ignored.
    const Size count = GetHandleSize(types) / 4;
    const auto* bytes = reinterpret_cast<const UInt8*>(*types);
    for (Size index = 0; index < count; ++index)
        if (ReadBE32(bytes + 4 * index) == info.fdType) return true;
    return false;
}

void SBMFolderGraphicCollection::TouchUpGraphic(SSite& site, const AEDesc& editor) {
    GraphicResourceKey key;
    MakeSiteKey(key, site);
    // Looked up before the flag is switched off, because a relative path key resolves against the
    // folder only while it is set.
    const HORef<MFileSpec> file = FindFileRef(key);
    if (file == nullptr) return;
    HORef<SBMCollectionGraphic> graphic(nullptr);
    {
        const StFlag fileSpecKeys(mRelativePaths, false);
        graphic = AddFavoriteGraphic(*file, site.MiscGraphicName());
        if (graphic == nullptr) return;
        ResolveAgainst(site, graphic);
    }
    // A plain FSSpec, since the event parameter is filled from its raw bytes and size.
    const FSSpec copy = *graphic->GetFileSpec();
    // Both start as null descriptors, so they can be disposed of below even when creating or
    // sending the event failed.
    AppleEvent event = {typeNull, nullptr}, reply = {typeNull, nullptr};
    OSErr err = AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &editor,
                                   kAutoGenerateReturnID, kAnyTransactionID, &event);
    if (err == noErr) err = AEPutParamPtr(&event, keyDirectObject, typeFSS, &copy, sizeof copy);
    if (err == noErr)
        err = AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                     nullptr);
    AEDisposeDesc(&reply);
    AEDisposeDesc(&event);
    // Thrown only after both descriptors are disposed of. By then the site already refers to the
    // copy, and it keeps doing so.
    LException::ThrowIfOSErr(err);
}

bool SBMFolderGraphicCollection::SiteUsesFile(const SSite& site, const FSSpec& file) const {
    GraphicResourceKey key;
    MakeSiteKey(key, site);
    const HORef<MFileSpec> found = FindFileRef(key);
    return found != nullptr && *found == file;
}
