/*
 * Edits a byte string together with two side tables, its style runs and its embedded objects.
 * Insertions and restyling split a run at their edges, deletion moves run starts instead, and each
 * then calls Normalize to bring the run table back to its rules. Plain bytes and single objects
 * are first wrapped in a small text of their own, so one Insert does the table work for them too.
 * Runs hold indexes into a style table, which may also hold styles no run uses.
 */
#include "Platform/TextEngine/StyledText.h"

#include <algorithm>

StyledText::StyledText(const TextStyle& style) {
    mStyles.push_back(style);
    mRuns.push_back({0, 0});
}

std::vector<StyleRun> StyledText::Runs() const {
    std::vector<StyleRun> runs;
    runs.reserve(mRuns.size());
    for (const Run& run : mRuns)
        runs.push_back({run.start, mStyles[run.styleIndex]});
    return runs;
}

// Finds the first run that starts after the offset and steps back one. With runs at 0, 5 and 9,
// offsets 5 and 8 give 1, and 20 gives 2; a negative offset gives 0.
size_t StyledText::RunIndexAt(SInt32 offset) const {
    const auto after = std::upper_bound(mRuns.begin(), mRuns.end(), offset,
                                        [](SInt32 o, const Run& run) { return o < run.start; });
    return after == mRuns.begin() ? 0 : size_t(after - mRuns.begin()) - 1;
}

SInt32 StyledText::RunEnd(size_t i) const {
    return i + 1 < mRuns.size() ? mRuns[i + 1].start : Length();
}

size_t StyledText::StyleCount() const {
    std::vector<UInt16> used;
    for (const Run& run : mRuns)
        used.push_back(run.styleIndex);
    std::sort(used.begin(), used.end());
    return size_t(std::unique(used.begin(), used.end()) - used.begin());
}

const EmbeddedObject* StyledText::ObjectAt(SInt32 offset) const {
    const auto it =
        std::lower_bound(mObjects.begin(), mObjects.end(), offset,
                         [](const EmbeddedObject& object, SInt32 o) { return object.offset < o; });
    return it != mObjects.end() && it->offset == offset ? &*it : nullptr;
}

UInt16 StyledText::StyleIndex(const TextStyle& style) {
    const auto it = std::find(mStyles.begin(), mStyles.end(), style);
    if (it != mStyles.end()) return UInt16(it - mStyles.begin());
    // Restyling leaves unused entries behind, so the table is compacted once it far outgrows the
    // runs: with 3 runs, when it holds more than 22 styles.
    if (mStyles.size() > 2 * mRuns.size() + 16) CompactStyles();
    mStyles.push_back(style);
    return UInt16(mStyles.size() - 1);
}

// The new run repeats the style it was cut from, so two neighbours are alike until Normalize runs.
// Splitting runs at 0 and 10 at offset 4 gives 0, 4 and 10 and returns 1.
size_t StyledText::SplitAt(SInt32 offset) {
    const size_t i = RunIndexAt(offset);
    if (mRuns[i].start == offset) return i;
    mRuns.insert(mRuns.begin() + ptrdiff_t(i) + 1, Run{offset, mRuns[i].styleIndex});
    return i + 1;
}

// mText must already have its new length here, since runs at or past the end are dropped by it.
void StyledText::Normalize() {
    std::vector<Run> runs;
    runs.reserve(mRuns.size());
    for (const Run& run : mRuns) {
        if (!runs.empty() && run.start >= Length() && Length() > 0) break;
        // Of runs at one start the last one holds the bytes from there.
        if (!runs.empty() && runs.back().start == run.start)
            runs.back() = run;
        else
            runs.push_back(run);
        // Tested after a replacement too, as the new style may match the run before: A at 0, B at
        // 5, A at 5 ends as A at 0 alone.
        if (runs.size() >= 2 && runs[runs.size() - 2].styleIndex == runs.back().styleIndex)
            runs.pop_back();
    }
    if (Length() == 0) runs.resize(1);
    runs.front().start = 0;
    mRuns = std::move(runs);
}

void StyledText::CompactStyles() {
    std::vector<TextStyle> styles;
    for (Run& run : mRuns) {
        const TextStyle& style = mStyles[run.styleIndex];
        auto it = std::find(styles.begin(), styles.end(), style);
        if (it == styles.end()) it = styles.insert(styles.end(), style);
        run.styleIndex = UInt16(it - styles.begin());
    }
    mStyles = std::move(styles);
}

void StyledText::Insert(SInt32 offset, std::string_view bytes, const TextStyle& style) {
    StyledText piece(style);
    piece.mText.assign(bytes);
    Insert(offset, piece);
}

void StyledText::Insert(SInt32 offset, const StyledText& piece) {
    if (piece.mText.empty()) return;
    offset = std::clamp(offset, SInt32(0), Length());
    const SInt32 count = piece.Length();
    if (mText.empty()) mRuns.clear();
    size_t at = mRuns.size();
    if (offset < Length()) at = SplitAt(offset);
    // Makes a gap for the piece's runs: 3 bytes of style B put at 4 into a run of A give A at 0, B
    // at 4 and A at 7.
    for (size_t i = at; i < mRuns.size(); ++i)
        mRuns[i].start += count;
    std::vector<Run> added;
    for (const Run& run : piece.mRuns)
        added.push_back({run.start + offset, StyleIndex(piece.mStyles[run.styleIndex])});
    mRuns.insert(mRuns.begin() + ptrdiff_t(at), added.begin(), added.end());
    // The bytes go in after the runs because the test on Length above needs the old length and
    // Normalize below the new one.
    mText.insert(size_t(offset), piece.mText);

    // An object at the offset itself moves right too, and the piece's objects go in before it,
    // which keeps offset order.
    auto firstAfter =
        std::lower_bound(mObjects.begin(), mObjects.end(), offset,
                         [](const EmbeddedObject& object, SInt32 o) { return object.offset < o; });
    for (auto it = firstAfter; it != mObjects.end(); ++it)
        it->offset += count;
    std::vector<EmbeddedObject> objects = piece.mObjects;
    for (EmbeddedObject& object : objects)
        object.offset += offset;
    mObjects.insert(firstAfter, objects.begin(), objects.end());
    Normalize();
}

void StyledText::InsertObject(SInt32 offset, EmbeddedObject object, const TextStyle& style) {
    StyledText piece(style);
    piece.mText.assign(1, char(kObjectChar));
    object.offset = 0;
    piece.mObjects.push_back(std::move(object));
    Insert(offset, piece);
}

void StyledText::Delete(SInt32 start, SInt32 end) {
    start = std::clamp(start, SInt32(0), Length());
    end = std::clamp(end, SInt32(0), Length());
    if (start > end) std::swap(start, end);
    if (start == end) return;
    const UInt16 firstStyle = mRuns[RunIndexAt(start)].styleIndex;
    const SInt32 count = end - start;
    // Starts inside the range, its end included, fall together on start, and Normalize keeps the
    // last of them, the run of the first byte left. With A at 0, B at 4 and C at 8, deleting 2 to
    // 6 leaves A at 0, B at 2 and C at 4.
    for (Run& run : mRuns)
        run.start = run.start < start ? run.start : run.start <= end ? start : run.start - count;
    mText.erase(size_t(start), size_t(count));
    // Erased before the offsets shift, or an object from behind the range could land inside it and
    // be lost.
    std::erase_if(mObjects, [&](const EmbeddedObject& object) {
        return object.offset >= start && object.offset < end;
    });
    for (EmbeddedObject& object : mObjects)
        if (object.offset >= end) object.offset -= count;
    Normalize();
    // An emptied text keeps the style of what was deleted first, for what is typed next.
    if (mText.empty()) mRuns.front().styleIndex = firstStyle;
}

StyledText StyledText::Copy(SInt32 start, SInt32 end) const {
    start = std::clamp(start, SInt32(0), Length());
    end = std::clamp(end, SInt32(0), Length());
    if (start > end) std::swap(start, end);
    StyledText copy(StyleAt(start));
    copy.mText = mText.substr(size_t(start), size_t(end - start));
    copy.mRuns.clear();
    copy.mStyles.clear();
    // The bound of start + 1 lets an empty range still copy one run, so the empty copy carries the
    // style at start.
    for (size_t i = RunIndexAt(start);
         i < mRuns.size() && mRuns[i].start < std::max(end, start + 1); ++i)
        copy.mRuns.push_back(
            {std::max(mRuns[i].start, start) - start, copy.StyleIndex(RunStyle(i))});
    for (const EmbeddedObject& object : mObjects)
        if (object.offset >= start && object.offset < end) {
            copy.mObjects.push_back(object);
            copy.mObjects.back().offset -= start;
        }
    copy.Normalize();
    return copy;
}

void StyledText::SetStyle(SInt32 start, SInt32 end, const TextStyle& style) {
    start = std::clamp(start, SInt32(0), Length());
    end = std::clamp(end, SInt32(0), Length());
    if (start > end) std::swap(start, end);
    if (start == end) return;
    const UInt16 index = StyleIndex(style);
    // The start is split first: the split at the later end adds a run behind it, so first stays
    // right. Styling 3 to 6 of a run A with B gives A at 0, B at 3 and A at 6.
    const size_t first = SplitAt(start);
    const size_t last = end < Length() ? SplitAt(end) : mRuns.size();
    for (size_t i = first; i < last; ++i)
        mRuns[i].styleIndex = index;
    Normalize();
}

bool StyledText::SetRuns(const std::vector<StyleRun>& runs) {
    if (runs.empty() || runs.front().start != 0) return false;
    // Checked in full before the tables are cleared, so a refusal leaves them as they were. An
    // empty text takes one run only, since no second start can lie below a length of 0.
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].start <= runs[i - 1].start || runs[i].start >= Length()) return false;
    mRuns.clear();
    mStyles.clear();
    for (const StyleRun& run : runs)
        mRuns.push_back({run.start, StyleIndex(run.style)});
    Normalize();
    return true;
}

bool StyledText::IsConsistent() const {
    if (mRuns.empty() || mRuns.front().start != 0) return false;
    for (size_t i = 0; i < mRuns.size(); ++i) {
        if (mRuns[i].styleIndex >= mStyles.size()) return false;
        if (i == 0) continue;
        if (mRuns[i].start <= mRuns[i - 1].start || mRuns[i].start >= Length()) return false;
        if (mStyles[mRuns[i].styleIndex] == mStyles[mRuns[i - 1].styleIndex]) return false;
    }
    for (size_t i = 0; i < mObjects.size(); ++i) {
        const SInt32 offset = mObjects[i].offset;
        if (offset < 0 || offset >= Length() || UInt8(mText[size_t(offset)]) != kObjectChar)
            return false;
        if (i > 0 && offset <= mObjects[i - 1].offset) return false;
    }
    return true;
}
