#pragma once
// A QuickDraw picture that somebody else owns; the wrapper never disposes of it.

#include "Platform/QuickDraw/QDPictures.h"

class MPicture {
public:
    explicit MPicture(PicHandle pic = nullptr) : m_pic(pic) {}
    virtual ~MPicture() = default;

    operator PicHandle() const { return m_pic; }

    // The picture's frame; (0, 0, 0, 0) when there is no picture or its data was purged.
    Rect& GetFrame(Rect& frame) const;

protected:
    PicHandle m_pic;
};
