#include "Toolbox/MSndChannel.h"

#include "Platform/Core/LException.h"

MSndChannel::MSndChannel(SInt16 synth, SInt32 init, SndCallBackProcPtr callback, SInt32 userInfo) {
    CheckOSErr(SndNewChannel(&m_channel, synth, init, callback));
    m_channel->userInfo = userInfo;
}

MSndChannel::~MSndChannel() {
    SndDisposeChannel(m_channel, true);
}

void MSndChannel::CheckOSErr(SInt16 err) {
    if (err != noErr) LException::Throw(err);
}
