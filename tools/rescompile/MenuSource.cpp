/*
 * Compiles 'MENU' and 'MBAR' bodies into the bytes of a menu or a menu bar. Menu gathers the items
 * first, because the enable flags stand before them in the record and depend on them all. Item
 * fields have no end mark, so Styles and ItemFields each read one word too far and return it:
 * Styles to ItemFields, ItemFields to Menu. An empty string means that no word is waiting.
 */
#include "rescompile/MenuSource.h"

#include <cctype>
#include <utility>
#include <vector>

namespace ResourceCompiler::MenuSource {
namespace {

constexpr ResType kMenu = FourCC("MENU");
constexpr ResType kMenuBar = FourCC("MBAR");
// The flags have 32 bits and the menu itself takes one of them, which leaves 31 for items.
constexpr int kFlaggedItems = 31;
constexpr long long kMaxItems = 32767;
// Stored in place of the command key to mark an item with a submenu; the mark byte then holds the
// submenu's id.
constexpr char kSubmenuKey = 0x1B;

void Append(std::string& out, long long value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += char(UInt8(value >> shift));
}

void AppendText(SourceReader& reader, std::string& out, const std::string& text) {
    if (text.size() > 255) reader.Fail("a menu text has at most 255 characters");
    Append(out, static_cast<long long>(text.size()), 1);
    out += text;
}

bool StartsWord(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

char OneCharacter(SourceReader& reader, const char* what) {
    std::string text = reader.Text();
    if (text.size() != 1) reader.Fail(std::string(what) + " is one character");
    return text[0];
}

UInt8 StyleBit(const std::string& word) {
    static const std::pair<const char*, UInt8> kStyles[] = {
        {"bold", 1},    {"italic", 2},    {"underline", 4}, {"outline", 8},
        {"shadow", 16}, {"condense", 32}, {"extend", 64},
    };
    for (const auto& [name, bit] : kStyles)
        if (word == name) return bit;
    // Zero is no style's bit, so it can stand for a word that is not a style.
    return 0;
}

struct Item {
    std::string text;
    char key = 0;
    char mark = 0;
    UInt8 style = 0;
    UInt8 icon = 0;
    bool shift = false;
    bool enabled = true;
};

// The styles after "style", at least one; answers the word after them (empty when none).
std::string Styles(SourceReader& reader, Item& item) {
    bool any = false;
    while (StartsWord(reader.Peek())) {
        std::string word = reader.Word();
        UInt8 bit = StyleBit(word);
        if (bit == 0) {
            // The word is already taken from the reader and would be lost if it were not returned.
            // In "style bold italic mark", the style becomes 1 | 2 = 3 and "mark" goes back to
            // ItemFields.
            if (any) return word;
            break;
        }
        item.style |= bit;
        any = true;
    }
    if (!any)
        reader.Fail("style needs bold, italic, underline, outline, shadow, condense or extend");
    return {};
}

// The fields of one item up to the next word that is not one of them, which it answers (empty
// at anything else, such as the closing brace).
std::string ItemFields(SourceReader& reader, Item& item) {
    bool submenu = false;
    std::string field;
    for (;;) {
        if (field.empty()) {
            if (!StartsWord(reader.Peek())) break;
            field = reader.Word();
        }
        std::string next;
        if (field == "key") {
            // Key and mark hold the submenu's data once it is set. This test catches a key after
            // "submenu", and the one in the submenu branch catches a key before it.
            if (submenu) reader.Fail("an item with a submenu has no command key");
            item.key = OneCharacter(reader, "a command key");
        } else if (field == "mark") {
            if (submenu) reader.Fail("an item with a submenu has no mark");
            item.mark = OneCharacter(reader, "a mark");
        } else if (field == "icon") {
            item.icon = UInt8(reader.Number(0, 255, "icon number"));
        } else if (field == "submenu") {
            if (item.key != 0 || item.mark != 0)
                reader.Fail("an item with a submenu has no command key or mark");
            item.key = kSubmenuKey;
            item.mark = char(reader.Number(1, 255, "submenu id"));
            submenu = true;
        } else if (field == "shift") {
            item.shift = true;
        } else if (field == "disabled") {
            item.enabled = false;
        } else if (field == "style") {
            next = Styles(reader, item);
        } else {
            // Field keeps the foreign word, such as the next "item", and is returned below.
            break;
        }
        field = next;
    }
    // Tested after the loop because "shift" may stand before "key". A submenu fills the key as
    // well, so it has to be ruled out by its own flag.
    if (item.shift && (item.key == 0 || submenu)) reader.Fail("shift needs a command key");
    return field;
}

std::string Menu(SourceReader& reader, SInt16 id) {
    if (!StartsWord(reader.Peek()) || reader.Word() != "title")
        reader.Fail("a menu begins with its title");
    std::string title = reader.Text();
    bool enabled = true;
    std::vector<Item> items;
    std::string word;
    for (;;) {
        if (word.empty()) {
            if (reader.Peek() == '}') break;
            if (!StartsWord(reader.Peek())) reader.Fail("expected item");
            word = reader.Word();
        }
        // Before the first item the word is for the whole menu. After an item's text, ItemFields
        // takes it as that item's field.
        if (word == "disabled" && items.empty()) {
            enabled = false;
            word.clear();
            continue;
        }
        if (word != "item") reader.Fail("unknown word '" + word + "' in a menu");
        Item item;
        item.text = reader.Text();
        // An empty text would be written as a zero length byte, the same as the end of the items.
        if (item.text.empty()) reader.Fail("a menu item has a text");
        if (static_cast<long long>(items.size()) == kMaxItems)
            reader.Fail("a menu has at most 32767 items");
        word = ItemFields(reader, item);
        items.push_back(std::move(item));
    }
    UInt32 flags = enabled ? 1 : 0;
    // Bit 0 is the menu's and bit i + 1 belongs to items[i]. An enabled menu of three items with
    // the second disabled gets 1 + 2 + 8 = 11. Items after the 31st have no bit, and the limit
    // keeps the shift below 32.
    for (size_t i = 0; i < items.size() && i < size_t(kFlaggedItems); ++i)
        if (items[i].enabled) flags |= UInt32(1) << (i + 1);
    std::string out;
    Append(out, id, 2);
    Append(out, 0, 2); // width and height: worked out when shown
    Append(out, 0, 2);
    Append(out, 0, 2); // the standard menu definition
    Append(out, 0, 2);
    Append(out, flags, 4);
    AppendText(reader, out, title);
    for (const Item& item : items) {
        AppendText(reader, out, item.text);
        Append(out, item.icon, 1);
        // Both go through UInt8 because char may be signed; submenu 200 is written as the byte
        // 0xC8.
        Append(out, UInt8(item.key), 1);
        Append(out, UInt8(item.mark), 1);
        Append(out, item.style, 1);
    }
    // A zero where the next item's text length would stand ends the list.
    Append(out, 0, 1);
    // The modifiers of the keys follow only when a key takes Shift.
    bool anyShift = false;
    for (const Item& item : items)
        anyShift = anyShift || item.shift;
    // Items without Shift get a zero byte too, so that the n-th byte belongs to the n-th item.
    if (anyShift)
        for (const Item& item : items)
            Append(out, item.shift ? 1 : 0, 1);
    return out;
}

std::string MenuBar(SourceReader& reader) {
    std::string ids;
    long long count = 0;
    while (reader.Peek() != '}') {
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        Append(ids, reader.ID(), 2);
        if (++count > 32767) reader.Fail("a menu bar has at most 32767 menus");
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    std::string out;
    // The count leads, followed by 16-bit ids in the order written: { 128 129 } gives 00 02 00 80
    // 00 81.
    Append(out, count, 2);
    return out + ids;
}

} // namespace

bool IsMenuType(ResType type) {
    return type == kMenu || type == kMenuBar;
}

// The id is needed for a menu alone, which stores it in its first two bytes.
std::string Body(SourceReader& reader, ResType type, SInt16 id) {
    reader.Expect('{', "'{'");
    std::string bytes = type == kMenu ? Menu(reader, id) : MenuBar(reader);
    reader.Expect('}', "'}'");
    return bytes;
}

} // namespace ResourceCompiler::MenuSource
