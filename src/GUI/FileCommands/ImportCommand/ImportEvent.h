#pragma once
// The program's own import event, which brings a picture file (or one graphic of a graphics
// container file) into a project as a new graphic site. The Import command and dropped picture
// files send it to the program itself; scripts may send it too.
//
// Its parameters: the project document's specifier as direct object, the file ('file', a file
// specification, required), the graphic's name inside a container ('name', text, empty or
// absent otherwise), and where and how large the site is ('pivt' and 'size', QuickDraw points:
// vertical then horizontal; the canvas's insertion point and size without them).

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

class SAppleEventDispatcher;
class SQuilloryDoc;

namespace ImportEvent {

constexpr AEEventClass kClass = FourCC("HVBM");
constexpr AEEventID kID = FourCC("impt");
// The number the application's event table gives the event.
constexpr long ae_Import = 11131;
// The string list of the import: the insertion's redo and undo texts, then the file dialog's
// title and action button.
constexpr SInt16 kStrings = 1131;
constexpr AEKeyword keyFile = FourCC("file");
constexpr AEKeyword keyName = FourCC("name");
constexpr AEKeyword keyPivot = FourCC("pivt");
constexpr AEKeyword keySize = FourCC("size");
// The Finder type of a graphics container file, whose graphic is chosen by name.
constexpr OSType kContainerType = FourCC("GRFX");

// Whether the file is a graphics container file.
bool IsContainer(const FSSpec& file);
// Registers the document's import handler under ae_Import.
void Add(SQuilloryDoc& document, SAppleEventDispatcher& dispatcher);
// Sends the event for the document to the program itself without a reply; name is a
// length-prefixed string (empty for a plain picture file). Failures are thrown.
void Send(const SQuilloryDoc& document, const FSSpec& file, ConstStr255Param name, Point pivot,
          Point size);

} // namespace ImportEvent
