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
class LPane;
class LView;

namespace PaneLayout {

// The bytes of a resource of the current resource chain; throws the Resource Manager's error
// when it is missing.
std::vector<UInt8> ResourceBytes(ResType type, ResIDT id);

// The first object of the layout, which the caller owns; wanted tells whether it is of the
// kind asked for, and what names that kind in the error.
LAttachable* ReadTop(const void* data, SInt32 size, LCommander* super,
                     bool (*wanted)(LAttachable* top), const char* what);

// Reading a layout whose first object is a pane that goes inside the view given (its layout
// names the enclosing view as its superview), its objects read under the commander given and
// checked as ReadTop checks them. Answers the pane, which the view now holds.
LPane* ReadIntoView(const void* data, SInt32 size, LView* view, LCommander* super);

} // namespace PaneLayout
