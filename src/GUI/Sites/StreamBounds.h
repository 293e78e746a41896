#pragma once
// What the stream readers check before they trust a count, a length or a version read from a
// stream: how many bytes the stream still holds, and how a read fails.

#include <ios>
#include <istream>
#include <optional>

// The bytes from the read position to the end; none when the stream cannot tell.
std::optional<std::streamoff> StreamRemaining(std::istream& in);

// Whether the stream still holds that many bytes; a stream that cannot tell is taken at its
// word, since nothing is allocated for such a count before its bytes arrive.
bool StreamHolds(std::istream& in, std::streamoff count);

// Puts the stream in its failed state, as a short read would.
std::istream& FailRead(std::istream& in);
