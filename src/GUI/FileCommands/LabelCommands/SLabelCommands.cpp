/*
 * Answers status queries for the label commands and carries them out on the pane's model. Status
 * and execution arrive as separate calls, so the executing methods test the model again instead of
 * relying on an earlier status. Commands that change labels post an action to the pane, while
 * going to another label calls the pane directly. The display commands only write text into the
 * status. Labels are counted from 0 in the code and from 1 in those texts.
 */
#include "GUI/FileCommands/LabelCommands/SLabelCommands.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/LabelCommands/SLabelActions.h"
#include "GUI/Sites/SModelType.h"

#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The null tests run first, so callers can pass the pane's model unchecked; a model without a
// document type counts as no label project.
bool IsLabelProject(const SQuilloryModel* model) {
    return model != nullptr && model->GetDocType() != nullptr &&
           model->GetDocType()->UsesLabelInfo();
}

// Writes the text as the status's item text (cut to a length-byte string).
void SetName(SCommandStatus& status, const std::string& text) {
    // The text buffer is optional in a status query.
    if (status.name == nullptr) return;
    // Byte 0 holds the length, so 255 characters is the most that fits; "12" is stored as the
    // bytes 2, '1', '2'.
    const size_t length = std::min<size_t>(text.size(), 255);
    status.name[0] = UInt8(length);
    std::memcpy(status.name + 1, text.data(), length);
}

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the key is not
    // replaced again and the loop ends. With "12" put in at position 6, it goes on at 8. The key
    // must not be empty, because an empty key matches at every position.
    for (size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Posts the action, which its owner holds until the pane's commander takes it.
void Post(SQuilloryPane& pane, std::unique_ptr<LAction> action) {
    // release() ends the unique_ptr's ownership before PostAction runs, so nothing here deletes
    // the action afterwards.
    pane.PostAction(action.release());
}

} // namespace

SNewLabelCommandAttachment::SNewLabelCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SNewLabelCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = IsLabelProject(GetPane()->Model());
}

void SNewLabelCommandAttachment::ExecuteCommand(SInt32) {
    if (!IsLabelProject(GetPane()->Model())) return;
    Post(*GetPane(), std::make_unique<SAddLabelAction>(SInt16(GetResID()), GetPane()));
}

SDeleteLabelCommandAttachment::SDeleteLabelCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SDeleteLabelCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    *status.enabled = IsLabelProject(model) && model->GetLabelCount() > 1;
}

void SDeleteLabelCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // The exact opposite of the status test: with two labels the action is posted, with one
    // nothing happens, so this command cannot remove the last label.
    if (!IsLabelProject(model) || model->GetLabelCount() <= 1) return;
    Post(*GetPane(), std::make_unique<SDeleteLabelAction>(SInt16(GetResID()), GetPane()));
}

SLabelCountCommandAttachment::SLabelCountCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SLabelCountCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // Without a model the text stays as the caller left it, though the command is still enabled.
    if (model != nullptr) SetName(status, std::to_string(model->GetLabelCount()));
}

SCurrentLabelCommandAttachment::SCurrentLabelCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SCurrentLabelCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // The model's label 0 is shown as "1".
    if (model != nullptr) SetName(status, std::to_string(model->GetCurrentLabel() + 1));
}

SUseLabelCommandAttachment::SUseLabelCommandAttachment(SQuilloryPane* pane, long command,
                                                       UseCode use)
    : SCommandAttachment(pane, CommandT(command)), mUseCode(use) {}

// Works out the target without moving to it. Status and execution both call this, so they agree on
// where the command leads. A given label is not compared with the label count here; ExecuteCommand
// does that.
UInt16 SUseLabelCommandAttachment::GetLabelIndex(long parameter) const {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    if (model == nullptr) return 0;
    const UInt16 current = model->GetCurrentLabel();
    // A count of 0 is treated as 1, so the last index becomes 0 instead of wrapping to 65535. Four
    // labels give 3.
    const UInt16 last = UInt16(std::max<UInt16>(model->GetLabelCount(), 1) - 1);
    switch (mUseCode) {
    case kFirstLabel:
        return 0;
    case kPreviousLabel:
        return current == 0 ? 0 : UInt16(current - 1);
    case kNextLabel:
        // With four labels, current 2 gives 3 and current 3 stays 3. The unchanged target is what
        // disables Next at the end, as it does Previous at label 0.
        return current < last ? UInt16(current + 1) : last;
    case kLastLabel:
        return last;
    case kGivenLabel:
        return UInt16(parameter);
    }
    // Reached only by a use code outside the enumeration; the current label as target leaves the
    // command disabled.
    return current;
}

void SUseLabelCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // Returning here leaves the enabled flag as the caller set it.
    if (!IsLabelProject(model)) return;
    *status.enabled = GetLabelIndex(0) != model->GetCurrentLabel();
}

void SUseLabelCommandAttachment::ExecuteCommand(SInt32 param) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    if (!IsLabelProject(model)) return;
    const UInt16 target = GetLabelIndex(param);
    // A label past the last is none the sheet has: its sites have no record to show.
    if (target >= model->GetLabelCount()) return;
    // A target equal to the current label is still passed on: First on label 0 makes this call
    // with 0.
    GetPane()->ChangeCurrentLabel(target);
}

SResetLabelCommandAttachment::SResetLabelCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SResetLabelCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    *status.enabled = IsLabelProject(model) && model->GetCurrentLabel() != 0;
}

void SResetLabelCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // Label 0 is the source of the copied texts, so it has nothing to be reset to.
    if (!IsLabelProject(model) || model->GetCurrentLabel() == 0) return;
    Post(*GetPane(), std::make_unique<SResetLabelAction>(SInt16(GetResID()), GetPane()));
}

SLabelStatusCommandAttachment::SLabelStatusCommandAttachment(SQuilloryPane* pane, long command)
    : SCommandAttachment(pane, CommandT(command)) {}

void SLabelStatusCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = false;
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // The flag is already false at this point, so both early returns report a disabled command.
    if (model == nullptr || status.name == nullptr) return;
    Str255 pattern{};
    GetIndString(pattern, SInt16(GetResID()), kStatusIndex);
    std::string text(reinterpret_cast<const char*>(pattern + 1), pattern[0]);
    // The inserted values are plain digits, so the first replacement cannot create a new "^1" for
    // the second. With current label 1 of 4, a pattern "^0/^1" becomes "2/4".
    ReplaceAll(text, "^0", std::to_string(model->GetCurrentLabel() + 1));
    ReplaceAll(text, "^1", std::to_string(model->GetLabelCount()));
    SetName(status, text);
}
