#pragma once
// Runs of raw bytes inside the stream records: colour sets and sheet names copied as they
// are, reserved bytes written as zeros and skipped on reading.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <cstring>
#include <istream>
#include <ostream>

namespace RecordFields {

// Reads the run whole or, when the stream ends inside it, fails and leaves it as it was.
template <std::size_t N> std::istream& ReadBytes(std::istream& in, UInt8 (&bytes)[N]) {
    char run[N];
    if (in.read(run, N)) std::memcpy(bytes, run, N);
    return in;
}

template <std::size_t N> std::ostream& WriteBytes(std::ostream& out, const UInt8 (&bytes)[N]) {
    return out.write(reinterpret_cast<const char*>(bytes), N);
}

// Passes over bytes whose value no reader uses; a stream that ends first fails.
template <std::size_t N> std::istream& Skip(std::istream& in) {
    char ignored[N];
    return in.read(ignored, N);
}

template <std::size_t N> std::ostream& Zeros(std::ostream& out) {
    const char zeros[N] = {};
    return out.write(zeros, N);
}

} // namespace RecordFields
