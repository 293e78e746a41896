/*
 * Gives tests a message dialog built on a fresh text site, and short ways to read what it holds.
 * SetUp prepares the classes, the Font menu and the font registry; a test then calls Open, as
 * often as it likes, and each call replaces the dialog and site before it. The dialog works on the
 * fixture's own site, merge information, colours and sheet, so a test can look at these beside the
 * dialog. TextPane and Value read its panes, while Store and Field read the dialog's text and the
 * edit field's text, which can be compared.
 */
#pragma once
// The message dialog of the application's layout 10701 on a text site, headless: the program's
// resources open, the classes of its layouts registered, a font registry of three fonts and
// merge information of as many fields as a test asks for.

#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/LabelSpecFormat.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/ApplicationDialogTest.h"

#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Memory/MacMemory.h"

#include <memory>
#include <string>

class MessageDialogTest : public ApplicationDialogTest {
protected:
    void SetUp() override {
        ApplicationDialogTest::SetUp();
        // Registration comes before Open, because panes are made from the layouts by their
        // registered classes.
        TRegistrar<LView>::Register();
        TRegistrar<LMultiPanelView>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LBevelButton>::Register();
        TRegistrar<SPreviewPane>::Register();
        TRegistrar<SVexMessageEdit>::Register();
        CustomizeTest::RegisterGalleryAndListClasses();
        TRegistrar<LRadioGroup>::Register();
        // The registry's fonts are the items of its Font menu.
        AppTestSupport::AddBytes("MENU", 144,
                                 AppTestSupport::MenuBytes(144, "Font",
                                                           {{"Arial"},
                                                            {"\x83"
                                                             "crit"},
                                                            {"Times"}}));
        // The menu bar names menu 144, so both resources are added before the LMenuBar is made,
        // and the font registry comes after them.
        AppTestSupport::AddBytes("MBAR", 128, AppTestSupport::MenuBarBytes({144}));
        new LMenuBar(128);
        mFonts = std::make_unique<SFontRegistry>(144, SFontRegistry::kEmptyTable);
        // Only the columns and rows are given; the rest of the sheet stays zero from its
        // initializer.
        mSheet.columns = 3;
        mSheet.rows = 10;
    }
    void TearDown() override {
        // Taken down in the reverse order of building: the dialog, the fonts, then what the base
        // class set up.
        mDialog.reset();
        mFonts.reset();
        ApplicationDialogTest::TearDown();
    }

    // The dialog on a new text site of the font and message, with the merge fields and labels.
    SMessageDialog& Open(const char* font = "Times", const std::string& message = "",
                         int fields = 0, UInt16 labels = 1, UInt8 usesLabelInfo = 0,
                         UInt8 allLabels = 1) {
        // The old dialog goes before its site is replaced.
        mDialog.reset();
        mSite = new SSite(kTextSite, 0, APoint{0, 0}, 2000, 600, 0, font);
        mSite->SetAllLabels(allLabels);
        // An empty message leaves the new site as constructed, rather than giving it an empty
        // handle.
        if (!message.empty()) {
            // The extra cleared byte is the closing NUL, on which StoreText relies.
            Handle text = NewHandleClear(SInt32(message.size() + 1));
            std::memcpy(*text, message.data(), message.size());
            // The site takes over the handle, so it is not disposed of here.
            mSite->AdoptMiscMessage(text);
        }
        MergeFieldList names;
        // Names count from 1: two fields give "Field 1" and "Field 2", and 0 gives an empty list
        // that replaces any earlier names.
        for (int i = 1; i <= fields; ++i)
            names.emplace_back(new std::string("Field " + std::to_string(i)));
        mMerge.SetFieldNames(names);
        mDialog = std::make_unique<SMessageDialog>(
            SMessageDialog::kLayoutID, &mTop, mSite, HORef<MCMProfileRef>(nullptr), mColors, mClass,
            mMerge, 0, labels, SMessageDialog::pane_TextTab, usesLabelInfo, &mSheet);
        // Shown, so that what the dialog shows and hides can be told.
        mDialog->GetDialog()->Show();
        return *mDialog;
    }

    LPane* TextPane(PaneIDT id) const {
        // Asks for the text tab's panel by index, not for the current one; the result is null if
        // there is no such panel or pane.
        LPane* panel = mDialog->GetTabView()->GetPanel(mDialog->GetTabIndex('ttxt'));
        return panel != nullptr ? panel->FindPaneByID(id) : nullptr;
    }
    SInt32 Value(PaneIDT id) const { return mDialog->GetPaneValueByID(id); }
    static std::string StoreText(Handle store) {
        return store != nullptr ? std::string(*store, std::strlen(*store)) : std::string();
    }
    std::string Store() const { return StoreText(mDialog->GetText()); }
    std::string Field() const {
        // The end is the largest SInt32, which takes in the whole text whatever its length.
        Handle text = mDialog->GetMessageEdit()->GetMergeText(0, 2147483647);
        // Uses the handle's size because the text is not read as NUL-ended; the handle belongs to
        // the caller and is disposed of after the copy.
        std::string bytes(*text, size_t(GetHandleSize(text)));
        DisposeHandle(text);
        return bytes;
    }

    std::unique_ptr<SFontRegistry> mFonts;
    HORef<SSite> mSite = nullptr;
    SMergeInfo mMerge;
    UInt8 mColors[23] = {};
    SInt16 mClass = 0;
    LabelSpecFormat mSheet{};
    // Declared last and so destroyed first, before the members it was opened with.
    std::unique_ptr<SMessageDialog> mDialog;
};
