#pragma once
// Keeps the graphic registry's volume collections in step with the mounted volumes: one volume
// collection per volume, rescanned when a disc is mounted, when the application resumes, and
// every ten seconds while events arrive. It also puts the desktop collection into the registry.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopGraphicCollection.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LAttachment.h"

class SBMGraphicDiskAttachment : public LAttachment {
public:
    // Ticks between idle rescans.
    static UInt32 sIdleScan;
    // The tick count the scans go by: the Event Manager's, unless a test sets a clock of its own.
    static UInt32 (*sTicks)();

    // Attaches itself to the dispatcher (which owns it), adds the desktop collection to the
    // registry, has the events layer post a disk event for each volume mounted from now on, and
    // scans.
    explicit SBMGraphicDiskAttachment(LAttachable* dispatcher);

    virtual void ScanDisks();
    virtual void OnResume();
    virtual void OnDiskEvent(const EventRecord& event);
    virtual void OnEvent(const EventRecord& event);

    SBMDesktopGraphicCollection* GetDesktopCollection() const { return mDesktop; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    SBMDesktopGraphicCollection* mDesktop; // owned by the registry once attached
    UInt32 mLastScan = 0;
};
