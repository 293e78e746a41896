// The import event on a project document, headless: the site it places (at the event's point
// and size, or the canvas's insertion point and size without them), aligned left and top,
// selected and undone in one step; the event the program sends itself, and the one a dropped
// picture file sends, reaching the document through the application's event table; the events
// that fail and insert nothing; and the Import command's status.

#include "GUI/FileCommands/ImportCommand/ImportEvent.h"
#include "GUI/FileCommands/ImportCommand/SImportCommandAttachment.h"
#include "GUI/FileCommands/ImportCommand/SImportEventHandler.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"
#include "Support/ThrowsCode.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

// The default collection of the test: it notes what it is asked to import and fails with the
// code it is given.
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
    void ImportGraphic(SSite&, const FSSpec& file, const char* name) override {
        names.emplace_back(name);
        files.push_back(file);
        if (failure != noErr) LException::Throw(failure);
    }
    std::vector<std::string> names;
    std::vector<FSSpec> files;
    OSErr failure = noErr;
};

// An import event to the program itself, its parameters put by the test.
class Event {
public:
    Event() {
        const ProcessSerialNumber self{0, kCurrentProcess};
        AEDesc target{};
        AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
        AECreateAppleEvent(ImportEvent::kClass, ImportEvent::kID, &target, kAutoGenerateReturnID,
                           kAnyTransactionID, &mEvent);
        AEDisposeDesc(&target);
    }
    ~Event() { AEDisposeDesc(&mEvent); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& File(const FSSpec& file) {
        return Put(ImportEvent::keyFile, typeFSS, &file, sizeof file);
    }
    Event& Name(const std::string& name) {
        return Put(ImportEvent::keyName, typeChar, name.data(), Size(name.size()));
    }
    Event& At(Point point, AEKeyword key) { return Put(key, typeQDPoint, &point, sizeof point); }
    Event& Put(AEKeyword key, DescType type, const void* data, Size size) {
        EXPECT_EQ(AEPutParamPtr(&mEvent, key, type, data, size), noErr);
        return *this;
    }
    const AppleEvent& Get() const { return mEvent; }

private:
    AppleEvent mEvent{};
};

class ImportEventFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        // The application's event table, as start-up reads it.
        UAppleEventsMgr::AddEventTable(128);
        SQuilloryDoc::InstallDocumentEvents(&ImportEvent::Add);
        mProbe = new ImportProbe;
        mRegistry = std::make_unique<SGraphicRegistry>(mProbe);
        mDoc = New();
        new SImportCommandAttachment(mDoc, SImportCommandAttachment::cmd_Import);
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        SQuilloryDoc::InstallDocumentEvents(nullptr);
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    SQuilloryPane& Pane() const { return *mDoc->GetPane(); }
    SiteList& Sites() const { return Pane().Model()->Panel()->GetSiteList(); }
    HORef<SSite> Last() const { return Sites().back(); }

    // A file of the name and Finder type in the work folder.
    FSSpec MakeFile(const std::string& name, OSType type) {
        std::ofstream(Work() / name) << "picture";
        const FSSpec file = In(Work(), name);
        FInfo info{};
        EXPECT_EQ(FSpGetFInfo(&file, &info), noErr);
        info.fdType = type;
        EXPECT_EQ(FSpSetFInfo(&file, &info), noErr);
        return file;
    }

    void Handle(const Event& event) {
        SImportEventHandler handler(mDoc, ImportEvent::kStrings);
        AEDesc reply{}, result{};
        handler.HandleAppleEvent(event.Get(), reply, result, ImportEvent::ae_Import);
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
    ImportProbe* mProbe = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    SQuilloryDoc* mDoc = nullptr;
};

std::string NameOf(const FSSpec& file) {
    return std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
}

// The event the program sends itself reaches the document's handler through the application's
// event table: the plain picture's site at the insertion point with the insertion size, aligned
// left and top, selected, and one Undo takes it away.
TEST_F(ImportEventFixture, TheSentEventPlacesTheSiteAndUndoRemovesIt) {
    const FSSpec file = MakeFile("Picture.png", FourCC("PNGf"));
    const size_t before = Sites().size();
    const APoint pivot = Pane().GetInsertPivot();
    const APoint size = Pane().GetInsertSize();
    const unsigned char noName[1] = {0};
    ImportEvent::Send(*mDoc, file, noName, Point{pivot.y, pivot.x}, Point{size.y, size.x});

    ASSERT_EQ(mProbe->names.size(), 1u);
    EXPECT_EQ(mProbe->names[0], "");
    EXPECT_EQ(NameOf(mProbe->files[0]), "Picture.png");
    ASSERT_EQ(Sites().size(), before + 1);
    const HORef<SSite> site = Last();
    EXPECT_EQ(site->SiteType(), kGraphicSite);
    EXPECT_EQ(site->GetPlacement().pivot.x, pivot.x);
    EXPECT_EQ(site->GetPlacement().pivot.y, pivot.y);
    EXPECT_EQ(site->GetPlacement().length, UInt16(size.x));
    EXPECT_EQ(site->GetPlacement().breadth, UInt16(size.y));
    EXPECT_EQ(site->AlignmentX(), 0x10);
    EXPECT_EQ(site->AlignmentY(), 0x01);
    EXPECT_TRUE(site->Selected());

    ASSERT_TRUE(Pane().ProcessCommand(cmd_Undo));
    EXPECT_EQ(Sites().size(), before);
}

// A picture file dropped on the canvas goes through the import event to the document's handler:
// the site stands at the drop point with the insertion size, and one Undo takes it away.
TEST_F(ImportEventFixture, ADroppedPictureFileIsPlacedAtTheDropPoint) {
    const FSSpec file = MakeFile("Dropped.png", FourCC("PNGf"));
    auto* drop = new SSitesDropAttachment(mDoc);
    const OSType creator = MFileSpec::sDefaultCreator;
    MFileSpec::sDefaultCreator = GetCurrentProcessSignature();
    Point mouse{40, -60};
    Pane().LocalToPortPoint(mouse);
    Pane().PortToGlobalPoint(mouse);
    DragRef drag = DragNew();
    DragSetMouse(drag, mouse);
    const APoint pivot = drop->GetDropPivot(drag);
    const size_t before = Sites().size();
    drop->CreateGraphicSite(drag, file);
    DragDispose(drag);
    MFileSpec::sDefaultCreator = creator;

    ASSERT_EQ(mProbe->names.size(), 1u);
    EXPECT_EQ(NameOf(mProbe->files[0]), "Dropped.png");
    ASSERT_EQ(Sites().size(), before + 1);
    EXPECT_EQ(Last()->GetPlacement().pivot.x, pivot.x);
    EXPECT_EQ(Last()->GetPlacement().pivot.y, pivot.y);
    EXPECT_EQ(Last()->GetPlacement().length, UInt16(Pane().GetInsertSize().x));
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Undo));
    EXPECT_EQ(Sites().size(), before);
}

// A script's point and size place the site; without them the canvas's insertion point and
// size do. A container's graphic named by the event is imported by that name.
TEST_F(ImportEventFixture, PointAndSizeComeFromTheEventOrTheCanvas) {
    struct Case {
        const char* name;
        std::optional<Point> pivot, size;
        const char* graphic;
    };
    const Case cases[] = {
        {"both given", Point{120, -300}, Point{200, 400}, nullptr},
        {"neither", std::nullopt, std::nullopt, nullptr},
        {"the point only", Point{-50, 60}, std::nullopt, nullptr},
        {"a container's graphic", std::nullopt, Point{90, 80}, "Blue Star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FSSpec file = c.graphic != nullptr ? MakeFile("Shapes", ImportEvent::kContainerType)
                                                 : MakeFile("Picture.png", FourCC("PNGf"));
        Event event;
        event.File(file);
        if (c.graphic != nullptr) event.Name(c.graphic);
        if (c.pivot) event.At(*c.pivot, ImportEvent::keyPivot);
        if (c.size) event.At(*c.size, ImportEvent::keySize);
        const APoint pivot = Pane().GetInsertPivot();
        const APoint size = Pane().GetInsertSize();
        mProbe->names.clear();
        Handle(event);

        ASSERT_EQ(mProbe->names.size(), 1u);
        EXPECT_EQ(mProbe->names[0], c.graphic != nullptr ? c.graphic : "");
        const Placement& placed = Last()->GetPlacement();
        EXPECT_EQ(placed.pivot.x, c.pivot ? c.pivot->h : pivot.x);
        EXPECT_EQ(placed.pivot.y, c.pivot ? c.pivot->v : pivot.y);
        EXPECT_EQ(placed.length, UInt16(c.size ? c.size->h : size.x));
        EXPECT_EQ(placed.breadth, UInt16(c.size ? c.size->v : size.y));
    }
}

// Events that fail insert nothing: without a file, with a file of the wrong type, and a picture
// the collection cannot load.
TEST_F(ImportEventFixture, AFailedEventInsertsNothing) {
    const FSSpec picture = MakeFile("Picture.png", FourCC("PNGf"));
    struct Case {
        const char* name;
        const FSSpec* file;
        OSErr loading;
        OSErr expected;
    };
    const Case cases[] = {
        {"no file", nullptr, noErr, errAEDescNotFound},
        {"a picture that cannot be loaded", &picture, -39, -39},
    };
    const size_t before = Sites().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event event;
        if (c.file != nullptr) event.File(*c.file);
        mProbe->failure = c.loading;
        EXPECT_THROWS_CODE(Handle(event), c.expected);
        EXPECT_EQ(Sites().size(), before);
    }
    Event wrongType;
    wrongType.Put(ImportEvent::keyFile, typeChar, "Picture.png", 11);
    EXPECT_ANY_THROW(Handle(wrongType));
    EXPECT_EQ(Sites().size(), before);
}

TEST_F(ImportEventFixture, TheImportCommandIsAlwaysEnabled) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "a site selected" : "nothing selected");
        Pane().ClearAllSelections();
        if (selected) Pane().SetSelection(Sites().front());
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        Pane().ProcessCommandStatus(SImportCommandAttachment::cmd_Import, enabled, usesMark, mark,
                                    name);
        EXPECT_TRUE(enabled);
    }
}

} // namespace
