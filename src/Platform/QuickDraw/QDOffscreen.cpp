/*
 * Makes an offscreen world by building a PixMap, a Cairo surface for 32 bits or a byte array for
 * 8, filling it with white and moving it into a new port record. The pixel calls go through the
 * handle of that port's map: LockPixels and GetPixBaseAddr begin access to the memory,
 * UnlockPixels ends it. A null map handle is answered with null, zero or an empty rectangle
 * instead of being followed.
 */
#include "Platform/QuickDraw/QDOffscreen.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

QDErr Make32(PixMap& pm) {
    pm.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pm.Width(), pm.Height()));
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer.
    if (cairo_surface_status(pm.surface.get()) != CAIRO_STATUS_SUCCESS) return memFullErr;
    // Cairo chooses the stride, so it must be asked for before the fill below uses it.
    pm.rowBytes = cairo_image_surface_get_stride(pm.surface.get());
    // White is every byte set, so the whole memory is filled at once.
    UInt8* data = cairo_image_surface_get_data(pm.surface.get());
    std::memset(data, 0xFF, size_t(pm.rowBytes) * size_t(pm.Height()));
    // Cairo has to be told that the memory was changed other than by its own drawing.
    cairo_surface_mark_dirty(pm.surface.get());
    return noErr;
}

QDErr Make8(PixMap& pm, CTabHandle cTable) {
    if (cTable != nullptr) {
        pm.colors = QDColorTableColors(cTable);
    } else {
        CTabHandle standard = GetCTable(8);
        if (standard == nullptr) return memFullErr;
        // Taken before the table is disposed of, because the world goes on using the colours
        // afterwards.
        pm.colors = QDColorTableColors(standard);
        DisposeCTable(standard);
    }
    // Has to precede the fill, which looks for white among these colours.
    if (pm.colors.empty()) return paramErr;
    // Rounds the row up to a multiple of four bytes: a width of 5 gives 8.
    pm.rowBytes = (SInt32(pm.Width()) + 3) & ~3;
    pm.indexed.resize(size_t(pm.rowBytes) * size_t(pm.Height()),
                      UInt8(QDPixels::FromRGB(pm, kWhite)));
    return noErr;
}

SInt16 MainScreenDepth() {
    return GetPixDepth((*GetMainDevice())->gdPMap);
}

PixMap* Record(PixMapHandle pm) {
    return pm != nullptr ? *pm : nullptr;
}

QDErr gNewGWorldFailure = noErr;

} // namespace

void QDSetNewGWorldFailureForTesting(QDErr code) {
    gNewGWorldFailure = code;
}

QDErr NewGWorld(GWorldPtr* offscreenGWorld, SInt16 pixelDepth, const Rect* boundsRect,
                CTabHandle cTable, GDHandle, GWorldFlags) {
    *offscreenGWorld = nullptr;
    if (gNewGWorldFailure != noErr) return gNewGWorldFailure;
    // Replaced before the check, so a main screen that is neither 8 nor 32 bits deep also ends in
    // cDepthErr.
    if (pixelDepth == 0) pixelDepth = MainScreenDepth();
    if (pixelDepth != 8 && pixelDepth != 32) return cDepthErr;
    // Later steps cast width and height to size_t, so both must be positive from here on.
    if (boundsRect->right <= boundsRect->left || boundsRect->bottom <= boundsRect->top)
        return paramErr;
    PixMap pm;
    pm.pixelSize = pixelDepth;
    pm.bounds = *boundsRect;
    // Growing the pixel array can throw; callers get an error code instead.
    try {
        QDErr err = pixelDepth == 32 ? Make32(pm) : Make8(pm, cTable);
        if (err != noErr) return err;
    } catch (const std::bad_alloc&) {
        return memFullErr;
    }
    CGrafPtr port = QDPortRecord::New(*boundsRect, std::move(pm));
    if (port == nullptr) return memFullErr;
    port->isGWorld = true;
    *offscreenGWorld = port;
    return noErr;
}

void DisposeGWorld(GWorldPtr offscreenGWorld) {
    // NewGWorld sets isGWorld, so a port without it is left alone.
    if (offscreenGWorld != nullptr && offscreenGWorld->isGWorld)
        QDPortRecord::Dispose(offscreenGWorld);
}

void GetGWorld(CGrafPtr* port, GDHandle* gdh) {
    *port = QDPortRecord::Current();
    *gdh = GetMainDevice();
}

void SetGWorld(CGrafPtr port, GDHandle) {
    SetPort(port);
}

PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld) {
    return GetPortPixMap(offscreenGWorld);
}

Boolean LockPixels(PixMapHandle pm) {
    if (PixMap* p = Record(pm)) QDPixels::BeginAccess(*p);
    return true;
}

void UnlockPixels(PixMapHandle pm) {
    if (PixMap* p = Record(pm)) QDPixels::EndAccess(*p);
}

Ptr GetPixBaseAddr(PixMapHandle pm) {
    PixMap* p = Record(pm);
    if (p == nullptr) return nullptr;
    // Access begins before base is read, also for a caller that has not locked the pixels.
    QDPixels::BeginAccess(*p);
    return reinterpret_cast<Ptr>(p->base);
}

SInt32 GetPixRowBytes(PixMapHandle pm) {
    PixMap* p = Record(pm);
    return p != nullptr ? p->rowBytes : 0;
}

SInt16 GetPixDepth(PixMapHandle pm) {
    PixMap* p = Record(pm);
    return p != nullptr ? p->pixelSize : 0;
}

Rect* GetPixBounds(PixMapHandle pm, Rect* bounds) {
    PixMap* p = Record(pm);
    *bounds = p != nullptr ? p->bounds : Rect{0, 0, 0, 0};
    return bounds;
}
