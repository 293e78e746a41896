// Save As of a project document on a virtual display, the desktop's save dialog driven through
// its widgets: the name offered, the format menu and the extension that follows it, the project,
// layout and stationery forms, a JPEG save whose settings are cancelled, and the save event a
// recorded Save As sends.

#include "DialogDriver.h"
#include "DocumentTestSupport.h"
#include "ReportedFailures.h"
#include "SaveTestSupport.h"

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "GUI/Sites/SVexLib.h"
#include "Platform/Navigation/NavGtkWidgets.h"
#include "Support/DebianPython.h"

#include "Platform/Files/FileFaults.h"

#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using SaveTest::LayoutFaces;

std::string CurrentName(GtkWidget* dialog) {
    gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
    std::string text = name != nullptr ? name : "";
    g_free(name);
    return text;
}

// The texts of the chooser's format menu, top first.
std::vector<std::string> FormatMenu(GtkWidget* dialog) {
    std::vector<std::string> items;
    GtkWidget* menu = nullptr;
    std::function<void(GtkWidget*)> find = [&](GtkWidget* widget) {
        if (menu == nullptr && GTK_IS_COMBO_BOX_TEXT(widget)) menu = widget;
        if (menu == nullptr && GTK_IS_CONTAINER(widget))
            gtk_container_forall(
                GTK_CONTAINER(widget),
                [](GtkWidget* child, gpointer data) {
                    (*static_cast<std::function<void(GtkWidget*)>*>(data))(child);
                },
                &find);
    };
    find(gtk_file_chooser_get_extra_widget(GTK_FILE_CHOOSER(dialog)));
    if (menu == nullptr) return items;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(menu));
    GtkTreeIter at;
    for (gboolean more = gtk_tree_model_get_iter_first(model, &at); more;
         more = gtk_tree_model_iter_next(model, &at)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &at, 0, &text, -1);
        items.emplace_back(text != nullptr ? text : "");
        g_free(text);
    }
    return items;
}

// Chooses the format menu's item of the text.
void ChooseFormat(GtkWidget* dialog, const std::string& text) {
    GtkWidget* row = gtk_file_chooser_get_extra_widget(GTK_FILE_CHOOSER(dialog));
    const std::vector<std::string> items = FormatMenu(dialog);
    const auto found = std::find(items.begin(), items.end(), text);
    ASSERT_NE(found, items.end()) << text;
    std::function<GtkWidget*(GtkWidget*)> find = [&](GtkWidget* widget) -> GtkWidget* {
        if (GTK_IS_COMBO_BOX_TEXT(widget)) return widget;
        GtkWidget* menu = nullptr;
        if (GTK_IS_CONTAINER(widget)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
            for (GList* c = children; c != nullptr && menu == nullptr; c = c->next)
                menu = find(GTK_WIDGET(c->data));
            g_list_free(children);
        }
        return menu;
    };
    gtk_combo_box_set_active(GTK_COMBO_BOX(find(row)), gint(found - items.begin()));
}

// Closes every dialog window of the program's own that comes to the front, as its close box
// does: a cancel.
class CancelOwnDialogs : public LPeriodical {
public:
    CancelOwnDialogs() { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        LWindow* window = LWindow::FetchWindowObject(FrontWindow());
        if (window == nullptr || dynamic_cast<SDocumentWindow*>(window) != nullptr) return;
        ++cancelled;
        window->ProcessCommand(cmd_Close, nullptr);
    }
    int cancelled = 0;
};

class SaveAs : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        // The chooser adds each file saved to the desktop's recent files, in the data folder the
        // desktop found once, in the first test's home: while a test runs, that folder is there.
        fs::path folder = g_get_user_data_dir();
        while (!folder.empty() && !fs::exists(folder.parent_path()))
            folder = folder.parent_path();
        if (!fs::exists(folder)) {
            mMadeDataFolder = folder;
            fs::create_directories(g_get_user_data_dir());
        }
    }
    void TearDown() override {
        DocumentFixture::TearDown();
        if (!mMadeDataFolder.empty()) fs::remove_all(mMadeDataFolder);
    }
    fs::path mMadeDataFolder;

    // Runs Save As, the dialog placed in a new folder of the work folder with the name typed,
    // the format chosen (none: the one shown first) and the Stationery box as given, then saved.
    // (A folder listing no file keeps the chooser from loading the desktop's file types, which
    // the sanitizer would report as a leak of the desktop's.)
    void SaveAsWith(SQuilloryDoc& doc, const std::string& folderName, const std::string& name,
                    const std::string& format = {}, bool stationery = false) {
        fs::create_directories(Work() / folderName);
        const std::string folder = (Work() / folderName).string();
        bool placed = false;
        DialogDriver driver([&](GtkWidget* dialog) {
            if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
            if (!placed) {
                placed = true;
                gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
                if (!format.empty()) ChooseFormat(dialog, format);
                gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), name.c_str());
                if (stationery) {
                    GtkWidget* box = NavTest::FindCheckButton(dialog, "Stationery");
                    EXPECT_NE(box, nullptr);
                    if (box != nullptr) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), true);
                }
                return false;
            }
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
            return true;
        });
        EXPECT_TRUE(doc.ObeyCommand(cmd_SaveAs, nullptr));
        EXPECT_EQ(driver.Dialogs(), 1);
    }
};

// The name offered is the title with the type's extension unless it holds a '.'; the format menu
// lists the project's own format, then 'NavM' 1123's items in reverse order; each format chosen
// gives the name its extension, and the project's own format the type's again.
TEST_F(SaveAs, TheNameFollowsTheFormatChosen) {
    struct Step {
        const char* format;
        const char* name;
    };
    const std::vector<Step> steps = {{"JPEG Picture", "untitled.jpg"},
                                     {"PICT Picture", "untitled.pict"},
                                     {"Layout", "untitled.pict"},
                                     {nullptr, "untitled.psn"}};
    SQuilloryDoc& doc = *New(1);
    std::string offered;
    std::vector<std::string> menu, names;
    DialogDriver driver([&](GtkWidget* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
        offered = CurrentName(dialog);
        menu = FormatMenu(dialog);
        for (const Step& step : steps) {
            ChooseFormat(dialog, step.format != nullptr ? step.format : menu.front());
            names.push_back(CurrentName(dialog));
        }
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return true;
    });
    EXPECT_TRUE(doc.ObeyCommand(cmd_SaveAs, nullptr));
    EXPECT_EQ(offered, "untitled.psn");
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(menu.begin() + 1, menu.end()),
              (std::vector<std::string>{"Layout", "JPEG Picture", "PICT Picture"}));
    ASSERT_EQ(names.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(names[i], steps[i].name) << (steps[i].format ? steps[i].format : "own");
    EXPECT_TRUE(fs::is_empty(Work()));

    SQuilloryDoc& dotted = *Open(SaveSign("Party.v2", 1));
    DialogDriver again([&](GtkWidget* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
        offered = CurrentName(dialog);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return true;
    });
    EXPECT_TRUE(dotted.ObeyCommand(cmd_SaveAs, nullptr));
    EXPECT_EQ(offered, "Party.v2");
}

// In the project's own format the project goes into the new file, which the window is named
// after; as a layout, a layout file is written beside it and the document keeps its file.
TEST_F(SaveAs, TheProjectFormMovesTheDocumentALayoutDoesNot) {
    SQuilloryDoc& doc = *Open(SaveSign("Sign.psn", 1));
    EditShape(doc, {0x5555, 0, 0});
    SaveAsWith(doc, "Layouts", "Layout.psn", "Layout");
    EXPECT_EQ(LayoutFaces(mRegistry, In(Work() / "Layouts", "Layout.psn"), sSign),
              int(doc.GetPane()->Model()->FaceCount()));
    EXPECT_EQ(SaveTest::FinderInfoOf(In(Work() / "Layouts", "Layout.psn")).fdType, FourCC("LAYC"));
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    EXPECT_TRUE(doc.UsesFileSpec(In(Work(), "Sign.psn")));
    EXPECT_TRUE(doc.IsModified());

    SaveAsWith(doc, "Copies", "Copy.psn");
    const MFileSpec copy = In(Work() / "Copies", "Copy.psn");
    EXPECT_EQ(StartRed(**std::next(Read(copy)->Panel()->GetSiteList().begin(), 3)), 0x5555);
    EXPECT_EQ(TitleOf(doc), "Copy.psn");
    EXPECT_TRUE(doc.UsesFileSpec(copy));
    EXPECT_FALSE(doc.IsModified());
}

// The Stationery box writes the project as stationery: the sidecar's Finder entry, read by a
// reader of AppleDouble files of its own, holds the stationery bit and the type's stationery
// type. The document keeps its file.
TEST_F(SaveAs, TheStationeryBoxWritesStationery) {
    SQuilloryDoc& doc = *Open(SaveSign("Sign.psn", 1));
    SaveAsWith(doc, "Stationery", "Plain.psn", {}, true);
    ASSERT_TRUE(fs::exists(Work() / "Stationery" / "Plain.psn"));
    const std::string finder =
        DebianPython::Output(R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
magic, version = struct.unpack('>II', data[:8])
assert magic == 0x00051607, hex(magic)
count = struct.unpack('>H', data[24:26])[0]
for i in range(count):
    entry, offset, length = struct.unpack('>III', data[26 + 12 * i:38 + 12 * i])
    if entry == 9:
        kind, creator, flags = struct.unpack('>4s4sH', data[offset:offset + 10])
        print(kind.decode('mac_roman'), '%04x' % (flags & 0x0800))
)",
                             TestFiles::ReadFile(Work() / "Stationery" / "._Plain.psn"));
    EXPECT_EQ(finder, "sMSN 0800\n");
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    EXPECT_TRUE(doc.UsesFileSpec(In(Work(), "Sign.psn")));
}

// A JPEG save whose settings dialog is cancelled writes nothing and leaves the document as it
// was.
TEST_F(SaveAs, ACancelledJPEGSaveWritesNothing) {
    // The classes of the settings dialog's layout.
    PaneClasses::RegisterClasses();
    UControlRegistry::RegisterClasses();
    TRegistrar<LStdButton>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LRadioGroup>::Register();
    TRegistrar<LGroupBox>::Register();
    SQuilloryDoc& doc = *Open(SaveSign("Sign.psn", 1));
    EditShape(doc, {0x5555, 0, 0});
    ReportedFailures failures;
    CancelOwnDialogs cancel;
    SaveAsWith(doc, "Pictures", "Picture.jpg", "JPEG Picture");
    EXPECT_EQ(cancel.cancelled, 1);
    EXPECT_TRUE(failures.codes.empty()) << failures.codes.front();
    EXPECT_TRUE(fs::is_empty(Work() / "Pictures"));
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    EXPECT_TRUE(doc.IsModified());
}

// A picture save that runs out of memory shows alert 2251 and leaves no file; the save goes on
// no further.
TEST_F(SaveAs, APictureSaveOutOfMemoryShowsTheAlert) {
    const auto library = std::make_unique<SVexLib>(); // the drawing session pictures draw in
    // A blank sign: the program's fonts, which text needs, are not installed here.
    HORef<SQuilloryModel> blank = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SQuilloryDoc& doc = *new SQuilloryDoc(&mApp, blank, false, false);
    AlertAnswers answers;
    StNestedLoopTicker ticker;
    for (const char* name : {"Face.pict", "Face.jpg"}) {
        SCOPED_TRACE(name);
        FSSpec file = In(Work(), name);
        const OSType type = std::string(name).ends_with("jpg") ? FourCC("JPEG") : FourCC("PICT");
        FileFaults::Armed armed({FileFaults::Step::Write, "", memFullErr, 0});
        EXPECT_NO_THROW(doc.DoAESaveProperties(file, type, nullptr));
    }
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].items, 2);
    EXPECT_TRUE(fs::is_empty(Work()));
}

// What a Save As records: one core save event for the document, with the file, the type and
// the properties; a save event with the type '****' leaves the type out.
TEST_F(SaveAs, ARecordedSaveAsIsOneSaveEvent) {
    struct Recorded {
        std::vector<std::string> files;
        std::vector<OSType> types;  // 0: none
        std::vector<SInt16> depths; // 'Bmxd' of the properties, -1: none
        int other = 0;
    } recorded;
    AEInstallEventRecorder(
        [](const AppleEvent* event, void* refcon) {
            auto& seen = *static_cast<Recorded*>(refcon);
            DescType type;
            Size size;
            AEEventClass eventClass = 0;
            AEEventID id = 0;
            AEGetAttributePtr(event, keyEventClassAttr, typeType, &type, &eventClass, 4, &size);
            AEGetAttributePtr(event, keyEventIDAttr, typeType, &type, &id, 4, &size);
            if (eventClass != kAECoreSuite || id != kAESave) {
                ++seen.other;
                return;
            }
            FSSpec file = {};
            AEGetParamPtr(event, FourCC("kfil"), typeFSS, &type, &file, sizeof file, &size);
            seen.files.push_back(Title(file.name));
            OSType fileType = 0;
            if (AEGetParamPtr(event, FourCC("fltp"), typeType, &type, &fileType, 4, &size) != noErr)
                fileType = 0;
            seen.types.push_back(fileType);
            SInt16 depth = -1;
            StAEDescriptor properties;
            if (AEGetParamDesc(event, FourCC("prdt"), typeAERecord, &properties) == noErr &&
                MAERecord(properties.Get()).HasKey(FourCC("Bmxd"))) {
                DescType t;
                SInt32 s;
                MAERecord(properties.Get())
                    .GetKeyPtr(t, s, &depth, sizeof depth, typeSInt16, FourCC("Bmxd"));
            }
            seen.depths.push_back(depth);
        },
        &recorded);
    LDocApplication program;
    LModelObject::SetDefaultModel(&program);

    const auto library = std::make_unique<SVexLib>(); // the drawing session pictures draw in
    // A blank sign: the program's fonts, which text needs, are not installed here.
    HORef<SQuilloryModel> blank = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SQuilloryDoc& doc = *new SQuilloryDoc(&mApp, blank, false, false);
    SaveAsWith(doc, "Layouts", "Layout.psn", "Layout");
    SaveAsWith(doc, "Pictures", "Face.pict", "PICT Picture");
    doc.SendAESaveAs(In(Work(), "Any.psn"), FourCC("****"), false);

    AEInstallEventRecorder(nullptr, nullptr);
    LModelObject::SetDefaultModel(nullptr);
    EXPECT_EQ(recorded.other, 0);
    EXPECT_EQ(recorded.files, (std::vector<std::string>{"Layout.psn", "Face.pict", "Any.psn"}));
    EXPECT_EQ(recorded.types, (std::vector<OSType>{FourCC("LAYC"), FourCC("PICT"), 0}));
    // The Save As in PICT form gives the depth of its pictures.
    EXPECT_EQ(recorded.depths, (std::vector<SInt16>{-1, 24, -1}));
    // The saves themselves happened once each; the recorded event was not carried out.
    EXPECT_TRUE(fs::exists(Work() / "Layouts" / "Layout.psn"));
    EXPECT_TRUE(fs::exists(Work() / "Pictures" / "Face.pict"));
    EXPECT_FALSE(fs::exists(Work() / "Any.psn"));
}

} // namespace
