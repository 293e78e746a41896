// Container documents in the application, headless, through the events the program sends
// itself and the documents' own commands: files opened as lists of their entries, new untitled
// ones, rows removed and entries changed with the modified flag following, reverting, saving
// (read back by the program's reader, and a save whose temporary file cannot be written), the
// import event, and scripts that make, count and name documents and their entries.

#include "ContainerDocumentSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/FileFaults.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ContainerDocumentTest;

// The entries most tests start from. Rows count from 1 and this vector from 0, so row 2 is
// kFour[1], Bluebell.
const std::vector<Entry> kFour = {Sample("Anemone", 1), Sample("Bluebell", 2), Sample("Crocus", 3),
                                  Sample("Dahlia", 4)};

// Adds the events a script would send: get or set a property, make an element. Objects travel as
// specifiers and come back as specifiers, so these tests pass through the program's own resolving.
class ContainerDocuments : public ContainerFixture {
protected:
    // The property's value of the object, as its get-data event answers.
    OSErr GetProperty(const LModelObject& object, DescType property, StAEDescriptor& out) {
        StAEDescriptor event, reply, specifier;
        MakeEvent(kAECoreSuite, kAEGetData, event);
        PropertyOf(object, property, specifier);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        const OSErr err = Send(event, reply);
        // The wildcard takes the answer in whatever type it came; on an error out is left as it
        // was.
        if (err == noErr) AEGetParamDesc(&reply.Get(), keyDirectObject, typeWildCard, &out);
        return err;
    }
    OSErr SetProperty(const LModelObject& object, DescType property, const AEDesc& value) {
        StAEDescriptor event, specifier;
        MakeEvent(kAECoreSuite, kAESetData, event);
        PropertyOf(object, property, specifier);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        AEPutParamDesc(&event, keyAEData, &value);
        return Send(event);
    }
    // A property is an object of class cProperty inside its owner, keyed by its four-letter ID.
    // CreateObjSpecifier gets false for disposing its inputs, because container and key release
    // themselves.
    static void PropertyOf(const LModelObject& object, DescType property, StAEDescriptor& out) {
        StAEDescriptor container, key;
        object.MakeSpecifier(container);
        AECreateDesc(typeType, &property, sizeof property, &key);
        CreateObjSpecifier(cProperty, &container, formPropertyID, &key, false, &out);
    }
    // A make-new event of the class with the properties, data and insertion location given.
    OSErr SendMake(DescType elemClass, const AEDesc* properties, const std::string* data,
                   const AEDesc* location, StAEDescriptor& reply) {
        StAEDescriptor event;
        MakeEvent(kAECoreSuite, kAECreateElement, event);
        AEPutParamPtr(&event, keyAEObjectClass, typeType, &elemClass, sizeof elemClass);
        // A null argument leaves its parameter out of the event, which differs from sending an
        // empty one: the program then uses its own default, as the second document in
        // NewDocumentsAreUntitledCountedAndNamed shows.
        if (properties != nullptr) AEPutParamDesc(&event, FourCC("prdt"), properties);
        if (data != nullptr)
            AEPutParamPtr(&event, FourCC("data"), typeChar, data->data(), Size(data->size()));
        if (location != nullptr) AEPutParamDesc(&event, keyAEInsertHere, location);
        return Send(event, reply);
    }
    // Turns the specifier in a reply back into the model it names, so a test can compare pointers.
    // A reply without a direct object gives nullptr.
    static LModelObject* NamedBy(const StAEDescriptor& reply) {
        StAEDescriptor specifier, token;
        if (AEGetParamDesc(&reply.Get(), keyDirectObject, typeWildCard, &specifier) != noErr)
            return nullptr;
        LModelDirector::Resolve(specifier, token);
        return LModelObject::GetModelFromToken(token);
    }
    SVexResDocument* Open(const MFileSpec& file) {
        EXPECT_EQ(SendOpen({file}), noErr);
        return Container(SVexResDocument::GetVexResDocumentList().size());
    }
};

// ---- opening

struct OpenCase {
    const char* name;
    std::string file;
    OSType type;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenedContainers : public ContainerDocuments,
                         public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenedContainers, ShowOneRowPerEntryInFileOrderTitledWithTheFilesName) {
    const OpenCase& c = GetParam();
    const MFileSpec file = WriteContainer(c.file, c.type, kFour);
    SVexResDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(Title(*document), c.file);
    EXPECT_EQ(Rows(*document), NamesOf(kFour));
    EXPECT_EQ(EntriesOf(*document), kFour);
    EXPECT_EQ(document->GetFileType(), c.type);
    EXPECT_TRUE(document->GetWindow()->IsVisible());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 1u);
    // Opened again, the same document comes to the front.
    EXPECT_EQ(SendOpen({file}), noErr);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 1u);
}

// The names have an extension, a space or neither, and each is expected as the title in full.
const OpenCase kOpened[] = {
    {"a layout container", "Layouts.lay", FourCC("LAYC")},
    {"a layout set", "Set of layouts", FourCC("LAYS")},
    {"a graphics container", "Flowers", FourCC("GRFX")},
    {"a gfx file of a project's type", "Flowers.gfx", FourCC("BMSN")},
};

INSTANTIATE_TEST_SUITE_P(Files, OpenedContainers, ::testing::ValuesIn(kOpened),
                         DescribedCaseName());

TEST_F(ContainerDocuments, AnUnreadableHeaderFailsWith512AndMakesNoWindow) {
    WriteFile(Work() / "Broken.gfx", "not a container");
    MFileSpec file = In(Work(), "Broken.gfx");
    const AEDesc none{typeNull, nullptr};
    // Called directly, the program lets the reader's UInt16 code through. The same file sent as an
    // event below is answered with noErr, and the user learns of the failure from an alert.
    try {
        mProgram->OpenFileDocument(&file, none);
        ADD_FAILURE() << "opened";
    } catch (UInt16 code) {
        EXPECT_EQ(code, 512);
    }
    // The failed open must leave nothing behind: no document, no list entry, no window.
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u);
    EXPECT_TRUE(SVexResDocument::GetVexResDocumentList().empty());
    EXPECT_EQ(GetWindowList(), nullptr);
    // In place before the event is sent, because the alert comes up while Send is still running;
    // the ticker covers that nested loop and ends with its block.
    DocumentTest::AlertAnswers answers;
    {
        StNestedLoopTicker ticker;
        EXPECT_EQ(SendOpen({file}), noErr);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].second, "It is damaged, or it is not a Brindlemark project.");
    EXPECT_EQ(GetWindowList(), nullptr);
}

// ---- editing

struct EditCase {
    const char* name;
    std::function<void(ContainerDocuments&, SVexResDocument&)> act;
    bool modified;
    // Expected names after the act, checked against the view's rows and the document's submodels
    // alike.
    std::vector<std::string> rows;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// The selection is cleared first, so an empty list means no row is selected.
void SelectRows(SVexResDocument& document, std::initializer_list<TableIndexT> rows) {
    document.GetListView()->UnselectAllCells();
    for (TableIndexT row : rows)
        document.GetListView()->SelectCell({row, 1});
}

// The value travels as 32 bits, so one that exceeds the entry's 16-bit field reaches the setter
// whole and the narrowing happens there.
void SetWord(SVexResDocument& document, TableIndexT row, DescType property, SInt32 value) {
    StAEDescriptor desc, reply;
    AECreateDesc(typeSInt32, &value, sizeof value, &desc);
    static_cast<LModelObject*>(document.GetListView()->CellToModel({row, 1}))
        ->SetAEProperty(property, desc, reply);
}

Boolean ClearEnabled(SVexResDocument& document) {
    // Starts as false, so a command the document says nothing about counts as disabled.
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    document.FindCommandStatus(cmd_Clear, enabled, usesMark, mark, name);
    return enabled;
}

EventRecord KeyEvent(char character, UInt8 keyCode) {
    EventRecord event{};
    event.what = keyDown;
    // The character sits in the low byte and the key code in the next: Backspace is 8 and 0x33,
    // giving 0x3308. The cast to UInt8 keeps a negative char from filling the upper bits with
    // ones.
    event.message = UInt32(UInt8(character)) | (UInt32(keyCode) << 8);
    return event;
}

// Each act gets a fresh document with the four entries of kFour, so the cases do not depend on
// their order.
const EditCase kEdits[] = {
    {"Backspace with two rows selected removes both",
     [](ContainerDocuments&, SVexResDocument& d) {
         // The rows are not neighbours: with Bluebell gone, Dahlia moves from row 4 to row 3, so a
         // removal that went on using the old number would miss it.
         SelectRows(d, {2, 4});
         EXPECT_TRUE(d.HandleKeyPress(KeyEvent(8, 0x33)));
     },
     true,
     {"Anemone", "Crocus"}},
    {"the Clear key removes the selected row",
     [](ContainerDocuments&, SVexResDocument& d) {
         SelectRows(d, {1});
         // Escape sends the character 27 as well; the key code 0x47 is what marks this as the
         // Clear key.
         EXPECT_TRUE(d.HandleKeyPress(KeyEvent(27, 0x47)));
     },
     true,
     {"Bluebell", "Crocus", "Dahlia"}},
    {"the Clear command removes the selected rows",
     [](ContainerDocuments&, SVexResDocument& d) {
         // With row 1 gone Crocus is row 2 and Dahlia row 3, so reusing the old number 3 would
         // remove Dahlia in place of Crocus.
         SelectRows(d, {1, 3});
         EXPECT_TRUE(ClearEnabled(d));
         d.ProcessCommand(cmd_Clear, nullptr);
     },
     true,
     {"Bluebell", "Dahlia"}},
    {"without a selection Clear is disabled and Backspace removes nothing",
     [](ContainerDocuments&, SVexResDocument& d) {
         SelectRows(d, {});
         EXPECT_FALSE(ClearEnabled(d));
         d.HandleKeyPress(KeyEvent(8, 0x33));
     },
     false,
     {"Anemone", "Bluebell", "Crocus", "Dahlia"}},
    {"a type of 70000 stores 4464",
     [](ContainerDocuments&, SVexResDocument& d) {
         // The type keeps 16 bits: 70000 - 65536 = 4464. Row 2 is index 1 of the entries.
         SetWord(d, 2, FourCC("VxRt"), 70000);
         EXPECT_EQ(ContainerFixture::EntriesOf(d)[1].type, 4464);
     },
     true,
     {"Anemone", "Bluebell", "Crocus", "Dahlia"}},
    {"a name set to itself broadcasts nothing",
     [](ContainerDocuments&, SVexResDocument& d) {
         StAEDescriptor text, reply;
         AECreateDesc(typeChar, "Crocus", 6, &text);
         // The modified flag is the witness here: it would be set if the document heard of a
         // change.
         static_cast<LModelObject*>(d.GetListView()->CellToModel({3, 1}))
             ->SetAEProperty(pName, text, reply);
     },
     false,
     {"Anemone", "Bluebell", "Crocus", "Dahlia"}},
    {"another name shows in its row",
     [](ContainerDocuments&, SVexResDocument& d) {
         StAEDescriptor text, reply;
         AECreateDesc(typeChar, "Cornflower", 10, &text);
         static_cast<LModelObject*>(d.GetListView()->CellToModel({3, 1}))
             ->SetAEProperty(pName, text, reply);
     },
     true,
     {"Anemone", "Bluebell", "Cornflower", "Dahlia"}},
    {"revert replaces the entries by the file's",
     [](ContainerDocuments&, SVexResDocument& d) {
         SelectRows(d, {1, 2});
         d.ProcessCommand(cmd_Clear, nullptr);
         // Checks that the entries are gone before the revert, which would otherwise have nothing
         // to bring back.
         EXPECT_EQ(ContainerFixture::Rows(d), (std::vector<std::string>{"Crocus", "Dahlia"}));
         d.DoRevert();
         EXPECT_EQ(ContainerFixture::EntriesOf(d), kFour);
     },
     false,
     {"Anemone", "Bluebell", "Crocus", "Dahlia"}},
};

class Edits : public ContainerDocuments, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Edits, LeaveTheRowsAndTheModifiedFlag) {
    const EditCase& c = GetParam();
    SVexResDocument* document = Open(WriteContainer("Flowers.gfx", FourCC("GRFX"), kFour));
    ASSERT_NE(document, nullptr);
    c.act(*this, *document);
    EXPECT_EQ(document->IsModified(), c.modified);
    // The view and the model are checked separately, since a removal could reach one and not the
    // other.
    EXPECT_EQ(Rows(*document), c.rows);
    EXPECT_EQ(NamesOf(EntriesOf(*document)), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Actions, Edits, ::testing::ValuesIn(kEdits), DescribedCaseName());

// ---- saving

TEST_F(ContainerDocuments, ASavedDocumentReadsBackEntryByEntryInRowOrder) {
    const MFileSpec file = WriteContainer("Flowers.gfx", FourCC("GRFX"), kFour);
    SVexResDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {2});
    document->ProcessCommand(cmd_Clear, nullptr);
    document->ProcessCommand(cmd_Save, nullptr);
    EXPECT_FALSE(document->IsModified());
    // Row 2 was Bluebell, so indexes 0, 2 and 3 of kFour stay, in their order.
    const std::vector<Entry> expected = {kFour[0], kFour[2], kFour[3]};
    EXPECT_EQ(ReadBack(file), expected);
    FInfo info{};
    file.GetFinderInfo(info);
    // The save goes through a temporary file that is exchanged with the document's, so the type
    // has to survive that exchange.
    EXPECT_EQ(info.fdType, FourCC("GRFX"));
    // Deleted first, because opening a file that is already open only brings its document to the
    // front; the second Open then has to read the saved bytes.
    delete document;
    SVexResDocument* reopened = Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(EntriesOf(*reopened), expected);
}

// The save event with a file and a type writes the document there as that type.
TEST_F(ContainerDocuments, TheSaveEventSavesAsAnotherType) {
    SVexResDocument* document = Open(WriteContainer("Layouts", FourCC("LAYC"), kFour));
    ASSERT_NE(document, nullptr);
    const MFileSpec copy = In(Work(), "Set of layouts");
    StAEDescriptor event, direct;
    MakeEvent(kAECoreSuite, kAESave, event);
    document->MakeSpecifier(direct);
    AEPutParamDesc(&event, keyDirectObject, &direct);
    const FSSpec& spec = copy;
    AEPutParamPtr(&event, FourCC("kfil"), typeFSS, &spec, sizeof spec);
    const OSType set = FourCC("LAYS");
    AEPutParamPtr(&event, FourCC("fltp"), typeType, &set, sizeof set);
    ASSERT_EQ(Send(event), noErr);
    EXPECT_EQ(ReadBack(copy), kFour);
    FInfo info{};
    copy.GetFinderInfo(info);
    EXPECT_EQ(info.fdType, set);
    // The document follows the copy: its type, title and file are now those of the new file, as
    // after a Save As.
    EXPECT_EQ(document->GetFileType(), set);
    EXPECT_EQ(Title(*document), "Set of layouts");
    EXPECT_TRUE(document->UsesFileSpec(copy));
}

// Every file under the folder, by path.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file()) files.push_back(item.path().string());
    // Sorted because a directory iterator gives files in no fixed order, and two listings are
    // compared as vectors.
    std::sort(files.begin(), files.end());
    return files;
}

// A temporary file that cannot be written, flushed or closed, or exchanged with the document's,
// fails the save with the file system's error: the document file and its sidecar keep every byte,
// no temporary file stays, and the document is still modified.
TEST_F(ContainerDocuments, ASaveWhoseTemporaryFileFailsLeavesTheFileAndSidecar) {
    const MFileSpec file = WriteContainer("Flowers.gfx", FourCC("GRFX"), kFour);
    SVexResDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    document->ProcessCommand(cmd_Clear, nullptr);
    // Taken after the removal but before a save, so these bytes still hold four entries while the
    // document holds three; a save that got through would change them.
    const std::string bytes = TestFiles::ReadFile(Work() / "Flowers.gfx");
    const std::string sidecar = TestFiles::ReadFile(Work() / "._Flowers.gfx");
    // Makes sure that there is a sidecar to lose; comparing two empty strings would prove nothing.
    ASSERT_FALSE(sidecar.empty());
    const std::vector<std::string> before = FilesUnder(Home());
    // The faults hit the save at different steps. The same document goes through them in turn, so
    // each failed save must also leave it fit for the next attempt.
    for (const FileFaults::Fault& fault :
         {FileFaults::Fault{FileFaults::Step::Write, "", dskFulErr, 100},
          FileFaults::Fault{FileFaults::Step::Sync, "", ioErr},
          FileFaults::Fault{FileFaults::Step::Close, "", ioErr},
          FileFaults::Fault{FileFaults::Step::Exchange, "", ioErr}}) {
        // Lives for one pass of the loop, so one fault is gone before the next is armed.
        FileFaults::Armed armed(fault);
        try {
            document->DoSave();
            ADD_FAILURE() << "saved";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), fault.error);
        }
    }
    EXPECT_EQ(TestFiles::ReadFile(Work() / "Flowers.gfx"), bytes);
    EXPECT_EQ(TestFiles::ReadFile(Work() / "._Flowers.gfx"), sidecar);
    // Home is listed and not just the work folder, so a temporary file left elsewhere under it
    // shows too.
    EXPECT_EQ(FilesUnder(Home()), before);
    EXPECT_TRUE(document->IsModified());
}

// ---- importing

TEST_F(ContainerDocuments, AnImportAtTheEndKeepsTheOrderOfItsFiles) {
    SVexResDocument* document =
        Open(WriteContainer("Layouts", FourCC("LAYC"), {Sample("Base", 9)}));
    ASSERT_NE(document, nullptr);
    const MFileSpec one = WriteContainer("One", FourCC("LAYC"), {Sample("One", 1)});
    const MFileSpec two = WriteContainer("Two", FourCC("LAYS"), {Sample("Two", 2)});
    const MFileSpec three = WriteContainer("Three", FourCC("LAYC"), {Sample("Three", 3)});
    // The document is both the target and the object of kAEEnd, which puts the files after Base.
    // Inserting each file at one fixed index would reverse them; they must come as One, Two,
    // Three.
    ASSERT_EQ(SendImport(*document, *document, kAEEnd, {one, two, three}), noErr);
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"Base", "One", "Two", "Three"}));
    EXPECT_EQ(EntriesOf(*document)[2], Sample("Two", 2));
    EXPECT_TRUE(document->IsModified());
}

// A damaged container among the files fails the event with the reader's 512, after the files
// before it came.
TEST_F(ContainerDocuments, AnImportOfADamagedContainerFailsWith512) {
    SVexResDocument* document =
        Open(WriteContainer("Layouts", FourCC("LAYC"), {Sample("Base", 9)}));
    ASSERT_NE(document, nullptr);
    const MFileSpec one = WriteContainer("One", FourCC("LAYC"), {Sample("One", 1)});
    WriteFile(Work() / "Damaged", "not a container");
    MFileSpec damaged = In(Work(), "Damaged");
    // WriteContainer is not used for this file, so its type is set by hand: it must pass as a
    // layout container and fail in the reader, not be passed over for its type.
    FInfo info{};
    damaged.GetFinderInfo(info);
    info.fdType = FourCC("LAYC");
    damaged.SetFinderInfo(info);
    const MFileSpec three = WriteContainer("Three", FourCC("LAYC"), {Sample("Three", 3)});
    // The import event answers with the error itself, where the open event answers noErr and shows
    // an alert. One stays in the document, and Three does not come.
    EXPECT_EQ(SendImport(*document, *document, kAEEnd, {one, damaged, three}), 512);
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"Base", "One"}));
}

TEST_F(ContainerDocuments, AFolderImportsItsFilesAndAGraphicsContainerAddsNothing) {
    SVexResDocument* document =
        Open(WriteContainer("Layouts", FourCC("LAYC"), {Sample("Base", 9)}));
    ASSERT_NE(document, nullptr);
    fs::create_directories(Work() / "More");
    WriteContainer("Inside", FourCC("LAYS"), {Sample("Inside", 1), Sample("Also", 2)},
                   Work() / "More");
    const MFileSpec graphics =
        WriteContainer("Clip Art.gfx", FourCC("GRFX"), {Sample("Graphic", 3)});
    // A graphics container is no error for the import: the event answers noErr, the rows stay and
    // the document is not marked modified.
    ASSERT_EQ(SendImport(*document, *Row(*document, 1), kAEAfter, {graphics}), noErr);
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"Base"}));
    EXPECT_FALSE(document->IsModified());
    ASSERT_EQ(SendImport(*document, *document, kAEEnd, {Folder(Work() / "More")}), noErr);
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"Base", "Inside", "Also"}));
}

// ---- scripting

TEST_F(ContainerDocuments, NewDocumentsAreUntitledCountedAndNamed) {
    MAERecord properties(nullptr, 0);
    // The first document gets properties: hidden, and of type LAYC. The second gets none and shows
    // the defaults, a visible window and type GRFX.
    const Boolean hidden = false;
    properties.PutKeyPtr(typeBoolean, &hidden, sizeof hidden, FourCC("pvis"));
    const OSType layouts = FourCC("LAYC");
    properties.PutKeyPtr(typeEnumerated, &layouts, sizeof layouts, FourCC("VxDt"));
    StAEDescriptor first, second;
    ASSERT_EQ(SendMake(FourCC("cVxD"), properties, nullptr, nullptr, first), noErr);
    EXPECT_EQ(NamedBy(first), Container(1));
    ASSERT_EQ(SendMake(FourCC("cVxD"), nullptr, nullptr, nullptr, second), noErr);
    ASSERT_EQ(SVexResDocument::GetVexResDocumentList().size(), 2u);
    EXPECT_EQ(NamedBy(second), Container(2));
    // The first title has no number and the second has 1, so with two documents the name "Untitled
    // 2" is still unused, which the lookup below relies on.
    EXPECT_EQ(Title(*Container(1)), "Untitled");
    EXPECT_EQ(Title(*Container(2)), "Untitled 1");
    EXPECT_FALSE(Container(1)->GetWindow()->IsVisible());
    EXPECT_TRUE(Container(2)->GetWindow()->IsVisible());
    EXPECT_EQ(Container(1)->GetFileType(), layouts);
    EXPECT_EQ(Container(2)->GetFileType(), FourCC("GRFX"));

    StAEDescriptor count, reply;
    MakeEvent(kAECoreSuite, kAECountElements, count);
    const DescType documents = FourCC("cVxD");
    AEPutParamPtr(&count, keyAEObjectClass, typeType, &documents, sizeof documents);
    ASSERT_EQ(Send(count, reply), noErr);
    SInt32 counted = 0;
    DescType type = 0;
    Size size = 0;
    AEGetParamPtr(&reply.Get(), keyDirectObject, typeSInt32, &type, &counted, sizeof counted,
                  &size);
    EXPECT_EQ(counted, 2);

    // Looks documents up by name. The name of an existing one is answered with a specifier for it,
    // an unused name with errAENoSuchObject and nothing to resolve.
    for (const auto& [name, expected, err] :
         {std::tuple<std::string, SVexResDocument*, OSErr>{"Untitled 1", Container(2), noErr},
          {"Untitled 2", nullptr, errAENoSuchObject}}) {
        // The application descriptor stays empty: a null container in a specifier stands for the
        // application itself.
        StAEDescriptor application, key, specifier, token;
        AECreateDesc(typeChar, name.data(), Size(name.size()), &key);
        CreateObjSpecifier(documents, &application, formName, &key, false, &specifier);
        StAEDescriptor event;
        MakeEvent(kAECoreSuite, kAEGetData, event);
        AEPutParamDesc(&event, keyDirectObject, &specifier);
        StAEDescriptor answer;
        EXPECT_EQ(Send(event, answer), err) << name;
        if (expected != nullptr) {
            EXPECT_EQ(NamedBy(answer), expected);
        }
    }
}

struct MakeCase {
    const char* name;
    DescType position;
    TableIndexT targetRow; // 0: the document
    std::vector<std::string> rows;
};

void PrintTo(const MakeCase& c, std::ostream* os) {
    *os << c.name;
}

class MadeEntries : public ContainerDocuments, public ::testing::WithParamInterface<MakeCase> {};

TEST_P(MadeEntries, GoWhereTheirLocationSaysWithTheirPropertiesAndData) {
    const MakeCase& c = GetParam();
    SVexResDocument* document =
        Open(WriteContainer("Layouts", FourCC("LAYC"), {kFour[0], kFour[1], kFour[2]}));
    ASSERT_NE(document, nullptr);
    // The cast gives both branches one type, LModelObject*; document and entry pointers have no
    // common type of their own.
    LModelObject* target =
        c.targetRow == 0 ? static_cast<LModelObject*>(document) : Row(*document, c.targetRow);
    StAEDescriptor location, reply;
    Location(*target, c.position, location);
    MAERecord properties(nullptr, 0);
    properties.PutKeyPtr(typeChar, "New", 3, pName);
    // Sent as an unsigned 32-bit number and stored in 16 bits, 70000 - 65536 = 4464, as when the
    // property is set on an existing entry.
    const UInt32 type = 70000;
    properties.PutKeyPtr(typeMagnitude, &type, sizeof type, FourCC("VxRt"));
    const std::string data = "the new entry's data";
    ASSERT_EQ(SendMake(FourCC("cVxR"), properties, &data, &location.Get(), reply), noErr);
    EXPECT_EQ(Rows(*document), c.rows);
    EXPECT_EQ(NamesOf(EntriesOf(*document)), c.rows);
    // The entry is reached through the reply, so this also checks that the reply names the new
    // entry and not, say, one of its neighbours.
    auto* made = dynamic_cast<SVexResourceModelObject*>(NamedBy(reply));
    ASSERT_NE(made, nullptr);
    const Entry entry = Snapshot(*made->GetModelData());
    EXPECT_EQ(entry.name, "New");
    EXPECT_EQ(entry.type, 4464);
    EXPECT_EQ(entry.data, data);
    EXPECT_TRUE(document->IsModified());
}

// Row 2 is Bluebell. Replacing it leaves three rows, with New in its place; the other positions
// leave four.
const MakeCase kMade[] = {
    {"at the beginning", kAEBeginning, 0, {"New", "Anemone", "Bluebell", "Crocus"}},
    {"at the end", kAEEnd, 0, {"Anemone", "Bluebell", "Crocus", "New"}},
    {"before a row", kAEBefore, 2, {"Anemone", "New", "Bluebell", "Crocus"}},
    {"after a row", kAEAfter, 2, {"Anemone", "Bluebell", "New", "Crocus"}},
    {"replacing a row", kAEReplace, 2, {"Anemone", "New", "Crocus"}},
};

INSTANTIATE_TEST_SUITE_P(Positions, MadeEntries, ::testing::ValuesIn(kMade), DescribedCaseName());

// A new entry with a property it cannot take fails the event and leaves no entry behind.
TEST_F(ContainerDocuments, AMadeEntryWhosePropertyIsRefusedIsNotKept) {
    SVexResDocument* document = Open(WriteContainer("Layouts", FourCC("LAYC"), {kFour[0]}));
    ASSERT_NE(document, nullptr);
    StAEDescriptor location, reply;
    Location(*document, kAEEnd, location);
    MAERecord properties(nullptr, 0);
    // The name is a good value and is put first; the second property is text that reads as no
    // number. The good one must not be enough to keep the entry.
    properties.PutKeyPtr(typeChar, "New", 3, pName);
    properties.PutKeyPtr(typeChar, "not a number", 12, FourCC("VxRm"));
    EXPECT_NE(SendMake(FourCC("cVxR"), properties, nullptr, &location.Get(), reply), noErr);
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"Anemone"}));
    EXPECT_EQ(EntriesOf(*document), (std::vector<Entry>{kFour[0]}));
    EXPECT_FALSE(document->IsModified());
}

// Reverting to a file that no longer reads fails with the reader's 512 and keeps the entries.
TEST_F(ContainerDocuments, RevertingToADamagedFileKeepsTheEntries) {
    SVexResDocument* document = Open(WriteContainer("Flowers.gfx", FourCC("GRFX"), kFour));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    document->ProcessCommand(cmd_Clear, nullptr);
    // Overwritten while the document is open; the revert has to find the file unreadable before it
    // gives up the entries in memory.
    WriteFile(Work() / "Flowers.gfx", "no longer a container");
    EXPECT_THROW(document->DoRevert(), UInt16);
    // Three entries, not four: what stays is the edited state, with Anemone removed.
    EXPECT_EQ(EntriesOf(*document), (std::vector<Entry>{kFour[1], kFour[2], kFour[3]}));
    EXPECT_EQ(Rows(*document), NamesOf(EntriesOf(*document)));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ContainerDocuments, TheSelectionIsReadAndSetAsSpecifiers) {
    SVexResDocument* document = Open(WriteContainer("Flowers.gfx", FourCC("GRFX"), kFour));
    ASSERT_NE(document, nullptr);
    // Selected as 3, then 1, yet expected back as 1, 3: the selection is reported in row order.
    SelectRows(*document, {3, 1});
    StAEDescriptor selection;
    ASSERT_EQ(GetProperty(*document, FourCC("sele"), selection), noErr);
    SInt32 count = 0;
    AECountItems(&selection.Get(), &count);
    ASSERT_EQ(count, 2);
    std::vector<LModelObject*> named;
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor item, token;
        AEKeyword key = 0;
        AEGetNthDesc(&selection.Get(), i, typeWildCard, &key, &item);
        LModelDirector::Resolve(item, token);
        named.push_back(LModelObject::GetModelFromToken(token));
    }
    EXPECT_EQ(named, (std::vector<LModelObject*>{Row(*document, 1), Row(*document, 3)}));

    StAEDescriptor list, one, four;
    AECreateList(nullptr, 0, false, &list);
    Row(*document, 2)->MakeSpecifier(one);
    Row(*document, 4)->MakeSpecifier(four);
    // Here one names row 2 and four names row 4. They go in last row first, and the result is the
    // same set of rows.
    AEPutDesc(&list, 0, &four);
    AEPutDesc(&list, 0, &one);
    ASSERT_EQ(SetProperty(*document, FourCC("sele"), list), noErr);
    // Rows 1 and 3 were selected before and must be clear now: setting replaces the selection, it
    // does not add to it.
    for (TableIndexT row = 1; row <= 4; ++row)
        EXPECT_EQ(document->GetListView()->CellIsSelected({row, 1}), row == 2 || row == 4) << row;
}

TEST_F(ContainerDocuments, TaggedItemsSetByEventKeepTheItemsNotNamed) {
    Entry flower = Sample("Anemone", 1);
    // The entry now has two items, THMB 128 from Sample and PICT 129. The event below names PICT
    // 129 alone.
    flower.items.push_back({FourCC("PICT"), 129, "old picture"});
    SVexResDocument* document = Open(WriteContainer("Flowers.gfx", FourCC("GRFX"), {flower}));
    ASSERT_NE(document, nullptr);
    StAEDescriptor list, record;
    // The property takes a list of records, one for each item to set: a type and an ID pick the
    // item, and data is its new content.
    AECreateList(nullptr, 0, false, &list);
    AECreateList(nullptr, 0, true, &record);
    const DescType tag = FourCC("PICT");
    const SInt32 id = 129;
    AEPutKeyPtr(&record, FourCC("tagT"), typeType, &tag, sizeof tag);
    AEPutKeyPtr(&record, FourCC("tagI"), typeSInt32, &id, sizeof id);
    AEPutKeyPtr(&record, FourCC("data"), typeChar, "new picture", 11);
    AEPutDesc(&list, 0, &record);
    ASSERT_EQ(SetProperty(*Row(*document, 1), FourCC("VxRe"), list), noErr);
    const std::vector<Item> expected = {flower.items[0], {FourCC("PICT"), 129, "new picture"}};
    EXPECT_EQ(EntriesOf(*document)[0].items, expected);
}

} // namespace
