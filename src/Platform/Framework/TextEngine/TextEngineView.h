#pragma once
// A view that shows and edits styled text on the program's text engine, drawn into its
// window's port and tracked by the framework's own loop. It is the common part of the
// framework's text edit view and the text engine kit's pane.
//
// The text-attribute word says what the user may do: with textAttr_Editable the keys and the
// edit commands change the text, with textAttr_Selectable clicks, Shift and the arrows select
// it and Copy copies it. Lines wrap at the frame's width; the view scrolls its text up and
// down to keep the caret in sight.
//
// While the view is the target it takes the keys: typing, deleting, the arrows (Shift
// extends), home and end; Ctrl-X, C, V, A and Z are Cut, Copy, Paste, Select All and Undo. A
// key the engine does not take (Enter, Escape, other command keys) goes up the commander
// chain. A click places the caret (Shift extends, a drag selects, a double click selects a
// word); it does not make the view the target by itself. The target view's caret blinks at
// the system's caret time.
//
// From a layout: the pane and view records, the text-attribute word and the text traits id
// (16-bit each); the traits give the style of the text typed first.

#include "Platform/Framework/Controls/CaretBlink.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/TextEngine/TextEngine.h"

#include <map>

class TextEngineView : public LView, public LCommander, public LPeriodical {
public:
    enum : UInt16 {
        textAttr_Editable = 0x4000,
        textAttr_Selectable = 0x2000,
    };

    explicit TextEngineView(LStream* stream);
    TextEngineView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, UInt16 textAttributes,
                   SInt16 textTraitsID);

    TextEngine& GetEngine() { return mEngine; }
    const TextEngine& GetEngine() const { return mEngine; }
    const std::string& GetText() const { return mEngine.Text(); }
    UInt16 GetTextAttributes() const { return mTextAttributes; }
    void SetTextAttributes(UInt16 attributes) { mTextAttributes = attributes; }

    // Replaces the selection by the bytes, in the runs of a 'styl' scrap when one is given and
    // fits them, else in the typing style; with selectInserted the inserted bytes end up
    // selected, else the caret follows them; with refresh the view shows them. Not undoable.
    void InsertPtr(const void* text, SInt32 length, Handle styles, Boolean selectInserted,
                   Boolean refresh);
    void InsertHandle(Handle text, Handle styles, Boolean selectInserted, Boolean refresh);
    // Removes the selection; not undoable.
    void Delete();
    void SetSelection(SInt32 start, SInt32 end);
    void SelectAll();
    // Draws objects of the kind.
    void SetObjectDrawer(FourCharCode kind, ObjectDrawer drawer);

    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;
    void DrawSelf() override;
    void SpendTime(const EventRecord& event) override;
    // The colours the text is drawn on: black ink; the back colour as the port has it.
    virtual void ApplyForeAndBackColors();

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void BeTarget() override;
    void DontBeTarget() override;
    void ActivateSelf() override;
    void DeactivateSelf() override;
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    // The user changed the text (a key, an edit command): nothing here.
    virtual void UserChangedText() {}
    // Text about to be inserted or pasted, to adjust first: nothing here.
    virtual void AdjustInsertion(StyledText& /*piece*/) {}

    // Shows the text as it is now, the caret in sight.
    void Redraw();
    Boolean IsEditable() const { return (mTextAttributes & textAttr_Editable) != 0; }
    Boolean IsSelectable() const { return (mTextAttributes & textAttr_Selectable) != 0; }

    UInt16 mTextAttributes = textAttr_Editable | textAttr_Selectable;

private:
    Rect TextRect() const;
    // The lines at the frame's width, measured in the view's port (focused first unless the
    // view is drawing, and so focused already).
    const TextLayout& Lines(bool focus = true);
    SInt32 OffsetAt(Point local);
    void ScrollToCaret();
    void RestartBlink();
    // A change the user made: shown, then told.
    void Edited();
    bool Obey(CommandT command);

    TextEngine mEngine;
    SInt16 mTextTraitsID = 0;
    std::map<FourCharCode, ObjectDrawer> mObjectDrawers;
    // How far the text is scrolled up to keep the caret in sight, in pixels.
    SInt32 mScrollV = 0;
    Boolean mShowsTarget = false;
    CaretBlink mBlink;
};
