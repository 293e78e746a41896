/*
 * Reads the preview's placement description from XML into a fixed table and looks up the sheet's
 * position by picture. ParseXML loads the file and hands the tree to ParseTree, which passes each
 * project node to GetProjectTypeInfo to fill one row. SetPreview then copies a row out, and
 * AdjustForDocumentWidth changes that copy, not the table. Failures go through Failed, which logs
 * the line and gives the false that the caller returns.
 */
#include "GUI/Printing/PreviewDialog/SPreviewPlacementTable.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/CoreFoundation/CFDictionary.h"

#include <cstring>
#include <limits>

namespace {

constexpr const char* kLogSource = "GUI/Printing/PreviewDialog/SPreviewPlacementTable";

// Must keep the order of the Column enum, since the index of a matching name is used as the
// column.
const char* const kColumnNames[SPreviewPlacementTable::kColumnCount] = {
    "PictureID",     "PosX",          "PosY",         "ExtentX",
    "ExtentY",       "PosXLandscape", "PosXPortrait", "PosXChair",
    "PosXFabric",    "PosXScrap",     "ExtentXChair", "ExtentYChair",
    "ExtentXFabric", "ExtentYFabric", "ExtentXScrap", "ExtentYScrap"};

bool IsElementNamed(CFTreeRef tree, const char* name) {
    CFXMLNodeRef node = CFXMLTreeGetNode(tree);
    return CFXMLNodeGetTypeCode(node) == kCFXMLNodeTypeElement &&
           CFStringToUTF8(CFXMLNodeGetString(node)) == name;
}

// Logs the failure point and answers false.
bool Failed(int line) {
    CReportError::ReportError(kLogSource, line);
    return false;
}

// Holds a tree for a block.
class StTree {
public:
    // Takes over the caller's reference, which the destructor releases on whichever path the block
    // is left.
    explicit StTree(CFXMLTreeRef tree) : mTree(tree) {}
    ~StTree() { CFRelease(mTree); }
    StTree(const StTree&) = delete;
    StTree& operator=(const StTree&) = delete;
    CFXMLTreeRef Get() const { return mTree; }

private:
    CFXMLTreeRef mTree;
};

} // namespace

bool SPreviewPlacementTable::ParseXML(CFURLRef url) {
    if (url == nullptr) return Failed(__LINE__);
    // Skipping whitespace matters: line breaks between elements would otherwise count as child
    // nodes and upset the exact row count checked in ParseTree.
    const StTree document(CFXMLTreeCreateWithDataFromURL(
        kCFAllocatorDefault, url, kCFXMLParserSkipWhitespace, kCFXMLNodeCurrentVersion));
    return ParseTree(document.Get());
}

bool SPreviewPlacementTable::ParseTree(CFXMLTreeRef document) {
    const CFIndex count = CFTreeGetChildCount(document);
    if (document == nullptr || count == 0) return Failed(__LINE__);
    // The first element PrintPreviewDialog at the top, else the last top-level node.
    CFTreeRef root = CFTreeGetChildAtIndex(document, count - 1);
    for (CFIndex i = 0; i < count; ++i) {
        CFTreeRef node = CFTreeGetChildAtIndex(document, i);
        if (IsElementNamed(node, "PrintPreviewDialog")) {
            root = node;
            break;
        }
    }
    if (CFTreeGetChildCount(root) != kRowCount) return Failed(__LINE__);
    for (int row = 0; row < kRowCount; ++row) {
        // The row is the child's position, so a child that is not a ProjectType still uses up its
        // row and leaves the values there as they were.
        CFTreeRef child = CFTreeGetChildAtIndex(root, row);
        if (IsElementNamed(child, "ProjectType") && !GetProjectTypeInfo(child, row))
            return Failed(__LINE__);
    }
    return true;
}

bool SPreviewPlacementTable::GetProjectTypeInfo(CFTreeRef node, int row) {
    if (row < 0 || row >= kRowCount) return Failed(__LINE__);
    const CFIndex count = CFTreeGetChildCount(node);
    if (count == 0) return Failed(__LINE__);
    for (CFIndex i = 0; i < count; ++i) {
        CFXMLNodeRef child = CFXMLTreeGetNode(CFTreeGetChildAtIndex(node, i));
        // Comments and other nodes that are not elements are passed over. An element needs a Value
        // even if its name matches no column.
        if (CFXMLNodeGetTypeCode(child) != kCFXMLNodeTypeElement) continue;
        auto* info = static_cast<const CFXMLElementInfo*>(CFXMLNodeGetInfoPtr(child));
        if (info == nullptr || info->attributes == nullptr) return Failed(__LINE__);
        auto value = static_cast<CFStringRef>(
            CFDictionaryGetValue(info->attributes, CFStringMakeConstantString("Value")));
        if (value == nullptr) return Failed(__LINE__);
        char text[kMaxValueLength + 1];
        // The buffer holds 15 characters and the terminator; a longer text, or one that Mac Roman
        // cannot express, makes the conversion fail.
        if (!CFStringGetCString(value, text, sizeof text, kCFStringEncodingMacRoman))
            return Failed(__LINE__);
        const std::string name = CFStringToUTF8(CFXMLNodeGetString(child));
        for (int column = 0; column < kColumnCount; ++column)
            if (name == kColumnNames[column])
                mRows[size_t(row)][size_t(column)] = ValueToInteger(text);
    }
    return true;
}

// When two rows share a picture ID the lower row wins. Rows never filled hold ID 0, so a search
// for 0 finds the first of them.
bool SPreviewPlacementTable::SetPreview(SInt32 pictureID, Placement& out) const {
    for (const Row& row : mRows) {
        if (row[PictureID] != pictureID) continue;
        // Skips PictureID and copies the 15 values after it, so column n lands at index n - 1, the
        // offset that At allows for.
        std::memcpy(out.data(), row.data() + 1, sizeof out);
        return true;
    }
    return Failed(__LINE__);
}

bool SPreviewPlacementTable::AdjustForDocumentWidth(SInt32 pictureID, SInt32 width,
                                                    Placement& placement) {
    // The document's widths: 11, 10, 8.5, 8 and 6.5 inches.
    constexpr SInt32 k11 = 2816, k10 = 2560, k8Half = 2176, k8 = 2048, k6Half = 1664;
    // For pictures made in two sizes; only the horizontal position differs, and an unknown width
    // leaves the placement untouched.
    auto sizes = [&](SInt32 landscape, SInt32 portrait) {
        if (width == landscape)
            At(placement, PosX) = At(placement, PosXLandscape);
        else if (width == portrait)
            At(placement, PosX) = At(placement, PosXPortrait);
        else
            return Failed(__LINE__);
        return true;
    };
    // For the picture made in three sizes, where the sheet's extents change along with its
    // horizontal position.
    auto take = [&](Column pos, Column extentX, Column extentY) {
        At(placement, PosX) = At(placement, pos);
        At(placement, ExtentX) = At(placement, extentX);
        At(placement, ExtentY) = At(placement, extentY);
        return true;
    };
    switch (pictureID) {
    case 12000:
    case 12002:
    case 12003:
    case 12010:
        return sizes(k11, k8Half);
    case 12001:
        return sizes(k10, k8);
    case 12009:
        return sizes(k8Half, k6Half);
    case 12008:
        if (width == k10) return take(PosXChair, ExtentXChair, ExtentYChair);
        if (width == k8Half) return take(PosXFabric, ExtentXFabric, ExtentYFabric);
        if (width == k8) return take(PosXScrap, ExtentXScrap, ExtentYScrap);
        return Failed(__LINE__);
    default:
        // A picture without size variants keeps its plain placement at any width, which counts as
        // success.
        return true;
    }
}

SInt32 SPreviewPlacementTable::ValueToInteger(const char* text) {
    while (*text == ' ')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    SInt64 value = 0;
    // Digits stop adding up once the value passes the 32-bit maximum, so a long text cannot
    // overflow the 64-bit sum. "3000000000" reaches 3000000000 and is cut to 2147483647 below;
    // "-12.5" gives -12.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= std::numeric_limits<SInt32>::max()) value = value * 10 + (*text - '0');
    // The sign is applied before the limits, so that "-2147483648" comes through exactly.
    if (negative) value = -value;
    if (value > std::numeric_limits<SInt32>::max()) return std::numeric_limits<SInt32>::max();
    if (value < std::numeric_limits<SInt32>::min()) return std::numeric_limits<SInt32>::min();
    return SInt32(value);
}
