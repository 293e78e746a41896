#pragma once
// A control that looks like a link: it draws its descriptor, changes look while pressed (in its
// hilite text traits, in its hilite colour, or inverted), shows its own cursor, broadcasts its
// value message when a click ends inside, and with Shift held is dragged out as the text of its
// address. Its value stays 0.
//
// From a layout: the control's data, then the descriptor and the address (length-byte strings),
// the text traits and hilite text traits ids (16-bit), whether to use the hilite colour (a byte),
// the cursor id (16-bit) and 16 reserved bytes.

#include "Platform/Framework/Controls/LControl.h"

class CURLPushButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("URpb");

    CURLPushButton();
    explicit CURLPushButton(LStream* stream);

    // The address, or the descriptor when the address is empty; the second form copies it (at
    // most 256 bytes, the length byte included).
    virtual ConstStringPtr GetURL() const;
    virtual StringPtr GetURL(Str255 outURL) const;
    virtual void SetURL(ConstStr255Param url);
    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Stores the text and redraws.
    void SetDescriptor(ConstStr255Param descriptor) override;
    virtual SInt16 GetTextTraitsID() const { return mTextTraitsID; }
    virtual void SetTextTraitsID(SInt16 id) { mTextTraitsID = id; }
    virtual SInt16 GetHiliteTextTraitsID() const { return mHiliteTextTraitsID; }
    virtual void SetHiliteTextTraitsID(SInt16 id) { mHiliteTextTraitsID = id; }
    virtual Boolean GetUseHiliteColor() const { return mUseHiliteColor; }
    virtual void SetUseHiliteColor(Boolean use) { mUseHiliteColor = use; }
    virtual RGBColor GetHiliteColor() const { return mHiliteColor; }
    virtual void SetHiliteColor(const RGBColor& color) { mHiliteColor = color; }
    // Each byte scaled to its full 16-bit component (0xFF is 0xFFFF).
    virtual void SetHiliteColor(UInt8 red, UInt8 green, UInt8 blue);
    virtual Boolean GetDoDragAndDrop() const { return mDoDragAndDrop; }
    virtual void SetDoDragAndDrop(Boolean drag) { mDoDragAndDrop = drag; }
    virtual SInt16 GetCursorID() const { return mCursorID; }
    virtual void SetCursorID(SInt16 id) { mCursorID = id; }
    // Drags the address as one item of text from the button's frame: an address wrapped in
    // "<" and ">" (and longer than the two) without them. Answers the drag's result.
    virtual OSErr CreateDragEvent(const SMouseDownEvent& inMouseDown);

    // The value stays 0, and nothing is broadcast.
    void SetValue(SInt32 value) override;
    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;
    void AdjustMouseSelf(Point inPortPt, const EventRecord& inEvent,
                         RgnHandle outMouseRgn) override;

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }

private:
    // The descriptor's first line in the frame, with the justification of the port's traits.
    void DrawDescriptor(SInt16 justification);
    bool DragWanted() const;

    Str255 mURL{};
    Str255 mDescriptor{};
    SInt16 mTextTraitsID = 0;
    SInt16 mHiliteTextTraitsID = -1;
    Boolean mUseHiliteColor = false;
    RGBColor mHiliteColor{0, 0, 0};
    Boolean mDoDragAndDrop = true;
    SInt16 mCursorID = 0;
};
