/*
 * Turns the entries of a folder into catalogue nodes: subfolders and containers become categories,
 * picture files become graphics, and the rest is left out. LoadFolder walks the folder for any
 * category that passes itself as the parent, and MakeSubNode chooses the node for each entry.
 * Subfolders are listed when they are loaded themselves, so a deep tree is not read at once.
 * MakeGraphicNode serves callers that want one graphic from a known file, without a category.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/GraphicCatalogue/ContainerEntries.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicNames.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Folders.h"
#include "Toolbox/MVolParms.h"

namespace {

constexpr const char* kLogSource = "GUI/Graphics Table/SBMFolderGraphicCategory";
// Either flag is enough to leave an entry out, so aliases are not followed.
constexpr UInt16 kHiddenFlags = kIsInvisible | kIsAlias;
constexpr SInt32 kRootParentID = 1;

// Whether the folder is one of the special folders on its volume that are never listed.
bool IsInvisibleFolder(SInt16 volume, SInt32 folder) {
    for (OSType type : sInvisibleFolderTypes) {
        SInt16 foundVolume = 0;
        SInt32 foundFolder = 0;
        // A special folder that does not exist or cannot be found on the volume is passed over.
        // Both volume and directory must agree, as directory numbers are unique within one volume
        // only.
        if (FindFolder(volume, type, kDontCreateFolder, &foundVolume, &foundFolder) == noErr &&
            foundVolume == volume && foundFolder == folder)
            return true;
    }
    return false;
}

bool ServesFiles(SInt16 volume) {
    try {
        // A server address other than 0 marks a volume that a file server provides. If the
        // parameters cannot be read, the volume is shown as a hard disk.
        return MVolParms(volume).Parms().vMServerAdr != 0;
    } catch (...) {
        return false;
    }
}

} // namespace

SBMFolderGraphicCategory::SBMFolderGraphicCategory(const HORef<MFileSpec>& folder)
    : SCollectionCategory(true), mFolder(folder) {}

unsigned char* SBMFolderGraphicCategory::GetDescriptor(unsigned char* descriptor) const {
    return GraphicNames::FolderDescriptor(mFolder->Name(), descriptor);
}

HORef<MIconSuite> SBMFolderGraphicCategory::GetIcon() const {
    // A folder whose parent is directory 1 is the root of a volume and gets a disk or server icon.
    if (mFolder->Directory() != kRootParentID)
        return SystemIcons::Family(SystemIcons::kGenericFolder);
    return SystemIcons::Family(ServesFiles(mFolder->Volume()) ? SystemIcons::kFileServer
                                                              : SystemIcons::kHardDisk);
}

void SBMFolderGraphicCategory::LoadSubNodes() {
    if (IsLoaded()) return;
    LoadFolder(*this, mFolder->Volume(), mFolder->GetDirID());
    SetLoaded(true);
}

void SBMFolderGraphicCategory::LoadFolder(SCollectionCategory& category, SInt16 volume,
                                          SInt32 folder) {
    // A fresh iterator serves both as the end and as the place before the first entry, so a copy
    // of it is stepped once to reach the first.
    const MFolderIterator last(volume, folder);
    for (MFolderIterator entry = ++MFolderIterator(last); entry != last; ++entry) {
        // Entries that are not shown give null. The others are attached to the category, in the
        // order the folder yields them.
        if (SCollectionNode* node = MakeSubNode(entry)) node->SetSuperNode(&category);
    }
}

// The node returned has no parent yet; the caller must attach it. Null means that the entry is
// hidden or of no known format.
SCollectionNode* SBMFolderGraphicCategory::MakeSubNode(const MFolderIterator& entry) {
    const CInfoPBRec& record = *entry.operator->();
    const HORef<MFileSpec> spec(new MFileSpec(entry.Name(), entry.Directory(), entry.Volume()));
    if (entry.IsFolder()) {
        if ((record.dirInfo.ioDrUsrWds.frFlags & kHiddenFlags) != 0 ||
            IsInvisibleFolder(entry.Volume(), record.dirInfo.ioDrDirID))
            return nullptr;
        return new SBMFolderGraphicCategory(spec);
    }
    const FInfo& info = record.hFileInfo.ioFlFndrInfo;
    if ((info.fdFlags & kHiddenFlags) != 0) return nullptr;
    // Containers are told apart before the format table is asked, since they become categories and
    // not graphics.
    if (info.fdType == kGraphicsContainerType || GraphicNames::EndsAsContainer(entry.Name()))
        return new SBMVexResGraphicCategory(spec);
    return SBMFileCollectionGraphic::CreateGraphicNode(info.fdType, spec);
}

// Makes the graphic of a picture file, or of one entry when the file is a container. Failures are
// logged and give null instead of an exception; a hidden file gives null without a log entry. The
// caller owns the node.
SBMCollectionGraphic* SBMFolderGraphicCategory::MakeGraphicNode(const HORef<MFileSpec>& file,
                                                                const char* name) {
    try {
        if (file == nullptr) LException::Throw(paramErr);
        FInfo info{};
        file->GetFinderInfo(info);
        if ((info.fdFlags & kHiddenFlags) != 0) return nullptr;
        if (info.fdType != kGraphicsContainerType &&
            !GraphicNames::HasContainerExtension(file->Name())) {
            SBMCollectionGraphic* graphic =
                SBMFileCollectionGraphic::CreateGraphicNode(info.fdType, file);
            if (graphic == nullptr) LException::Throw(paramErr);
            return graphic;
        }
        SBMCollectionGraphic* graphic = nullptr;
        SInt32 failure = 0;
        ContainerEntries::ForEachGraphic(
            *file, [&](SVexResParser& parser, const SVexResParser::value_type& record) {
                // Without a name the first graphic of the container is taken; with one, the walk
                // goes on until the name fits.
                if (name != nullptr && !ContainerEntries::IsNamed(record, name)) return true;
                HORef<SVexResourceModelData> data(new SVexResourceModelData);
                failure = parser.MakeVexResDataRef(*data, record, false);
                if (failure == 0) graphic = new SBMVexResCollectionGraphic(file, data);
                return false;
            });
        // The failure is still 0 when no entry had the name, so that case returns null and logs
        // nothing.
        if (failure != 0) CReportError::ReportError(kLogSource, __LINE__, UInt32(failure));
        return graphic;
    } catch (const LException& e) {
        // This handler comes first because it can log the error code, which the general one below
        // does not have.
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return nullptr;
}
