// MFileSpec's deletion, which never throws and writes its failures to the error log.

#include "Toolbox/MFileSpec.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Text/MacRoman.h"

#include <vector>

namespace {

const char* const kSource = "Toolbox++/MFileSpec";
constexpr UInt32 kBusyPathSize = 1024;

// The steps of the reference route, each with the number logged when it fails.
struct RouteNumbers {
    int fileRef, parentRef, unicodeRef, deletion;
};

// Deletes through the file's parent and its Unicode name; throws the step's number.
void DeleteByReference(const FSSpec& spec, const RouteNumbers& numbers) {
    std::vector<UniChar> unicode;
    for (UInt8 i = 1; i <= spec.name[0]; ++i)
        unicode.push_back(UniChar(MacRomanToUnicode(spec.name[i])));
    FSRef file, parent, named;
    if (FSpMakeFSRef(&spec, &file) != noErr) throw numbers.fileRef;
    if (FSGetCatalogInfo(&file, kFSCatInfoNone, nullptr, nullptr, nullptr, &parent) != noErr)
        throw numbers.parentRef;
    if (FSMakeFSRefUnicode(&parent, UniCharCount(unicode.size()), unicode.data(),
                           kTextEncodingUnknown, &named) != noErr)
        throw numbers.unicodeRef;
    if (FSDeleteObject(&named) != noErr) throw numbers.deletion;
}

// Deletes by the specification; a busy (open) file is unlinked through its POSIX path, which
// works while it is open. Throws the number of a failure.
void DeleteBySpec(const FSSpec& spec, int unlinkFailed, int otherFailure) {
    OSErr err = FSpDelete(&spec);
    if (err == fBsyErr) {
        FSRef ref;
        UInt8 path[kBusyPathSize];
        if (FSpMakeFSRef(&spec, &ref) == noErr && FSRefMakePath(&ref, path, sizeof path) == noErr &&
            FSUnlink(reinterpret_cast<const char*>(path)) != 0)
            throw unlinkFailed;
    } else if (err != noErr) {
        throw otherFailure;
    }
}

} // namespace

void MFileSpec::Delete(bool byReference) {
    try {
        if (byReference)
            DeleteByReference(*this, {89, 96, 103, 110});
        else
            DeleteBySpec(*this, 135, 141);
    } catch (int number) {
        CReportError::ReportError(kSource, number);
    } catch (...) {
        CReportError::ReportError(kSource, 152, UInt32(0));
    }
}

void MFileSpec::AlternateDelete() {
    try {
        try {
            DeleteByReference(*this, {188, 195, 202, 0});
        } catch (int number) {
            if (number != 0) throw;
            DeleteBySpec(*this, 229, 235);
        }
    } catch (int number) {
        CReportError::ReportError(kSource, number);
    } catch (...) {
        CReportError::ReportError(kSource, 248, UInt32(0));
    }
}
