#pragma once
// The writer of resource containers: writes a list of entries as a complete file, strictly
// sequentially, little-endian, in the version gVexResFormat names.
//
// Nothing is written for entries that no readable file can hold: a data block over 65,532
// bytes, more than 32,767 entries, or a version outside 3 to 5 refuse the whole Format before
// its first byte (512). Names longer than the reader takes are cut to 63 bytes. Tagged items
// that would pass the area's 65,535 units are left out, the largest 'THMB' items first, and
// when the area still does not fit the Format is refused. An entry with an empty data block
// carries no tagged items in the file, since its record cannot point at them.

#include "GUI/Serialization/SVexResourceModelData.h"

#include <ostream>
#include <vector>

// The container version written, 3, 4 or 5; 5 unless scripting changed it.
extern UInt16 gVexResFormat;

class SVexResFormatter {
public:
    static constexpr SInt32 kWriteFailed = 256;
    static constexpr SInt32 kCannotHold = 512;

    // The stream stays the caller's; it need not be seekable.
    explicit SVexResFormatter(std::ostream& out);
    virtual ~SVexResFormatter();
    SVexResFormatter(const SVexResFormatter&) = delete;
    SVexResFormatter& operator=(const SVexResFormatter&) = delete;

    // 0; 512 when the entries cannot make a readable file (nothing written); 256 when a write
    // left the stream failed (what was written stays: write into a temporary file).
    virtual SInt32 Format(const std::vector<HORef<SVexResourceModelData>>& entries);

private:
    std::ostream& mOut;
};
