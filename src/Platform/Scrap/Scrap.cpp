#include "Platform/Scrap/Scrap.h"

#include "Platform/Scrap/ScrapDesktop.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapRecord.h"
#include "Platform/Scrap/ScrapTargets.h"
#include "Platform/Scrap/ScrapTesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr ScrapFlavorType kText = FourCC("TEXT");
constexpr ScrapFlavorType kPicture = FourCC("PICT");

ScrapRecord sRecord;
// Counts the scraps: a clear, or another program taking the clipboard, makes a new one.
UInt32 sGeneration = 1;
OSStatus sReadFailure = noErr;

// What one read of another program's clipboard has learnt: its targets, asked once, and the
// flavours made from them (absent ones as null).
struct ForeignRead {
    std::vector<std::string> targets;
    std::map<ScrapFlavorType, std::unique_ptr<std::string>> flavors;
};
ForeignRead sRead;
// A read waiting for another program; a read begun meanwhile (from the idler) is refused.
bool sWaiting = false;

class StWaiting {
public:
    StWaiting() { sWaiting = true; }
    ~StWaiting() { sWaiting = false; }
    StWaiting(const StWaiting&) = delete;
    StWaiting& operator=(const StWaiting&) = delete;
};

ScrapRef CurrentRef() {
    return reinterpret_cast<ScrapRef>(static_cast<std::uintptr_t>(sGeneration));
}

bool IsCurrent(ScrapRef scrap) {
    return scrap == CurrentRef();
}

void NewScrap() {
    sRecord.flavors.clear();
    ++sGeneration;
}

void Lost() {
    NewScrap();
}

// The program's own record answers while it owns the clipboard, and always without a display.
bool ReadsRecord() {
    return !ScrapDesktop::Available() || ScrapDesktop::Owns();
}

OSStatus Offer() {
    if (!ScrapDesktop::Available()) return noErr;
    ScrapDesktop::SetLostHandler(Lost);
    return ScrapDesktop::Offer(&sRecord) ? OSStatus(noErr) : OSStatus(internalScrapErr);
}

bool Listed(const std::string& target) {
    return std::find(sRead.targets.begin(), sRead.targets.end(), target) != sRead.targets.end();
}

// The first of the preferred targets listed, else the first listed target the test accepts.
template <typename Accept>
std::string Choose(std::initializer_list<const char*> preferred, Accept accept) {
    for (const char* target : preferred)
        if (Listed(target)) return target;
    for (const std::string& target : sRead.targets)
        if (accept(target)) return target;
    return {};
}

// The flavour made from another program's targets: noErr with *made null when it is absent.
OSStatus MakeForeign(ScrapFlavorType flavor, std::unique_ptr<std::string>* made) {
    auto bytes = std::make_unique<std::string>();
    const std::string own = ScrapTargets::PrivateTarget(flavor);
    if (Listed(own)) {
        if (!ScrapDesktop::Contents(own, bytes.get())) return internalScrapErr;
    } else if (flavor == kText) {
        const std::string target = Choose({ScrapTargets::kUTF8String, ScrapTargets::kTextPlainUTF8},
                                          ScrapDesktop::IsTextTarget);
        if (target.empty()) return noErr;
        std::string utf8;
        if (!ScrapDesktop::Text(target, &utf8)) return internalScrapErr;
        *bytes = ScrapTargets::TextFromDesktop(utf8);
    } else if (flavor == kPicture) {
        const std::vector<std::string> readable = ScrapDesktop::ImageTypes();
        const std::string target = Choose({ScrapTargets::kPNG}, [&](const std::string& t) {
            return std::find(readable.begin(), readable.end(), t) != readable.end();
        });
        if (target.empty()) return noErr;
        std::string image;
        if (!ScrapDesktop::Contents(target, &image)) return internalScrapErr;
        // An image that cannot be decoded, or too large, gives no picture.
        if (image.size() > size_t(kScrapFlavorSizeLimit) ||
            !ScrapPictures::ImageToPicture(image, target, bytes.get()))
            return noErr;
    } else {
        return noErr;
    }
    *made = std::move(bytes);
    return noErr;
}

// The flavour's bytes, or noTypeErr, or the failure to read them.
OSStatus Find(ScrapRef scrap, ScrapFlavorType flavor, const std::string** bytes) {
    if (sReadFailure != noErr) return sReadFailure;
    // Asked first: learning that another program took the clipboard makes a new scrap.
    const bool own = ReadsRecord();
    if (!IsCurrent(scrap)) return badScrapRefErr;
    const std::string* found = nullptr;
    if (own) {
        found = sRecord.Find(flavor);
    } else {
        auto known = sRead.flavors.find(flavor);
        if (known == sRead.flavors.end()) {
            if (sWaiting) return internalScrapErr;
            std::unique_ptr<std::string> made;
            OSStatus status = noErr;
            {
                StWaiting waiting;
                status = MakeForeign(flavor, &made);
            }
            if (status != noErr) return status;
            // The clipboard may have changed hands while the read waited.
            if (!IsCurrent(scrap)) return badScrapRefErr;
            known = sRead.flavors.emplace(flavor, std::move(made)).first;
        }
        found = known->second.get();
    }
    if (found == nullptr || found->size() > size_t(kScrapFlavorSizeLimit)) return noTypeErr;
    *bytes = found;
    return noErr;
}

} // namespace

OSStatus GetCurrentScrap(ScrapRef* scrap) {
    if (scrap == nullptr) return paramErr;
    if (sReadFailure != noErr) return sReadFailure;
    if (!ReadsRecord()) {
        if (sWaiting) return internalScrapErr;
        StWaiting waiting;
        sRead = ForeignRead{ScrapDesktop::Targets(), {}};
    }
    *scrap = CurrentRef();
    return noErr;
}

OSStatus ClearCurrentScrap() {
    NewScrap();
    sRead = ForeignRead{};
    return Offer();
}

OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags,
                        Size flavorSize, const void* flavorData) {
    if (!IsCurrent(scrap)) return badScrapRefErr;
    if (flavorSize < 0 || flavorSize > kScrapFlavorSizeLimit) return illegalScrapFlavorSizeErr;
    if (flavorData == nullptr && flavorSize > 0) return paramErr;
    // Another program's clipboard is replaced by the program's own record.
    if (!ReadsRecord()) sRead = ForeignRead{};
    if (sRecord.Find(flavorType) != nullptr) return duplicateScrapFlavorErr;
    const char* data = static_cast<const char*>(flavorData);
    sRecord.flavors.emplace_back(flavorType, std::string(data, data + flavorSize));
    return Offer();
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount) {
    if (byteCount == nullptr) return paramErr;
    const std::string* bytes = nullptr;
    const OSStatus status = Find(scrap, flavorType, &bytes);
    *byteCount = status == noErr ? Size(bytes->size()) : 0;
    return status;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
                            void* destination) {
    if (byteCount == nullptr || (destination == nullptr && *byteCount > 0)) return paramErr;
    const std::string* bytes = nullptr;
    const OSStatus status = Find(scrap, flavorType, &bytes);
    if (status != noErr) {
        *byteCount = 0;
        return status;
    }
    const Size count = std::min(std::max<Size>(*byteCount, 0), Size(bytes->size()));
    if (count > 0) std::memcpy(destination, bytes->data(), size_t(count));
    *byteCount = count;
    return noErr;
}

void ScrapStoreAtQuit() {
    if (ScrapDesktop::Available()) ScrapDesktop::Store();
}

void ScrapSetReadFailureForTesting(OSStatus result) {
    sReadFailure = result;
}
