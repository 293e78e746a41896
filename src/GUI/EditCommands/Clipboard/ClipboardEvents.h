#pragma once
// The clipboard's events of a project document: Cut, Copy and Paste send them to the program
// itself with the document as their direct object, so that a script reaches the same handlers.

#include "Platform/AppleEvents/AppleEvents.h"

class SAppleEventDispatcher;
class SQuilloryDoc;

namespace ClipboardEvents {

// The document's event numbers, as the application's event table gives them.
enum : long {
    ae_Copy = 3003,
    ae_Cut = 3005,
    ae_Paste = 3012,
};

// The string lists of the actions the handlers post.
enum : SInt16 {
    kCopyStrings = 13,
    kCutStrings = 1211,
    kPasteStrings = 1213,
};

// Sends ('misc', id) to the current process without waiting for a reply; a failed send is
// thrown.
void Send(const SQuilloryDoc& document, AEEventID id);

// Registers the Copy, Cut and Paste handlers of the document, in that order.
void Add(SQuilloryDoc& document, SAppleEventDispatcher& dispatcher);

} // namespace ClipboardEvents
