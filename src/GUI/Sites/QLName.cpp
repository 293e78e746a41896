#include "GUI/Sites/QLName.h"

#include "GUI/Sites/StreamBounds.h"

#include "Toolbox/HostFields.h"

#include <cstring>
#include <string>

namespace {

std::size_t BoundedLength(const char* text, std::size_t capacity) {
    return text == nullptr ? 0 : strnlen(text, capacity);
}

// The count byte holds at most 255 units, so a payload never exceeds 510 bytes: longer texts
// are cut rather than written with a count that no longer matches them.
constexpr std::size_t kMaxPayload = 510;

void WritePayload(std::ostream& out, std::string payload) {
    if (payload.size() % 2 != 0) payload.push_back('\0');
    out << static_cast<unsigned char>(payload.size() / 2);
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
}

} // namespace

QLName::QLName(unsigned char& count, char* buffer, unsigned long capacity)
    : mCount(count), mBuffer(buffer), mCapacity(capacity) {}

std::size_t QLName::ReadPayload(std::istream& in) const {
    if (mCapacity > 0) mBuffer[0] = '\0';
    unsigned char count = 0;
    if (!(in >> count)) return 0;
    mCount = count;
    std::size_t length = 2 * std::size_t(count);
    if (count == 0) return 0;
    if (length > mCapacity) {
        // A payload that the stream does not hold either fails the read.
        if (in.ignore(static_cast<std::streamsize>(length)).gcount() <
            static_cast<std::streamsize>(length))
            FailRead(in);
        return 0;
    }
    if (!in.read(mBuffer, static_cast<std::streamsize>(length))) {
        mBuffer[0] = '\0';
        return 0;
    }
    // A payload without its terminator is cut so the text stays inside the buffer.
    if (std::memchr(mBuffer, '\0', length) == nullptr) {
        mBuffer[length < mCapacity ? length : mCapacity - 1] = '\0';
    }
    return length;
}

std::istream& QLName::read(std::istream& in) const {
    ReadPayload(in);
    return in;
}

std::ostream& QLName::write(std::ostream& out) const {
    std::size_t length = BoundedLength(mBuffer, mCapacity);
    if (length > kMaxPayload - 1) length = kMaxPayload - 1; // the text and its NUL fill 510
    std::string payload(mBuffer, length);
    payload.push_back('\0');
    WritePayload(out, std::move(payload));
    return out;
}

QLGraphicName::QLGraphicName(unsigned char& count, char* buffer, unsigned long capacity)
    : QLName(count, buffer, capacity) {}

std::istream& QLGraphicName::read(std::istream& in) const {
    std::size_t payload = ReadPayload(in);
    std::size_t nameEnd = BoundedLength(mBuffer, payload); // index of the name's NUL
    std::size_t marker = nameEnd + 1;
    if (marker + 1 < payload && mBuffer[marker] == 1) {
        std::size_t fileLength = static_cast<unsigned char>(mBuffer[marker + 1]);
        std::size_t available = payload - (marker + 2);
        if (fileLength > available) fileLength = available;
        std::memmove(mBuffer + marker, mBuffer + marker + 2, fileLength);
        mBuffer[marker + fileLength] = '\0';
    } else if (marker < mCapacity) {
        mBuffer[marker] = '\0';
    }
    return in;
}

std::ostream& QLGraphicName::write(std::ostream& out) const {
    std::size_t nameLength = BoundedLength(mBuffer, mCapacity);
    if (nameLength == 0) return out << static_cast<unsigned char>(0);
    const char* file = nameLength + 1 < mCapacity ? mBuffer + nameLength + 1 : nullptr;
    std::size_t fileLength = file ? BoundedLength(file, mCapacity - nameLength - 1) : 0;

    if (nameLength > kMaxPayload - 1) nameLength = kMaxPayload - 1;
    std::string payload(mBuffer, nameLength);
    payload.push_back('\0');
    // The file text needs a marker, a length byte, its NUL and perhaps a pad byte.
    std::size_t room = kMaxPayload - payload.size();
    room = room > 4 ? room - 4 : 0;
    if (fileLength > 255) fileLength = 255;
    if (fileLength > room) fileLength = room;
    if (fileLength > 0) {
        payload.push_back('\1');
        payload.push_back(static_cast<char>(fileLength));
        payload.append(file, fileLength);
        payload.push_back('\0');
    }
    WritePayload(out, std::move(payload));
    return out;
}

std::istream& operator>>(std::istream& in, const QLName& name) {
    return name.read(in);
}
std::ostream& operator<<(std::ostream& out, const QLName& name) {
    return name.write(out);
}
std::istream& operator>>(std::istream& in, const QLGraphicName& name) {
    return name.read(in);
}
std::ostream& operator<<(std::ostream& out, const QLGraphicName& name) {
    return name.write(out);
}
