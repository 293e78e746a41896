#pragma once
// Label sheets for the tests of the label commands and the label toolbar: a label project of
// numbered labels, a per-label text ("L1", "L2", ...) first and a text shown on every label
// ("ALL") second, with the label commands on its canvas as the document's table makes them;
// and what the commands change of it.

#include "GUI/FileCommands/LabelCommands/SLabelCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/SVexMessage.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include <ostream>
#include <string>
#include <vector>

namespace LabelSheetTest {

enum : CommandT {
    cmd_ResetLabel = 1250,
    cmd_NewLabel = 2102,
    cmd_DeleteLabel = 2103,
    cmd_LabelCount = 2104,
    cmd_CurrentLabel = 2105,
    cmd_FirstLabel = 2111,
    cmd_PreviousLabel = 2112,
    cmd_NextLabel = 2113,
    cmd_LastLabel = 2114,
    cmd_RandomLabel = 2115,
};

// The texts of a site's records, in order.
inline std::vector<std::string> Records(const SSite& site) {
    std::vector<std::string> texts;
    for (UInt16 i = 0; i < site.GetNumRecords(); ++i) {
        Handle record = SVexMessage::OrphanTextRecord(site.MiscMessage(), i);
        texts.emplace_back(record != nullptr ? *record : "");
        GlobalFree(record);
    }
    return texts;
}

// What the commands change: the label count and current label, the per-label text's records
// and the one it shows, and the all-label text.
struct Sheet {
    UInt16 count;
    UInt16 current;
    std::vector<std::string> texts;
    UInt16 shown;
    std::vector<std::string> allLabels;
    bool operator==(const Sheet&) const = default;
};
inline void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.count << " labels, current " << sheet.current << ", showing " << sheet.shown
         << " of {";
    for (const std::string& text : sheet.texts)
        *out << '"' << text << "\" ";
    *out << "} and " << sheet.allLabels.size() << " all-label records";
}

class LabelSheetFixture : public ArrangeTest::ArrangeFixture {
protected:
    // A label project of the labels ("L1", "L2", ...) showing the current one, with a
    // per-label text first and a text shown on every label ("ALL") second, and the label
    // commands as the document's table makes them.
    void MakeSheet(UInt16 labels, UInt16 current) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
        HORef<SSite> perLabel = new SSite(kTextSite, 0, {-300, 0}, 200, 100, 1, "Times");
        perLabel->SetAllLabels(0);
        CalendarSites::SetText(*perLabel, "L1");
        for (UInt16 i = 1; i < labels; ++i)
            perLabel->InsertTextRecord(i, ("L" + std::to_string(i + 1)).c_str());
        HORef<SSite> all = new SSite(kTextSite, 0, {300, 0}, 200, 100, 1, "Times");
        all->SetAllLabels(1);
        CalendarSites::SetText(*all, "ALL");
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), SiteList{perLabel, all});
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        model->SetLabelCount(labels);
        model->SetCurrentLabel(current);
        model->SetChangesMade(0);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        Pane().ZoomToFit();
        SQuilloryPane* pane = &Pane();
        new SResetLabelCommandAttachment(pane, cmd_ResetLabel);
        new SNewLabelCommandAttachment(pane, cmd_NewLabel);
        new SDeleteLabelCommandAttachment(pane, cmd_DeleteLabel);
        new SLabelCountCommandAttachment(pane, cmd_LabelCount);
        new SCurrentLabelCommandAttachment(pane, cmd_CurrentLabel);
        for (SInt32 use = 0; use <= 4; ++use)
            new SUseLabelCommandAttachment(pane, cmd_FirstLabel + use,
                                           SUseLabelCommandAttachment::UseCode(use));
    }

    Sheet Now() {
        const SSite& perLabel = *Sites().front();
        return {Model().GetLabelCount(), Model().GetCurrentLabel(), Records(perLabel),
                perLabel.GetCurrentRecord(), Records(*Sites().back())};
    }

    std::string StatusText(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
};

} // namespace LabelSheetTest
