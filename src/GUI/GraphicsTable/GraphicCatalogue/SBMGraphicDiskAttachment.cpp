/*
 * Compares the mounted volumes with the volume collections in the graphic registry and applies the
 * difference. Events arrive through ExecuteSelf; disk and resume events lead straight to
 * ScanDisks, and any event does so once the idle time has run out. A scan makes a fresh collection
 * for each volume and pairs it with a registered one by root folder; unpaired registered ones are
 * then removed and unpaired fresh ones registered. A finished scan stamps mLastScan, so one set
 * off by an event also puts off the next idle scan.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicDiskAttachment.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Toolbox/MVolumeIterator.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/VolumeEvents.h"

#include <algorithm>
#include <vector>

UInt32 SBMGraphicDiskAttachment::sIdleScan = 600;
UInt32 (*SBMGraphicDiskAttachment::sTicks)() = TickCount;

namespace {

constexpr EventKind kDiskEvent = 7;
constexpr EventKind kOSEvent = 15;
constexpr UInt32 kSuspendResumeMessage = 1;

} // namespace

SBMGraphicDiskAttachment::SBMGraphicDiskAttachment(LAttachable* dispatcher)
    : LAttachment(msg_Event, true), mDesktop(nullptr) {
    if (dispatcher != nullptr) dispatcher->AddAttachment(this, nullptr, true);
    mDesktop = new SBMDesktopGraphicCollection;
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        mDesktop->SetSuperNode(registry);
    // Watching starts before the first scan, so a volume mounted between the two still brings a
    // disk event.
    EventsWatchVolumes();
    // Virtual calls made during construction stop at this class, so a derived override takes no
    // part in this first scan.
    OnResume();
}

void SBMGraphicDiskAttachment::ExecuteSelf(MessageT, void* ioParam) {
    if (ioParam != nullptr) OnEvent(*static_cast<const EventRecord*>(ioParam));
}

void SBMGraphicDiskAttachment::OnEvent(const EventRecord& event) {
    // An OS event keeps its kind in the message's top byte and the resume flag in bit 0:
    // 0x01000001 is a resume, 0x01000000 a suspend.
    if (event.what == kDiskEvent)
        OnDiskEvent(event);
    else if (event.what == kOSEvent && (UInt32(event.message) >> 24) == kSuspendResumeMessage &&
             (event.message & 1) != 0)
        OnResume();
    // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFF00 to 0x00000200 is 768
    // ticks, which is over 600.
    if (sTicks() - mLastScan > sIdleScan) ScanDisks();
}

void SBMGraphicDiskAttachment::OnDiskEvent(const EventRecord& event) {
    // The high word holds the mount's result, and zero means it succeeded.
    if ((UInt32(event.message) >> 16) == 0) ScanDisks();
}

void SBMGraphicDiskAttachment::OnResume() {
    ScanDisks();
}

void SBMGraphicDiskAttachment::ScanDisks() {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    if (registry == nullptr) {
        // Stamped here too, so that without a registry the next idle try waits its full time
        // instead of coming with the next event.
        mLastScan = sTicks();
        return;
    }
    std::vector<SBMVolumeGraphicCollection*> found;
    for (MVolumeIterator volume, end; ++volume != end;) {
        try {
            found.push_back(new SBMVolumeGraphicCollection(volume.GetVRefNum()));
        } catch (...) {
            // A volume whose collection cannot be made is passed over.
        }
    }
    // Gathered first and removed after the loop, so that the registry's list does not change while
    // it is being walked.
    std::vector<SBMVolumeGraphicCollection*> gone;
    for (SCollectionNode* node : registry->GetSubNodes()) {
        auto* registered = dynamic_cast<SBMVolumeGraphicCollection*>(node);
        if (registered == nullptr) continue;
        const auto same =
            std::find_if(found.begin(), found.end(), [registered](SBMVolumeGraphicCollection* c) {
                return !(*c != *registered);
            });
        if (same != found.end()) {
            // The registered collection stays and its fresh double goes. With A and B registered
            // and B and C mounted, B pairs off, A ends in gone and C is left in found.
            delete *same;
            found.erase(same);
        } else {
            gone.push_back(registered);
        }
    }
    for (SBMVolumeGraphicCollection* collection : gone) {
        collection->SetSuperNode(nullptr);
        delete collection;
    }
    for (SBMVolumeGraphicCollection* collection : found)
        collection->SetSuperNode(registry);
    // Only a real change is reported, so idle scans that find the same volumes disturb nobody.
    if ((!gone.empty() || !found.empty()) && mDesktop != nullptr) {
        registry->ReportCollectionChanged(mDesktop);
        if (SGraphicCollectionView* view = mDesktop->GetCategoryView()) view->UnloadSubNodes();
    }
    mLastScan = sTicks();
}
