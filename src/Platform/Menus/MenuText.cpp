#include "Platform/Menus/MenuText.h"

namespace {

constexpr char kReturn = 0x0D;

Style StyleOfLetter(char c) {
    switch (c) {
    case 'B':
        return bold;
    case 'I':
        return italic;
    case 'U':
        return underline;
    case 'O':
        return outline;
    case 'S':
        return shadow;
    case 'C':
        return condense;
    case 'E':
        return extend;
    default:
        return normal;
    }
}

// One item's text between separators: its metacharacters set the fields, the rest is the text.
MenuItemRecord ItemFromText(std::string_view text) {
    MenuItemRecord item;
    bool divider = !text.empty() && text.front() == '-';
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool hasNext = i + 1 < text.size();
        // A metacharacter that ends the text has nothing to apply to and is dropped.
        switch (c) {
        case '^':
            if (hasNext) item.icon = UInt8(UInt8(text[++i]) - '0');
            continue;
        case '!':
            if (hasNext) item.mark = UInt8(text[++i]);
            continue;
        case '<':
            if (hasNext) item.style |= StyleOfLetter(text[++i]);
            continue;
        case '/':
            if (hasNext) item.command = UInt8(text[++i]);
            continue;
        case '(':
            item.enabled = false;
            continue;
        default:
            item.text += c;
        }
    }
    if (divider) item.enabled = false;
    // A submenu item names its submenu by its mark.
    if (item.command == hMenuCmd) {
        item.submenuID = item.mark;
        item.mark = noMark;
    }
    return item;
}

} // namespace

std::vector<MenuItemRecord> MenuItemsFromText(std::string_view text) {
    std::vector<MenuItemRecord> items;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ';' && text[i] != kReturn) continue;
        if (i > start) items.push_back(ItemFromText(text.substr(start, i - start)));
        start = i + 1;
    }
    return items;
}
