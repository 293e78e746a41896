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

// Cairo's 32-bit pixels as their bytes lie in memory.
constexpr cmsUInt32Number kPixelForm =
    std::endian::native == std::endian::little ? TYPE_BGRA_8_PREMUL : TYPE_ARGB_8_PREMUL;

class Session final : public QDColorMatch::Converter {
public:
    Session(cmsHTRANSFORM colour, cmsHTRANSFORM pixels) : mColour(colour), mPixels(pixels) {}
    ~Session() override {
        cmsDeleteTransform(mColour);
        cmsDeleteTransform(mPixels);
    }

    void Colour(double rgb[3]) const override {
        double out[3];
        cmsDoTransform(mColour, rgb, out, 1);
        for (int i = 0; i < 3; ++i)
            rgb[i] = std::clamp(out[i], 0.0, 1.0);
    }

    void Pixels(UInt32* pixels, size_t count) const override {
        while (count > 0) {
            const cmsUInt32Number n = cmsUInt32Number(std::min<size_t>(count, 1u << 30));
            cmsDoTransform(mPixels, pixels, pixels, n);
            pixels += n, count -= n;
        }
    }

private:
    cmsHTRANSFORM mColour;
    cmsHTRANSFORM mPixels;
};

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
    if (match == nullptr || source == nullptr || destination == nullptr ||
        source->handle == nullptr || destination->handle == nullptr)
        return paramErr;
    *match = nullptr;
    cmsHTRANSFORM colour = cmsCreateTransform(source->handle, TYPE_RGB_DBL, destination->handle,
                                              TYPE_RGB_DBL, INTENT_PERCEPTUAL, 0);
    cmsHTRANSFORM pixels = cmsCreateTransform(source->handle, kPixelForm, destination->handle,
                                              kPixelForm, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    if (colour == nullptr || pixels == nullptr) {
        if (colour != nullptr) cmsDeleteTransform(colour);
        if (pixels != nullptr) cmsDeleteTransform(pixels);
        return cmFatalProfileErr;
    }
    auto* session = new Session(colour, pixels);
    Sessions().push_back(session);
    MakeTopCurrent();
    *match = new OpaqueCMMatchRef{session};
    return noErr;
}

void CMEndMatching(CMMatchRef match) {
    if (match == nullptr) return;
    auto& sessions = Sessions();
    sessions.erase(std::remove(sessions.begin(), sessions.end(), match->session), sessions.end());
    MakeTopCurrent();
    delete match->session;
    delete match;
}

CMError NCMUseProfileComment(CMProfileRef prof, UInt32 flags) {
    (void)flags;
    if (prof == nullptr || prof->handle == nullptr) return paramErr;
    constexpr size_t kChunk = 32000;
    const std::vector<UInt8>& bytes = prof->bytes;
    Handle data = NewHandle(Size(4 + kChunk));
    if (data == nullptr) return memFullErr;
    auto comment = [&](UInt32 selector, const UInt8* from, size_t size) {
        auto* p = reinterpret_cast<UInt8*>(*data);
        for (int i = 0; i < 4; ++i)
            p[i] = UInt8(selector >> (24 - 8 * i));
        if (size > 0) std::memcpy(p + 4, from, size);
        PicComment(cmComment, SInt16(4 + size), data);
    };
    for (size_t done = 0; done < bytes.size(); done += kChunk)
        comment(done == 0 ? cmBeginProfileSel : cmContinueProfileSel, bytes.data() + done,
                std::min(kChunk, bytes.size() - done));
    comment(cmEndProfileSel, nullptr, 0);
    DisposeHandle(data);
    return noErr;
}
