#pragma once
// Apple Help over the desktop: a help book is a folder of HTML pages, named by the book's name,
// inside the help folder that start-up registers (the data folder's "Help"). Looking up an
// anchor opens the book's "index.html" at that anchor with the desktop's handler of file: URIs
// (gtk_show_uri_on_window); no shell is involved. The opener can be replaced, so tests see the
// URI without a browser.

#include "Platform/CoreFoundation/CFString.h"

#include <functional>
#include <string>

// The help viewer's failure (book or page missing, nothing could open it).
constexpr OSStatus kAHInternalErr = -10790;

// The folder that holds the help books (UTF-8 path); empty until start-up sets it.
void AHRegisterHelpFolder(const std::string& utf8Folder);
const std::string& AHGetHelpFolder();

// Opens a URI; answers 0 when the desktop took it.
using AHURIOpener = std::function<OSStatus(const std::string& uri)>;
// Replaces the opener (null restores the desktop's); answers the one before.
AHURIOpener AHSetURIOpener(AHURIOpener opener);

// The URI of the book's index page at the anchor: an escaped file: URI, or empty when the book
// name cannot name a folder of the help folder (empty, ".", "..", or holding a '/'), or no help
// folder is registered.
std::string AHAnchorURI(const std::string& utf8BookName, const std::string& utf8Anchor);

// Opens the book at the anchor: 0, or kAHInternalErr when the book's index page is missing or
// the opener failed. Null strings fail as well.
OSStatus AHLookupAnchor(CFStringRef bookName, CFStringRef anchor);

// Opens a page of the book: its title page ("index.html") when path is null, else the page at
// that path inside the book's folder (a relative path with no "." or ".." component), at the
// anchor when one is given. 0, or kAHInternalErr when the book or page is missing or not
// inside the book, or the opener failed.
OSStatus AHGotoPage(CFStringRef bookName, CFStringRef path, CFStringRef anchor);
