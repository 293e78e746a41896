// The page drawer's callbacks: a row chosen, a row drawn, and its window's commands and keys.

#include "GUI/FileCommands/PageDrawer/SPageDrawer.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerState.h"
#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include "Drawlib/d_quartz.h"

#include "Platform/DataBrowser/ThemeText.h"
#include "Platform/Drawers/Drawers.h"
#include "Platform/Quartz/QDCGContext.h"

#include <string>

namespace {

// Reported together with a line number. The checks below throw the int __LINE__, so that the catch
// in the callback can report the place of the failed check instead of its own.
constexpr const char* kLogSource = "GUI/FileCommands/PageDrawer/PageDrawerCallbacks";

// Shows the page (1-based) of a multi-page project on its canvas, keeping the zoom; the
// canvas's undo history goes, since it names the page that was shown.
void ShowPage(SQuilloryPane& pane, SQuilloryModel& model, SInt32 page) {
    // The zoom rectangle is read before the face changes and put back after it, so the view keeps
    // its zoom whatever the switch does to it. Pages count from 1 and faces from 0: page 3 becomes
    // face 2.
    const Rect zoom = pane.GetZoomRect();
    pane.ClearAllSelections();
    model.SetCardFace(UInt32(page - 1));
    pane.ClearAllSelections();
    pane.SetZoomRect(zoom);
    pane.PostAction(nullptr);
    pane.Refresh();
}

// Moves each side in by d, so width and height lose 2 * d: 78 by 110 with d = 2 gives 74 by 106.
CGRect Inset(CGRect r, CGFloat d) {
    return CGRectMake(r.origin.x + d, r.origin.y + d, r.size.width - 2 * d, r.size.height - 2 * d);
}

// The thumbnail's box: the left half of the row with the layout's proportions, centred.
Rect ThumbnailBox(const Rect& item, SInt32 layoutWidth, SInt32 layoutHeight) {
    // On a row of 228 by 110 the left half has w = 114 and h = 110. A layout of 500 by 700 is
    // steeper (1.4 against 0.96), so the height is the limit: fitHeight is 110, fitWidth is 78.57,
    // cut to 78, and the box runs from 18 to 96.
    Rect box = item;
    box.right = SInt16(box.right - (item.right - item.left) / 2);
    const SInt32 w = box.right - box.left;
    const SInt32 h = box.bottom - box.top;
    // An empty row or layout would lead to a division by zero below, so the plain left half is
    // returned.
    if (w <= 0 || h <= 0 || layoutWidth <= 0 || layoutHeight <= 0) return box;
    float fitWidth = 0;
    float fitHeight = 0;
    if (float(layoutHeight) / float(layoutWidth) > float(h) / float(w)) {
        fitHeight = float(h);
        fitWidth = float(h) / float(layoutHeight) * float(layoutWidth);
    } else {
        fitWidth = float(w);
        fitHeight = float(w) / float(layoutWidth) * float(layoutHeight);
    }
    const SInt32 fw = SInt32(fitWidth);
    const SInt32 fh = SInt32(fitHeight);
    box.left = SInt16(box.left + (w - fw) / 2);
    box.right = SInt16(box.left + fw);
    box.top = SInt16(box.top + (h - fh) / 2);
    box.bottom = SInt16(box.top + fh);
    return box;
}

// The Quartz context of a row, its state saved, ended on every way out of the drawing.
class StRowContext {
public:
    // A failed begin leaves mContext null, which tells the destructor that there is nothing to
    // end. The state is not saved here: DrawRow does that once it has the context, and the
    // destructor's restore pairs with that save.
    explicit StRowContext(CGrafPtr port) : mPort(port) {
        if (QDBeginCGContext(mPort, &mContext) != noErr) mContext = nullptr;
    }
    ~StRowContext() {
        if (mContext == nullptr) return;
        CGContextRestoreGState(mContext);
        QDEndCGContext(mPort, &mContext);
    }
    // A copy would restore and end the same context a second time.
    StRowContext(const StRowContext&) = delete;
    StRowContext& operator=(const StRowContext&) = delete;
    CGContextRef Get() const { return mContext; }

private:
    CGrafPtr mPort;
    CGContextRef mContext = nullptr;
};

// Needs a non-null g_pPane, which DBCustomDrawProc checks before the call. A missing thumbnail is
// only logged, and the frame and label still appear; a missing model, first panel, context or
// label ends the row with a throw.
void DrawRow(ControlRef browser, DataBrowserItemID item, DataBrowserItemState state,
             const Rect& itemRect) {
    HORef<SQuilloryModel> model = g_pPane->Model();
    if (model == nullptr) throw int(__LINE__);
    const SInt32 page = SInt32(model->GetPanelIndexFromDrawerId(item));
    // No panel has this row id, so nothing is drawn and nothing is reported.
    if (page == 0) return;
    const auto& panels = model->Panels();
    if (panels.empty() || panels[0] == nullptr) throw int(__LINE__);
    // The first panel's layout sets the proportions of the row's box, whichever page the row
    // stands for.
    const SInt32 layoutWidth = panels[0]->LayoutWidth();
    const SInt32 layoutHeight = panels[0]->LayoutHeight();
    GrafPtr port = nullptr;
    GetPort(&port);
    StRowContext row(port);
    CGContextRef context = row.Get();
    if (context == nullptr) throw int(__LINE__);
    SyncCGContextOriginWithPort(context, port);
    CGContextSaveGState(context);
    const CGImageAutoRef image = model->GetPanelThumbnail(UInt32(page - 1));
    if (image.Get() == nullptr) CReportError::ReportError(kLogSource, __LINE__);
    std::string label;
    if (!PageRows::Label(*model, page, label)) throw int(__LINE__);
    Rect portBounds;
    GetPortBounds(port, &portBounds);
    // Quartz counts y upwards from the bottom; the flip makes it run down from the top as
    // QuickDraw does. In a port 600 high, y = 100 lands 500 above the bottom, so the row's own
    // coordinates can be used below.
    CGContextTranslateCTM(context, 0, CGFloat(portBounds.bottom - portBounds.top));
    CGContextScaleCTM(context, 1, -1);
    Rect bounds;
    GetControlBounds(browser, &bounds);
    CGContextClipToRect(context,
                        CGRectMake(bounds.left, bounds.top + portBounds.top + 16,
                                   bounds.right - bounds.left, bounds.bottom - bounds.top - 10));
    const Rect box = ThumbnailBox(itemRect, layoutWidth, layoutHeight);
    // The frame lies 2 inside the box and is then moved 10 to the right. A box from 18 to 96 gives
    // a frame from 30 to 104, which ends 2 short of the label's start at 106.
    CGRect frame = Inset(Rect2CGRectStraight(box), 2);
    frame.origin.x += 10;
    CGContextSaveGState(context);
    if (image.Get() != nullptr) {
        // HIViewDrawCGImage expects a top-down context like this one and draws the picture
        // upright; CGContextDrawImage would turn it upside down here.
        const CGRect picture = Inset(frame, 1);
        if (HIViewDrawCGImage(context, &picture, image.Get()) != noErr)
            CReportError::ReportError(kLogSource, __LINE__);
    }
    CGContextSetLineWidth(context, 0.5);
    CGContextStrokeRect(context, frame);
    CGContextRestoreGState(context);
    Rect text = itemRect;
    text.left = SInt16(box.right + 10);
    text.top = SInt16(text.top + 40);
    text.bottom = SInt16(text.bottom - 30);
    // The band starts 5 left of the label and 5 above it, and is 10 taller: a row 110 high has a
    // label area of 40 in a band of 50. It is filled before the text is drawn so that it stays
    // behind it.
    if (state == kDataBrowserItemIsSelected) {
        CGContextSetGrayFillColor(context, 0.75, 0.5);
        CGContextFillRect(context, CGRectMake(text.left - 5, text.top - 5, text.right - text.left,
                                              text.bottom - text.top + 10));
    }
    CFStringRef string = CFStringCreateFromUTF8(label);
    if (string == nullptr) throw int(__LINE__);
    const OSStatus drawn = DrawThemeTextBox(string, kThemeLabelFont, kThemeStateActive, true, &text,
                                            teFlushDefault, context);
    // Released before the result is checked, since the throw would skip it.
    CFRelease(string);
    if (drawn != noErr) throw int(__LINE__);
}

void ChoosePage(DataBrowserItemID item) {
    if (g_pPane == nullptr) throw int(__LINE__);
    HORef<SQuilloryModel> model = g_pPane->Model();
    if (model == nullptr) throw int(__LINE__);
    const SInt32 page = SInt32(model->GetPanelIndexFromDrawerId(item));
    if (page == 0) return;
    // Set for both kinds of project before the page is shown, because Add and Delete take this
    // number as the page to act on.
    g_nCurrentSelection = page;
    if (model->IsMultiPageType()) {
        ShowPage(*g_pPane, *model, page);
        return;
    }
    // A card's row becomes the command of its face, which the current target carries out. Page 2
    // sends cmd_InsideBackFace; a page above 4 gives 0 and sends nothing.
    if (const CommandT command = PageRows::FaceCommand(page); command != 0) {
        LCommander::SetUpdateCommandStatus(true);
        if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(command, nullptr);
    }
    g_pPane->Activate();
}

// Add and Delete act on the current page; the list follows, and so does the canvas.
OSStatus PageCommand(SPageDrawer& drawer, UInt32 command) {
    // The canvas is that of the drawer whose window got the command, while the page number is
    // shared by the drawers; the two belong together only while this drawer's project is the
    // active one.
    SQuilloryPane* pane = drawer.GetPane();
    if (pane == nullptr) return eventNotHandledErr;
    HORef<SQuilloryModel> model = pane->Model();
    if (model == nullptr) return eventNotHandledErr;
    if (command == SPageDrawer::cmd_DeletePage) {
        const UInt32 shown = model->RemovePanel(UInt32(g_nCurrentSelection - 1));
        if (SInt32(shown + 1) != g_nCurrentSelection) {
            g_nCurrentSelection = SInt32(shown + 1);
            drawer.RedrawBrowser();
            if (model->IsMultiPageType()) ShowPage(*pane, *model, g_nCurrentSelection);
        }
        return noErr;
    }
    if (command == SPageDrawer::cmd_AddPage) {
        // With page 2 current, InsertPanel gets index 1; if it returns 2, the current page becomes
        // 3. The number must be set before RedrawBrowser, which selects the row that matches it.
        g_nCurrentSelection = SInt32(model->InsertPanel(UInt32(g_nCurrentSelection - 1)) + 1);
        drawer.RedrawBrowser();
        if (model->IsMultiPageType()) ShowPage(*pane, *model, g_nCurrentSelection);
        return noErr;
    }
    // A command other than Add and Delete is left for the next handler.
    return eventNotHandledErr;
}

} // namespace

void SPageDrawer::DBItemNotificationProc(ControlRef, DataBrowserItemID item,
                                         DataBrowserItemNotification message) {
    // The list also reports other changes, such as deselected or removed rows. Ignoring them keeps
    // the clearing of the rows in RedrawBrowser from choosing a page.
    if (message != kDataBrowserItemSelected) return;
    // Exceptions must end in this function, because its caller is the list's own code, which does
    // not expect them.
    try {
        ChoosePage(item);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}

void SPageDrawer::DBCustomDrawProc(ControlRef browser, DataBrowserItemID item,
                                   DataBrowserPropertyID, DataBrowserItemState itemState,
                                   const Rect* itemRect, SInt16, Boolean) {
    try {
        if (browser == nullptr || itemRect == nullptr || g_pPane == nullptr) throw int(__LINE__);
        DrawRow(browser, item, itemState, *itemRect);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}

OSStatus SPageDrawer::WinEventHandler(EventHandlerCallRef, EventRef event, void* data) {
    // The pointer is the one that SPageDrawer::Create gave to InstallEventHandler.
    auto* drawer = static_cast<SPageDrawer*>(data);
    if (drawer == nullptr || event == nullptr) return eventNotHandledErr;
    try {
        // A result other than eventNotHandledErr ends the dispatch of the event, so keys pressed
        // in the drawer reach no further handler.
        if (GetEventClass(event) == kEventClassTextInput) return eventInternalErr;
        if (GetEventClass(event) != kEventClassCommand) return eventNotHandledErr;
        HICommand command{};
        const OSStatus status = GetEventParameter(event, kEventParamDirectObject, typeHICommand,
                                                  nullptr, sizeof command, nullptr, &command);
        if (status != noErr) {
            CReportError::ReportError(kLogSource, __LINE__);
            return status;
        }
        if (GetEventKind(event) != kEventCommandProcess) return eventNotHandledErr;
        return PageCommand(*drawer, command.commandID);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return eventNotHandledErr;
}
