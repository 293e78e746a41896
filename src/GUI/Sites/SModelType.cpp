/*
 * Holds the base answers of a project type, which derived types override where they differ. The
 * constructor stores its arguments and looks up the file extension once; the panel code and
 * printing flags are instead worked out at each call, so they follow the current units and print
 * defaults.
 */
#include "GUI/Sites/SModelType.h"

#include "GUI/Sites/BundleDocumentTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/SPrintRegistry.h"

#include <cstring>

namespace {

constexpr const char* kSource = "GUI/Sites/SModelType";
constexpr int kNoExtension = 50;
constexpr int kExtensionTooLong = 59;
constexpr size_t kExtensionBufferSize = 4;

constexpr UInt16 kAlternatePrinting = 0x0001;

} // namespace

SModelType::SModelType(OSType fileType, UInt16 mask, SInt16 margin,
                       SPanel::BlankPanelCode panelCode, UInt16 printingFlags, bool canOverlap,
                       SInt32 defaultSubCategory)
    : mFileType(fileType), mMask(mask), mMargin(margin), mPanelCode(panelCode),
      mPrintingFlags(printingFlags), mCanOverlap(canOverlap),
      mDefaultSubCategory(defaultSubCategory) {
    // A failed lookup is reported but does not stop construction: the type stays usable with a
    // null extension.
    const std::string extension = GetFileExtensionFromType(fileType);
    if (extension.empty()) {
        CReportError::ReportError(kSource, kNoExtension);
        return;
    }
    // An extension that does not fit is no extension.
    if (extension.size() >= kExtensionBufferSize) {
        CReportError::ReportError(kSource, kExtensionTooLong);
        return;
    }
    // The zeroed fourth byte ends an extension of three characters, as the copy brings no NUL.
    mFileExtension = new char[kExtensionBufferSize]{};
    std::memcpy(mFileExtension, extension.data(), extension.size());
}

SModelType::~SModelType() {
    delete[] mFileExtension;
}

OSType SModelType::GetStationeryType() const {
    // Keeps the low three bytes and puts 's' (0x73) on top, so 'BMCL' becomes 'sMCL'.
    return (GetFileType() & 0x00FFFFFF) | 0x73000000;
}

SPanel::BlankPanelCode SModelType::GetPanelType(UInt32 index, CardType) const {
    // The difference is the shift for the current units: code 7000 with index 1 gives 7001, or
    // 7068 in metric.
    return SPanel::BlankPanelCode(
        mPanelCode + (SQuilloryModel::BlankPanelType() - SPanel::kFirstBlankPanel) + index);
}

UInt16 SModelType::GetDefaultPrintingFlags() const {
    UInt16 flags = mPrintingFlags;
    if (SPrintRegistry::DefaultUseAlternatePrinting()) flags |= kAlternatePrinting;
    if (SPrintRegistry::DefaultUsePrintersMargins())
        flags = UInt16((flags & ~(PrintingFlags::kCustomMargins | PrintingFlags::kMarginBits)) |
                       PrintingFlags::kMinimalMargins);
    return flags;
}

double SModelType::GetCardRatio(UInt16, UInt16, CardType) const {
    return 0.0;
}

bool SModelType::ValidAspectRatio(UInt16, UInt16, double, double, CardType) const {
    return true;
}

SInt32 SModelType::GetLayoutScale(CardType) const {
    return 1;
}

void SModelType::GetPreviewClipRgnBounds(MRect& bounds) const {
    bounds = MRect(0, 0, 0, 0);
}

std::string SModelType::GetFileExtensionFromType(OSType fileType) {
    for (const BundleDocumentType& type : MainBundleDocumentTypes()) {
        // Just the first file type is compared, and the first match decides even if it lists no
        // extension.
        if (type.osTypes.empty() || type.osTypes.front() != fileType) continue;
        return type.extensions.empty() ? std::string() : std::string(type.extensions.front());
    }
    return {};
}
