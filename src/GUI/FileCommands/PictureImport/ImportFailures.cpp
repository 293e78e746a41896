/*
 * Runs an import action or check and turns the exceptions it knows into small result codes.
 */
#include "GUI/FileCommands/PictureImport/ImportFailures.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

namespace {

constexpr SInt16 kNoHandle = 7;
constexpr SInt16 kOutOfMemory = 13;
constexpr SInt16 kOtherFailure = 1;

SInt16 ThirtyTwoBitAnswer(SInt32 code) {
    return code == memFullErr || code == err_NilPointer ? kOutOfMemory : kOtherFailure;
}

} // namespace

SInt16 RunImportLoad(char*** outHandle, const std::function<Handle()>& action) {
    try {
        // A null answer leaves *outHandle alone, and the final return looks only at *outHandle; it
        // must therefore be null beforehand, or an old value would count as success.
        if (Handle handle = action()) *outHandle = handle;
    } catch (const LException& e) {
        // Handlers match the thrown type exactly, without converting between integer widths, so
        // each width needs its own. Here err_NilPointer gives 1, whereas RunImportVerify answers
        // 13 for it.
        return e.GetErrorCode() == memFullErr ? kOutOfMemory : kOtherFailure;
    } catch (SInt32 code) {
        return ThirtyTwoBitAnswer(code);
    } catch (long code) {
        // The program's own throws of 32-bit numbers are also written as long.
        return ThirtyTwoBitAnswer(SInt32(code));
    } catch (SInt16 code) {
        return code == memFullErr ? kOutOfMemory : kOtherFailure;
    }
    return *outHandle != nullptr ? 0 : kNoHandle;
}

SInt16 RunImportVerify(const std::function<SInt16()>& check) {
    try {
        return check();
    } catch (const LException& e) {
        const ExceptionCode code = e.GetErrorCode();
        return code == memFullErr || code == err_NilPointer ? kOutOfMemory : kOtherFailure;
    }
}
