// Matching sessions: lcms2 transforms made current for QuickDraw and Quartz, and profiles
// written into pictures.

#include "Platform/ColorSync/ColorSync.h"

#include "Platform/ColorSync/ProfileRecord.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorMatch.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Cairo's 32-bit pixels as their bytes lie in memory: opaque ones, and premultiplied ones.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr cmsUInt32Number kOpaqueForm = kLittle ? TYPE_BGRA_8 : TYPE_ARGB_8;
constexpr cmsUInt32Number kPremultipliedForm = kLittle ? TYPE_BGRA_8_PREMUL : TYPE_ARGB_8_PREMUL;

// The transforms between two profiles. Making them is the costly part of a session (lcms2
// optimises them), and the canvas begins sessions between the same profiles at every redraw,
// so the last few are kept.
struct Transforms {
    // Digests of the profiles' bytes, not their references: a profile closed and opened again
    // finds its transforms, and an entry keeps no profile open.
    UInt64 from = 0, to = 0;
    cmsHTRANSFORM colour = nullptr, opaque = nullptr, premultiplied = nullptr;
    // The number of live Session objects using these transforms; Make removes an entry only while
    // this is 0.
    int sessions = 0;

    ~Transforms() {
        for (cmsHTRANSFORM t : {colour, opaque, premultiplied})
            if (t != nullptr) cmsDeleteTransform(t);
    }
};

// A target rather than a hard limit, since entries in use stay beyond it.
constexpr size_t kKeptTransforms = 8;

// Ordered from the most recently used to the least. The entries are held by pointer, so reordering
// the vector does not move a Transforms that a Session refers to.
std::vector<std::unique_ptr<Transforms>>& Cache() {
    static std::vector<std::unique_ptr<Transforms>> cache;
    return cache;
}

Transforms* Make(CMProfileRef source, CMProfileRef destination) {
    // Between a profile and itself nothing changes; the session still stops an outer one.
    static Transforms identity;
    // The identity has three null transforms, which Session takes as leave everything alone.
    if (source->digest == destination->digest) return &identity;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if ((*it)->from != source->digest || (*it)->to != destination->digest) continue;
        // Moves the hit to the front and keeps the order of the others: [A, B, C] with a hit on C
        // becomes [C, A, B].
        std::rotate(cache.begin(), it, it + 1); // the most recent first
        return cache.front().get();
    }
    auto made = std::make_unique<Transforms>();
    made->from = source->digest, made->to = destination->digest;
    // Single colours go through doubles, pixels through the 8-bit forms that match the canvas's
    // memory.
    made->colour = cmsCreateTransform(source->handle, TYPE_RGB_DBL, destination->handle,
                                      TYPE_RGB_DBL, INTENT_PERCEPTUAL, 0);
    // Without the copy flag lcms2 converts only the colour channels and does not carry alpha over
    // to the output.
    made->opaque = cmsCreateTransform(source->handle, kOpaqueForm, destination->handle, kOpaqueForm,
                                      INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    made->premultiplied =
        cmsCreateTransform(source->handle, kPremultipliedForm, destination->handle,
                           kPremultipliedForm, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    // All three are needed; if one is missing, the destructor frees those that were made and
    // nothing enters the cache.
    if (made->colour == nullptr || made->opaque == nullptr || made->premultiplied == nullptr)
        return nullptr;
    cache.insert(cache.begin(), std::move(made));
    // The oldest that no session uses go.
    for (size_t i = cache.size(); i-- > kKeptTransforms;)
        if (cache[i]->sessions == 0) cache.erase(cache.begin() + long(i));
    // The new entry has no session yet, but it lies at the front, out of the eviction's reach. The
    // caller must begin its Session before Make runs again for the count to protect it.
    return cache.front().get();
}

class Session final : public QDColorMatch::Converter {
public:
    // Counting in the constructor and destructor ties the hold on the transforms to the Session's
    // own life.
    explicit Session(Transforms& transforms) : mTransforms(transforms) { ++mTransforms.sessions; }
    ~Session() override { --mTransforms.sessions; }

    void Colour(double rgb[3]) const override {
        if (mTransforms.colour == nullptr) return;
        // lcms2 does not bound floating-point output, so a colour outside the destination's gamut
        // can land below 0 or above 1; it is clamped on the way back.
        double out[3];
        cmsDoTransform(mTransforms.colour, rgb, out, 1);
        for (int i = 0; i < 3; ++i)
            rgb[i] = std::clamp(out[i], 0.0, 1.0);
    }

    // Opaque pixels take lcms2's fast 8-bit path; any translucent one the premultiplied path.
    void Pixels(UInt32* pixels, size_t count) const override {
        // Testing one transform is enough: Make yields either all three or, for the identity,
        // none.
        if (mTransforms.opaque == nullptr) return;
        // The test is on the whole run, so one pixel with an alpha below 0xFF sends all of them
        // down the premultiplied path.
        const bool opaque =
            std::all_of(pixels, pixels + count, [](UInt32 p) { return (p >> 24) == 0xFF; });
        cmsHTRANSFORM transform = opaque ? mTransforms.opaque : mTransforms.premultiplied;
        // lcms2 takes a 32-bit pixel count, so longer runs are split; the conversion is done in
        // place.
        while (count > 0) {
            const cmsUInt32Number n = cmsUInt32Number(std::min<size_t>(count, 1u << 30));
            cmsDoTransform(transform, pixels, pixels, n);
            pixels += n, count -= n;
        }
    }

private:
    Transforms& mTransforms;
};

// Sessions nest, and the last one is current. The vector does not own them; CMEndMatching deletes
// them.
std::vector<Session*>& Sessions() {
    static std::vector<Session*> sessions;
    return sessions;
}

void MakeTopCurrent() {
    QDColorMatch::SetCurrent(Sessions().empty() ? nullptr : Sessions().back());
}

} // namespace

struct OpaqueCMMatchRef {
    Session* session;
};

CMError NCMBeginMatching(CMProfileRef source, CMProfileRef destination, CMMatchRef* match) {
    if (match == nullptr) return paramErr;
    *match = nullptr;
    if (source == nullptr || destination == nullptr || source->handle == nullptr ||
        destination->handle == nullptr)
        return paramErr;
    // After this the session depends on the transforms alone, so the caller may close both
    // profiles while it runs.
    Transforms* transforms = Make(source, destination);
    if (transforms == nullptr) return cmFatalProfileErr;
    auto* session = new Session(*transforms);
    Sessions().push_back(session);
    MakeTopCurrent();
    *match = new OpaqueCMMatchRef{session};
    return noErr;
}

void CMEndMatching(CMMatchRef match) {
    if (match == nullptr) return;
    auto& sessions = Sessions();
    // The session is removed wherever it stands, so sessions may end out of order: with A and then
    // B begun, ending A leaves B current.
    sessions.erase(std::remove(sessions.begin(), sessions.end(), match->session), sessions.end());
    // Must come before the delete, so that QDColorMatch is pointed away from this session while it
    // still exists.
    MakeTopCurrent();
    delete match->session;
    delete match;
}

CMError NCMUseProfileComment(CMProfileRef prof, UInt32 flags) {
    (void)flags;
    if (prof == nullptr || prof->handle == nullptr) return paramErr;
    // With the selector's four bytes a comment reaches 32004 bytes, within the 32767 that
    // PicComment's SInt16 size can hold.
    constexpr size_t kChunk = 32000;
    const std::vector<UInt8>& bytes = prof->bytes;
    Handle data = NewHandle(Size(4 + kChunk));
    if (data == nullptr) return memFullErr;
    auto comment = [&](UInt32 selector, const UInt8* from, size_t size) {
        // The handle is dereferenced afresh for each comment, as its block may move between calls.
        auto* p = reinterpret_cast<UInt8*>(*data);
        for (int i = 0; i < 4; ++i)
            p[i] = UInt8(selector >> (24 - 8 * i));
        if (size > 0) std::memcpy(p + 4, from, size);
        PicComment(cmComment, SInt16(4 + size), data);
    };
    // A profile of 70000 bytes goes out as a begin comment with 32000, continue comments with
    // 32000 and 6000, and then an end comment that holds just the selector.
    for (size_t done = 0; done < bytes.size(); done += kChunk)
        comment(done == 0 ? cmBeginProfileSel : cmContinueProfileSel, bytes.data() + done,
                std::min(kChunk, bytes.size() - done));
    comment(cmEndProfileSel, nullptr, 0);
    DisposeHandle(data);
    return noErr;
}
