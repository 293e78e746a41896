/*
 * Edits one line of text held as bytes, with a selection tracked by three offsets: start, end and
 * the anchor that Shift leaves in place. HandleKey maps a key to a move, a deletion or an
 * insertion, and its result tells the field whether to pass the key on. Methods that take offsets
 * clamp them to the text, so callers and the arrow keys may overshoot either end. After each edit
 * the three offsets meet at the caret.
 */
#include "Platform/Framework/Controls/EditLineBuffer.h"

#include <algorithm>
#include <cctype>

namespace {

enum : UInt8 {
    kHomeChar = 0x01,
    kEndChar = 0x04,
    kBackspaceChar = 0x08,
    kTabChar = 0x09,
    kLeftArrowChar = 0x1C,
    kRightArrowChar = 0x1D,
    kUpArrowChar = 0x1E,
    kDownArrowChar = 0x1F,
    kDeleteChar = 0x7F,
};

// Tab is the one control character let through. Bytes from 0x80 up pass as well, since they are
// Mac Roman letters and signs.
bool Insertable(unsigned char ch) {
    return ch >= 0x20 ? ch != kDeleteChar : ch == kTabChar;
}

} // namespace

EditLineBuffer::EditLineBuffer(SInt16 maxChars)
    : mMaxChars(SInt16(std::clamp<SInt16>(maxChars, 0, 255))) {}

void EditLineBuffer::SetText(const std::string& text) {
    mText = text.substr(0, size_t(mMaxChars));
    mStart = mEnd = mAnchor = SInt32(mText.size());
}

void EditLineBuffer::SetSelection(SInt32 start, SInt32 end) {
    const SInt32 length = SInt32(mText.size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    // The anchor keeps the caller's first offset, before the two are put in order. SetSelection(5,
    // 2) selects 2 to 5 with the anchor at 5, so a later ExtendTo(7) selects 5 to 7.
    mAnchor = start;
    mStart = std::min(start, end);
    mEnd = std::max(start, end);
}

void EditLineBuffer::ExtendTo(SInt32 offset) {
    offset = std::clamp(offset, 0, SInt32(mText.size()));
    mStart = std::min(mAnchor, offset);
    mEnd = std::max(mAnchor, offset);
}

std::string EditLineBuffer::SelectedText() const {
    return mText.substr(size_t(mStart), size_t(mEnd - mStart));
}

void EditLineBuffer::SelectWordAt(SInt32 offset) {
    const SInt32 length = SInt32(mText.size());
    offset = std::clamp(offset, 0, length);
    auto inWord = [&](SInt32 i) {
        return i >= 0 && i < length && std::isalnum(static_cast<unsigned char>(mText[size_t(i)]));
    };
    SInt32 start = offset;
    SInt32 end = offset;
    // An offset just past a word counts as in it: in "ab cd", offset 2 is the space, but the byte
    // before it is a letter, so 0 to 2 is selected.
    if (!inWord(offset) && inWord(offset - 1)) start = end = offset - 1;
    if (inWord(start)) {
        while (inWord(start - 1))
            --start;
        while (inWord(end))
            ++end;
    } else {
        end = std::min(offset + 1, length);
    }
    SetSelection(start, end);
}

bool EditLineBuffer::Insert(const std::string& text) {
    std::string kept;
    for (unsigned char ch : text)
        if (Insertable(ch)) kept.push_back(char(ch));
    // Room counts the selected bytes as already gone. With a limit of 10, 9 bytes of text and 3
    // selected, 10 - (9 - 3) leaves room for 4.
    const size_t room = size_t(mMaxChars) - (mText.size() - size_t(mEnd - mStart));
    if (kept.size() > room) kept.resize(room);
    if (kept.empty() && mStart == mEnd) return false;
    mText.replace(size_t(mStart), size_t(mEnd - mStart), kept);
    mStart = mEnd = mAnchor = mStart + SInt32(kept.size());
    return true;
}

bool EditLineBuffer::Delete(bool backward) {
    if (mStart == mEnd) {
        // With only a caret, the selection is first widened by one byte, so the erase below serves
        // both cases. At the text's edge there is nothing to take.
        if (backward ? mStart == 0 : mEnd == SInt32(mText.size())) return false;
        (backward ? mStart : mEnd) += backward ? -1 : 1;
    }
    mText.erase(size_t(mStart), size_t(mEnd - mStart));
    mEnd = mAnchor = mStart;
    return true;
}

void EditLineBuffer::MoveTo(SInt32 offset, bool extend) {
    if (extend)
        ExtendTo(offset);
    else
        SetSelection(offset, offset);
}

EditLineBuffer::KeyResult EditLineBuffer::HandleKey(UInt8 charCode, EventModifiers modifiers) {
    if (modifiers & cmdKey) return KeyResult::NotHandled;
    const bool extend = (modifiers & shiftKey) != 0;
    // The moving end of the selection: the one away from the anchor.
    const SInt32 moving = mStart == mAnchor ? mEnd : mStart;
    switch (charCode) {
    case kLeftArrowChar:
        // Without Shift, an arrow collapses a selection to its near edge instead of stepping
        // beyond it.
        MoveTo(extend || mStart == mEnd ? moving - 1 : mStart, extend);
        return KeyResult::Moved;
    case kRightArrowChar:
        MoveTo(extend || mStart == mEnd ? moving + 1 : mEnd, extend);
        return KeyResult::Moved;
    case kHomeChar:
    case kUpArrowChar:
        MoveTo(0, extend);
        return KeyResult::Moved;
    case kEndChar:
    case kDownArrowChar:
        MoveTo(SInt32(mText.size()), extend);
        return KeyResult::Moved;
    case kBackspaceChar:
    case kDeleteChar:
        return Delete(charCode == kBackspaceChar) ? KeyResult::Changed : KeyResult::Moved;
    default:
        if (charCode < 0x20) return KeyResult::NotHandled;
        // A full field takes no more characters, but the key was the field's.
        return Insert(std::string(1, char(charCode))) ? KeyResult::Changed : KeyResult::Moved;
    }
}
