#include "CanvasSession.h"

// First: the panel's graphics name a polygon that QuickDraw's headers would make ambiguous.
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_state.h"
#include "TrueTypeGlue/KeptGlyphCache.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/ResourceFork.h"

namespace {

// The application's resources open (the palette is read from them) and the library's
// module-wide state fresh, for the length of the session.
struct ApplicationResources {
    ApplicationResources() {
        ResetDrawlibState();
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    }
    ~ApplicationResources() {
        MacResources::CloseAll();
        ResetDrawlibState();
    }
};

} // namespace

struct CanvasSession::Parts {
    ApplicationResources resources;
    SVexLib library;
    KeptGlyphCache cache;
    reference_panel::PanelLibrary panelLibrary{cache};
    SModelTypeRegistry types;
    LCommander application{nullptr};
};

CanvasSession::CanvasSession() : mParts(std::make_unique<Parts>()) {
    RegisterModelTypes();
}

CanvasSession::~CanvasSession() = default;

LCommander* CanvasSession::Application() {
    return &mParts->application;
}

SPanel* CanvasSession::NewCardFront() {
    return reference_panel::NewReferencePanel(Rect{0, 0, 100, 100});
}
