// Drops on the canvas of a project window, headless: which dragged items the canvas takes and
// which of its rules receives each (for the flavors of this canvas's and another canvas's
// drags, pictures, texts, files and promised files, on a project and on a read-only one); and
// what the drops do to the project: the selection moved by the drag as one undo step, sites
// from another project pasted at the drop point or refused for their merge fields, texts and
// text files as text sites, a picture that does not import leaving the project as it was, and
// flavor data that cannot be read whole dropping nothing.

#include "PointerToolTestSupport.h"

#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"
#include "GUI/Serialization/ClipboardSiteSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "Support/FileBytes.h"
#include "Toolbox/MFileSpec.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Drag/DragRecord.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/QDPixelPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

constexpr FlavorType kDrop = FourCC("drop");
constexpr FlavorType kSites = FourCC("Sit#");
constexpr FlavorType kPict = FourCC("PICT");
constexpr FlavorType kText = FourCC("TEXT");
constexpr FlavorType kPromise = FourCC("rWm1");
constexpr FlavorType kPromisedFile = FourCC("phfs");

// The drop attachment with each rule noted instead of carried out.
class RuleProbe : public SSitesDropAttachment {
public:
    using SSitesDropAttachment::SSitesDropAttachment;
    void OnDropArea(DragReference, ItemReference) override { rules.push_back("area"); }
    void OnDropSites(DragReference, ItemReference) override { rules.push_back("sites"); }
    void OnDropPict(DragReference, ItemReference) override { rules.push_back("picture"); }
    void OnDropText(DragReference, ItemReference) override { rules.push_back("text"); }
    void OnDropHFS(DragReference, ItemReference) override { rules.push_back("file"); }
    void OnDropHFSPromise(DragReference, ItemReference) override { rules.push_back("promise"); }
    std::vector<std::string> rules;
};

// The default collection: it notes the picture files it is asked to import, then answers as
// every collection does until the folder collections import (unimpErr).
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
    void ImportGraphic(SSite& site, const FSSpec& file, const char* name) override {
        files.push_back(file);
        SGraphicCollection::ImportGraphic(site, file, name);
    }
    // It imports the file types it is given, and notes whether it was handed the file.
    bool CanImportGraphicType(OSType type, const HORef<MFileSpec>& file) const override {
        asked.emplace_back(type, file != nullptr);
        return std::find(importable.begin(), importable.end(), type) != importable.end();
    }
    std::vector<FSSpec> files;
    std::vector<OSType> importable;
    mutable std::vector<std::pair<OSType, bool>> asked;
};

// One drag of one item, freed with its holder.
struct Drag {
    DragRef drag = DragNew();
    ItemReference item = DragAddItem(drag);
    Drag() = default;
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;
    ~Drag() { DragDispose(drag); }
    void Add(FlavorType type, const std::string& bytes) {
        DragAddFlavor(drag, item, type, bytes.data(), Size(bytes.size()));
    }
};

std::string BytesOf(const void* data, size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

// The promised-file record: type, creator, Finder flags, the flavor of the delivered file.
std::string PromisedFileRecord(OSType type) {
    const OSType creator = 0;
    const UInt16 flags = 0;
    const FlavorType delivered = FourCC("fssP");
    return BytesOf(&type, 4) + BytesOf(&creator, 4) + BytesOf(&flags, 2) + BytesOf(&delivered, 4);
}

class SitesDrop : public PointerToolFixture {
protected:
    void SetUp() override {
        PointerToolFixture::SetUp();
        OpenWith(sSign, Sites);
        mCollection = new ImportProbe;
        mRegistry = std::make_unique<SGraphicRegistry>(mCollection);
    }
    void TearDown() override {
        mTool.reset();
        CloseAll();
        mRegistry.reset();
        PointerToolFixture::TearDown();
    }

    SMultipleUndoer& Undoer() {
        const TArray<LAttachment*>& attachments = mDoc->GetAttachmentsList();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(attachments.GetCount()); ++i)
            if (auto* undoer = dynamic_cast<SMultipleUndoer*>(attachments[i])) return *undoer;
        throw std::runtime_error("the document has no undoer");
    }
    // The global point of the pane's local point.
    Point Global(APoint local) {
        Point point{local.y, local.x};
        mPane->LocalToPortPoint(point);
        mPane->PortToGlobalPoint(point);
        return point;
    }
    bool Accepts(Drag& drag) { return mPane->ItemIsAcceptable(drag.drag, drag.item); }
    void Drop(Drag& drag, APoint local) {
        DragSetMouse(drag.drag, Global(local));
        Rect bounds{};
        if (mPane->ItemIsAcceptable(drag.drag, drag.item))
            mPane->ReceiveDragItem(drag.drag, 0, drag.item, bounds);
    }
    // The file record of a file of the work folder, and the file made with its bytes.
    std::string FileRecord(const std::string& name, OSType type, const std::string& bytes) {
        std::ofstream(Work() / name, std::ios::binary) << bytes;
        HFSFlavor file{};
        file.fileType = type;
        file.fileSpec = In(Work(), name);
        return BytesOf(&file, sizeof file);
    }
    // The lines the drop attachment wrote to the error log.
    size_t Logged() {
        const std::string log = TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
        size_t count = 0;
        for (size_t at = log.find(SSitesDropAttachment::kLogSource); at != std::string::npos;
             at = log.find(SSitesDropAttachment::kLogSource, at + 1))
            ++count;
        return count;
    }
    size_t SiteCount() { return Panel().GetSiteList().size(); }
    HORef<SSite> LastSite() { return Panel().GetSiteList().back(); }

    ImportProbe* mCollection = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
};

// The flavors an item of the table carries.
enum Part {
    kThisPane,
    kOtherPane,
    kSiteList,
    kPicture,
    kPlainText,
    kTextFile,
    kPictureFile,
    kShortFile,
    kPromisedText,
    kPromisedPicture,
    kPromiseToo,
    kUnknown,
};

struct ItemCase {
    const char* what;
    std::vector<Part> parts;
    bool accepted;
    // The rule that receives it, empty for none.
    const char* rule;
};

const ItemCase kItems[] = {
    {"a drag of this canvas", {kThisPane, kSiteList, kPlainText}, true, "area"},
    {"a drag of another canvas", {kOtherPane, kSiteList, kPlainText}, true, "sites"},
    {"another canvas's identity alone", {kOtherPane}, true, ""},
    {"a site list (an Option drag)", {kSiteList, kPlainText}, true, "sites"},
    {"a picture", {kPicture}, true, "picture"},
    {"a picture before a text", {kPlainText, kPicture}, true, "picture"},
    {"a text", {kPlainText}, true, "text"},
    {"a text file", {kTextFile}, true, "file"},
    {"a picture file", {kPictureFile}, false, ""},
    {"a picture file with the promise flavor", {kPictureFile, kPromiseToo}, true, ""},
    {"a text file with the promise flavor", {kTextFile, kPromiseToo}, true, "file"},
    {"a file record of the wrong size", {kShortFile}, false, ""},
    {"a promised text file", {kPromisedText}, true, "promise"},
    {"a promised picture file", {kPromisedPicture}, false, ""},
    {"a promised picture file with the promise flavor", {kPromisedPicture, kPromiseToo}, true, ""},
    {"a file before a picture", {kTextFile, kPicture}, true, "file"},
    {"a flavor of no rule", {kUnknown}, false, ""},
};

TEST_F(SitesDrop, TakesItemsByTheirFlavorsAndReceivesEachByItsFirstRule) {
    auto* probe = new RuleProbe(mDoc);
    const UInt32 serial = mPane->GetDropSerial();
    const UInt32 other = serial + 1000;
    for (const bool readOnly : {false, true}) {
        Model().SetReadOnly(readOnly);
        for (const ItemCase& c : kItems) {
            SCOPED_TRACE(std::string(c.what) + (readOnly ? ", read-only" : ""));
            Drag drag;
            for (const Part part : c.parts) {
                switch (part) {
                case kThisPane:
                    drag.Add(kDrop, BytesOf(&serial, 4));
                    break;
                case kOtherPane:
                    drag.Add(kDrop, BytesOf(&other, 4));
                    break;
                case kSiteList:
                    drag.Add(kSites, "sites");
                    break;
                case kPicture:
                    drag.Add(kPict, "picture");
                    break;
                case kPlainText:
                    drag.Add(kText, "text");
                    break;
                case kTextFile:
                    drag.Add(flavorTypeHFS, FileRecord("a.txt", kText, "a"));
                    break;
                case kPictureFile:
                    drag.Add(flavorTypeHFS, FileRecord("a.png", FourCC("PNGf"), "p"));
                    break;
                case kShortFile:
                    drag.Add(flavorTypeHFS, FileRecord("a.txt", kText, "a").substr(0, 80));
                    break;
                case kPromisedText:
                    drag.Add(kPromisedFile, PromisedFileRecord(kText));
                    break;
                case kPromisedPicture:
                    drag.Add(kPromisedFile, PromisedFileRecord(FourCC("PNGf")));
                    break;
                case kPromiseToo:
                    drag.Add(kPromise, "");
                    break;
                case kUnknown:
                    drag.Add(FourCC("TIFF"), "tiff");
                    break;
                }
            }
            probe->rules.clear();
            EXPECT_EQ(Accepts(drag), c.accepted && !readOnly);
            // Handed the item, the attachment asks again whether it takes it.
            Rect bounds{};
            mPane->ReceiveDragItem(drag.drag, 0, drag.item, bounds);
            const std::vector<std::string> expected = readOnly || *c.rule == '\0'
                                                          ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.rule};
            EXPECT_EQ(probe->rules, expected);
        }
    }
}

// Picture files, dropped or promised, are taken when the default collection can import their
// type (asked with the dropped file, and without one for a promise) and go to the file rules;
// a file of a type it cannot import is refused. Text files are taken without asking it.
TEST_F(SitesDrop, PictureFilesAreTakenWhenTheCollectionImportsTheirType) {
    auto* probe = new RuleProbe(mDoc);
    mCollection->importable = {FourCC("PNGf")};
    const OSType kOther = FourCC("XYZ ");
    struct Case {
        const char* what;
        FlavorType flavor;
        OSType type;
        bool accepted;
        const char* rule;
        std::vector<std::pair<OSType, bool>> asked;
    };
    const Case cases[] = {
        {"a PNG file", flavorTypeHFS, FourCC("PNGf"), true, "file", {{FourCC("PNGf"), true}}},
        {"a promised PNG file",
         kPromisedFile,
         FourCC("PNGf"),
         true,
         "promise",
         {{FourCC("PNGf"), false}}},
        {"a file of another type", flavorTypeHFS, kOther, false, "", {{kOther, true}}},
        {"a promised file of another type", kPromisedFile, kOther, false, "", {{kOther, false}}},
        {"a text file", flavorTypeHFS, kText, true, "file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag drag;
        drag.Add(c.flavor, c.flavor == kPromisedFile ? PromisedFileRecord(c.type)
                                                     : FileRecord("a.file", c.type, "bytes"));
        probe->rules.clear();
        mCollection->asked.clear();
        EXPECT_EQ(Accepts(drag), c.accepted);
        EXPECT_EQ(mCollection->asked, c.asked);
        Rect bounds{};
        mPane->ReceiveDragItem(drag.drag, 0, drag.item, bounds);
        EXPECT_EQ(probe->rules,
                  *c.rule == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.rule});
    }
}

// Flavor data that cannot be had whole (offered without data) drops nothing, and leaves no
// undo step.
TEST_F(SitesDrop, UnreadablePictureOrTextDataDropsNothing) {
    new SSitesDropAttachment(mDoc);
    for (const FlavorType type : {kPict, kText}) {
        SCOPED_TRACE(type == kPict ? "picture" : "text");
        Drag drag;
        ASSERT_EQ(AddDragItemFlavor(drag.drag, drag.item, type, nullptr, 0, 0), noErr);
        const size_t sites = SiteCount();
        const size_t logged = Logged();
        EXPECT_TRUE(Accepts(drag));
        Drop(drag, Local({0, 0}));
        EXPECT_EQ(SiteCount(), sites);
        EXPECT_EQ(Undoer().GetActionCount(), 0);
        EXPECT_TRUE(mCollection->files.empty());
        EXPECT_EQ(Logged(), logged + 1);
    }
}

// A press on the body of the first site noted the pick-up point; the drop puts the selection
// the drag's offset away, both selected sites together, as one undo step that Undo takes back.
// A drop back where the press began changes nothing and leaves no undo step.
TEST_F(SitesDrop, TheSelectionMovesByTheDragsOffsetAsOneUndoStep) {
    new SSitesDropAttachment(mDoc);
    Select(kA);
    Site(kB)->SetSelected();
    const Placement a = Site(kA)->GetPlacement();
    const Placement b = Site(kB)->GetPlacement();
    const APoint press = Local({SInt16(a.pivot.x + 100), SInt16(a.pivot.y + 50)});
    mPane->SetLocateGrabs(a, press);
    const UInt32 serial = mPane->GetDropSerial();

    Drag back;
    back.Add(kDrop, BytesOf(&serial, 4));
    Drop(back, press);
    EXPECT_EQ(std::memcmp(&Site(kA)->GetPlacement(), &a, sizeof a), 0);
    EXPECT_EQ(Undoer().GetActionCount(), 0);

    const APoint to = {SInt16(press.x + 40), SInt16(press.y - 30)};
    Drag moved;
    moved.Add(kDrop, BytesOf(&serial, 4));
    Drop(moved, to);
    const APoint shift = {SInt16(Site(kA)->GetPlacement().pivot.x - a.pivot.x),
                          SInt16(Site(kA)->GetPlacement().pivot.y - a.pivot.y)};
    // The grabbed point is under the mouse, to a pixel.
    const APoint grabbed =
        Local({SInt16(a.pivot.x + 100 + shift.x), SInt16(a.pivot.y + 50 + shift.y)});
    EXPECT_NEAR(grabbed.x, to.x, 1);
    EXPECT_NEAR(grabbed.y, to.y, 1);
    EXPECT_EQ(Site(kB)->GetPlacement().pivot.x, b.pivot.x + shift.x);
    EXPECT_EQ(Site(kB)->GetPlacement().pivot.y, b.pivot.y + shift.y);
    EXPECT_EQ(SiteCount(), 5u);
    ASSERT_EQ(Undoer().GetActionCount(), 1);
    Undoer().UndoAction();
    EXPECT_EQ(std::memcmp(&Site(kA)->GetPlacement(), &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&Site(kB)->GetPlacement(), &b, sizeof b), 0);
}

// The sites of another project (one with merge fields) come as copies at the drop point with
// their fields when this project has as many fields, and are refused with the stop alert,
// answered by its button, when it has fewer; a list without sites leaves no undo step.
TEST_F(SitesDrop, SitesOfAnotherProjectArePastedAtTheDropPointOrRefusedForTheirFields) {
    new SSitesDropAttachment(mDoc);
    SiteList copied;
    copied.push_back(ClipboardSiteTest::TextSite("Dear " + ClipboardSiteTest::MergeField(3), 1));
    // Only the selection goes into the list: none of it, first.
    const auto flattened = [&] {
        Handle flat = SClipboardSiteFormatter::FlattenSelection(copied);
        const std::string list(*flat, size_t(GetHandleSize(flat)));
        DisposeHandle(flat);
        return list;
    };
    const std::string empty = flattened();
    copied.back()->SetSelected();
    const std::string withField = flattened();
    const APoint at = Local({300, -200});

    struct Case {
        const char* what;
        const std::string& list;
        SInt32 fields;
        size_t added;
        size_t alerts;
    } cases[] = {
        {"a list without sites", empty, 0, 0, 0},
        {"too few fields", withField, 2, 0, 1},
        {"as many fields", withField, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model().MergeInfo()->DefaultFieldNames(c.fields);
        const size_t sites = SiteCount();
        const SInt32 steps = Undoer().GetActionCount();
        Drag drag;
        drag.Add(kSites, c.list);
        DocumentTest::AlertAnswers answers;
        {
            StNestedLoopTicker ticker;
            Drop(drag, at);
        }
        EXPECT_EQ(SiteCount(), sites + c.added);
        ASSERT_EQ(answers.Shown().size(), c.alerts);
        if (c.alerts != 0) {
            EXPECT_EQ(answers.Shown()[0].icon, kAlertStopAlert);
            EXPECT_EQ(answers.Shown()[0].items, 2);
        }
        ASSERT_EQ(SiteCount(), sites + c.added);
        EXPECT_EQ(Undoer().GetActionCount(), steps + SInt32(c.added));
        if (c.added == 0) continue;
        const SSite& pasted = *LastSite();
        EXPECT_EQ(ProjectTest::TextOf(pasted), "Dear " + ClipboardSiteTest::MergeField(3));
        const APoint pivot = CanvasTest::ToLayout(*mPane, at);
        EXPECT_NEAR(pasted.Pivot().x, pivot.x, 1);
        EXPECT_NEAR(pasted.Pivot().y, pivot.y, 1);
    }
}

// A text, and text files in UTF-8 and in Latin-1, become text sites at the drop point with the
// insert size and the project's current font.
TEST_F(SitesDrop, TextsAndTextFilesBecomeTextSitesAtTheDropPoint) {
    new SSitesDropAttachment(mDoc);
    struct Case {
        const char* what;
        FlavorType type;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a text", kText, "Caf\x8E", "Caf\x8E"},
        {"a UTF-8 file", flavorTypeHFS, FileRecord("u.txt", kText, "Caf\xC3\xA9\nau lait"),
         "Caf\x8E\rau lait"},
        {"a Latin-1 file", flavorTypeHFS, FileRecord("l.txt", kText, "Caf\xE9"), "Caf\x8E"},
    };
    const APoint at = Local({-300, 400});
    const APoint size = mPane->GetInsertSize();
    SInt32 steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag drag;
        drag.Add(c.type, c.bytes);
        Drop(drag, at);
        EXPECT_EQ(Undoer().GetActionCount(), ++steps);
        const SSite& site = *LastSite();
        EXPECT_EQ(site.SiteType(), kTextSite);
        EXPECT_EQ(ProjectTest::TextOf(site), c.text);
        EXPECT_STREQ(site.MiscFontName(), Model().GetCurrentFont());
        const APoint pivot = CanvasTest::ToLayout(*mPane, at);
        EXPECT_EQ(site.Pivot().x, pivot.x);
        EXPECT_EQ(site.Pivot().y, pivot.y);
        EXPECT_EQ(site.GetPlacement().length, size.x);
        EXPECT_EQ(site.GetPlacement().breadth, size.y);
    }
}

// The picture reaches the default collection's import as the picture dropped; while the
// collection cannot import, nothing is inserted or posted and the failure is logged.
TEST_F(SitesDrop, APictureThatDoesNotImportLeavesTheProjectAsItWas) {
    new SSitesDropAttachment(mDoc);
    std::vector<UInt32> pixels(4 * 3, 0xFF336699u);
    PicHandle picture = QDPictureFromPixels(pixels, 4, 3);
    ASSERT_NE(picture, nullptr);
    const Handle bytes = reinterpret_cast<Handle>(picture);
    const std::string pict(*bytes, size_t(GetHandleSize(bytes)));
    DisposeHandle(bytes);

    Drag drag;
    drag.Add(kPict, pict);
    EXPECT_EQ(Logged(), 0u);
    Drop(drag, Local({0, 0}));
    EXPECT_EQ(SiteCount(), 5u);
    EXPECT_EQ(Undoer().GetActionCount(), 0);
    ASSERT_EQ(mCollection->files.size(), 1u);
    const std::string written =
        TestFiles::ReadFile(Home() / ".cache" / "Temporary Items" / "Pasted Graphic");
    EXPECT_EQ(written.substr(std::min<size_t>(512, written.size())), pict);
    EXPECT_EQ(Logged(), 1u);
}

// What the application's import event carried, as its handler read it.
struct ImportEvent {
    int count = 0;
    bool hasDocument = false;
    FSSpec file{};
    Point pivot{};
    Point size{};
    static OSErr Handle(const AppleEvent* event, AppleEvent*, void* refcon) {
        auto& seen = *static_cast<ImportEvent*>(refcon);
        ++seen.count;
        AEDesc document{};
        seen.hasDocument = AEGetParamDesc(event, keyDirectObject, typeWildCard, &document) == noErr;
        AEDisposeDesc(&document);
        DescType type = 0;
        Size got = 0;
        AEGetParamPtr(event, FourCC("file"), typeFSS, &type, &seen.file, sizeof seen.file, &got);
        AEGetParamPtr(event, FourCC("pivt"), typeQDPoint, &type, &seen.pivot, 4, &got);
        AEGetParamPtr(event, FourCC("size"), typeQDPoint, &type, &seen.size, 4, &got);
        return noErr;
    }
};

// A graphic file is placed through the application's import event, sent to the application
// without a reply: the document, the file, and the drop point and insert size as QuickDraw
// points (vertical first).
TEST_F(SitesDrop, AGraphicFileGoesToTheApplicationsImportEvent) {
    auto* drop = new SSitesDropAttachment(mDoc);
    ImportEvent seen;
    ASSERT_EQ(AEInstallEventHandler(SSitesDropAttachment::kImportClass,
                                    SSitesDropAttachment::kImportID, &ImportEvent::Handle, &seen,
                                    false),
              noErr);
    const OSType creator = MFileSpec::sDefaultCreator;
    MFileSpec::sDefaultCreator = GetCurrentProcessSignature();
    std::ofstream(Work() / "Picture.png") << "png";
    const FSSpec file = In(Work(), "Picture.png");
    const APoint at = Local({-200, 100});
    Drag drag;
    DragSetMouse(drag.drag, Global(at));
    drop->CreateGraphicSite(drag.drag, file);
    MFileSpec::sDefaultCreator = creator;
    AERemoveEventHandler(SSitesDropAttachment::kImportClass, SSitesDropAttachment::kImportID,
                         &ImportEvent::Handle, false);

    ASSERT_EQ(seen.count, 1);
    EXPECT_TRUE(seen.hasDocument);
    EXPECT_EQ(seen.file.parID, file.parID);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(seen.file.name + 1), seen.file.name[0]),
              "Picture.png");
    const APoint pivot = CanvasTest::ToLayout(*mPane, at);
    EXPECT_EQ(seen.pivot.h, pivot.x);
    EXPECT_EQ(seen.pivot.v, pivot.y);
    EXPECT_EQ(seen.size.h, mPane->GetInsertSize().x);
    EXPECT_EQ(seen.size.v, mPane->GetInsertSize().y);
    EXPECT_EQ(SiteCount(), 5u);
}

} // namespace
