/*
 * Gets the display's profile, begins a session to it and plays the picture within, releasing both
 * before it returns.
 */
#include "Platform/ColorSync/ColorSyncPictures.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDDrawing.h"

CMError NCMDrawMatchedPicture(PicHandle picture, CMProfileRef source, const Rect* rect) {
    if (picture == nullptr || source == nullptr || rect == nullptr) return paramErr;
    CMProfileRef display = nullptr;
    CMError err = CMGetProfileByAVID(1, &display);
    if (err != noErr) return err;
    CMMatchRef match = nullptr;
    err = NCMBeginMatching(source, display, &match);
    // The session keeps only the transforms made from the profile, so this reference can go before
    // drawing.
    CMCloseProfile(display);
    if (err != noErr) return err;
    DrawPicture(picture, rect);
    const OSErr played = QDError();
    CMEndMatching(match);
    return played;
}
