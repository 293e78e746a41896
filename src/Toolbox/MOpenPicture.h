#pragma once
// Records what is drawn into the current port for the object's life into a new picture that
// the target holds. One picture records at a time; the recording must end before the target
// is detached or destroyed.

#include "Toolbox/MNewPicture.h"

class MOpenPicture {
public:
    // When the picture cannot be opened (no memory), the target holds none.
    MOpenPicture(MNewPicture& target, const Rect& frame);
    MOpenPicture(MNewPicture& target, const OpenCPicParams& params);
    ~MOpenPicture();
    MOpenPicture(const MOpenPicture&) = delete;
    MOpenPicture& operator=(const MOpenPicture&) = delete;

private:
    MNewPicture& m_target;
};
