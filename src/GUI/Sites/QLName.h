#pragma once
// Names as the project streams store them: a count byte, then that many 2-byte units holding
// the NUL-terminated text padded to an even length. The records bind to the caller's storage
// (a count byte and a buffer of a given capacity) and read or write it in place.

#include <cstddef>
#include <istream>
#include <ostream>

class QLName {
public:
    QLName(unsigned char& count, char* buffer, unsigned long capacity);

    std::istream& read(std::istream& in) const;
    std::ostream& write(std::ostream& out) const;

protected:
    // Reads the count and, when it fits, the payload; returns the payload length read (0 when
    // the name was left empty). A payload that does not fit is skipped, so the stream stays in
    // step with the records that follow.
    std::size_t ReadPayload(std::istream& in) const;

    unsigned char& mCount;
    char* mBuffer;
    unsigned long mCapacity;
};

// A graphic's name and its file name, held in one buffer as two NUL-terminated texts in a row.
// On the stream the file name follows the name behind a marker byte 1 and a length byte.
class QLGraphicName : public QLName {
public:
    QLGraphicName(unsigned char& count, char* buffer, unsigned long capacity);

    std::istream& read(std::istream& in) const;
    std::ostream& write(std::ostream& out) const;
};

std::istream& operator>>(std::istream& in, const QLName& name);
std::ostream& operator<<(std::ostream& out, const QLName& name);
std::istream& operator>>(std::istream& in, const QLGraphicName& name);
std::ostream& operator<<(std::ostream& out, const QLGraphicName& name);
