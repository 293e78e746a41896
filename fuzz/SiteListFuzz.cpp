// Site lists from outside bytes, as the clipboard's 'Sit#' flavour holds them: the flattened
// descriptor, the list's merge question and its sites. A descriptor that reads flattens again
// to bytes that read back the same; the merge question and the sites must agree; sites that
// read are written again and must read back to the same bytes; nothing may be left behind.

#include "FuzzSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MAEList.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

Handle HandleOf(const void* data, size_t size) {
    Handle handle = NewHandle(Size(size));
    if (size > 0) std::memcpy(*handle, data, size);
    return handle;
}

// The flattened list of the sites' items.
std::string Write(const SiteList& sites) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    const AEDesc& desc = list;
    std::string flat(std::size_t(AESizeOfFlattenedDesc(&desc)), '\0');
    FUZZ_CHECK(AEFlattenDesc(&desc, flat.data(), Size(flat.size()), nullptr) == noErr,
               "a list of sites cannot be flattened");
    return flat;
}

// The descriptor of flattened bytes flattened again; empty when the bytes are none.
std::string Reflatten(const void* data, size_t size) {
    AEDesc desc;
    if (AEUnflattenDesc(data, Size(size), &desc) != noErr) return {};
    std::string flat(std::size_t(AESizeOfFlattenedDesc(&desc)), '\0');
    FUZZ_CHECK(AEFlattenDesc(&desc, flat.data(), Size(flat.size()), nullptr) == noErr,
               "a descriptor read cannot be flattened");
    AEDisposeDesc(&desc);
    return flat;
}

// False when the bytes are no list of sites.
bool Read(Handle list, SiteList& sites) {
    try {
        SClipboardSiteParser(sites).ParseFlattened(list);
    } catch (const LException&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("site list");
    const SInt32 before = AEDescriptorsInUse();
    {
        // A list's items read with the keyword of list items, so the first flattening may
        // differ from the input; from then on the bytes stay.
        const std::string flat = Reflatten(data, size);
        FUZZ_CHECK(flat.empty() || Reflatten(flat.data(), flat.size()) == flat,
                   "a descriptor changed on its way through its flattened bytes");
        Handle list = HandleOf(data, size);
        SInt16 highest = -2;
        bool merge = false;
        bool answered = true;
        try {
            merge = SClipboardSiteParser::GetMergeInfo(list, highest);
        } catch (const LException&) {
            answered = false;
        }
        SiteList sites;
        const bool read = Read(list, sites);
        DisposeHandle(list);
        FUZZ_CHECK(answered == read, "the merge question and the sites disagree on the bytes");
        if (read) {
            SInt16 expected = -2;
            bool any = false;
            for (const HORef<SSite>& site : sites) {
                SInt16 field = 0;
                if (!site->GetMergeInfo(field)) continue;
                any = true;
                expected = std::max(expected, field);
            }
            FUZZ_CHECK(any == merge && expected == highest,
                       "the merge question differs from the sites' own answers");
            std::string first;
            try {
                first = Write(sites);
            } catch (const LException&) {
                FUZZ_CHECK(false, "a site that was read cannot be written");
            }
            Handle again = HandleOf(first.data(), first.size());
            SiteList reread;
            const bool readAgain = Read(again, reread);
            DisposeHandle(again);
            FUZZ_CHECK(readAgain, "written sites cannot be read");
            FUZZ_CHECK(reread.size() == sites.size() && Write(reread) == first,
                       "a site changed on its way through the list");
        }
    }
    FUZZ_CHECK(AEDescriptorsInUse() == before, "descriptors left behind");
    return 0;
}
