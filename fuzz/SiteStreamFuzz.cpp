// The site records of a panel read from outside bytes, as the project streams hold them: every
// record, then the texts. Whatever reads is written again and must read back to the same bytes.

#include "FuzzSupport.h"
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Serialization/SSiteParser.h"
#include "Platform/Core/LException.h"
#include "Toolbox/HostFields.h"

#include <sstream>
#include <vector>

namespace {

constexpr UInt16 kVersions[] = {5, 6, 100, 256, 257, 258, 259, 259};
constexpr std::size_t kMostSites = 8;

std::string Write(const std::vector<HORef<SSite>>& sites, ByteOrder order) {
    std::ostringstream out;
    SetStreamByteOrder(out, order);
    SSiteFormatter formatter(out);
    for (const auto& site : sites)
        formatter.Format(*site);
    for (const auto& site : sites)
        formatter.FormatMessageText(*site);
    return out.str();
}

// Null when the stream does not hold the sites.
bool Read(const std::string& bytes, ByteOrder order, UInt16 version, std::size_t count,
          std::vector<HORef<SSite>>& sites) {
    std::istringstream in(bytes);
    SetStreamByteOrder(in, order);
    SSiteParser parser(in);
    try {
        for (std::size_t i = 0; i < count; ++i)
            sites.push_back(parser.Parse(version));
        for (const auto& site : sites)
            parser.ParseMessageText(*site, false);
    } catch (const LException&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    FuzzSupport::SlowGuard guard("site stream");
    const UInt16 version = kVersions[data[0] & 7];
    const ByteOrder order = (data[0] & 0x80) != 0 ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
    const std::size_t count = 1 + data[1] % kMostSites;
    std::vector<HORef<SSite>> sites;
    if (!Read(std::string(reinterpret_cast<const char*>(data + 2), size - 2), order, version, count,
              sites))
        return 0;
    // Kinds without a record are not written, so they are left out of the round trip.
    std::vector<HORef<SSite>> stored;
    for (const auto& site : sites)
        if (SSiteFormatter::HasOwnRecord(*site)) stored.push_back(site);
    std::string first;
    try {
        first = Write(stored, order);
    } catch (const LException&) {
        FUZZ_CHECK(false, "a site that was read cannot be written");
    }
    std::vector<HORef<SSite>> again;
    FUZZ_CHECK(stored.empty() ||
                   Read(first, order, SSiteFormatter::sFormatVersion, stored.size(), again),
               "written sites cannot be read");
    FUZZ_CHECK(Write(again, order) == first, "a site changed on its way through the stream");
    return 0;
}
