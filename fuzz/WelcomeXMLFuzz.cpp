// The welcome screen's description reader: any bytes are either refused, with the error
// callback told once and no node handed on, or read, with every node handed on once, each
// element named, its structure ended after its children, and no error told.

#include "BMCocoa/Welcome/WelcomeXMLParser.h"
#include "FuzzSupport.h"

#include <string_view>

namespace {

struct Tally {
    int begun = 0, ended = 0, errors = 0, open = 0;
};

void* Begin(const WelcomeXML::Node& node, void* context) {
    auto* tally = static_cast<Tally*>(context);
    FUZZ_CHECK(!node.isElement || !node.name.empty(), "an element without a name");
    FUZZ_CHECK(node.isElement || node.attributes.empty(), "attributes of a node not an element");
    ++tally->begun;
    ++tally->open;
    return tally;
}
void AddChild(void* parent, void* child, void* context) {
    FUZZ_CHECK(parent == context && child == context, "a structure the callbacks did not make");
}
void End(void* node, void* context) {
    auto* tally = static_cast<Tally*>(context);
    FUZZ_CHECK(node == context && tally->open > 0, "a structure ended that was not begun");
    --tally->open;
    ++tally->ended;
}
bool Error(void* context) {
    ++static_cast<Tally*>(context)->errors;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Tally tally;
    const bool read = WelcomeXML::Parse(bytes, {Begin, AddChild, End, Error}, &tally);
    if (read) {
        FUZZ_CHECK(tally.errors == 0, "an error told for a document read");
        FUZZ_CHECK(tally.begun > 0, "a document read without a node");
    } else {
        FUZZ_CHECK(tally.errors == 1, "a refused document not told once");
        FUZZ_CHECK(tally.begun == 0, "nodes of a refused document handed on");
    }
    FUZZ_CHECK(tally.open == 0 && tally.ended == tally.begun, "a structure left open");
    return 0;
}
