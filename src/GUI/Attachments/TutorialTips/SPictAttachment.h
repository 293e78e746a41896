#pragma once
// An attachment that draws a picture in its pane whenever the pane draws or prints: at the
// picture's own size, its frame moved by the pane's top-left corner. Neither the pane nor the
// picture is owned.

#include "Platform/Framework/LAttachment.h"
#include "Platform/QuickDraw/QDPictures.h"

class LPane;

class SPictAttachment : public LAttachment {
public:
    // Attaches itself to the pane (which owns it from then on).
    SPictAttachment(LPane* pane, PicHandle picture);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LPane* mPane;
    PicHandle mPicture;
};
