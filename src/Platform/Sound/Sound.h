#pragma once
// The Sound Manager: sound channels, and playing 'snd ' resources of sampled sound (format 1 or
// 2, standard or extended headers of 8 or 16-bit samples). Sound goes to the machine's default
// audio device through ALSA; where the machine has none, playing does nothing and succeeds.

#include "Platform/Core/MacTypes.h"

#include <vector>

struct SndCommand {
    UInt16 cmd;
    SInt16 param1;
    SInt32 param2;
};

struct SndChannel;
using SndChannelPtr = SndChannel*;
using SndCallBackProcPtr = void (*)(SndChannelPtr chan, SndCommand* cmd);

struct SndChannel {
    SndChannelPtr nextChan;
    Ptr firstMod;
    SndCallBackProcPtr callBack;
    SInt32 userInfo;
    SInt16 synth;
    SInt32 init;
    bool madeByManager; // the record was allocated by SndNewChannel
};

using SndListPtr = UInt8*;
using SndListHandle = UInt8**;

enum : SInt16 {
    squareWaveSynth = 1,
    waveTableSynth = 3,
    sampledSynth = 5,
};

enum : OSErr {
    noHardwareErr = -200,
    notEnoughHardwareErr = -201,
    badChannel = -205,
    badFormat = -206,
};

// Opens a channel; *chan null makes a new record (disposed of with the channel).
OSErr SndNewChannel(SndChannelPtr* chan, SInt16 synth, SInt32 init, SndCallBackProcPtr userRoutine);
OSErr SndDisposeChannel(SndChannelPtr chan, Boolean quietNow);
// Plays the sound (null channel: one of its own for the call). badFormat for a sound this
// manager cannot read.
OSErr SndPlay(SndChannelPtr chan, SndListHandle sndHandle, Boolean async);

// The samples of a sampled sound, as SndPlay reads them from an 'snd ' resource.
struct SampledSound {
    UInt32 sampleRate; // samples a second
    SInt16 channels;
    SInt16 bitsPerSample; // 8: unsigned bytes; 16: signed big-endian words
    std::vector<UInt8> samples;
};

// Where SndPlay sends the samples: the default audio device, or instead the procedure given
// (tests hear what is played through it); null gives the device back.
using SndOutputProc = void (*)(const SampledSound& sound);
void SndSetOutput(SndOutputProc output);

// Reads the sound of the resource's bytes; badFormat when it is none of the forms above or its
// lengths and offsets run past the bytes.
OSErr SndReadSampledSound(const UInt8* data, size_t size, SampledSound* sound);
