#include "GUI/Attachments/TutorialTips/SPictAttachment.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDRectangles.h"

SPictAttachment::SPictAttachment(LPane* pane, PicHandle picture)
    : LAttachment(msg_DrawOrPrint, true), mPane(pane), mPicture(picture) {
    if (mPane != nullptr) mPane->AddAttachment(this);
}

void SPictAttachment::ExecuteSelf(MessageT, void*) {
    if (mPane == nullptr || mPicture == nullptr) return;
    Rect frame;
    mPane->CalcLocalFrameRect(frame);
    Rect bounds;
    QDGetPictureBounds(mPicture, &bounds);
    OffsetRect(&bounds, frame.left, frame.top);
    DrawPicture(mPicture, &bounds);
}
