// The fields of a text site's message block, as a project stores them: the first byte chooses
// how many merge values there are and whether a signature is set, the rest is the block. Its
// fields are expanded (the expansion must hold exactly what it wrote and keep no escape), the
// dates are updated in place, and a second update must change nothing.

#include "FuzzSupport.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SVexMessage.h"

#include <cstring>
#include <string>

namespace {

std::string Expanded(Handle block, const MergeFieldList* values) {
    HARef<char> text = SVexMessage::ExpandTextFields(block, values);
    return std::string(&text[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    const UInt8 choice = data[0];
    ++data;
    --size;
    MergeFieldList values;
    for (int i = 0; i < (choice & 0x0F); ++i)
        values.emplace_back(new std::string(i % 3 == 0 ? "" : "value " + std::to_string(i)));
    const char* signature = (choice & 0x10) != 0 ? "Signed" : "";
    SVexMessage::sSignature[0] = UInt8(std::strlen(signature));
    std::memcpy(SVexMessage::sSignature + 1, signature, SVexMessage::sSignature[0]);

    Handle block = GlobalAlloc(0, SInt32(size));
    if (size > 0) std::memcpy(*block, data, size);
    const MergeFieldList* given = (choice & 0x20) != 0 ? nullptr : &values;
    const std::string text = Expanded(block, given);
    FUZZ_CHECK(text.find(SVexMessage::sFieldEscape) == std::string::npos,
               "an escape is left in the expanded text");
    FUZZ_CHECK(text.find('\n') == std::string::npos, "a line feed is left in the text");
    if (!SVexMessage::HasTextFields(block))
        FUZZ_CHECK(text.size() <= size, "a text without fields grew");
    SVexMessage::UpdateSignatureFields(block);

    const bool dated = SVexMessage::UpdateDateFields(block, 0xDEADBEEF);
    const std::string once(*block, size_t(GlobalSize(block)));
    FUZZ_CHECK(SVexMessage::UpdateDateFields(block, 0xDEADBEEF) == dated,
               "a second update finds other date fields");
    FUZZ_CHECK(once == std::string(*block, size_t(GlobalSize(block))),
               "a second update changes the block");
    Expanded(block, given);
    GlobalFree(block);
    return 0;
}
