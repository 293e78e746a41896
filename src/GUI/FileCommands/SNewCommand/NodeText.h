#pragma once
// The name of a catalogue node as a new string for the dialog bundle.

#include "Platform/CoreFoundation/CFString.h"

class SCollectionNode;

namespace NodeText {

// A new string (the caller releases it) of the node's descriptor; null for a null node.
CFStringRef CopyDescription(const SCollectionNode* node);

} // namespace NodeText
