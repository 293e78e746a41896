#pragma once
// A picture the wrapper owns: it is disposed of (KillPicture) with the wrapper, unless detached.

#include "Toolbox/MPicture.h"

class MNewPicture : public MPicture {
public:
    explicit MNewPicture(PicHandle pic = nullptr) : MPicture(pic) {}
    ~MNewPicture() override;
    MNewPicture(const MNewPicture&) = delete;
    MNewPicture& operator=(const MNewPicture&) = delete;

    // Holds the picture, disposing of the one held before; the one held already stays.
    void Attach(PicHandle pic);
    // Hands the picture to the caller and holds none.
    PicHandle Detach();
};
