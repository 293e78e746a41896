// The project streams' records: names, graphic names and counted blocks read from a stream of
// outside bytes, written back and read again to the same values.

#include "FuzzSupport.h"
#include "GUI/Sites/HandleStream.h"
#include "GUI/Sites/QLName.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

#include <sstream>
#include <type_traits>

namespace {

constexpr size_t kGraphicNameCapacity = 512;
constexpr size_t kLongestText = 509;

struct Name {
    unsigned char count = 0;
    std::vector<char> buffer;
    explicit Name(size_t capacity) : buffer(capacity, '\0') {}
};

// The texts a name holds: the name, and for a graphic name the file name after it. What the
// buffer holds past them is not part of the name.
std::pair<std::string, std::string> Texts(const std::vector<char>& buffer) {
    const std::string all(buffer.begin(), buffer.end());
    const std::string name = all.substr(0, all.find('\0'));
    if (name.size() + 1 >= all.size()) return {name, {}};
    const std::string rest = all.substr(name.size() + 1);
    return {name, rest.substr(0, rest.find('\0'))};
}

template <class Record> void RoundTrip(std::istream& in, size_t capacity) {
    Name name(capacity);
    const Record record(name.count, name.buffer.data(), capacity);
    in >> record;
    if (!in) return;
    std::ostringstream out;
    out << record;
    Name again(capacity);
    std::istringstream back(out.str());
    back >> Record(again.count, again.buffer.data(), capacity);
    FUZZ_CHECK(bool(back), "a written name cannot be read");
    auto [text, file] = Texts(name.buffer);
    auto [textAgain, fileAgain] = Texts(again.buffer);
    // A record holds at most 255 units: the name and its NUL in 510 bytes (an unterminated
    // payload read into a larger buffer gives one more), a graphic's file after them with its
    // marker, length, NUL and a pad in what is left, and at most 255 characters.
    text = text.substr(0, kLongestText);
    const size_t room = kLongestText + 1 - std::min(kLongestText + 1, text.size() + 1 + 4);
    file = text.empty() ? std::string() : file.substr(0, std::min<size_t>(room, 255));
    FUZZ_CHECK(textAgain == text, "a name changed on its way through the stream");
    if (std::is_same_v<Record, QLGraphicName>)
        FUZZ_CHECK(fileAgain == file, "a file name changed on its way through the stream");
}

void HandleRoundTrip(std::istream& in) {
    Handle h = nullptr;
    try {
        ReadHandle(in, h);
    } catch (const LException&) {
        return;
    }
    if (!in) return;
    std::ostringstream out;
    WriteHandle(out, h);
    std::istringstream back(out.str());
    Handle again = nullptr;
    ReadHandle(back, again);
    FUZZ_CHECK((h == nullptr) == (again == nullptr), "a block appeared or vanished");
    if (h != nullptr) {
        FUZZ_CHECK(GetHandleSize(h) == GetHandleSize(again) &&
                       std::memcmp(*h, *again, GetHandleSize(h)) == 0,
                   "a block changed on its way through the stream");
    }
    DisposeHandle(h);
    DisposeHandle(again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The callers' buffers hold an even number of bytes (32 to 512), as the 2-byte units do.
    const size_t capacity = 2 + 2 * (data[0] % 32);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    RoundTrip<QLName>(in, capacity);
    // A graphic name's buffer holds 512 bytes at every caller: its two texts take less room
    // in the buffer than on the stream, so a smaller buffer may not take back what it wrote.
    RoundTrip<QLGraphicName>(in, kGraphicNameCapacity);
    HandleRoundTrip(in);
    return 0;
}
