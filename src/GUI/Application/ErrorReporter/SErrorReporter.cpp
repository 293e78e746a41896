#include "GUI/Application/ErrorReporter/SErrorReporter.h"

#include "GUI/Application/ErrorReporter/ErrorTable.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr ResType kErrorTableType = FourCC("ERR#");

// Holds the table's resource locked while its records are read, and releases it at the end.
class StErrorTable {
public:
    explicit StErrorTable(SInt16 id) : mHandle(GetResource(kErrorTableType, id)) {
        if (mHandle == nullptr) return;
        if (*mHandle == nullptr) LoadResource(mHandle);
        mState = HGetState(mHandle);
        HLock(mHandle);
    }
    ~StErrorTable() {
        if (mHandle == nullptr) return;
        HSetState(mHandle, mState);
        ReleaseResource(mHandle);
    }
    StErrorTable(const StErrorTable&) = delete;
    StErrorTable& operator=(const StErrorTable&) = delete;

    bool Exists() const { return mHandle != nullptr && *mHandle != nullptr; }
    const UInt8* Bytes() const { return reinterpret_cast<const UInt8*>(*mHandle); }
    size_t Size() const { return size_t(GetHandleSize(mHandle)); }

private:
    Handle mHandle;
    SInt8 mState = 0;
};

} // namespace

SErrorReporter* SErrorReporter::sReporter = nullptr;

SErrorReporter::SErrorReporter(SInt16 alertID, long reserveSize)
    : mAlertID(alertID), mReserveSize(reserveSize) {
    if (!AllocateReserve()) {
        const OSErr err = MemError();
        LException::Throw(err != noErr ? err : OSErr(memFullErr));
    }
    sReporter = this;
}

SErrorReporter::~SErrorReporter() {
    if (sReporter == this) sReporter = nullptr;
    if (mReserve != nullptr) DisposeHandle(mReserve);
}

bool SErrorReporter::AllocateReserve() {
    if (mReserveSize < 0 || mReserveSize > long(0x7FFFFFFF)) return false;
    mReserve = NewHandle(Size(mReserveSize));
    return mReserve != nullptr;
}

void SErrorReporter::ReportError(long code) {
    // An alert of ours is up: a failure reported from inside it (its event loop) is dropped.
    if (mShowing) return;
    // The reserve goes back to the heap so that the alert has memory to work with, and comes
    // back afterwards, also when the alert throws. A reserve that cannot be had again does not
    // silence later reports: they are shown without one.
    struct StShowing {
        SErrorReporter& reporter;
        explicit StShowing(SErrorReporter& r) : reporter(r) {
            reporter.mShowing = true;
            if (reporter.mReserve != nullptr) DisposeHandle(reporter.mReserve);
            reporter.mReserve = nullptr;
        }
        ~StShowing() {
            reporter.AllocateReserve();
            reporter.mShowing = false;
        }
        StShowing(const StShowing&) = delete;
        StShowing& operator=(const StShowing&) = delete;
    } showing(*this);

    StErrorTable table(mAlertID);
    if (!table.Exists()) return;
    Str255 text;
    ErrorTable::TextOfCode(table.Bytes(), table.Size(), code, text);
    ParamText(text, nullptr, nullptr, nullptr);
    StopAlert(mAlertID, nullptr);
}
