/*
 * Reads and changes a job's page format and print settings through Printing Manager calls on the
 * objects the base class supplies. Copying and comparing go through flattened handles, which
 * FlatHandle disposes of however the scope ends. Validation, the defaults and the rectangles put a
 * StPrintSession on the stack before their first Printing Manager call. Failures are thrown by
 * ThrowIfPMError, returned as codes, dropped, or turned into a zero rectangle, depending on the
 * method.
 */
#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Memory/MacMemory.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

void ThrowIfPMError(OSStatus err) {
    if (err != kPMNoError) LException::Throw(err);
}

// Disposes of a flattened object's handle at the end of a scope.
class FlatHandle {
public:
    explicit FlatHandle(Handle handle) : mHandle(handle) {}
    ~FlatHandle() {
        if (mHandle != nullptr) DisposeHandle(mHandle);
    }
    // A copy would dispose of the same handle twice.
    FlatHandle(const FlatHandle&) = delete;
    FlatHandle& operator=(const FlatHandle&) = delete;
    operator Handle() const { return mHandle; }

private:
    Handle mHandle;
};

bool SameBytes(Handle a, Handle b) {
    const Size size = GetHandleSize(a);
    // The sizes are compared first so that memcmp never reads past the shorter block.
    return size == GetHandleSize(b) && std::memcmp(*a, *b, size_t(size)) == 0;
}

SInt16 ToShort(double value) {
    const double t = std::trunc(value);
    // Written as a negated comparison so that NaN also lands here instead of reaching the cast.
    // -40000 gives -32768, 70000.5 gives 32767 and -18.7 gives -18.
    if (!(t > std::numeric_limits<SInt16>::min())) return std::numeric_limits<SInt16>::min();
    if (t > std::numeric_limits<SInt16>::max()) return std::numeric_limits<SInt16>::max();
    return SInt16(t);
}

// Paper and page coordinates stay within 200 inches at 9600 dots per inch.
SInt32 ToLong(double value) {
    // 200 × 9600 is 1,920,000, well inside 32 bits, so no clamp is needed as in ToShort.
    return SInt32(std::trunc(value));
}

Rect ToRect(const PMRect& r) {
    return {ToShort(r.top), ToShort(r.left), ToShort(r.bottom), ToShort(r.right)};
}

STypeRect ToTypeRect(const PMRect& r) {
    STypeRect rect;
    rect.left = ToLong(r.left);
    rect.top = ToLong(r.top);
    rect.right = ToLong(r.right);
    rect.bottom = ToLong(r.bottom);
    return rect;
}

} // namespace

SPrintSpec::SPrintSpec() = default;

SPrintSpec::SPrintSpec(SPrintSpec& other) : LPrintSpec() {
    CopyFrom(other);
}

SPrintSpec& SPrintSpec::operator=(SPrintSpec& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

SPrintSpec::~SPrintSpec() = default;

void SPrintSpec::CopyFrom(SPrintSpec& other) {
    // Both handles are fetched before either is set, so an exception while flattening leaves this
    // specification unchanged.
    FlatHandle format(other.GetFlatPageFormat());
    FlatHandle settings(other.GetFlatPrintSettings());
    SetFlatPageFormat(format);
    SetFlatPrintSettings(settings);
    // A copy describes the same job, so it goes where the other goes.
    SetDestinationFile(other.GetDestinationFile());
}

SInt16 SPrintSpec::HRes() {
    // Each call reads the resolution afresh into mResolution, so a value set by SetVHRes is seen
    // at once.
    ThrowIfPMError(PMGetResolution(GetPageFormat(), &mResolution));
    return ToShort(mResolution.hRes);
}

SInt16 SPrintSpec::VRes() {
    ThrowIfPMError(PMGetResolution(GetPageFormat(), &mResolution));
    return ToShort(mResolution.vRes);
}

OSStatus SPrintSpec::SetVHRes(SInt16 vertical, SInt16 horizontal) {
    // PMResolution holds the horizontal value first, the reverse of the parameters.
    const PMResolution resolution = {double(horizontal), double(vertical)};
    return PMSetResolution(GetPageFormat(), &resolution);
}

SInt16 SPrintSpec::FirstPage() {
    UInt32 page = 0;
    ThrowIfPMError(PMGetFirstPage(GetPrintSettings(), &page));
    // Page 40000 comes back as -25536, and 0xFFFFFFFF as -1.
    return SInt16(UInt16(page));
}

SInt16 SPrintSpec::LastPage() {
    UInt32 page = 0;
    ThrowIfPMError(PMGetLastPage(GetPrintSettings(), &page));
    return SInt16(UInt16(page));
}

void SPrintSpec::SetFirstPage(SInt16 page) {
    // Sign extension turns -1 into 0xFFFFFFFF, which FirstPage reads back as -1. The final false
    // leaves the setting unlocked.
    ThrowIfPMError(PMSetFirstPage(GetPrintSettings(), UInt32(SInt32(page)), false));
}

void SPrintSpec::SetLastPage(SInt16 page) {
    ThrowIfPMError(PMSetLastPage(GetPrintSettings(), UInt32(SInt32(page)), false));
}

void SPrintSpec::SetJobName(unsigned char* name) {
    ThrowIfPMError(PMSetJobName(GetPrintSettings(), name));
}

void SPrintSpec::SetPrintError(long code) {
    if (IsInSession()) PMSessionSetError(GetPrintSession(), OSStatus(code));
}

void SPrintSpec::SetToSysDefault() {
    StPrintSession session(*this);
    PMSessionDefaultPageFormat(GetPrintSession(), GetPageFormat());
    PMSessionDefaultPrintSettings(GetPrintSession(), GetPrintSettings());
}

SInt16 SPrintSpec::Validate(unsigned char& changed) {
    StPrintSession session(*this);
    Boolean formatChanged = false;
    const OSStatus err =
        PMSessionValidatePageFormat(GetPrintSession(), GetPageFormat(), &formatChanged);
    // Stored before the error check, so the caller's flag is set even when the page format fails
    // and the settings are skipped.
    changed = formatChanged;
    if (err != kPMNoError) return SInt16(err);
    Boolean settingsChanged = false;
    const OSStatus settingsErr =
        PMSessionValidatePrintSettings(GetPrintSession(), GetPrintSettings(), &settingsChanged);
    changed = formatChanged || settingsChanged;
    return SInt16(settingsErr);
}

bool SPrintSpec::Compare(SPrintSpec* other) {
    {
        // The inner block frees the page format handles before the settings are flattened;
        // differing formats return without flattening the settings at all. The other specification
        // must not be null.
        FlatHandle mine(GetFlatPageFormat());
        FlatHandle theirs(other->GetFlatPageFormat());
        if (!SameBytes(mine, theirs)) return false;
    }
    FlatHandle mine(GetFlatPrintSettings());
    FlatHandle theirs(other->GetFlatPrintSettings());
    return SameBytes(mine, theirs);
}

PMRect SPrintSpec::AdjustedRect(bool paper) {
    StPrintSession session(*this);
    PMRect rect = {0, 0, 0, 0};
    const OSStatus err = paper ? PMGetAdjustedPaperRect(GetPageFormat(), &rect)
                               : PMGetAdjustedPageRect(GetPageFormat(), &rect);
    // A failure gives zeros instead of an exception, so callers can meet a rectangle without width
    // or height.
    return err == kPMNoError ? rect : PMRect{0, 0, 0, 0};
}

void SPrintSpec::GetPaperRect(Rect& outRect) {
    outRect = ToRect(AdjustedRect(true));
}

void SPrintSpec::GetPageRect(Rect& outRect) {
    outRect = ToRect(AdjustedRect(false));
}

STypeRect SPrintSpec::PaperRect() {
    // A coordinate of 40000 survives here, where GetPaperRect would give 32767.
    return ToTypeRect(AdjustedRect(true));
}

STypeRect SPrintSpec::PageRect() {
    return ToTypeRect(AdjustedRect(false));
}

void SPrintSpec::PMSheetDoneProc(OpaquePMPrintSession*, OpaqueWindowPtr*, unsigned char) {}
