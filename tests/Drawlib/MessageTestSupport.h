#pragma once
// A text message for the message engine's tests, set in a scripted font: every character but
// the space and the carriage return is a box a quarter of the em wide, its ink from a quarter
// of the em down to three quarters.

#include "Drawlib/d_path.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_typemessage.h"

#include "DrawlibTestSupport.h"

#include <cstring>
#include <string>

namespace MessageTest {

constexpr UInt16 kBoxWidth = 0x4000, kBoxTop = 0x4000, kBoxBottom = 0xC000;

inline std::string& ScriptedText() {
    static std::string text;
    return text;
}

inline bool HasInk(UInt8 c) {
    return c != ' ' && c != '\r';
}

// Makes the path one box from (left, top) to (right, bottom), clockwise on the screen.
inline void PutBoxPath(Outline* path, UInt16 left, UInt16 top, UInt16 right, UInt16 bottom) {
    BuildPathStart(path);
    const UInt16 xs[4] = {left, right, right, left};
    const UInt16 ys[4] = {top, top, bottom, bottom};
    for (int k = 0; k < 4; ++k) {
        path->xs[k] = xs[k];
        path->ys[k] = ys[k];
    }
    path->vertexCount = 4;
    path->contourCount = 1;
    path->commands[0] = kPathLastCommand | kPathMoveTo | kPathLines | 3;
    path->commandCount = 1;
}

// The scripted font's answers for the letter at index of the scripted text.
inline UInt16 ScriptedFoundry(FoundryCommand command, void* answer, SInt16 index, SInt16 second,
                              UInt16, UInt16) {
    const std::string& text = ScriptedText();
    if (index < 0 || size_t(index) >= text.size()) return 7;
    const UInt8 c = UInt8(text[size_t(index)]);
    auto truth = [answer](bool v) {
        *static_cast<SInt32*>(answer) = v;
        return UInt16(0);
    };
    switch (command) {
    case kFoundryOpen:
        *static_cast<FoundryFontMetrics*>(answer) = {0x2000, 0x5000, 0xC000, 0xE000, 0x2000, 1, 0};
        return 0;
    case kFoundryClose:
        return 0;
    case kFoundryMetrics:
        *static_cast<FoundryCharMetrics*>(answer) =
            HasInk(c) ? FoundryCharMetrics{kBoxWidth, kBoxTop, kBoxBottom} : FoundryCharMetrics{};
        return 0;
    case kFoundryVisible:
        return truth(HasInk(c));
    case kFoundryIsSpace:
        return truth(c == ' ');
    case kFoundryIsReturn:
        return truth(c == '\r');
    case kFoundryHalfKerns:
        return truth(false);
    case kFoundryCompare:
        *static_cast<SInt32*>(answer) = SInt32(c) - UInt8(text[size_t(second)]);
        return 0;
    case kFoundryBuildPath:
    case kFoundryBuildPolylist: {
        auto* path = static_cast<Outline*>(answer);
        if (!HasInk(c)) return BuildPathEnd(BuildPathStart(path));
        PutBoxPath(path, 0, kBoxTop, kBoxWidth, kBoxBottom);
        return 0;
    }
    default:
        return 16;
    }
}

inline const UInt32 kColours[23] = {0, 0, 0x111111, 0x222222, 0, 0};

// A plain message of the text in a frame of 400 by 100, its height fitted to the frame.
inline Typemessage Message(const char* text) {
    ScriptedText() = text;
    Typemessage m{};
    m.placement = MakeFrame(400, 100, 200, 50);
    m.textLength = UInt16(std::strlen(text));
    m.rowScale = 1024;
    m.gapScale = 0;
    m.spaceScale = 1024;
    m.fontStretch = 1024;
    m.outlineDiameter = 256;
    m.effect.effectCount = 1;
    m.colorTable = kColours;
    m.messageFunction = &ScriptedFoundry;
    m.abortFunction = &DrawAbortFunction;
    return m;
}

// The message open in the engine while the object lives.
class OpenMessage {
public:
    explicit OpenMessage(Typemessage& message, int openFont = 1)
        : mMessage(message), mOpenFont(openFont), mResult(OpenTheTypemessage(&message, openFont)) {}
    ~OpenMessage() {
        if (mResult == 0) CloseTheTypemessage(&mMessage, mOpenFont);
    }
    OpenMessage(const OpenMessage&) = delete;
    OpenMessage& operator=(const OpenMessage&) = delete;
    UInt16 Result() const { return mResult; }

private:
    Typemessage& mMessage;
    int mOpenFont;
    UInt16 mResult;
};

} // namespace MessageTest
