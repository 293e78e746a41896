// The picture forms of a save: the JPEG settings dialog of a Save As, and the JPEG and PICT
// pictures of the current face.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocSavePicture";

// The picture exporters are not part of this program yet: a picture save is refused.
[[noreturn]] void RefusePicture(int line) {
    CReportError::ReportError(kLogSource, line, UInt32(unimpErr));
    LException::Throw(unimpErr);
}

} // namespace

bool SQuilloryDoc::AskJPEGSettings(const FSSpec&, MAERecord&) {
    RefusePicture(__LINE__);
}

void SQuilloryDoc::SaveJPEG(const FSSpec&, const AERecord*) {
    RefusePicture(__LINE__);
}

void SQuilloryDoc::SavePICT(const FSSpec&, const AERecord*) {
    RefusePicture(__LINE__);
}
