// Flattened page formats and print settings from outside (a document's print record): reading
// either never fails unsafely, and what it accepts flattens to bytes that read back and flatten
// again to the same bytes.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PMCore.h"

#include <string>

namespace {

// Copies the block out by its length, so zero bytes inside it are kept, then disposes of the
// handle. The caller must not touch the handle afterwards, but may reuse the variable for the next
// flattening.
std::string Take(Handle h) {
    std::string bytes(*h, size_t(GetHandleSize(h)));
    DisposeHandle(h);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The same bytes are tried first as a page format and then as print settings; refusal by one
    // reader does not stop the other.
    PMPageFormat format = nullptr;
    if (PMUnflattenPageFormatBytes(data, size, &format) == kPMNoError) {
        PMRect paper{}, page{};
        FUZZ_CHECK(PMGetAdjustedPaperRect(format, &paper) == kPMNoError &&
                       PMGetAdjustedPageRect(format, &page) == kPMNoError,
                   "an accepted page format has no rectangles");
        // Both comparisons are strict, so a page with left and right both 0 fails as surely as a
        // reversed one.
        FUZZ_CHECK(page.right > page.left && page.bottom > page.top,
                   "an accepted page format has no imageable area");
        Handle flat = nullptr;
        FUZZ_CHECK(PMFlattenPageFormat(format, &flat) == kPMNoError, "page format not flattened");
        // The first flattening, not the input, is the reference: accepted input may be laid out
        // differently, but once flattened to these bytes, reading and flattening again must
        // reproduce them.
        const std::string first = Take(flat);
        PMPageFormat again = nullptr;
        FUZZ_CHECK(PMUnflattenPageFormatBytes(first.data(), first.size(), &again) == kPMNoError,
                   "a flattened page format does not read back");
        FUZZ_CHECK(PMFlattenPageFormat(again, &flat) == kPMNoError, "page format not flattened");
        FUZZ_CHECK(Take(flat) == first, "a page format flattens differently after reading");
        // The format read back is an object of its own, so both are released.
        PMRelease(again);
        PMRelease(format);
    }
    PMPrintSettings settings = nullptr;
    if (PMUnflattenPrintSettingsBytes(data, size, &settings) == kPMNoError) {
        Handle flat = nullptr;
        FUZZ_CHECK(PMFlattenPrintSettings(settings, &flat) == kPMNoError,
                   "print settings not flattened");
        // As with the page format, Take frees this block before the second flattening stores a new
        // handle in the same variable.
        const std::string first = Take(flat);
        PMPrintSettings again = nullptr;
        FUZZ_CHECK(PMUnflattenPrintSettingsBytes(first.data(), first.size(), &again) == kPMNoError,
                   "flattened print settings do not read back");
        FUZZ_CHECK(PMFlattenPrintSettings(again, &flat) == kPMNoError,
                   "print settings not flattened");
        FUZZ_CHECK(Take(flat) == first, "print settings flatten differently after reading");
        PMRelease(again);
        PMRelease(settings);
    }
    return 0;
}
