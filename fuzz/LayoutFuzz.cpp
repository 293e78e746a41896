// Framework layouts ('PPob'), link lists ('RidL') and event tables ('aedt') from outside bytes.
// The first byte chooses the reader. Layouts are read into a few registered classes that read
// the pane, view and attachment records as the program's classes do; whatever a layout made is
// deleted again, and nothing may be left behind: no object, no default attachable or
// commander.

#include "FuzzSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/PaneRecords.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/UReanimator.h"

namespace {

int gAlive = 0;

struct Alive {
    Alive() { ++gAlive; }
    ~Alive() { --gAlive; }
};

class FuzzView : public LCommander, Alive {
public:
    static constexpr ClassIDT class_ID = FourCC("Tvew");
    explicit FuzzView(LStream* stream) {
        ReadPaneInfo(*stream, mPane);
        ReadViewInfo(*stream, mView);
    }

private:
    SPaneInfo mPane{};
    SViewInfo mView{};
};

class FuzzButton : public LCommander, public LBroadcaster, Alive {
public:
    static constexpr ClassIDT class_ID = FourCC("Tbtn");
    explicit FuzzButton(LStream* stream) {
        ReadPaneInfo(*stream, mPane);
        *stream >> mMessage;
    }

private:
    SPaneInfo mPane{};
    MessageT mMessage = 0;
};

class FuzzAttachment : public LAttachment, Alive {
public:
    static constexpr ClassIDT class_ID = FourCC("Tatt");
    explicit FuzzAttachment(LStream* stream) : LAttachment(stream) { *stream >> mFlavor; }

private:
    OSType mFlavor = 0;
};

void Register() {
    static const bool registered = [] {
        TRegistrar<FuzzView>::Register();
        TRegistrar<FuzzButton>::Register();
        TRegistrar<FuzzAttachment>::Register();
        return true;
    }();
    (void)registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Register();
    const SInt32 rest = SInt32(size - 1);
    try {
        switch (data[0] % 3) {
        case 0:
            UReanimator::CheckObjectsFromBytes(data + 1, rest);
            break;
        case 1:
            UReanimator::LinkListFromBytes(data + 1, rest);
            break;
        default:
            UAppleEventsMgr::AddEventTableFromBytes(data + 1, rest);
            break;
        }
    } catch (const LException&) {
    }
    FUZZ_CHECK(gAlive == 0, "objects of a layout left behind");
    FUZZ_CHECK(LAttachable::GetDefaultAttachable() == nullptr, "a default attachable left behind");
    FUZZ_CHECK(LCommander::GetDefaultCommander() == nullptr, "a default commander left behind");
    return 0;
}
