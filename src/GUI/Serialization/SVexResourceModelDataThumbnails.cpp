// The entry's compressed thumbnails: 'THMB' items coded by svr_Thumbnail.

#include "GUI/Serialization/SVexResourceModelData.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Serialization/svr_Thumbnail.h"

namespace {

// Failures, logged with these numbers in place of the line.
enum Failure : int {
    // The numbers differ for reading and setting, so a log entry tells which method failed and at
    // which step.
    kNoSuchThumbnail = 61,
    kGetOther = 73,
    kNotCompressed = 97,
    kSetOther = 110,
};

void Log(int failure) {
    CReportError::ReportError(ThumbnailLogSource, failure);
}

} // namespace

CGImage* SVexResourceModelData::GetCGThumbnail(SInt32 id) const {
    // Nothing thrown by the lookup or the decoder leaves this method. The caller gets null, as for
    // a missing item, and the logged number (73 or 61) tells the two apart.
    try {
        Handle item = mExtraData.DataHandle(kCompressedThumbnailTag, id);
        if (item == nullptr) {
            Log(kNoSuchThumbnail);
            return nullptr;
        }
        return svr_Thumbnail::ExtractThumbnail(item);
    } catch (...) {
        Log(kGetOther);
    }
    return nullptr;
}

void SVexResourceModelData::SetCGThumbnail(SInt32 id, CGImage* image, THUMBNAIL_FORMAT format) {
    try {
        // Compression runs before the entry is touched, so a null result or an exception here
        // leaves the tagged items as they were.
        Handle item = svr_Thumbnail::CompressThumbnail(format, kThumbnailNormalQuality, image);
        if (item == nullptr) {
            Log(kNotCompressed);
            return;
        }
        SetTaggedData(kCompressedThumbnailTag, id, item);
    } catch (...) {
        Log(kSetOther);
    }
}
