// The records of the project, layout and container streams read from outside bytes, one after
// another as a parser reads them, in either byte order and from a stream that can or cannot
// tell its length; each record read is written back and read again to the same values.

#include "FuzzSupport.h"
#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/HandleStream.h"
#include "GUI/Sites/ResourceFormats.h"
#include "GUI/Sites/SiteFormats.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "RecordStreamKinds.h"
#include "Toolbox/HostFields.h"

#include <sstream>

namespace {

// At most this many records are read from one input.
constexpr int kMostRecords = 64;

// Reads from its bytes but cannot seek or tell its place, as a pipe would.
class UntoldBuffer : public std::streambuf {
public:
    explicit UntoldBuffer(std::string bytes) : mBytes(std::move(bytes)) {
        setg(mBytes.data(), mBytes.data(), mBytes.data() + mBytes.size());
    }

private:
    std::string mBytes;
};

// Reads a record; when that succeeds, writes it and reads the bytes written back. Counts are
// checked against the stream read from, so the bytes written are read back through a stream
// that cannot tell its length: what follows a head is not written here.
template <class R> bool RoundTrip(std::istream& in, ByteOrder order) {
    R record{};
    if (!(in >> record)) return false;
    std::ostringstream out;
    SetStreamByteOrder(out, order);
    FUZZ_CHECK(bool(out << record), "a record read cannot be written");
    UntoldBuffer written(out.str());
    std::istream back(&written);
    SetStreamByteOrder(back, order);
    R again{};
    FUZZ_CHECK(bool(back >> again), "a record written cannot be read");
    FUZZ_CHECK(back.peek() == std::char_traits<char>::eof(), "a record left bytes behind");
    FUZZ_CHECK(std::memcmp(&record, &again, sizeof record) == 0,
               "a record changed on its way through the stream");
    return true;
}

bool HandleRoundTrip(std::istream& in, ByteOrder order) {
    Handle h = nullptr;
    try {
        ReadHandle(in, h);
    } catch (const LException&) {
        // The heap holds every block the input can give; only a count trusted beyond the
        // stream's bytes runs out of it.
        FUZZ_CHECK(false, "a block count made the reader allocate more than the stream holds");
    }
    if (!in) return false;
    std::ostringstream out;
    SetStreamByteOrder(out, order);
    WriteHandle(out, h);
    std::istringstream back(out.str());
    SetStreamByteOrder(back, order);
    Handle again = nullptr;
    ReadHandle(back, again);
    FUZZ_CHECK((h == nullptr) == (again == nullptr), "a block appeared or vanished");
    if (h != nullptr)
        FUZZ_CHECK(GetHandleSize(h) == GetHandleSize(again) &&
                       std::memcmp(*h, *again, GetHandleSize(h)) == 0,
                   "a block changed on its way through the stream");
    DisposeHandle(h);
    DisposeHandle(again);
    return true;
}

bool RoundTrip(RecordKind kind, std::istream& in, ByteOrder order) {
    switch (kind) {
    case kPointRecord:
        return RoundTrip<APoint>(in, order);
    case kCropRecord:
        return RoundTrip<Unrectangle>(in, order);
    case kPlacementRecord:
        return RoundTrip<Placement>(in, order);
    case kColorRecord:
        return RoundTrip<RGBColor>(in, order);
    case kSiteHeaderRecord:
        return RoundTrip<V4SiteFormatHeader>(in, order);
    case kSymbolBodyRecord:
        return RoundTrip<V4SymbolSiteFormat>(in, order);
    case kMessageBodyRecord:
        return RoundTrip<V4MessageSiteFormat>(in, order);
    case kGraphicBodyRecord:
        return RoundTrip<V6GraphicSiteFormat>(in, order);
    case kGradientRecord:
        return RoundTrip<v7GradientFormat>(in, order);
    case kLayoutRecord:
        return RoundTrip<V5LayoutFormat>(in, order);
    case kFaceRecord:
        return RoundTrip<V1FaceFormat>(in, order);
    case kLabelSpecRecord:
        return RoundTrip<LabelSpecFormat>(in, order);
    case kDocumentHeaderRecord:
        return RoundTrip<V3DocumentHeader>(in, order);
    case kGreetingDocumentRecord:
        return RoundTrip<GreetingDocumentFormat>(in, order);
    case kDocumentRgbRecord:
        return RoundTrip<DocumentRgbFormat>(in, order);
    case kContainerHeaderRecord:
        return RoundTrip<ResourceFileFormat>(in, order);
    case kVersion3EntryRecord:
        return RoundTrip<V3ResourceHeader>(in, order);
    case kVersion4EntryRecord:
        return RoundTrip<V4ResourceHeader>(in, order);
    case kHandleBlockRecord:
        return HandleRoundTrip(in, order);
    case kRecordKindCount:
        break;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const ByteOrder order =
        (data[0] & kBigEndianInput) != 0 ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream told(bytes);
    UntoldBuffer untold(bytes);
    std::istream untoldIn(&untold);
    std::istream& in = (data[0] & kUntoldInput) != 0 ? untoldIn : told;
    SetStreamByteOrder(in, order);
    // Room for a block as large as the input, twice over for its round trip, and a step of a
    // reader that cannot tell the stream's length.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + Size(2 * size) + 1024 * 1024);
    for (int i = 0; i < kMostRecords; ++i) {
        const int selector = in.get();
        if (selector == std::char_traits<char>::eof()) break;
        if (!RoundTrip(RecordKind(selector % kRecordKindCount), in, order)) break;
    }
    MacMemory::SetHeapLimit(-1);
    return 0;
}
