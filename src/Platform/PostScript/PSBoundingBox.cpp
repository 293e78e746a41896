#include "Platform/PostScript/PSBoundingBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kBoundingBox = "%%BoundingBox:";
constexpr std::string_view kTrailer = "%%Trailer";
constexpr std::string_view kAtEnd = "(atend)";

uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The PostScript section: the whole of a plain file; of a DOS EPS file the part its binary
// header names, cut to the bytes there are (nothing when the header itself is cut short).
std::string_view PostScriptSection(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    if (size >= 4 && data[0] == 0xC5 && data[1] == 0xD0 && data[2] == 0xD3 && data[3] == 0xC6) {
        if (size < 12) return {};
        const size_t offset = ReadLE32(data + 4);
        const size_t length = ReadLE32(data + 8);
        if (offset >= size) return {};
        return std::string_view(text + offset, std::min(length, size - offset));
    }
    return std::string_view(text, size);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

enum class Comment { kNone, kNumbers, kAtEnd };

// The arguments of a bounding-box comment: four finite numbers separated by spaces, or the
// deferred form. Anything else is no usable comment.
Comment ParseArguments(std::string_view args, float box[4]) {
    args = TrimSpaces(args);
    if (args == kAtEnd) return Comment::kAtEnd;
    float values[4];
    for (float& value : values) {
        args = TrimSpaces(args);
        const char* end = args.data() + args.size();
        auto [next, error] = std::from_chars(args.data(), end, value);
        if (error != std::errc() || !std::isfinite(value)) return Comment::kNone;
        if (next != end && !IsSpace(*next)) return Comment::kNone;
        args.remove_prefix(size_t(next - args.data()));
    }
    if (!TrimSpaces(args).empty()) return Comment::kNone;
    for (int i = 0; i < 4; ++i)
        box[i] = values[i];
    return Comment::kNumbers;
}

// Calls see(line) for each line, ended by CR, LF or CR LF; stops when it answers true.
template <typename See> void EachLine(std::string_view text, See see) {
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) end = text.size();
        if (see(text.substr(0, end))) return;
        size_t next = end + 1;
        if (end < text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        text.remove_prefix(std::min(next, text.size()));
    }
}

} // namespace

int PSBoundingBoxOfBytes(const uint8_t* data, size_t size, float box[4]) {
    if (data == nullptr || box == nullptr) return 0;
    // The first usable comment decides. The deferred form takes the last numbers of the
    // trailer, so a document embedded in the body cannot stand in for them.
    bool found = false, deferred = false, inTrailer = false;
    EachLine(PostScriptSection(data, size), [&](std::string_view line) {
        if (deferred && line.substr(0, kTrailer.size()) == kTrailer) inTrailer = true;
        if (line.substr(0, kBoundingBox.size()) != kBoundingBox) return false;
        if (deferred && !inTrailer) return false;
        float values[4];
        const Comment comment = ParseArguments(line.substr(kBoundingBox.size()), values);
        if (comment == Comment::kAtEnd && !deferred) deferred = true;
        if (comment != Comment::kNumbers) return false;
        for (int i = 0; i < 4; ++i)
            box[i] = values[i];
        found = true;
        return !deferred;
    });
    return found ? 1 : 0;
}

int psbbox(const char* path, float box[4]) {
    if (path == nullptr || box == nullptr) return 0;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::vector<uint8_t> bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(size_t(info.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    return PSBoundingBoxOfBytes(bytes.data(), bytes.size(), box);
}
