// The text records of a text site's message block, as a project stores them: the records are
// read from outside bytes, written back and read again to the same records, and a text site that
// adopts the block counts its records and merge fields without reading past it.

#include "FuzzSupport.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexMessage.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    Handle block = GlobalAlloc(0, SInt32(size));
    if (size > 0) std::memcpy(*block, data, size);

    const SLabelTextTable table(block);
    Handle written = table;
    const SLabelTextTable again(written);
    FUZZ_CHECK(again.Records() == table.Records(), "written records read back differently");
    FUZZ_CHECK(SVexMessage::CountTextRecords(block) == UInt16(table.Records().size()),
               "the record count differs from the records");
    Handle last = SVexMessage::OrphanTextRecord(block, UInt16(table.Records().size() - 1));
    FUZZ_CHECK(last != nullptr && table.Records().back() == *last, "the last record is lost");
    GlobalFree(last);
    GlobalFree(written);

    SSite site(kTextSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
    site.SetAllLabels(0);
    site.AdoptMiscMessage(block); // the site owns the block now
    SInt16 highest = 0;
    site.GetMergeInfo(highest);
    FUZZ_CHECK(highest >= -1 && highest <= 255, "a merge field number out of range");
    site.SetCurrentRecord(UInt16(size));
    Handle current = site.OrphanCurrentText();
    GlobalFree(current);
    return 0;
}
