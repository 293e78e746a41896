#pragma once
// One album of the photo library: its name (a string of the parsed album file) and the keys of
// its pictures in the file's order.

#include "Platform/CoreFoundation/CFString.h"

#include <vector>

class SIPhotoAlbum {
public:
    // Keeps the name and copies the keys; a null argument is logged and the album made anyway.
    SIPhotoAlbum(CFStringRef name, const std::vector<int>* keys);
    virtual ~SIPhotoAlbum() = default;

    // False (logged) without a name.
    bool GetAlbumName(CFStringRef& name) const;
    bool GetNumberOfKeys(int& count) const;
    // False (logged) for an index outside the keys.
    bool GetKey(int index, int& key) const;

private:
    CFStringRef mName;
    std::vector<int> mKeys;
};
