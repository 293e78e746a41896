#pragma once
// The reader of the user's music library file, "iTunes Music Library.xml" in the folder
// Music/iTunes of the home folder. Start-up asks once whether the file is there and well-formed
// (ITunesXMLExists) and keeps the answer in g_bITunesExists.
//
// Every operation catches its own failures, writes them to the error log and answers false.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

class SITunesParser {
public:
    // Whether the library file exists, parses, and its document node has exactly two children
    // (the document type declaration and the "plist" element).
    static bool ITunesXMLExists();
    // A new URL of the library file in the user's home folder; false (logged) without a home
    // folder.
    static bool GetXMLURL(CFURLRef& url);

    // The node's child count; -1 (logged) for null.
    static int GetNumberOfChildNodes(CFTreeRef node);
    // The checks of a node, in this order: it exists (else false, not logged); when childCount
    // is 0 or more, it has that many children; it carries its XML node; when nodeType is not
    // -1, the node has that type; when nodeString is given, the node's string equals it. A
    // failed check is logged, a different string only when reportMismatch is true.
    static bool VerifyXMLTreeRef(CFTreeRef node, int nodeType, int childCount,
                                 CFStringRef nodeString, bool reportMismatch);

    // Set once at start-up from ITunesXMLExists; 0 until then.
    static SInt32 g_bITunesExists;
};
