#pragma once
// The text field of a message with fields: merge fields of the document, dates, versions and
// the signature each stand in the text as one embedded object, selected, moved and deleted as
// a whole, and drawn as the text it stands for (a merge field as its display name). The text
// reads back with every object written as the field it was.
//
// The text holds the byte 1 only where an object stands: every byte 1 of a text inserted by
// any route (typing, pasting, inserting, setting the descriptor) is removed.
//
// A merge object is written back as the escape, "M" and its 1-based number in two lowercase
// hexadecimal digits (index 0 gives "01", 26 gives "1b"); any other object as the escape, its
// code and the parameter bytes it was made with. A date of fewer than eight digits followed by
// a hexadecimal digit is written with leading zeros up to eight, so that the text after it is
// not read as more of its digits.
//
// Cut and copy put the selection also as 'MTex' (the text with fields written back) on the
// clipboard; paste takes 'MTex' when the clipboard has it, with its fields as objects again,
// and refuses it with stop alert 1213 when it uses more merge fields than the document has.
//
// From a layout: as SWASTEEdit.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Panes/WASTEEdit/SWASTEEdit.h"

#include <optional>
#include <string>
#include <string_view>

class SVexMessageEdit : public SWASTEEdit {
public:
    static constexpr ClassIDT class_ID = FourCC("SVME");
    // The kind of the field objects.
    static constexpr FourCharCode kObjectKind = FourCC("SVME");
    static constexpr FourCharCode kMergeTextFlavor = FourCC("MTex");
    static constexpr ResIDT kTooManyFieldsAlert = 1213;

    explicit SVexMessageEdit(LStream* stream);
    ~SVexMessageEdit() override;

    // The display names of the document's merge fields, indexed from 0; not owned, and it must
    // outlive the field. Null until set.
    void SetFields(const MergeFieldList* fields) { mFields = fields; }
    const MergeFieldList* GetFields() const { return mFields; }

    // Replaces the selection by a field object of the kind and index. A merge object ('M')
    // needs a field list and 0 <= index < its size, and an index below 255 (a marker's two
    // digits hold the numbers up to 255); otherwise nothing is inserted. An object of kind
    // 'D', 'V' or 'S' keeps the parameter bytes given, which follow its code in the message
    // text: for 'D' the format letter and the date-time digits, for 'V' the letter, for 'S'
    // none. No other kind makes an object.
    void InsertField(char kind, SInt32 index, std::string_view parameters = {});
    // Inserts a message text in place of the selection: its plain runs as text and its fields
    // (as MessageFieldScan reads them) as objects by InsertField's rules.
    void InsertMergeText(std::string_view message);

    // The whole text, each object as the byte 1, in a new block the caller owns.
    Handle GetData() const;
    // The text from start to end (clamped to the text) with every object written back as its
    // field, in a new block the caller owns. 0 and 2147483647 give the whole text.
    Handle GetMergeText(SInt32 start, SInt32 end) const;

    Boolean ObeyCommand(CommandT command, void* ioParam) override;

    // Draws the object as its text in dark red into the frame, in the style of the text there.
    // Answers 0.
    OSErr DrawObject(const Rect* frame, const EmbeddedObject& object) const;
    // The field that shows the engine, or null.
    static SVexMessageEdit* GetVexMessageEdit(const TextEngine& engine);
    // The text an object stands for: a merge object's display name (shared with the field
    // list), the date, the version string or the signature; an empty string when there is none.
    HORef<std::string> GetField(const EmbeddedObject& object) const;

protected:
    // Removes the byte 1 that no object stands behind.
    void AdjustInsertion(StyledText& piece) override;

private:
    // The message text as styled text: plain runs in the styles of the clipboard's text when
    // given and it is the same text (each field as the byte 1), else in the typing style.
    StyledText PieceOf(std::string_view message, const StyledText* styled);
    // Whether a field of the kind and index makes an object.
    bool MakesObject(char kind, SInt32 index) const;
    // The object of a field, measured in the style; none for a field that makes none.
    std::optional<EmbeddedObject> MakeObject(char kind, SInt32 index, std::string_view parameters,
                                             const TextStyle& style);
    std::string ObjectText(char kind, SInt32 index, std::string_view parameters) const;
    // Copies and cuts: the base's, then the selection's merge text added as 'MTex'.
    Boolean CopyWithMergeText(CommandT command, void* ioParam);
    Boolean Paste(void* ioParam);

    const MergeFieldList* mFields = nullptr;
};
