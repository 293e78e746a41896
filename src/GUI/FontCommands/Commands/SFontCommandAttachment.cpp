/*
 * Offers the registry's fonts as menu commands for a project's canvas. HandlesCommand claims the
 * commands, FindCommandStatus sets their enabling and check mark, and ExecuteCommandNumber applies
 * the chosen font. All three look the registry up afresh at each call and accept that there is
 * none, in which case no command yields a font.
 */
#include "GUI/FontCommands/Commands/SFontCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/SmallCommands/SEditFontAction.h"
#include "GUI/FontCommands/Commands/FontCommandStatus.h"
#include "GUI/FontCommands/SFontRegistry.h"

#include <cstring>
#include <memory>

SFontCommandAttachment::SFontCommandAttachment(SQuilloryPane* pane, CommandT command,
                                               ResIDT textResID)
    : SMenuCommandAttachment(command, textResID), mPane(pane) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

bool SFontCommandAttachment::HandlesCommand(CommandT command) const {
    const SFontRegistry* registry = SFontRegistry::Registry();
    return command == GetCommand() || (registry != nullptr && registry->IsFontCommand(command));
}

void SFontCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = mPane->Model();
    const HORef<SSite> selected = model->SelectedSite();
    const bool enabled =
        !model->GetReadOnly() && selected != nullptr && model->HasEditGroupStatus(kTextSite);
    *status.enabled = enabled;
    // The attachment's own command gets only the enabling; the mark is for font items.
    if (status.command == GetCommand()) return;
    *status.usesMark = true;
    const SFontRegistry* registry = SFontRegistry::Registry();
    const HORef<SPolyFont> font =
        registry != nullptr ? registry->FontRefFromCommand(status.command) : nullptr;
    // The selected site's font while the item is enabled, else the project's.
    const char* reference = model->GetCurrentFont();
    // Enabled means only that the group holds a text site, so the selected site's kind is tested
    // before its font name is read.
    if (enabled) reference = selected->SiteType() == kTextSite ? selected->MiscFontName() : "";
    // The comparison is bounded by the size of the name array, so it stops there even if no
    // terminator is found.
    const bool same = font != nullptr && std::strncmp(font->fPolyFont.fontName, reference,
                                                      sizeof font->fPolyFont.fontName) == 0;
    *status.mark = same ? FontCommandStatus::kCheckMark : 0;
}

void SFontCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    const SFontRegistry* registry = SFontRegistry::Registry();
    const HORef<SPolyFont> font =
        registry != nullptr ? registry->FontRefFromCommand(command) : nullptr;
    // A command that names no font, such as one met without a registry, changes neither the sites
    // nor the project's font.
    if (font == nullptr) return;
    auto action = std::make_unique<SEditFontAction>(SInt16(GetResID()), mPane, font);
    // Release hands the action over to the pane; an action that changed nothing is deleted here
    // and leaves no undo step.
    if (action->EditSitesAndUpdate()) mPane->PostAction(action.release());
    // Runs whether or not an action was posted, so the choice holds for new text even if no site
    // changed.
    mPane->Model()->SetCurrentFont(font->fPolyFont.fontName);
}
