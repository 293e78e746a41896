/*
 * Translates between the 1-based pages of the drawer and the model's 0-based faces, and between
 * pages and their labels or commands. Nothing is stored here, and 0 stands for no page or no
 * command.
 */
#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include <cstdio>
#include <cstdlib>

namespace PageRows {

// On false the label is left as it was.
bool Label(const SQuilloryModel& model, SInt32 page, std::string& label) {
    if (page < 1) return false;
    if (model.IsMultiPageType()) {
        char text[32];
        std::snprintf(text, sizeof text, "Page %d", int(page));
        label = text;
        return true;
    }
    const auto& panels = model.Panels();
    if (panels.empty() || panels[0] == nullptr) return false;
    // A square layout counts as not wide and gets the Left and Right labels.
    const bool wide = panels[0]->LayoutWidth() > panels[0]->LayoutHeight();
    switch (page) {
    case 1:
        label = "Front";
        return true;
    case 2:
        label = wide ? "Inside Top" : "Inside Left";
        return true;
    case 3:
        label = wide ? "Inside Bottom" : "Inside Right";
        return true;
    case 4:
        label = "Back";
        return true;
    default:
        return false;
    }
}

CommandT FaceCommand(SInt32 page) {
    static constexpr CommandT kCommands[] = {cmd_FrontFace, cmd_InsideBackFace, cmd_InsideFrontFace,
                                             cmd_BackFace};
    return page >= 1 && page <= 4 ? kCommands[page - 1] : 0;
}

SInt32 ShownPage(const SQuilloryModel& model) {
    const UInt32 face = model.GetCardFace();
    // A card has faces 0 to 3, so face 2 is page 3 and face 4 gives 0.
    if (!model.IsMultiPageType() && face > 3) return 0;
    return SInt32(face + 1);
}

UInt32 NewDrawerId(const SQuilloryModel& model) {
    UInt32 id = 0;
    // Draws again on 0 or an id in use. The caller must store each id in its panel before asking
    // for another, or the same one could come back.
    while (id == 0 || model.GetPanelIndexFromDrawerId(id) != 0)
        id = UInt32(random());
    return id;
}

} // namespace PageRows
