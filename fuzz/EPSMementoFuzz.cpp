// EPS mementos of any bytes, as project files hand them back: a byte of drawing choices (whether
// the memento is made to name a small EPS file of the scratch folder, a turn, a skew), then the
// memento's own bytes, wrapped and drawn by the EPS drawer into a small world on the offscreen
// device. Whatever its bounds and flag say, a drawing answers drawn, stopped, failed or out of
// memory, and nothing is read past the memento's bytes.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_typegraphic.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <fstream>
#include <vector>

namespace {

constexpr Rect kWorld = {0, 0, 64, 64};

struct Session {
    GWorldPtr world = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        QL_PSI_Init_Screen(nullptr);
        NewGWorld(&world, 32, &kWorld, nullptr, nullptr, 0);
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzSupport::Input input(bytes, size);
    const UInt8 choices = input.Take<UInt8>();
    const std::span<const uint8_t> rest = input.Rest();
    // A copy of just these bytes lets the sanitizer see any read past them.
    std::vector<uint8_t> memento(rest.begin(), rest.end());
    FuzzFiles::Scratch scratch("eps-memento");
    if ((choices & 1) != 0 && memento.size() >= 70) {
        const std::string path = scratch / "m.eps";
        std::ofstream(path) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 2 3 40 30\n"
                               "0 0 1 setrgbcolor 2 3 38 27 rectfill\n";
        FSSpec spec{};
        if (FuzzFiles::SpecOf(path, &spec)) {
            EPSMementoHeaderT named{};
            EPSMemento::SetFile(named, spec);
            std::memcpy(memento.data(), named.fileSpec, sizeof named.fileSpec);
        }
    }

    Session& session = TheSession();
    SetGWorld(session.world, nullptr);
    thePort = session.world;
    ScreenDeviceFlags flags = {0, 0, 0, 32};
    InitDrawDevice(kOffscreenDevice, &flags);
    Typegraphic form{};
    const UInt16 angle = (choices & 2) != 0 ? UInt16((choices & 0xF0) << 8) : 0;
    const UInt16 skew = (choices & 4) != 0 ? UInt16(SInt16((choices & 0x08) ? -4000 : 4000)) : 0;
    form.placement = {40, 30, {32, 32}, angle, skew, 4096, RectFrame, 0};
    form.graphicData = memento.data();
    form.graphicSize = UInt32(memento.size());
    form.doLevel = -1;
    FuzzSupport::SlowGuard slow("an EPS drawing");
    const UInt16 result = DrawEPSGraphic(&form, nullptr, nullptr);
    FUZZ_CHECK(result == 0 || result == 1 || result == 7 || result == 13,
               "an answer a drawing cannot give");
    FinisDrawDevice();
    thePort = nullptr;
    return 0;
}
