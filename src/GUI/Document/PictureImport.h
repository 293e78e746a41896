#pragma once
// Pictures handed to the program as bytes (the old platform's Services and its image capture
// devices) become a temporary picture file that the front project imports through the
// program's own import event.
//
// The import event, class 'HLBM' id 'impt', goes to the program itself without a reply: the
// document's specifier as direct object, the file ('file', a file specification), an empty
// name ('name', text) and the canvas's insertion point and size ('pivt' and 'size', QuickDraw
// points: vertical then horizontal, the size's height then width).

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/FileRecords.h"

class SQuilloryDoc;

constexpr AEEventClass kAEPictureImportClass = FourCC("HLBM");
constexpr AEEventID kAEPictureImportID = FourCC("impt");
// The name of the temporary picture file in the user's temporary items folder.
constexpr const char* kImageFileName = "temp.pict";
// The zero bytes before the picture data, the header of a picture file.
constexpr long kImageFileHeader = 512;

// The image capture devices that could hand over a picture: none here, where no service
// offers them.
long GetNumberOfImageCaptureDevices();
// Writes the picture's bytes after the header into the temporary file (replacing an earlier
// one, which is left for the import to read) and sends the import event for it. False, with
// nothing logged, when the document or the data is missing or any step fails.
bool WriteImageFile(const SQuilloryDoc* doc, long size, char* data);
// Sends the import event for the file; false, with nothing logged, when there is no document
// or canvas or the event fails.
bool SendAppleEventDraw(const SQuilloryDoc* doc, FSSpec& file);
