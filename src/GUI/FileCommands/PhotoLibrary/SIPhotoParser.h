#pragma once
// The reader of the user's photo library, "AlbumData.xml" in the folder Pictures/iPhoto
// Library of the home folder: its albums (each a name and the keys of its pictures) and the
// path and thumbnail path of every picture by key. The tables are class-wide, so every parser
// sees the same ones; they refer to the strings of the parsed document, which is kept until
// the parser goes. A missing or unreadable file answers false without a log line; a file of
// another structure answers false with the failing step logged, keeping what it read before.

#include "GUI/FileCommands/PhotoLibrary/SIPhotoAlbum.h"
#include "Platform/CoreFoundation/CFArray.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <map>
#include <utility>
#include <vector>

class SIPhotoParser {
public:
    // The dictionary keys the reader looks for.
    enum KeyKind : int {
        kPhotoCount = 1,
        kAlbumName = 2,
        kKeyList = 3,
        kListOfAlbums = 4,
        kMasterImageList = 5,
        kImagePath = 6,
        kThumbPath = 7,
    };
    using ImageMap = std::map<SInt32, std::pair<CFStringRef, CFStringRef>>;

    // Both empty the tables; the destructor first deletes the albums and lets the document go.
    SIPhotoParser();
    ~SIPhotoParser();
    SIPhotoParser(const SIPhotoParser&) = delete;
    SIPhotoParser& operator=(const SIPhotoParser&) = delete;

    // Finds, parses and reads the album file; true when everything was read.
    bool ParseIPhotoXML();
    // Empties the array (one made without callbacks) and appends the albums in order; they stay
    // the list's. False only for a null array. Class-wide, as the tables are, so that the
    // photo albums' view reads them without a parser of its own (which would empty them).
    static bool GetAlbums(CFMutableArrayRef albums);
    // The two paths of the key; false (logged) for a key no picture has.
    static bool GetPaths(int key, CFStringRef& imagePath, CFStringRef& thumbPath);

    static bool GetXMLURL(CFURLRef& url);
    static int GetNumberOfChildNodes(CFTreeRef tree);
    // The position of the key's value in a dictionary (-1 when it is not there).
    static bool GetIndex(CFTreeRef dict, int keyKind, int& index);
    // The position of the first child of that element name (the index unchanged when none).
    static bool GetIndex(CFTreeRef tree, CFStringRef name, int& index);
    static bool GetItemValue(CFTreeRef dict, int keyKind, CFStringRef elementName,
                             CFStringRef& value);
    static bool GetItemValue(CFTreeRef dict, int keyKind, CFStringRef elementName, long& value);
    // The tree exists and has the child count (any when negative), node type (any when -1) and
    // name (any when null). A wrong count is not logged when one child of a "string" was asked
    // for (an empty string element); other mismatches are.
    static bool VerifyXMLTreeRef(CFTreeRef tree, int nodeType, int childCount, CFStringRef name);
    bool SetAlbum(CFStringRef name, std::vector<int>* keys);
    bool SetImageMapEntry(int key, CFStringRef imagePath, CFStringRef thumbPath);
    bool GetAlbums(CFTreeRef albums);
    bool GetImages(CFTreeRef images);

    static std::vector<SIPhotoAlbum*> m_albumVector;
    static ImageMap m_imageMap;

private:
    static void ReleaseDocument();
    // The decimal key in the element's one text child; none when it is missing or overflows.
    static bool KeyOfElement(CFTreeRef element, int& key);

    static CFXMLTreeRef sDocument;
};
