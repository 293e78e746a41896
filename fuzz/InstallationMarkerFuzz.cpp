// The marker of an installed program from outside bytes: the bytes are written as the marker
// in a destination folder and read back. The line read is the marker's first line (up to its
// first line feed or NUL, at most 1023 bytes) and a prefix of the bytes; the file it names is
// the destination followed by the line, and a line naming the file that is there finds it. The
// same bytes, taken as a program's path, give a destination that is the path's folder followed
// by the folder's name.

#include "FuzzFiles.h"
#include "GUI/Application/Installation/InstallationMarker.h"

#include <fstream>

namespace {

namespace Marker = InstallationMarker;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const FuzzFiles::Scratch scratch("marker");
    const std::string destination = scratch / "Graphics";
    std::filesystem::create_directory(destination);
    std::ofstream(destination + Marker::kMarkerName, std::ios::binary) << bytes;
    std::ofstream(destination + "/present") << "there";

    std::string line;
    FUZZ_CHECK(Marker::ReadFirstLine(destination, line), "the marker did not open");
    FUZZ_CHECK(line == Marker::FirstLine(bytes), "the file's line is not the bytes' line");
    FUZZ_CHECK(line.size() < Marker::kLineBufferSize, "a line longer than its buffer");
    FUZZ_CHECK(bytes.compare(0, line.size(), line) == 0, "the line is not where the bytes begin");
    FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\0') == std::string::npos,
               "the line goes past its end");
    const bool whole = line.size() == bytes.size() || line.size() == Marker::kLineBufferSize - 1;
    FUZZ_CHECK(whole || bytes[line.size()] == '\n' || bytes[line.size()] == '\0',
               "the line stopped early");
    FUZZ_CHECK(Marker::NamedFile(destination, line) == destination + line, "another file named");
    if (line == "/present")
        FUZZ_CHECK(Marker::NamedFileExists(destination, line), "the named file is not found");

    const std::string folder = Marker::Destination(bytes, "Graphics");
    const size_t slash = bytes.rfind('/');
    FUZZ_CHECK(slash == std::string::npos ? folder.empty()
                                          : folder == bytes.substr(0, slash + 1) + "Graphics",
               "the destination is not the program's folder and the name");
    return 0;
}
