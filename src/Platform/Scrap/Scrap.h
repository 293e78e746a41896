#pragma once
// The Scrap Manager: the clipboard as flavours of bytes, each named by a four-character code.
//
// With a display open the clipboard is the desktop's CLIPBOARD selection. What the program puts
// stays in its own scrap record and is offered to other programs, each flavour under a target
// of its own ('Sit#' "application/x-brindlemark-sites", 'MTex'
// "application/x-brindlemark-merge-text", 'PICT' "image/x-pict", any other
// "application/x-brindlemark-flavor-" and its code in eight hexadecimal digits), 'TEXT' also as
// UTF-8 text and 'PICT' also as a PNG image, both made only when a program asks. While another
// program owns the clipboard, GetCurrentScrap asks it for its targets once, and the flavours are
// read from them: the private targets as they are, text as 'TEXT' (Mac Roman, lines ending in
// carriage returns), an image as 'PICT'. Without a display the scrap record is the clipboard.
// A flavour of more than kScrapFlavorSizeLimit bytes counts as absent.

#include "Platform/Core/MacErrors.h"
#include "Platform/Core/MacTypes.h"

struct OpaqueScrapRef;
using ScrapRef = OpaqueScrapRef*;
using ScrapFlavorType = FourCharCode;
using ScrapFlavorFlags = UInt32;

enum : ScrapFlavorFlags {
    kScrapFlavorMaskNone = 0,
};

enum : OSStatus {
    // The clipboard holds no such flavour.
    noTypeErr = -102,
    // The clipboard could not be read (another program did not answer, or a read is already
    // waiting for one).
    internalScrapErr = -4988,
    duplicateScrapFlavorErr = -4989,
    // The scrap was cleared, or the clipboard taken by another program, since the reference
    // was got.
    badScrapRefErr = -4990,
    illegalScrapFlavorSizeErr = -4999,
};

// The largest flavour the clipboard carries: 64 MiB.
constexpr Size kScrapFlavorSizeLimit = 64 * 1024 * 1024;

// The current scrap; reading another program's clipboard starts here (its targets are asked
// now). noErr, or internalScrapErr.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// Empties the clipboard: the program owns it, with nothing on it. Earlier references go stale.
OSStatus ClearCurrentScrap();
// Adds a flavour: duplicateScrapFlavorErr when the scrap holds it already, paramErr for null
// data of a size above 0, illegalScrapFlavorSizeErr for a negative size or one above the limit.
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flavorFlags,
                        Size flavorSize, const void* flavorData);
// noTypeErr when the flavour is absent; internalScrapErr when another program lists it but does
// not hand it over.
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// Copies at most *byteCount bytes of the flavour into destination and sets *byteCount to the
// number copied; errors as GetScrapFlavorSize.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
                            void* destination);

// Hands the program's text and PNG targets to the desktop's clipboard manager, when one runs,
// so that they outlive the program; the application calls it as it quits.
void ScrapStoreAtQuit();
