#pragma once
// The application's session with the drawing library: constructing it starts the library,
// destroying it finishes it. Whoever draws through the library asks the session to open the
// output device that fits, limits the drawing to a rectangle, draws and closes the device;
// one device is open at a time.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGContext.h"

class SVexLib {
public:
    // Throws the framework's exception with the library's code when it cannot start; the
    // session is then not registered.
    SVexLib();
    virtual ~SVexLib();
    SVexLib(const SVexLib&) = delete;
    SVexLib& operator=(const SVexLib&) = delete;

    // The one session, null before it is made and after it is gone.
    static SVexLib* Library() { return sVexLib; }

    // Whether drawing goes through QuickDraw rather than Quartz; thumbnails clear it.
    static inline unsigned char bDrawQD = 0;

    // The screen device on the current port, drawing through a Quartz context that the session
    // begins on the port unless one is current already. While the printing context is current
    // nothing changes: the drawing goes on into it. colour 0 asks for black and white.
    virtual void InitStandardDrawDevice(unsigned char colour);
    // The offscreen device; the caller draws into its world.
    void InitOffscreenDevice(unsigned char colour);
    // The standard device; the rectangle and the value are not needed for it. Virtual, as the
    // screen device's opening, so that a session can watch which device its drawers ask for.
    virtual void InitPrintingDevice(unsigned char colour, const Rect& bounds, short value);
    // The Quartz-PostScript printer device for the page rectangle at the value's resolution.
    void InitPostScriptDevice(unsigned char colour, const Rect& bounds, short value);
    // The screen device in colour, drawing into the caller's context, which stays the caller's.
    void InitContextDrawDevice(CGContextRef context);

    // Keeps the library's current Quartz context, and puts it back; they do not nest.
    void SaveTheContext();
    void RestoreTheContext();

    // The library draws within the rectangle, which comes back unchanged.
    void ClipDrawing(Rect& rect);
    // Finishes the open device; the null device takes its place.
    void CloseDrawDevice();

private:
    static SVexLib* sVexLib;

    CGContextRef mSavedContext = nullptr;
};

// Closes the session's open device when the block ends, however the drawing in it ends.
class StOpenDevice {
public:
    explicit StOpenDevice(SVexLib& library) : mLibrary(library) {}
    ~StOpenDevice() { mLibrary.CloseDrawDevice(); }
    StOpenDevice(const StOpenDevice&) = delete;
    StOpenDevice& operator=(const StOpenDevice&) = delete;

private:
    SVexLib& mLibrary;
};
