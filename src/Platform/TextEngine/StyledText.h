#pragma once
// Styled text: Mac Roman bytes with a table of style runs and a table of embedded objects.
//
// Runs are (start offset, style) in offset order: the first starts at 0, each later one
// inside the text, and two neighbours never have the same style; a run lasts to the next
// one's start. Runs share their styles through a style table. An empty text keeps one run, the
// style typed text takes.
//
// An embedded object stands in the text as the byte 1 and moves, copies and deletes with it;
// the object table keeps (offset, kind, data, width, height) in offset order. A byte 1 that no
// object stands behind is plain text.

#include "Platform/TextEngine/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr UInt8 kObjectChar = 0x01;

struct EmbeddedObject {
    SInt32 offset = 0;
    FourCharCode kind = 0;
    std::vector<UInt8> data;
    SInt16 width = 0;
    SInt16 height = 0;
};

struct StyleRun {
    SInt32 start;
    TextStyle style;
    bool operator==(const StyleRun&) const = default;
};

class StyledText {
public:
    explicit StyledText(const TextStyle& style = {});

    const std::string& Text() const { return mText; }
    SInt32 Length() const { return SInt32(mText.size()); }

    // The runs, each with its style.
    std::vector<StyleRun> Runs() const;
    size_t RunCount() const { return mRuns.size(); }
    // The index of the run that holds the byte at the offset (the last run at the end).
    size_t RunIndexAt(SInt32 offset) const;
    // Where run i starts and ends.
    SInt32 RunStart(size_t i) const { return mRuns[i].start; }
    SInt32 RunEnd(size_t i) const;
    const TextStyle& RunStyle(size_t i) const { return mStyles[mRuns[i].styleIndex]; }
    // The style of the byte at the offset.
    const TextStyle& StyleAt(SInt32 offset) const { return RunStyle(RunIndexAt(offset)); }
    // How many different styles the runs use (the style table's used entries).
    size_t StyleCount() const;

    const std::vector<EmbeddedObject>& Objects() const { return mObjects; }
    // The object at the offset, or null when no object stands there.
    const EmbeddedObject* ObjectAt(SInt32 offset) const;

    // Inserts the bytes in one style at the offset (clamped to the text).
    void Insert(SInt32 offset, std::string_view bytes, const TextStyle& style);
    // Inserts styled text, with its runs and objects, at the offset.
    void Insert(SInt32 offset, const StyledText& piece);
    // Inserts an object (its offset is set) as a byte 1 in the style.
    void InsertObject(SInt32 offset, EmbeddedObject object, const TextStyle& style);
    // Removes the bytes from start to end (clamped and ordered), with their objects.
    void Delete(SInt32 start, SInt32 end);
    // The bytes from start to end with their runs and objects, as a text of its own.
    StyledText Copy(SInt32 start, SInt32 end) const;
    // Gives the bytes from start to end the style.
    void SetStyle(SInt32 start, SInt32 end, const TextStyle& style);
    // Replaces the runs by the given ones (a 'styl' scrap's): the first must start at 0, the
    // starts must rise and lie inside the text. False, and nothing changed, otherwise.
    bool SetRuns(const std::vector<StyleRun>& runs);

    // Whether the tables keep their order: runs from 0, rising and inside the text, no two
    // neighbours alike, every style index in the table; objects rising, each on a byte 1.
    bool IsConsistent() const;

private:
    struct Run {
        SInt32 start;
        UInt16 styleIndex;
    };

    UInt16 StyleIndex(const TextStyle& style);
    // Splits a run so that one starts at the offset (inside the text); its index.
    size_t SplitAt(SInt32 offset);
    // Joins neighbours of one style and drops runs left empty; keeps one run.
    void Normalize();
    // Drops styles no run uses.
    void CompactStyles();

    std::string mText;
    std::vector<Run> mRuns;
    std::vector<TextStyle> mStyles;
    std::vector<EmbeddedObject> mObjects;
};
