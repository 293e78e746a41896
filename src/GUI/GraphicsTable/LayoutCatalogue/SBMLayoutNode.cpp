/*
 * Shows one container entry as a layout leaf of the catalogue. The entry's full name drives
 * everything: users see it with its prefix cut off, the layout sort compares it whole, and the
 * reference and the data lookup carry it unchanged. The entry held here has no data, so asking for
 * the data goes back to the file and finds the entry there again by name and file.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutReference.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"

#include "Platform/Memory/MacMemory.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <cstring>

namespace {

// Two entries such as "01 Grid" and "02 Grid" both show as "Grid"; just the full names tell them
// apart.
constexpr std::size_t kPrefixLength = 3;
// A layout whose data cannot be read from its file.
constexpr int kUnreadableDataLine = 1320;

// The buffer needs 256 bytes, one for the length and up to 255 for text. A name of 300 characters
// is cut to 255, as a larger count does not fit the length byte.
unsigned char* CopyName(unsigned char* descriptor, const char* name) {
    const std::size_t length = std::min<std::size_t>(std::strlen(name), 255);
    descriptor[0] = UInt8(length);
    std::memcpy(descriptor + 1, name, length);
    return descriptor;
}

} // namespace

SBMLayoutNode::SBMLayoutNode(const HORef<SVexResourceModelData>& entry,
                             const HORef<MFileSpec>& file)
    : mEntry(entry), mFile(file) {}

unsigned char* SBMLayoutNode::GetDescriptor(unsigned char* descriptor) const {
    const char* name = mEntry->Name();
    // With "01 Grid" (7 characters) the copy starts at the fourth and gives "Grid"; "abc" is not
    // longer than the prefix and stays "abc", so no name is cut to nothing.
    return CopyName(descriptor, std::strlen(name) > kPrefixLength ? name + kPrefixLength : name);
}

unsigned char* SBMLayoutNode::GetDescriptorForLayoutSort(unsigned char* descriptor) const {
    if (descriptor == nullptr) {
        CReportError::ReportError("GUI/Graphics Table/SCollectionNode", 182);
        return descriptor;
    }
    descriptor[0] = 0;
    if (mEntry->Name()[0] == '\0') {
        CReportError::ReportError("GUI/Graphics Table/SCollectionNode", 194);
        return descriptor;
    }
    return CopyName(descriptor, mEntry->Name());
}

void SBMLayoutNode::MakeReference(MAERecord& record) const {
    SCollectionLayout::MakeReference(record);
    const char* name = mEntry->Name();
    // The length goes without the closing NUL. The name keeps its prefix because GetResource also
    // looks entries up by the full name.
    record.PutKeyPtr(typeChar, name, SInt32(std::strlen(name)), SLayoutCollection::keyLayoutName);
    if (mFile == nullptr) return;
    const FSSpec& file = *mFile;
    record.PutKeyPtr(typeFSS, &file, sizeof file, SLayoutCollection::keyLayoutFile);
}

Handle SBMLayoutNode::GetResource() const {
    try {
        // The throws below never leave this method: the handler at the end logs them and turns
        // them into null.
        if (mFile == nullptr) LException::Throw(fnfErr);
        const LayoutReference::Entries entries = LayoutReference::Read(*mFile, true);
        LayoutReference::Reference reference;
        reference.name = mEntry->Name();
        reference.file = mFile;
        const SVexResourceModelData* entry = LayoutReference::Find(entries, reference);
        if (entry == nullptr) LException::Throw(resNotFound);
        const HORef<SHGlobal>& data = entry->Data();
        const SInt32 size = data->Size();
        Handle copy = NewHandle(size);
        if (copy == nullptr) LException::Throw(memFullErr);
        // The block is allocated before either handle is dereferenced, so no allocation can move
        // the data during the copy. An entry of size 0 skips the copy and still answers its block,
        // not null.
        if (size > 0) std::memcpy(*copy, *Handle(*data), std::size_t(size));
        return copy;
    } catch (...) {
        CReportError::ReportError(LayoutFiles::kLogSource, kUnreadableDataLine);
        return nullptr;
    }
}
