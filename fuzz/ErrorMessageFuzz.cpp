// The message of an error number from outside bytes: an 'Estr' resource as a file could hold
// it, reported through the application's exception handler. The report carries the text as
// far as the resource's bytes reach, and the error's number.

#include "FuzzSupport.h"
#include "GUI/FileCommands/ExceptionHandlers/SMemoryExceptionHandler.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// The application's handler with its report kept instead of shown.
class Recording : public SMemoryExceptionHandler {
public:
    Recording() : SMemoryExceptionHandler(1030, FourCC("Estr")) {}
    void ReportException(ConstStr255Param, ConstStr255Param message, ConstStr255Param number,
                         ConstStr255Param) override {
        reports.push_back({Text(message), Text(number)});
    }
    std::vector<std::pair<std::string, std::string>> reports;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto error = ExceptionCode(SInt16((data[0] << 8) | data[1]));
    const uint8_t* bytes = data + 2;
    const size_t length = size - 2;
    OSErr err = noErr;
    auto discard = [](const std::vector<UInt8>&) { return noErr; };
    if (MacResources::NewFork(3, discard, &err) == -1) return 0;
    Handle h = NewHandle(Size(length));
    if (h == nullptr) return 0;
    if (length > 0) std::memcpy(*h, bytes, length);
    AddResource(h, FourCC("Estr"), SInt16(error), nullptr);
    FUZZ_CHECK(ResError() == noErr, "the message resource cannot be added");
    {
        Recording handler;
        FUZZ_CHECK(SExceptionHandler::HandleKnownExceptions(LException(error)),
                   "the application's handler leaves an error unhandled");
        FUZZ_CHECK(handler.reports.size() == 1, "one error, one report");
        FUZZ_CHECK(handler.reports[0].second == std::to_string(error),
                   "the report's number is not the error's");
        std::string expected;
        if (!SMemoryExceptionHandler::IsMemoryError(error) && length > 0)
            expected.assign(reinterpret_cast<const char*>(bytes) + 1,
                            std::min<size_t>(bytes[0], length - 1));
        FUZZ_CHECK(handler.reports[0].first == expected,
                   "the message is not the resource's text as far as its bytes reach");
    }
    FUZZ_CHECK(SExceptionHandler::sCurrent == nullptr, "a handler outlives its scope");
    MacResources::CloseAll();
    return 0;
}
