#pragma once
// What drags from other programs bring, as the receiving side turns it into items: which of the
// targets a drag offers are asked for, and the flavors their data becomes. The program's own
// drags carry every flavor under its private target, all asked for into one item. From other
// programs one target is asked for: a picture in a format GdkPixbuf reads (image/png,
// image/jpeg, image/gif, image/bmp, image/tiff) becomes a 'PICT' item recorded from its
// pixels; a URI list becomes one file item ('hfs ') per local file; text (UTF-8, or plain text
// that is not UTF-8 read as Latin-1) becomes a 'TEXT' item in Mac Roman with carriage returns,
// each character that Mac Roman lacks a '?'. Data that cannot be read whole brings no item.

#include "Platform/Drag/Drag.h"

#include <string>
#include <string_view>
#include <vector>

namespace DragIncoming {

// The targets to ask for, in order, of those offered: for a drag this process started, every
// private flavor target when there is one (except the flavor the program offers without data);
// else the first picture target (in the order above), else the URI list, else the first text
// target ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain"); else the URI list, which
// brings nothing. Another process's private targets are passed over: their sender answers them
// to its own process only, so a second copy of the program takes the text.
std::vector<std::string> TargetsToFetch(const std::vector<std::string>& offered,
                                        bool fromThisProcess);

// Adds to the drag what the target's data brings. The private flavors go to one item, made by
// the first of them: own is 0 until then and that item afterwards.
void AddReceived(DragRef drag, DragItemRef& own, const std::string& target,
                 const std::string& data);

// Text as the desktop writes it, UTF-8 (a leading byte order mark dropped), or Latin-1 when
// it is not valid UTF-8, as Mac Roman with carriage returns for its line ends.
std::string TextFromDesktop(std::string_view bytes);

} // namespace DragIncoming
