#pragma once
// The application framework's basic types: messages, commands, the ids of panes, classes and
// resources, and array indexes (1-based).

#include "Platform/Core/MacTypes.h"

using MessageT = SInt32;
using CommandT = SInt32;
using PaneIDT = SInt32;
using ClassIDT = FourCharCode;
using ResIDT = SInt16;
using ArrayIndexT = SInt32;

struct SDimension32 {
    SInt32 width;
    SInt32 height;
};

struct SPoint32 {
    SInt32 h;
    SInt32 v;
};
