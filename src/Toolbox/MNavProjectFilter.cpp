/*
 * Decides which items a file dialog shows. Folders pass at once; a file reference is judged by its
 * extension, or by its file type when it has none, and a file specification by its file type
 * alone. The two lookups live in one file-wide table, shared by all dialogs and replaced through
 * InstallProjectTypes.
 */
#include "Toolbox/MNavProjectFilter.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Files/Files.h"
#include "Platform/Navigation/LaunchServices.h"
#include "Toolbox/MAEDescOperators.h"

namespace {

bool NoExtension(const char*) {
    return false;
}

bool NoFileType(OSType) {
    return false;
}

MNavProjectFilter::ProjectTypes sProjectTypes = {NoExtension, NoFileType};

// A failed query counts as not a folder, so the caller goes on to the file type test.
bool IsFolder(const FSRef& ref) {
    FSCatalogInfo catalog = {};
    return FSGetCatalogInfo(&ref, kFSCatInfoNodeFlags, &catalog, nullptr, nullptr, nullptr) ==
               noErr &&
           (catalog.nodeFlags & kFSNodeIsDirectoryMask) != 0;
}

bool ShowsReference(const AEDesc& item) {
    FSRef ref;
    ExtractFromAEDesc(item, typeFSRef, ref);
    LSItemInfoRecord info = {};
    // What Launch Services cannot tell about is shown.
    if (LSCopyItemInfoForRef(&ref, kLSRequestExtension | kLSRequestTypeCreator, &info) != noErr)
        return true;
    if ((info.flags & kLSItemInfoIsContainer) != 0) {
        CFRelease(info.extension);
        return true;
    }
    if (info.extension == nullptr) return sProjectTypes.hasFileType(info.filetype);
    // An extension of more than three characters, or one Mac Roman has no letters for, names
    // no project type.
    char buffer[4] = {};
    // The buffer holds three characters and the ending zero: "abc" fits, while "abcd" needs five
    // bytes, so the conversion fails and the file is logged and hidden.
    const bool converted =
        CFStringGetCString(info.extension, buffer, sizeof buffer, kCFStringEncodingMacRoman);
    // The extension is a copy owned here, released before the branch so that both outcomes free
    // it.
    CFRelease(info.extension);
    if (!converted) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    return sProjectTypes.hasExtension(buffer);
}

bool ShowsSpecification(const AEDesc& item) {
    FSSpec spec;
    ExtractFromAEDesc(item, typeFSS, spec);
    FSRef ref;
    if (FSpMakeFSRef(&spec, &ref) == noErr && IsFolder(ref)) return true;
    // A file whose Finder information cannot be read has no type, so it is hidden.
    FInfo finder = {};
    const OSErr err = FSpGetFInfo(&spec, &finder);
    if (err != noErr) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(SInt32(err)));
        finder.fdType = 0;
    }
    return sProjectTypes.hasFileType(finder.fdType);
}

} // namespace

void MNavProjectFilter::InstallProjectTypes(const ProjectTypes& lookup) {
    // A null lookup becomes one that answers false, so the filter can call both pointers without
    // testing them.
    sProjectTypes.hasExtension = lookup.hasExtension != nullptr ? lookup.hasExtension : NoExtension;
    sProjectTypes.hasFileType = lookup.hasFileType != nullptr ? lookup.hasFileType : NoFileType;
}

bool MNavProjectFilter::Shows(const AEDesc& item, const NavFileOrFolderInfo* info) {
    // The dialog's own folder flag is enough, so neither the descriptor nor the file system is
    // consulted.
    if (info != nullptr && info->isFolder) return true;
    if (item.descriptorType == typeFSRef) return ShowsReference(item);
    if (item.descriptorType == typeFSS) return ShowsSpecification(item);
    return true;
}
