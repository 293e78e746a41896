#include "GUI/Sites/StreamBounds.h"

std::optional<std::streamoff> StreamRemaining(std::istream& in) {
    if (!in) return std::nullopt;
    // Asking an ended stream for its place would fail it; it holds nothing more.
    if (in.eof()) return 0;
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1)) return std::nullopt;
    const std::streampos end = in.seekg(0, std::ios::end).tellg();
    // A stream that tells its place but cannot seek to its end keeps its place and its state.
    in.clear(in.rdstate() & ~std::ios::failbit);
    in.seekg(here);
    if (end == std::streampos(-1)) return std::nullopt;
    return std::streamoff(end - here);
}

bool StreamHolds(std::istream& in, std::streamoff count) {
    const std::optional<std::streamoff> remaining = StreamRemaining(in);
    return !remaining || *remaining >= count;
}

std::istream& FailRead(std::istream& in) {
    in.setstate(std::ios::failbit);
    return in;
}
