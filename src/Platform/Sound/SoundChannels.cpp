// Sound channels, and playing through ALSA.

#include "Platform/Sound/Sound.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <alsa/asoundlib.h>

namespace {

// Replaces ALSA's own handler, which prints to standard error; ALSA keeps one handler for the
// whole process.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// Plays the samples on the default device, to their end; without a device, nothing.
void PlayOnDevice(const SampledSound& sound) {
    snd_lib_error_set_handler(Quiet);
    snd_pcm_t* pcm = nullptr;
    // Mode 0 opens the device for blocking writes, so the loop below waits for room instead of
    // failing.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
    const snd_pcm_format_t format =
        sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_BE;
    // The 1 lets ALSA resample a rate the device lacks; 200000 is the latency in microseconds.
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(sound.channels),
                           sound.sampleRate, 1, 200000) == 0) {
        const size_t frameBytes = size_t(sound.channels) * size_t(sound.bitsPerSample / 8);
        // A trailing partial frame is dropped: 16-bit stereo has frames of 4 bytes, so 10 bytes
        // give 2 frames.
        snd_pcm_uframes_t frames = sound.samples.size() / frameBytes;
        const UInt8* at = sound.samples.data();
        while (frames > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, at, frames);
            // Recovery answers 0 when it succeeds, so the same samples are written again;
            // otherwise playing ends early.
            if (written < 0) written = snd_pcm_recover(pcm, int(written), 1);
            if (written < 0) break;
            frames -= snd_pcm_uframes_t(written);
            at += size_t(written) * frameBytes;
        }
        // Waits for the queued samples, which closing at once would cut off.
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

SndOutputProc sOutput = nullptr;

} // namespace

void SndSetOutput(SndOutputProc output) {
    sOutput = output;
}

OSErr SndNewChannel(SndChannelPtr* chan, SInt16 synth, SInt32 init,
                    SndCallBackProcPtr userRoutine) {
    if (chan == nullptr) return badChannel;
    if (synth != 0 && synth != squareWaveSynth && synth != waveTableSynth && synth != sampledSynth)
        return badChannel;
    // Remembered in the record, so that SndDisposeChannel frees no record the caller supplied.
    bool made = false;
    if (*chan == nullptr) {
        *chan = reinterpret_cast<SndChannelPtr>(NewPtrClear(sizeof(SndChannel)));
        if (*chan == nullptr) return memFullErr;
        made = true;
    }
    **chan = {nullptr, nullptr, userRoutine, 0, synth, init, made};
    return noErr;
}

OSErr SndDisposeChannel(SndChannelPtr chan, Boolean) {
    if (chan == nullptr) return badChannel;
    // Sound plays to its end within SndPlay, so nothing is left to cut off.
    if (chan->madeByManager) DisposePtr(reinterpret_cast<Ptr>(chan));
    return noErr;
}

// The channel and the async flag are ignored: the call returns once the sound is delivered. The
// samples are copied out first, so the handle needs no lock during playing.
OSErr SndPlay(SndChannelPtr, SndListHandle sndHandle, Boolean) {
    if (sndHandle == nullptr || *sndHandle == nullptr) return badFormat;
    SampledSound sound;
    OSErr err = SndReadSampledSound(
        *sndHandle, size_t(GetHandleSize(reinterpret_cast<Handle>(sndHandle))), &sound);
    if (err != noErr) return err;
    if (sOutput != nullptr)
        sOutput(sound);
    else
        PlayOnDevice(sound);
    return noErr;
}
