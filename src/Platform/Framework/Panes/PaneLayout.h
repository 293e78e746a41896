#pragma once
// Reading a layout whose first object is the top of a pane tree (a window, a port view): the
// objects read under the commander given, with no enclosing view, and checked once read. The
// first object must be of the kind the caller wants, and every other object must be held by
// something that will delete it (a pane in a view, a commander under another, an attachment
// its host owns); otherwise everything made is deleted and LException(err_BadLayout) names
// the fault.

#include "Platform/Framework/FrameworkTypes.h"

#include <vector>

class LAttachable;
class LCommander;

namespace PaneLayout {

// The bytes of a resource of the current resource chain; throws the Resource Manager's error
// when it is missing.
std::vector<UInt8> ResourceBytes(ResType type, ResIDT id);

// The first object of the layout, which the caller owns; wanted tells whether it is of the
// kind asked for, and what names that kind in the error.
LAttachable* ReadTop(const void* data, SInt32 size, LCommander* super,
                     bool (*wanted)(LAttachable* top), const char* what);

} // namespace PaneLayout
