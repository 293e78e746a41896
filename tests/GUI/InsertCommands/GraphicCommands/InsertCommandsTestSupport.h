#pragma once
// The Insert commands' tests: what a command hands to its insertion action, noted by a
// subclass of the command, and the ending of a dialog of a class once its loop runs.

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"

#include <functional>
#include <memory>
#include <vector>

class SQuilloryPane;

namespace InsertTest {

using Redraw = SEditLayoutAction::InvalidateType;

// What a command handed to its action.
struct Handed {
    UInt16 kind = 0;
    UInt16 flags = 0;
    APoint pivot{};
    UInt16 length = 0;
    UInt16 breadth = 0;
    UInt8 alignment = 0;
    std::vector<UInt8> colors;
    UInt16 category = 0;
    Redraw redraw = SEditLayoutAction::kInvalidateNone;
};

// The command, noting each site it hands to its action as it stood then.
template <class Command> class Noted : public Command {
public:
    Noted(SQuilloryPane* pane, CommandT command, std::vector<Handed>& log)
        : Command(pane, command), mLog(log) {}

protected:
    std::unique_ptr<SEditSitesAction> MakeAction(const HORef<SSite>& site, Redraw redraw) override {
        const UInt8* colors = site->GetColorSetColors();
        mLog.push_back({site->SiteType(), site->InternalStatusFlags(), site->Pivot(),
                        site->GetPlacement().length, site->GetPlacement().breadth,
                        site->Alignment(0xFF), std::vector<UInt8>(colors, colors + kSiteColorCount),
                        site->MiscGraphicCategory(), redraw});
        return Command::MakeAction(site, redraw);
    }

private:
    std::vector<Handed>& mLog;
};

// Once a dialog of the class runs: makes the edits on it, then ends it with the message.
template <class Dialog> class EndDialog : public LPeriodical {
public:
    EndDialog(std::function<void(Dialog&)> edit, MessageT message)
        : mEdit(std::move(edit)), mMessage(message) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<Dialog*>(c);
            if (dialog == nullptr || mDone) continue;
            mDone = true;
            if (mEdit) mEdit(*dialog);
            dialog->ListenToMessage(mMessage, nullptr);
            return;
        }
    }
    bool Ran() const { return mDone; }

private:
    std::function<void(Dialog&)> mEdit;
    MessageT mMessage;
    bool mDone = false;
};

} // namespace InsertTest
