#pragma once
// Project documents for the document's tests: a temporary HOME with a work folder and the error
// log, the application's resources and pane classes, the project types with the sign as the
// default type, the file registry, and signs of every kind of site made, saved and opened as
// documents. Headless unless a test opens the display first; the documents' windows stay
// hidden.

#include "GUI/Document/CreateResourceFork.h"
#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Serialization/ProjectTestSupport.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MResFile.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Folders.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace DocumentTest {

namespace fs = std::filesystem;

// The resource a saved project's fork carries besides the project, which saving keeps.
constexpr ResType kKeptType = FourCC("Merg");
constexpr SInt16 kKeptID = 128;
const std::string kKeptBytes = "merge settings";

inline std::string Title(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

inline std::string TitleOf(const SQuilloryDoc& doc) {
    Str255 title;
    doc.GetWindow()->GetDescriptor(title);
    return Title(title);
}

// The sites a document shows against those of a file, as far as showing them leaves them the
// same: without the program's fonts, a text shown forgets its fitted point size. Only shapes
// and symbols keep a gradient.
inline void ExpectSameSites(const SPanel& shown, const SPanel& file) {
    ASSERT_EQ(shown.GetSiteList().size(), file.GetSiteList().size());
    auto f = file.begin();
    int index = 0;
    for (auto s = shown.begin(); s != shown.end(); ++s, ++f, ++index) {
        SCOPED_TRACE("site " + std::to_string(index));
        const SSite& a = **s;
        const SSite& b = **f;
        EXPECT_EQ(a.SiteType(), b.SiteType());
        EXPECT_EQ(a.GroupCount(), b.GroupCount());
        EXPECT_EQ(0, std::memcmp(&a.GetPlacement(), &b.GetPlacement(), sizeof(Placement)));
        if (a.SiteType() == kShapeSite || a.SiteType() == kSymbolSite) {
            EXPECT_EQ(0, std::memcmp(&a.GetGradientData(), &b.GetGradientData(),
                                     sizeof(GradientSiteData)));
        }
        if (a.SiteType() == kTextSite) {
            EXPECT_EQ(ProjectTest::TextOf(a), ProjectTest::TextOf(b));
        } else {
            EXPECT_STREQ(a.MiscGraphicName(), b.MiscGraphicName());
            EXPECT_STREQ(a.MiscGraphicFile(), b.MiscGraphicFile());
        }
    }
}

// Whether the document is still open.
inline bool IsOpen(const SQuilloryDoc* doc) {
    return LDocument::GetDocumentList().ContainsItem(const_cast<SQuilloryDoc*>(doc));
}

// What an alert showed: its icon kind, its ^0 and ^1 texts and its number of items.
struct ShownAlert {
    SInt16 icon = -1;
    std::string first;
    std::string second;
    SInt16 items = 0;
};

// Answers every alert that comes up with the item given, and notes what it showed: item 1 by
// Return, item 2 by Escape, any other by a click on it. Lives for a test; alerts run while a
// ticker of it is alive.
class AlertAnswers {
public:
    explicit AlertAnswers(DialogItemIndex item = 1) : mItem(item) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~AlertAnswers() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    AlertAnswers(const AlertAnswers&) = delete;
    AlertAnswers& operator=(const AlertAnswers&) = delete;

    void Answer(DialogItemIndex item) { mItem = item; }
    const std::vector<ShownAlert>& Shown() const { return mShown; }

private:
    static std::string Param(const char* which) {
        Str255 shown;
        const unsigned char text[] = {2, '^', UInt8(which[0])};
        SubstituteParamText(text, shown);
        return Title(shown);
    }
    static void Idle() {
        AlertAnswers& self = *sCurrent;
        DialogRef alert = Dialogs::RunningAlert();
        if (alert == nullptr || alert == self.mHandled) return;
        self.mHandled = alert;
        self.mShown.push_back(
            {Dialogs::AlertIconKind(alert), Param("0"), Param("1"), CountDITL(alert)});
        EventRecord e{};
        if (self.mItem == 1 || self.mItem == 2) {
            e.what = keyDown;
            e.message = self.mItem == 1 ? ((EventMessage(0x24) << 8) | 0x0D)
                                        : ((EventMessage(0x35) << 8) | 0x1B);
            EventsInject(e);
            return;
        }
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box{};
        GetDialogItem(alert, self.mItem, &type, &handle, &box);
        Rect content{};
        GetWindowContentBounds(GetDialogWindow(alert), &content);
        e.what = mouseDown;
        e.where = {SInt16(content.top + (box.top + box.bottom) / 2),
                   SInt16(content.left + (box.left + box.right) / 2)};
        EventsInject(e);
        e.what = mouseUp;
        EventsInject(e);
    }

    static inline AlertAnswers* sCurrent = nullptr;
    DialogItemIndex mItem;
    DialogRef mHandled = nullptr;
    std::vector<ShownAlert> mShown;
};

class DocumentFixture : public ToolboxFileTest::FileTest {
protected:
    static constexpr ClassIDT kRulerScrollerID = FourCC("rscr");

    void SetUp() override {
        FileTest::SetUp();
        WindowsReset();
        EventsReset();
        RegisterModelTypes();
        mTypes.SetDefaultType(&sSign);
        TRegistrar<LWindow>::Register();
        TRegistrar<SDocumentWindow>::Register();
        TRegistrar<LScrollerView>::Register();
        // The project windows' ruler scroller stands above the document: a plain scroller
        // reads its layout data here.
        TRegistrar<LScrollerView>::Register(kRulerScrollerID);
        TRegistrar<LPane>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<SGWorldView>::Register();
        TRegistrar<SQuilloryBackingStore>::Register();
        TRegistrar<SQuilloryPane>::Register();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mSavedUse = SQuilloryPane::GetUseBackingStore();
        SQuilloryPane::SetUseBackingStore(0);
    }
    void TearDown() override {
        CloseAll();
        SQuilloryPane::SetUseBackingStore(mSavedUse);
        WindowsReset();
        EventsReset();
        FileTest::TearDown();
    }

    // Deletes every open document, the last first.
    static void CloseAll() {
        while (LDocument::GetDocumentList().GetCount() != 0)
            delete LDocument::GetDocumentList()[ArrayIndexT(
                LDocument::GetDocumentList().GetCount())];
    }

    // A sign holding every kind of site, varied by the seed.
    static HORef<SQuilloryModel> Sign(int seed) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        HORef<SPanel> panel =
            new SPanel(model->GetPanel(0)->GetPanel(), ProjectTest::EveryKindOfSite(seed));
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        return model;
    }
    // The sign of the seed saved in the work folder under the name, its fork holding a
    // resource of its own as a project's fork holds the document's settings.
    MFileSpec SaveSign(const std::string& name, int seed, const fs::path& folder = {}) {
        return SaveProject(name, *Sign(seed), folder);
    }
    // The project saved in the work folder (or the folder given) under the name, its fork
    // holding that resource.
    MFileSpec SaveProject(const std::string& name, SQuilloryModel& project,
                          const fs::path& folder = {}) {
        const MFileSpec file = In(folder.empty() ? Work() : folder, name);
        mRegistry.PutDocument(file, project);
        CreateResourceFork(file);
        MResFile fork(file, fsRdWrPerm);
        Handle kept = NewHandle(Size(kKeptBytes.size()));
        std::memcpy(*kept, kKeptBytes.data(), kKeptBytes.size());
        fork.AddResource(kept, kKeptType, kKeptID, nullptr, true);
        return file;
    }
    // Whether the file's fork still holds that resource.
    static bool KeepsResource(const MFileSpec& file) {
        MResFile fork(file, fsRdPerm);
        Handle kept = fork.GetResource(kKeptType, kKeptID);
        return kept != nullptr && GetHandleSize(kept) == Size(kKeptBytes.size()) &&
               std::memcmp(*kept, kKeptBytes.data(), kKeptBytes.size()) == 0;
    }
    // The file read back into a project of its own of the type (a sign unless told), as the
    // program reads a file into a project of the file's type.
    HORef<SQuilloryModel> Read(const MFileSpec& file, const SModelType& type = sSign) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        mRegistry.ParseDocument(*model, file);
        return model;
    }

    SQuilloryDoc* Open(const MFileSpec& file, bool stationery = false) {
        return new SQuilloryDoc(&mApp, file, stationery, false);
    }
    SQuilloryDoc* New(int seed = 1) { return new SQuilloryDoc(&mApp, Sign(seed), false, false); }

    // The shape site of the document's sign (its fourth site).
    static HORef<SSite> Shape(SQuilloryDoc& doc) {
        return *std::next(doc.GetPane()->Model()->Panel()->GetSiteList().begin(), 3);
    }
    // Gives the shape's gradient the start colour, marking the project changed as an edit
    // does.
    static void EditShape(SQuilloryDoc& doc, RGBColor start) {
        Shape(doc)->SetGradientStart(start);
        doc.GetPane()->SetDirty(true);
    }
    static UInt16 StartRed(const SSite& site) { return site.GradientStart().red; }

    // The Trash's folder on the volume of the work folder, made when missing.
    SInt32 TrashFolder() const {
        SInt16 volume = 0;
        SInt32 folder = 0;
        EXPECT_EQ(FindFolder(Folder(Work()).Volume(), kTrashFolderType, true, &volume, &folder),
                  noErr);
        return folder;
    }
    // An idle pass of the trash watch at the tick.
    static void Idle(SQuilloryDoc& doc, UInt32 when) {
        EventRecord event{};
        event.when = when;
        doc.SpendTime(event);
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
    LCommander mApp{nullptr};
    UInt8 mSavedUse = 1;
};

} // namespace DocumentTest
