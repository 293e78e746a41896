#pragma once
// The project types: one static object per kind, built at program load in this order.

#include "GUI/Sites/SCalendarModelType.h"
#include "GUI/Sites/SEGreetingModelType.h"
#include "GUI/Sites/SEnvelopeModelType.h"
#include "GUI/Sites/SGreetingModelType.h"
#include "GUI/Sites/SLabelModelType.h"
#include "GUI/Sites/SScrapbookModelType.h"
#include "GUI/Sites/SShirtModelType.h"
#include "GUI/Sites/SSignModelType.h"

extern const SSignModelType sSign;
extern const SSignModelType sLetterhead;
extern const SSignModelType sCertificate;
extern const SSignModelType sBanner;
extern const SSignModelType sCrafts;
// Built like the others but never registered.
extern const SSignModelType sFaxCover;
extern const SEnvelopeModelType sEnvelope;
extern const SEGreetingModelType sEGreeting;
extern const SLabelModelType sBusinessCard;
extern const SLabelModelType sPostcard;
extern const SLabelModelType sLabel;
extern const SCalendarModelType sCalendar;
extern const SGreetingModelType sGreetingCard;
extern const SGreetingModelType sInvitation;
extern const SShirtModelType sTShirt;
extern const SScrapbookModelType sScrapbook;
extern const SGreetingModelType sPhotoCard;
extern const SSignModelType sMatchingSet;
