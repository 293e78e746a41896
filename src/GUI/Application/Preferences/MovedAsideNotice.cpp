/*
 * Turns the list of kept names into one sentence and shows it in a note alert. TellMovedAside
 * fetches the template and leaves the wording to MovedAsideText, whose length limit lets the
 * result go straight into a length-byte string.
 */
#include "GUI/Application/Preferences/MovedAsideNotice.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

constexpr SInt16 kPrefsStrings = 1000;
constexpr SInt16 kMovedAsideItem = 5;
constexpr SInt16 kNoteAlert = 1060;
constexpr std::size_t kMaxText = 255;

} // namespace

std::string MovedAsideText(const std::string& textTemplate,
                           const std::vector<std::string>& keptNames) {
    std::string names;
    for (std::size_t i = 0; i < keptNames.size(); ++i) {
        // The last name is joined with "and", the earlier ones with commas: three names read "A",
        // "B" and "C".
        if (i > 0) names += i + 1 == keptNames.size() ? " and " : ", ";
        names += "\"" + keptNames[i] + "\"";
    }
    std::string text = textTemplate;
    if (const std::size_t at = text.find("^0"); at != std::string::npos)
        text.replace(at, 2, names);
    else
        text += " " + names;
    // The caller stores the size in one byte and copies that many characters into a Str255, so a
    // longer text would overrun it.
    if (text.size() > kMaxText) text.resize(kMaxText);
    return text;
}

bool TellMovedAside(const std::vector<std::string>& keptNames) {
    if (keptNames.empty()) return false;
    Str255 item = {0};
    GetIndString(item, kPrefsStrings, kMovedAsideItem);
    const std::string text =
        MovedAsideText(std::string(reinterpret_cast<const char*>(item + 1), item[0]), keptNames);
    Str255 shown = {0};
    shown[0] = UInt8(text.size());
    std::memcpy(shown + 1, text.data(), text.size());
    const UInt8 empty[1] = {0};
    ParamText(shown, empty, empty, empty);
    return NoteAlert(kNoteAlert, nullptr) != -1;
}
