#pragma once
// Bevel buttons' content: what a button of an interface file's window shows besides its title.
// Only text is kept: a button given text-only content shows its title and no image.

#include "Platform/HIView/HIViewControls.h"

using ControlContentType = SInt16;
enum : ControlContentType {
    kControlContentTextOnly = 0,
};

struct ControlButtonContentInfo {
    ControlContentType contentType;
    union {
        SInt16 resID;
        void* iconRef;
    } u;
};
using ControlButtonContentInfoPtr = ControlButtonContentInfo*;

// paramErr for a null control or content; errDataNotSupported for a control that is no button
// or content other than text only.
OSStatus SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content);
