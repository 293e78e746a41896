/*
 * Joins the text engine, which holds the text, selection and undo, to a pane. Keys, clicks and
 * commands change mEngine and then call Redraw, or Edited when the user changed the text; Redraw
 * restarts the blink, scrolls to the caret and draws at once. Insertion and deletion by the
 * program go through Refresh instead and do not call UserChangedText. Lines lays the text out for
 * the frame's current width, and mScrollV converts between layout heights and local coordinates.
 */
#include "Platform/Framework/TextEngine/TextEngineView.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Framework/TextEngine/TextEngineClipboard.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/TextEngine/StyleScrap.h"

#include <algorithm>

namespace {

constexpr SInt16 kTextInset = 2;

// The style typed text takes in the view's text traits.
TextStyle StyleOfTraits(SInt16 textTraitsID) {
    const TextTraitsRecord traits = UTextTraits::LoadTextTraits(textTraitsID);
    return {traits.fontNumber, traits.size, Style(traits.style), traits.color};
}

// A key that only moves the caret or the selection.
bool IsMoveKey(UInt8 c) {
    return c == 0x01 || c == 0x04 || (c >= 0x1C && c <= 0x1F);
}

} // namespace

TextEngineView::TextEngineView(LStream* stream) : LView(stream) {
    *stream >> mTextAttributes >> mTextTraitsID;
    // The engine needs the traits id for its typing style, so it is made only once the id is read.
    // The base class has already taken its own records from the stream, which fixes the order of
    // the layout data.
    mEngine = TextEngine(StyleOfTraits(mTextTraitsID));
}

TextEngineView::TextEngineView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                               UInt16 textAttributes, SInt16 textTraitsID)
    : LView(paneInfo, viewInfo), mTextAttributes(textAttributes),
      mEngine(StyleOfTraits(textTraitsID)), mTextTraitsID(textTraitsID) {}

void TextEngineView::InsertPtr(const void* text, SInt32 length, Handle styles,
                               Boolean selectInserted, Boolean refresh) {
    // A negative length counts as empty; cast to size_t as it is, it would become a huge one.
    length = std::max<SInt32>(length, 0);
    const TextStyle style = mEngine.TypingStyle();
    StyledText piece(style);
    piece.Insert(0, std::string_view(static_cast<const char*>(text), size_t(length)), style);
    // Without a styles handle, or with one that yields no runs, the piece keeps the typing style.
    if (styles != nullptr && *styles != nullptr)
        if (const auto runs = StyleScrap::Read(reinterpret_cast<const UInt8*>(*styles),
                                               size_t(GetHandleSize(styles)), piece.Length()))
            piece.SetRuns(*runs);
    // May change the piece, so its length is taken only afterwards.
    AdjustInsertion(piece);
    // Noted before the insertion moves the selection. With a start of 5 and a piece of 4 bytes,
    // the selection becomes 5 to 9.
    const SInt32 start = mEngine.SelStart();
    mEngine.Insert(piece);
    if (selectInserted) mEngine.SetSelection(start, start + piece.Length());
    if (refresh) Refresh();
}

void TextEngineView::InsertHandle(Handle text, Handle styles, Boolean selectInserted,
                                  Boolean refresh) {
    if (text == nullptr || *text == nullptr) {
        InsertPtr("", 0, styles, selectInserted, refresh);
        return;
    }
    const SInt8 state = HGetState(text);
    // The insertion allocates memory, which could move an unlocked block and leave the pointer
    // stale. The earlier state is put back, rather than the handle simply unlocked, so that a
    // handle the caller had locked stays locked.
    HLock(text);
    InsertPtr(*text, SInt32(GetHandleSize(text)), styles, selectInserted, refresh);
    HSetState(text, state);
}

void TextEngineView::Delete() {
    mEngine.DeleteSelection(TextEngine::Change::None);
    Refresh();
}

void TextEngineView::SetSelection(SInt32 start, SInt32 end) {
    mEngine.SetSelection(start, end);
    Redraw();
}

void TextEngineView::SelectAll() {
    mEngine.SelectAll();
    Redraw();
}

void TextEngineView::SetObjectDrawer(FourCharCode kind, ObjectDrawer drawer) {
    // A kind has one drawer: setting another replaces it. The view is not redrawn here.
    mObjectDrawers[kind] = std::move(drawer);
}

Rect TextEngineView::TextRect() const {
    Rect frame{};
    CalcLocalFrameRect(frame);
    // Each edge stops at the other, so a narrow frame gives an empty rectangle and not an inverted
    // one: 10 to 11 becomes 11 to 11.
    frame.left = SInt16(std::min(frame.left + kTextInset, int(frame.right)));
    frame.right = SInt16(std::max(frame.right - kTextInset, int(frame.left)));
    return frame;
}

const TextLayout& TextEngineView::Lines(bool focus) {
    // The view's port is made current before the text is laid out. DrawSelf passes false because
    // it runs in focus already.
    if (focus) FocusDraw();
    const Rect r = TextRect();
    // An empty text rectangle still gets a width of 1 to lay out in.
    return mEngine.Layout(SInt16(std::max(r.right - r.left, 1)));
}

SInt32 TextEngineView::OffsetAt(Point local) {
    const TextLayout& lines = Lines();
    const Rect r = TextRect();
    // Local coordinates become layout coordinates: with the top at 20 and a scroll of 30, a click
    // at 25 lies at 35 in the layout.
    return lines.OffsetAt(mEngine.Content(), local.h - r.left, local.v - r.top + mScrollV);
}

void TextEngineView::ScrollToCaret() {
    const TextLayout& lines = Lines();
    const Rect r = TextRect();
    const SInt32 visible = r.bottom - r.top;
    const TextLine& line = lines.Lines()[lines.LineOf(mEngine.Caret())];
    // The bottom is tested first and the top last, so a line taller than the view shows its top.
    // With 100 visible, a line at 180 of height 16 scrolls to 196 - 100 = 96. The final clamp
    // pulls the scroll back when the text has become shorter.
    if (line.top + line.height - mScrollV > visible) mScrollV = line.top + line.height - visible;
    if (line.top < mScrollV) mScrollV = line.top;
    mScrollV = std::clamp<SInt32>(mScrollV, 0, std::max<SInt32>(0, lines.Height() - visible));
}

void TextEngineView::Redraw() {
    // Blink and scroll are settled before drawing because DrawSelf reads both.
    RestartBlink();
    ScrollToCaret();
    if (IsVisible() && FocusDraw()) DrawSelf();
}

void TextEngineView::Edited() {
    Redraw();
    // Called last, when the view already shows the new text.
    UserChangedText();
}

void TextEngineView::RestartBlink() {
    mBlink.Restart();
    // Idle time is wanted only while a caret could blink, that is, while the view is both target
    // and active.
    if (mShowsTarget && IsActive())
        StartIdling();
    else
        StopIdling();
}

void TextEngineView::SpendTime(const EventRecord& event) {
    if (!mShowsTarget || !IsActive()) {
        StopIdling();
        return;
    }
    // The blink is asked first, so it keeps time in a hidden view too; drawing follows only when
    // it has turned.
    if (mBlink.TurnAt(event.when) && IsVisible() && FocusDraw()) DrawSelf();
}

void TextEngineView::ActivateSelf() {
    RestartBlink();
    Refresh();
}

void TextEngineView::DeactivateSelf() {
    StopIdling();
    Refresh();
}

void TextEngineView::BeTarget() {
    // Set before Redraw, which uses it both to start idling and to decide whether the selection
    // shows.
    mShowsTarget = true;
    Redraw();
}

void TextEngineView::DontBeTarget() {
    mShowsTarget = false;
    Redraw();
}

Boolean TextEngineView::HandleKeyPress(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    if (keyEvent.modifiers & cmdKey) {
        // A command key no menu took: the editing commands are the view's own.
        const CommandT command = ch == 'x' || ch == 'X'   ? cmd_Cut
                                 : ch == 'c' || ch == 'C' ? cmd_Copy
                                 : ch == 'v' || ch == 'V' ? cmd_Paste
                                 : ch == 'a' || ch == 'A' ? cmd_SelectAll
                                 : ch == 'z' || ch == 'Z' ? cmd_Undo
                                                          : cmd_Nothing;
        // Goes through ObeyCommand, so a key obeys the same conditions as the menu command.
        if (command != cmd_Nothing) return ObeyCommand(command, nullptr);
        return LCommander::HandleKeyPress(keyEvent);
    }
    // A view that can be selected but not edited still takes the keys that move the caret; its
    // other keys go on to LCommander.
    const bool allowed = IsEditable() || (IsSelectable() && IsMoveKey(ch));
    if (!allowed) return LCommander::HandleKeyPress(keyEvent);
    switch (mEngine.HandleKey(ch, keyEvent.modifiers)) {
    case TextEngine::KeyResult::NotHandled:
        return LCommander::HandleKeyPress(keyEvent);
    case TextEngine::KeyResult::Moved:
        Redraw();
        return true;
    case TextEngine::KeyResult::Changed:
        Edited();
        return true;
    }
    return true;
}

// Returns true only when the text changed, which is what makes ObeyCommand call Edited. Copy
// therefore returns false even when it succeeds.
bool TextEngineView::Obey(CommandT command) {
    switch (command) {
    case cmd_Copy:
        if (IsSelectable() && mEngine.HasSelection()) {
            // The clipboard measures the styles in the current port, so the view's port is made
            // current first.
            FocusDraw();
            TextEngineClipboard::Put(mEngine.Selection());
        }
        return false;
    case cmd_Cut:
        if (!IsEditable() || !mEngine.HasSelection()) return false;
        FocusDraw();
        TextEngineClipboard::Put(mEngine.Selection());
        return mEngine.DeleteSelection(TextEngine::Change::Cut);
    case cmd_Paste:
        if (!IsEditable()) return false;
        // The typing style is used for clipboard text that brings no usable runs of its own.
        if (auto text = TextEngineClipboard::Get(mEngine.TypingStyle())) {
            AdjustInsertion(*text);
            mEngine.Insert(*text, TextEngine::Change::Paste);
            return true;
        }
        return false;
    case cmd_Clear:
        return IsEditable() && mEngine.DeleteSelection(TextEngine::Change::Clear);
    case cmd_Undo:
        return IsEditable() && mEngine.Undo();
    default:
        return false;
    }
}

Boolean TextEngineView::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Paste:
    case cmd_Clear:
    case cmd_Undo:
        if (Obey(command)) Edited();
        // The command counts as handled even when nothing could be done, so it is not passed on to
        // LCommander.
        return true;
    case cmd_SelectAll:
        if (IsSelectable()) SelectAll();
        return true;
    default:
        return LCommander::ObeyCommand(command, ioParam);
    }
}

void TextEngineView::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                       UInt16& outMark, StringPtr outName) {
    // The conditions below match those in Obey and ObeyCommand; a change to one side needs the
    // same change on the other, or the menu offers what the view will not do.
    const bool selection = mEngine.HasSelection();
    switch (command) {
    case cmd_Cut:
    case cmd_Clear:
        outEnabled = IsEditable() && selection;
        return;
    case cmd_Copy:
        outEnabled = IsSelectable() && selection;
        return;
    case cmd_Paste:
        outEnabled = IsEditable() && TextEngineClipboard::HasText();
        return;
    case cmd_Undo:
        outEnabled = IsEditable() && mEngine.CanUndo();
        return;
    case cmd_SelectAll:
        outEnabled = IsSelectable() && mEngine.Length() > 0;
        return;
    default:
        LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}

void TextEngineView::ClickSelf(const SMouseDownEvent& inMouseDown) {
    if (!IsSelectable()) return;
    const SInt32 offset = OffsetAt(inMouseDown.whereLocal);
    // A double click selects a word and never enters the drag loop, whose condition asks for a
    // click count below 2.
    if (GetClickCount() >= 2)
        mEngine.SelectWordAt(offset);
    else if (inMouseDown.macEvent.modifiers & shiftKey)
        mEngine.ExtendTo(offset);
    else
        mEngine.SetSelection(offset, offset);
    Redraw();
    // A drag selects from where the click began.
    while (GetClickCount() < 2 && WaitMouseUp()) {
        EventsWaitForActivity(1);
        Point now;
        // GetMouse answers in the current port's coordinates, so the view must be in focus before
        // it is called.
        FocusDraw();
        GetMouse(&now);
        const SInt32 to = OffsetAt(now);
        // Nothing is redrawn while the mouse stays at the same offset, which avoids flicker.
        if (to == mEngine.Caret()) continue;
        mEngine.ExtendTo(to);
        // Also scrolls to the caret, so a drag past the edge brings more text into view.
        Redraw();
    }
}

void TextEngineView::ApplyForeAndBackColors() {
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
}

void TextEngineView::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StColorPenState keep;
    ApplyForeAndBackColors();
    EraseRect(&frame);

    RgnHandle saved = NewRgn();
    GetClip(saved);
    RgnHandle clip = NewRgn();
    RectRgn(clip, &frame);
    // The result goes into the new region and leaves the saved clip untouched for restoring at the
    // end. Without the narrower clip, lines scrolled partly out of the frame would draw over its
    // surroundings.
    SectRgn(saved, clip, clip);
    SetClip(clip);
    DisposeRgn(clip);

    const TextLayout& lines = Lines(false);
    const Rect r = TextRect();
    TextLayout::Highlight highlight;
    highlight.selStart = mEngine.SelStart();
    highlight.selEnd = mEngine.SelEnd();
    highlight.showSelection = mShowsTarget && IsActive() && IsEnabled();
    // The caret needs everything the selection does, and also an editable view and the lit half of
    // the blink.
    highlight.showCaret = highlight.showSelection && mBlink.IsOn() && IsEditable();
    // A Point holds the vertical coordinate first. With the top at 20 and a scroll of 30 the
    // origin is at -10, so a line at 30 in the layout is drawn at 20.
    const Point origin{SInt16(r.top - mScrollV), r.left};
    lines.Draw(mEngine.Content(), origin, frame, highlight,
               [this](const EmbeddedObject& object, const Rect& where) {
                   // Looked up with find, as indexing would add an empty drawer for an unknown
                   // kind; an object without a drawer is left undrawn.
                   const auto drawer = mObjectDrawers.find(object.kind);
                   if (drawer != mObjectDrawers.end()) drawer->second(object, where);
               });
    SetClip(saved);
    DisposeRgn(saved);
}
