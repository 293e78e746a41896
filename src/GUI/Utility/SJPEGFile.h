#pragma once
// A picture file read into a 32-bit offscreen for display (the JPEG export's preview): any file
// that a graphics importer reads. The size comes from the importer's description of the file;
// the offscreen is made of that size and, when asked, the picture drawn into it. Failures are
// written to the error log and leave the object without a picture; out of memory for the
// offscreen (and a picture of more than 2^28 pixels, which is treated so) leaves it without an
// offscreen.

#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/MFileSpec.h"

#include <memory>

class SJPEGFile {
public:
    // Throws only what making the offscreen throws other than out of memory, and a missing
    // watch cursor when drawing.
    SJPEGFile(const MFileSpec& file, bool drawNow);
    virtual ~SJPEGFile();
    SJPEGFile(const SJPEGFile&) = delete;
    SJPEGFile& operator=(const SJPEGFile&) = delete;

    // 0 until the header was read.
    SInt16 Width() const { return m_width; }
    SInt16 Height() const { return m_height; }
    // Null when it could not be made.
    LGWorld* GetOffscreen() const { return m_offscreen.get(); }

    void ReadHeader();
    void ParseFile();

private:
    MFileSpec m_file;
    SInt16 m_width = 0;
    SInt16 m_height = 0;
    SInt16 m_depth = 0;
    // Owned; also when drawing throws out of the constructor.
    std::unique_ptr<LGWorld> m_offscreen;
};
