/*
 * Defines the model types as objects that last for the whole program and enters them into the one
 * registry by address. RegisterModelTypes has to run after the objects are constructed, so not
 * from another file's static initialiser, and before anyone looks up a type.
 */
#include "GUI/Sites/ModelTypes.h"

#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Core/LException.h"

#include <array>

namespace {

using Code = SPanel::BlankPanelCode;

} // namespace

// Where the second argument is not 0 it is a single bit, and no two of the types given one here
// share it.
const SSignModelType sSign(FourCC("BMSN"), 0x0100, 0, Code(7000), 0x0080, true);
const SSignModelType sLetterhead(FourCC("BMLH"), 0x2000, 0, Code(7000), 0x0080, false);
const SSignModelType sCertificate(FourCC("BMCT"), 0x4000, 0, Code(7000), 0x0080, false);
const SSignModelType sBanner(FourCC("BMBN"), 0x0200, 0, Code(7025), 0x0080, true);
const SSignModelType sCrafts(FourCC("BMCR"), 0x0040, 0, Code(7000), 0x0080, false);
const SSignModelType sFaxCover(FourCC("BMFX"), 0x0001, 0, Code(7000), 0x0880, false);
const SEnvelopeModelType sEnvelope(FourCC("BMEN"), 0x1000, 0, Code(7018), 0x0080);
const SEGreetingModelType sEGreeting(FourCC("BMEG"), 0x0002, 0, Code(7000), 0x0080);
const SLabelModelType sBusinessCard(FourCC("BMBC"), 0x0800, 0, Code(7006), 0x0490);
const SLabelModelType sPostcard(FourCC("BMPC"), 0x8000, 0, Code(7012), 0x0480);
const SLabelModelType sLabel(FourCC("BMLB"), 0x0080, 0, Code(7000), 0x0490);
const SCalendarModelType sCalendar;
const SGreetingModelType sGreetingCard(FourCC("BMGC"), 0x0400);
const SGreetingModelType sInvitation(FourCC("BMIN"), 0x0004);
const SShirtModelType sTShirt(FourCC("BMTS"), 0x0008, 0, Code(7000), 0x1080, false, 128);
const SScrapbookModelType sScrapbook(FourCC("BMSB"), 0, 0, Code(7000), 0x0080);
const SGreetingModelType sPhotoCard(FourCC("BMPH"), 0);
const SSignModelType sMatchingSet(FourCC("BMMS"), 0, 0, Code(7000), 0x0080, false);

SModelTypeRegistry* RegisterModelTypes() {
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    LException::ThrowIfNil(registry);
    // The size is fixed: a longer list won't compile, but a shorter one would fill up with null
    // pointers that the loop then passes to AddModelType.
    const std::array<const SModelType*, 17> registrationOrder = {
        &sSign,       &sLetterhead, &sCertificate, &sBusinessCard, &sGreetingCard, &sBanner,
        &sPostcard,   &sEnvelope,   &sCalendar,    &sCrafts,       &sLabel,        &sEGreeting,
        &sInvitation, &sTShirt,     &sScrapbook,   &sPhotoCard,    &sMatchingSet};
    for (const SModelType* type : registrationOrder)
        registry->AddModelType(type);
    // The default is set last, when its type has already been added.
    registry->SetDefaultType(&sGreetingCard);
    return registry;
}
