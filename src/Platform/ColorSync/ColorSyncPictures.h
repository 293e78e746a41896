#pragma once
// Pictures drawn through colour matching.

#include "Platform/ColorSync/ColorSync.h"
#include "Platform/QuickDraw/QDPictures.h"

// Plays the picture into the current port at the rectangle (DrawPicture) within a matching
// session from the source profile to the main display's (CMGetProfileByAVID 1), so its colours
// and pixels are converted; the session ends with the call. paramErr for a null picture,
// rectangle or source, or the session's error when it cannot begin: nothing is drawn then.
// Else QDError's result of the playing (pictureDataErr for a picture that does not read).
CMError NCMDrawMatchedPicture(PicHandle picture, CMProfileRef source, const Rect* rect);
