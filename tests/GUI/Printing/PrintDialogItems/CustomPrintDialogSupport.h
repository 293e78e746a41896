#pragma once
// What the custom print dialog's display tests share: project documents made by the tests, the
// dialog run over one of them with GTK driven step by step (the print form printing to GTK's
// "Print to File" into the work folder), and the program's items read and used through their
// widgets as the user would.

#include "Platform/Printing/PrintDialogDriver.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/LabelSpecFormat.h"

#include "Toolbox/MDialog.h"

#include "Platform/Dialogs/DialogItemWidgets.h"
#include "Platform/Events/Events.h"

#include <functional>
#include <string>
#include <vector>

namespace CustomPrintDialogTest {

using namespace PrintDialogDriver;
using Item = SCustomPrintDialog::Item;

inline DialogRef Items() {
    MDialog* dialog = SCustomPrintDialog::RunningDialog();
    return dialog != nullptr ? dialog->GetDialog() : nullptr;
}

inline DialogItemIndex ItemNo(short k) {
    return SCustomPrintDialog::ItemNumber(k);
}

inline Handle HandleOf(short k) {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(Items(), ItemNo(k), &type, &handle, &box);
    return handle;
}

inline bool On(short k) {
    return GetControlValue(reinterpret_cast<ControlRef>(HandleOf(k))) != 0;
}

inline bool Enabled(short k) {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(Items(), ItemNo(k), &type, &handle, &box);
    return (type & itemDisable) == 0;
}

inline GtkWidget* Widget(short k) {
    return GetDialogItemWidget(Items(), ItemNo(k));
}

// Whether the item's widget shows.
inline bool Shown(short k) {
    GtkWidget* widget = Widget(k);
    return widget != nullptr && gtk_widget_get_visible(widget);
}

inline std::string Text(short k) {
    Str255 text;
    GetDialogItemText(HandleOf(k), text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Types the text into an edit item's entry, in place of what it held.
inline void Type(short k, const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(Widget(k)), text.c_str());
}

// Whether the item has the keys with its whole text selected.
inline bool Selected(short k) {
    DialogRef items = Items();
    const TERec& te = **GetDialogTextEditHandle(items);
    return GetDialogKeyboardFocusItem(items) == ItemNo(k) - 1 && te.selStart == 0 &&
           te.selEnd == SInt16(Text(k).size());
}

// A step that does something once.
inline Step Do(std::function<void()> action) {
    return [action](GtkDialog*) {
        action();
        return true;
    };
}

// Clicks the item's widget.
inline Step Click(short k) {
    return Do([k] { DisplayTestSupport::ClickWidget(Widget(k)); });
}

inline Step PressOK() {
    return [](GtkDialog* d) {
        Press(d, GTK_RESPONSE_OK);
        return true;
    };
}

inline Step PressCancel() {
    return [](GtkDialog* d) {
        Press(d, GTK_RESPONSE_CANCEL);
        return true;
    };
}

// A label sheet of the counts across and down, holding the labels.
inline HORef<SQuilloryModel> Labels(UInt16 across, UInt16 down, UInt16 labels) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    LabelSpecFormat spec{};
    model->Panel()->GetLabelSpec(spec);
    spec.columns = across;
    spec.rows = down;
    model->Panel()->SetLabelSpec(spec);
    model->SetLabelCount(labels);
    return model;
}

// A blank project of the type, its panels printing with the flags.
inline HORef<SQuilloryModel> Project(const SModelType& type, UInt16 flags) {
    HORef<SQuilloryModel> model = new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
    for (const HORef<SPanel>& panel : model->Panels())
        panel->SetPrintingFlags(flags);
    return model;
}

class DialogFixture : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        mNeverWarnReverse = SPrintRegistry::NeverWarnAboutReverse();
        mAllTiles = SPrintRegistry::AllTiles();
        SPrintRegistry::GetDisplayTileRange(mRange[0], mRange[1], mRange[2], mRange[3]);
        mColoringBook = SPrintRegistry::ColoringBook();
        mMonochrome = SPrintRegistry::Monochrome();
        mUnits = SQuilloryModel::NewDocUnits();
        // The question before printing unmirrored is asked only where a test asks for it.
        SPrintRegistry::SetNeverWarnAboutReverse(1);
        SPrintRegistry::SetAllTiles(1);
    }
    void TearDown() override {
        SPrintRegistry::SetNeverWarnAboutReverse(mNeverWarnReverse);
        SPrintRegistry::SetAllTiles(mAllTiles);
        SPrintRegistry::SetTileRange(mRange[0], mRange[1], mRange[2], mRange[3]);
        SPrintRegistry::SetColoringBook(mColoringBook);
        SPrintRegistry::SetMonochrome(mMonochrome);
        SQuilloryModel::SetNewDocUnits(mUnits);
        DocumentFixture::TearDown();
    }

    SQuilloryDoc* Doc(const HORef<SQuilloryModel>& model) {
        return new SQuilloryDoc(&mApp, model, false, false);
    }

    // Runs the dialog of the form over the document: the print form first chooses GTK's
    // "Print to File", then the program's items are put on the screen and the steps run. What
    // Run answered.
    bool RunDialog(SQuilloryDoc* doc, bool print, std::vector<Step> steps, bool multRes = true) {
        const std::string pdf = (Work() / "printed.pdf").string();
        std::vector<Step> all;
        if (print) all.push_back([pdf](GtkDialog* d) { return ChoosePrintToFile(d, pdf); });
        all.push_back([](GtkDialog*) {
            GtkWidget* mirror = Widget(SCustomPrintDialog::kMirror);
            ShowPageOf(mirror);
            return mirror != nullptr && gtk_widget_get_mapped(mirror);
        });
        all.insert(all.end(), steps.begin(), steps.end());
        SCustomPrintDialog dialog(&mApp, doc, 2121, print, multRes);
        bool result = false;
        {
            Steps driver(all);
            result = dialog.Run();
            EXPECT_EQ(driver.Done(), all.size()) << "steps done";
        }
        mRecordChanged = dialog.PrintRecChanged();
        return result;
    }

    bool mRecordChanged = false;

private:
    unsigned char mNeverWarnReverse = 0;
    unsigned char mAllTiles = 1;
    short mRange[4] = {0, 0, 99, 99};
    unsigned char mColoringBook = 0;
    bool mMonochrome = false;
    SQuilloryModel::Units mUnits = SQuilloryModel::Inches;
};

} // namespace CustomPrintDialogTest
