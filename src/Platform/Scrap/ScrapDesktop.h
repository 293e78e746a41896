#pragma once
// The desktop's CLIPBOARD selection through GtkClipboard, for the Scrap Manager's own code.
// Waits for other programs run the GLib main context under the nested-loop idler.

#include "Platform/Scrap/ScrapRecord.h"

#include <string>
#include <vector>

namespace ScrapDesktop {

// Whether a display is open (else the scrap record alone is the clipboard).
bool Available();

// Takes the clipboard for the record's flavours (none: an empty clipboard); the record must
// live as long as the program. Other programs' requests read it when they come. False when the
// desktop refuses.
bool Offer(const ScrapRecord* record);
// Whether the program still owns the clipboard it took.
bool Owns();
// Called when another program takes the clipboard from the program.
void SetLostHandler(void (*lost)());

// The targets of the clipboard's owner (empty when nobody owns it or it does not answer).
std::vector<std::string> Targets();
// The target's bytes as the owner hands them; false when it does not.
bool Contents(const std::string& target, std::string* bytes);
// A text target's text, as UTF-8; false when the owner does not hand it over as text.
bool Text(const std::string& target, std::string* utf8);
// Whether the target is one of text, which Text can read.
bool IsTextTarget(const std::string& target);
// The MIME types of the images GdkPixbuf reads.
std::vector<std::string> ImageTypes();

// Hands the storable targets to the clipboard manager while the program owns the clipboard.
void Store();

} // namespace ScrapDesktop
