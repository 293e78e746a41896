/*
 * Shows the error log in a window of its own. The command builds a hidden window, opens the log,
 * reads it whole into memory and passes the text to a custom HIView subclass placed inside a
 * vertical scroll view. The window is shown only when all of that has worked. A step that cannot
 * be done without throws a number, which is logged under the viewer's source, and the unfinished
 * window is then disposed.
 */
#include "GUI/FileCommands/SViewErrorlogCommand/SViewErrorlogCommandAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/SViewErrorlogCommand/ScrollTextBox.h"
#include "Platform/Core/MacErrors.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr size_t kReadChunk = 2048;
constexpr Rect kWindowContent = {100, 80, 580, 800};
constexpr WindowAttributes kViewerAttributes = 0x1208001F;

struct CFStringOwner {
    CFStringRef text;
    ~CFStringOwner() { CFRelease(text); }
};

} // namespace

SViewErrorlogCommandAttachment::SViewErrorlogCommandAttachment(CommandT command,
                                                               LCommander* commander)
    : SAppCommandAttachment(command, commander) {
    // The platform's text widget needs no text services started first.
}

void SViewErrorlogCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = true;
}

bool SViewErrorlogCommandAttachment::HandlesCommand(CommandT command) const {
    return SAppCommandAttachment::HandlesCommand(command);
}

void SViewErrorlogCommandAttachment::ExecuteCommand(SInt32) {
    CreateHIScrollView();
}

// Returns whatever could be read and lets none of its own failure numbers out: a file that cannot
// be opened gives an empty string, and running out of memory gives the bytes read so far. The
// viewer therefore still opens, with less text, and the log says why.
std::string SViewErrorlogCommandAttachment::ReadLogBytes(const char* path) {
    std::string text;
    std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr) {
        CReportError::ReportError(kViewErrorlogSource, 247, 0);
        return text;
    }
    // The buffer always has room for the bytes read and their NUL: it grows by a chunk as soon
    // as a chunk has been added since the last growth.
    size_t capacity = kReadChunk;
    // The nothrow form returns null when memory is short, which is turned into number 216 and
    // handled like the other failures.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity]());
    size_t size = 0;
    size_t sinceGrowth = 0;
    try {
        if (buffer == nullptr) throw 216;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
            buffer[size++] = char(c);
            // After byte 2048 the first buffer is full, so a 4096-byte one replaces it before the
            // next read, and byte 2049 lands at index 2048. Testing after the store is what keeps
            // the next index in range.
            if (++sinceGrowth < kReadChunk) continue;
            std::unique_ptr<char[]> larger(new (std::nothrow) char[size + kReadChunk]());
            if (larger == nullptr) throw 216;
            std::memcpy(larger.get(), buffer.get(), size);
            buffer = std::move(larger);
            capacity = size + kReadChunk;
            sinceGrowth = 0;
        }
        // fgetc returns EOF for a read error as well as for the end of the file, so only ferror
        // can tell the two apart. The text read up to then is kept.
        if (std::ferror(file)) CReportError::ReportError(kViewErrorlogSource, 247, 0);
    } catch (int number) {
        CReportError::ReportError(kViewErrorlogSource, number);
    }
    // Reached after a failed allocation too, since the handler above swallows the number; the file
    // is closed on both paths.
    std::fclose(file);
    // The explicit size keeps NUL bytes inside the log and needs no terminator, which matters when
    // growing failed and the buffer is exactly full.
    if (buffer != nullptr) text.assign(buffer.get(), size);
    return text;
}

// Local numbers identify the step that failed, for instance 149 for the window and 171 for opening
// the log. They are thrown and caught within this method, so a failure ends in the log and not in
// the caller.
void SViewErrorlogCommandAttachment::CreateHIScrollView() {
    WindowRef window = nullptr;
    try {
        if (CreateNewWindow(kDocumentWindowClass, kViewerAttributes, &kWindowContent, &window) !=
                noErr ||
            window == nullptr)
            throw 149;
        CFStringOwner title{
            CFStringCreateWithCString(nullptr, "Error Report Log", kCFStringEncodingMacRoman)};
        SetWindowTitleWithCFString(window, title.text);

        HIViewRef content = nullptr;
        HIViewFindByID(HIViewGetRoot(window), kHIViewWindowContentID, &content);
        const EventTypeSpec boundsChanged = {kEventClassControl, kEventControlBoundsChanged};
        // No user data is passed and no handler reference is kept; the handler goes away together
        // with the content view.
        InstallEventHandler(GetControlEventTarget(content), ContentViewHandler, 1, &boundsChanged,
                            nullptr, nullptr);
        HIRect frame{};
        HIViewGetBounds(content, &frame);
        // Leaves a margin of 16 on all sides: the 720 by 480 content gives a box of 688 by 448 at
        // (16, 16).
        frame = HIRect{{frame.origin.x + 16, frame.origin.y + 16},
                       {frame.size.width - 32, frame.size.height - 32}};

        // Opening comes before asking for the path, and a failure of either ends the command,
        // since there would be nothing to read.
        if (!CReportError::OpenErrorLogFile(false, nullptr)) throw 171;
        const char* path = CReportError::GetErrorFilePath();
        if (path == nullptr) throw 179;
        const std::string bytes = ReadLogBytes(path);

        // Takes another 16 off the width and rounds down to a whole number, so 688 becomes 672.
        frame.size.width = std::floor(frame.size.width - 16);
        // The bytes up to the first NUL, as the text of a C string.
        CFStringOwner text{
            CFStringCreateWithCString(nullptr, bytes.c_str(), kCFStringEncodingMacRoman)};
        if (text.text == nullptr) throw 268;
        HIViewRef scroll = nullptr;
        if (HICreateScrollTextBox(&frame, text.text, &scroll) != noErr) throw 276;
        // A new HIView starts out hidden, so it has to be made visible explicitly.
        HIViewSetVisible(scroll, true);
        HIViewAddSubview(content, scroll);
        // The ID lets the scroll view be looked up in the window later without a stored pointer.
        SetControlID(scroll, &kErrorLogScrollViewID);
        ShowWindow(window);
        SelectWindow(window);
        // Success leaves here with the window open; only the failure paths go on to the disposal
        // below.
        return;
    } catch (int number) {
        CReportError::ReportError(kViewErrorlogSource, number);
    } catch (...) {
        CReportError::ReportError(kViewErrorlogSource, 303, 0);
    }
    if (window != nullptr) DisposeWindowWithViews(window);
}

// Registers the text view class on first use and returns its ID from then on. The ID string is
// kept for the life of the program, so callers must not release it. After a failed registration
// the result is null and the next call tries again.
CFStringRef SViewErrorlogCommandAttachment::GetScrollTextBoxClass() {
    static CFStringRef classID = nullptr;
    if (classID == nullptr) {
        CFStringRef id =
            CFStringCreateWithCString(nullptr, kScrollTextBoxClassID, kCFStringEncodingMacRoman);
        CFStringRef base =
            CFStringCreateWithCString(nullptr, kHIViewClassID, kCFStringEncodingMacRoman);
        HIObjectClassRef classRef = nullptr;
        const OSStatus status = HIObjectRegisterSubclass(id, base, 0, ScrollTextViewHandler,
                                                         std::size(kScrollTextBoxEvents),
                                                         kScrollTextBoxEvents, nullptr, &classRef);
        CFRelease(base);
        // A class that is already registered under this ID counts as success, because views can be
        // created from it just the same.
        if (status == noErr || status == hiObjectClassExistsErr)
            classID = id;
        else
            CFRelease(id);
    }
    return classID;
}

// Builds the text view, wraps it in a vertical scroll view and returns the outer one. The numbers
// 357, 367 and 375 in the log tell which creation step failed, while the caller gets the matching
// OSStatus.
OSStatus SViewErrorlogCommandAttachment::HICreateScrollTextBox(const HIRect* frame,
                                                               CFStringRef text,
                                                               HIViewRef* outView) {
    if (outView == nullptr) return paramErr;
    *outView = nullptr;
    OSStatus status = noErr;
    EventRef event = nullptr;
    HIViewRef textView = nullptr;
    try {
        status = CreateEvent(nullptr, kEventClassHIObject, kEventHIObjectInitialize,
                             GetCurrentEventTime(), kEventAttributeUserEvent, &event);
        if (status != noErr) throw 357;
        // The initialize event is how the text reaches the new view: HIObjectCreate passes it to
        // the class's handler, so the parameter must be set before the object is created.
        SetEventParameter(event, 'text', typeCFStringRef, sizeof text, &text);
        status = HIObjectCreate(GetScrollTextBoxClass(), event, &textView);
        if (status != noErr) throw 367;
        HIViewSetVisible(textView, true);
        HIViewRef scroll = nullptr;
        status = HIScrollViewCreate(kHIScrollViewOptionsVertScroll, &scroll);
        if (status != noErr) throw 375;
        status = HIViewAddSubview(scroll, textView);
        // A null frame is allowed and leaves the scroll view at its default position and size.
        if (frame != nullptr) HIViewSetFrame(scroll, frame);
        const EventTypeSpec draw = {kEventClassControl, kEventControlDraw};
        InstallEventHandler(GetControlEventTarget(scroll), FrameView, 1, &draw, nullptr, nullptr);
        *outView = scroll;
    } catch (int number) {
        CReportError::ReportError(kViewErrorlogSource, number);
    } catch (...) {
        CReportError::ReportError(kViewErrorlogSource, 393, 0);
        // An exception can arrive while status still says noErr; without this the caller would
        // take the missing view for a success.
        if (status == noErr) status = eventInternalErr;
    }
    ReleaseEvent(event);
    return status;
}
