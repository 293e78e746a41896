// Reading the sampled sound of an 'snd ' resource.

#include "Platform/Sound/Sound.h"

#include "Platform/Core/BigEndian.h"

namespace {

constexpr UInt16 kDataOffsetFlag = 0x8000;
constexpr UInt16 kSoundCmd = 80;
constexpr UInt16 kBufferCmd = 81;
constexpr UInt8 kStandardHeader = 0x00;
constexpr UInt8 kExtendedHeader = 0xFF;

// A cursor over big-endian bytes. It keeps at no greater than size, so the subtraction in Need
// cannot wrap. A failure sticks: later reads give 0 and move nothing, which lets callers read
// several fields and test ok once.
struct Reader {
    const UInt8* data;
    size_t size;
    size_t at = 0;
    bool ok = true;
    bool Need(size_t n) {
        if (!ok || n > size - at) ok = false;
        return ok;
    }
    UInt16 U16() {
        if (!Need(2)) return 0;
        at += 2;
        return ReadBE16(data + at - 2);
    }
    UInt32 U32() {
        if (!Need(4)) return 0;
        at += 4;
        return ReadBE32(data + at - 4);
    }
    void Skip(size_t n) {
        if (Need(n)) at += n;
    }
};

// The offset of the sound header that the first buffer or sound command points to.
bool HeaderOffset(Reader& in, size_t* offset) {
    const UInt16 format = in.U16();
    if (format == 1) {
        const UInt16 modifiers = in.U16();
        // A modifier takes 6 bytes, so with one modifier the command count stands at offset 10.
        in.Skip(6 * size_t(modifiers));
    } else if (format == 2) {
        in.Skip(2); // reference count
    } else {
        return false;
    }
    const UInt16 commands = in.U16();
    for (UInt16 i = 0; i < commands && in.ok; ++i) {
        const UInt16 cmd = in.U16();
        in.Skip(2);
        const UInt32 param2 = in.U32();
        // The flag is the top bit: 0x8051 carries it and leaves 0x51, which is 81, kBufferCmd.
        const UInt16 kind = cmd & ~kDataOffsetFlag;
        if ((cmd & kDataOffsetFlag) && (kind == kSoundCmd || kind == kBufferCmd)) {
            *offset = param2;
            return in.ok;
        }
    }
    return false;
}

} // namespace

// On badFormat the channels and bitsPerSample of the result may already have been changed.
OSErr SndReadSampledSound(const UInt8* data, size_t size, SampledSound* sound) {
    if (data == nullptr) return badFormat;
    Reader in{data, size};
    size_t header = 0;
    // The cursor is set directly below, past Reader's own checks, so the offset is tested here.
    if (!HeaderOffset(in, &header) || header > size) return badFormat;
    in.at = header;
    in.Skip(4); // sample pointer: 0, the samples follow
    const UInt32 countOrChannels = in.U32();
    // The rate is 16.16 fixed point and loses its fraction: 0x56EE8BA3 becomes 22254.
    const UInt32 rate = in.U32() >> 16;
    in.Skip(8); // loop
    // The next line reads the byte directly, which needs its own range check. It lies 20 bytes
    // into the header.
    if (!in.Need(2)) return badFormat;
    const UInt8 encode = data[in.at];
    in.Skip(2);
    size_t bytes = 0;
    if (encode == kStandardHeader) {
        sound->channels = 1;
        sound->bitsPerSample = 8;
        // For the standard header the count is in bytes, as its samples are 8-bit mono.
        bytes = countOrChannels;
    } else if (encode == kExtendedHeader) {
        sound->channels = SInt16(countOrChannels);
        const UInt32 frames = in.U32();
        in.Skip(10 + 4 + 4 + 4); // AIFF rate, marker, instrument and AES chunks
        sound->bitsPerSample = SInt16(in.U16());
        in.Skip(14);
        if (sound->channels < 1 || sound->channels > 2 ||
            (sound->bitsPerSample != 8 && sound->bitsPerSample != 16))
            return badFormat;
        bytes = size_t(frames) * size_t(sound->channels) * size_t(sound->bitsPerSample / 8);
    } else {
        return badFormat; // compressed sound
    }
    // Covers the reads above that were not tested singly. The samples start 22 bytes into a
    // standard header and 64 into an extended one.
    if (!in.ok || rate == 0 || bytes > size - in.at) return badFormat;
    sound->sampleRate = rate;
    sound->samples.assign(data + in.at, data + in.at + bytes);
    return noErr;
}
