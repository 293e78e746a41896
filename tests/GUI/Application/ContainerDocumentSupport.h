/*
 * Stands up the program inside a test and gives the tests plain values to compare. Setting up
 * creates the application object, its menu bar and its model director; tearing down closes the
 * documents first, while the program they belong to still exists. Entries go to a file through the
 * program's formatter and come back through its parser as Entry values. Other helpers build Apple
 * events and send them, and read a document both by its table rows and by its submodels, so a test
 * can catch the two disagreeing.
 */
#pragma once
// The application with container documents for the tests: the program's application object
// with its model director and event table, every layout class registered, and helpers that
// write containers with the program's writer, send the program its events and read a
// document's rows.

#include "GUI/Document/DocumentTestSupport.h"
#include "Platform/Framework/SelfEventSupport.h"

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "GUI/Serialization/ContainerTestSupport.h"
#include "GUI/Serialization/VexResDocument/SVexResDocument.h"
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/ResourceFork.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace ContainerDocumentTest {

using namespace ContainerTest;
using ToolboxFileTest::WriteFile;
namespace fs = std::filesystem;

// The using declarations make the base's steps public, so the fixture can call them one by one,
// and inherit its constructors.
class ContainerApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::MakeModelDirector;
    using SBrindlemarkApp::SBrindlemarkApp;
};

// An entry of the tests: a name, words and data made from a seed, and a thumbnail item.
inline Entry Sample(const std::string& name, UInt16 seed) {
    // The words follow from the seed: 2 gives 2, 6 and 102. A name of 7 letters gets data of 8 + 7
    // + 1 = 16 bytes, one of 8 letters 8 + 8 = 16.
    return {name,
            UInt16(seed),
            UInt16(seed * 3),
            UInt16(seed + 100),
            // Containers keep data blocks in 16-bit units: the tests' have even lengths.
            name.size() % 2 == 0 ? "data of " + name : "data of " + name + "!",
            {{FourCC("THMB"), 128, "picture of " + name}}};
}

inline std::vector<std::string> NamesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& e : entries)
        names.push_back(e.name);
    return names;
}

class ContainerFixture : public DocumentTest::DocumentFixture {
public:
    void SetUp() override {
        // The base comes first here and last in TearDown, so what it provides outlasts the program
        // built on it.
        DocumentFixture::SetUp();
        SRegisterPPClasses();
        UAppleEventsMgr::AddEventTable(128);
        OSErr err = noErr;
        // The callback drops the bytes it is handed and answers noErr, so nothing it receives
        // reaches a file.
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        SWindowPosition::SetDefaultResFile(mPositions);
        SDialogHandler::SetDefaultResFile(mPositions);
        fs::create_directories(Work() / "app");
        WriteFile(Work() / "app" / "Brindlemark", "program");
        mAppFile.emplace(In(Work() / "app", "Brindlemark"));
        mProgram.emplace(*mAppFile, *mAppFile, SInt16(-1));
        mProgram->MakeMenuBar();
        mProgram->MakeModelDirector();
    }
    void TearDown() override {
        // Documents close while the program still exists; the current menu bar is deleted by hand
        // after the program is gone.
        CloseAll();
        mProgram.reset();
        delete LMenuBar::GetCurrentMenuBar();
        SWindowPosition::SetDefaultResFile(-1);
        SDialogHandler::SetDefaultResFile(-1);
        DocumentFixture::TearDown();
    }

    // A container of the entries in the work folder (or the folder given), of the Mac type.
    MFileSpec WriteContainer(const std::string& name, OSType type,
                             const std::vector<Entry>& entries, const fs::path& folder = {}) {
        const fs::path in = folder.empty() ? Work() : folder;
        Entries models;
        for (const Entry& e : entries)
            models.push_back(Model(e));
        std::ostringstream bytes;
        SVexResFormatter formatter(bytes);
        EXPECT_EQ(formatter.Format(models), 0);
        WriteFile(in / name, bytes.str());
        MFileSpec file = In(in, name);
        FInfo info{};
        // The Finder info is read first and only the type changed, so its other fields keep their
        // values; the file must exist by now.
        file.GetFinderInfo(info);
        info.fdType = type;
        file.SetFinderInfo(info);
        return file;
    }
    // The entries of the file as the program's reader reads them.
    static std::vector<Entry> ReadBack(const MFileSpec& file) {
        Entries entries;
        SBufferedFile buffered(file, fsRdPerm, 4096);
        SVexResParser parser(buffered);
        EXPECT_EQ(parser.Parse(entries, true, true), 0);
        return Snapshots(entries);
    }

    static SVexResDocument* Container(size_t index = 1) {
        const auto& list = SVexResDocument::GetVexResDocumentList();
        return index <= list.size() ? list[index - 1] : nullptr;
    }
    // The names the rows show, in row order.
    static std::vector<std::string> Rows(const SVexResDocument& document) {
        std::vector<std::string> names;
        SModelObjectColumnView* view = document.GetListView();
        TableIndexT rows = 0, cols = 0;
        view->GetTableSize(rows, cols);
        for (TableIndexT row = 1; row <= rows; ++row) {
            // A cell without a model adds an empty name instead of being skipped, so the result
            // has as many names as the table has rows. Str255 holds its length in byte 0 and the
            // text from byte 1.
            LModelObject* model = view->CellToModel({row, 1});
            Str255 name{};
            if (model != nullptr) model->GetModelName(name);
            names.emplace_back(reinterpret_cast<const char*>(name + 1), name[0]);
        }
        return names;
    }
    // Walks the submodels, counted from 1, and not the rows, so comparing it with Rows shows
    // whether the view follows the model. Submodels of another class are left out.
    static std::vector<Entry> EntriesOf(const SVexResDocument& document) {
        std::vector<Entry> entries;
        for (ArrayIndexT i = 1; i <= ArrayIndexT(document.GetSubModels().GetCount()); ++i)
            if (auto* entry = dynamic_cast<SVexResourceModelObject*>(document.GetSubModels()[i]))
                entries.push_back(Snapshot(*entry->GetModelData()));
        return entries;
    }
    static std::string Title(const SVexResDocument& document) {
        Str255 title;
        document.GetDescriptor(title);
        return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
    }
    // Gives nullptr where the cell's model is no entry or there is none, since dynamic_cast passes
    // null through.
    static SVexResourceModelObject* Row(const SVexResDocument& document, TableIndexT row) {
        return dynamic_cast<SVexResourceModelObject*>(
            document.GetListView()->CellToModel({row, 1}));
    }

    static void MakeEvent(AEEventClass eventClass, AEEventID id, StAEDescriptor& event) {
        SelfEventSupport::MakeEvent(eventClass, id, event);
    }
    static OSErr Send(const StAEDescriptor& event, StAEDescriptor& reply) {
        return SelfEventSupport::Send(event, reply);
    }
    static OSErr Send(const StAEDescriptor& event) { return SelfEventSupport::Send(event); }
    OSErr SendOpen(const std::vector<MFileSpec>& files) {
        StAEDescriptor event, list;
        MakeEvent(kCoreEventClass, kAEOpenDocuments, event);
        AECreateList(nullptr, 0, false, &list);
        for (const MFileSpec& file : files) {
            const FSSpec& spec = file;
            // Index 0 appends, so the event lists the files in the order given.
            AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec);
        }
        AEPutParamDesc(&event, keyDirectObject, &list);
        return Send(event);
    }
    // An insertion location of the object's specifier at the position.
    static void Location(const LModelObject& object, DescType position, StAEDescriptor& out) {
        // An insertion location starts as a record of an object and a position, such as row 2's
        // specifier with kAEAfter; the coercion at the end turns that record into
        // typeInsertionLoc.
        StAEDescriptor specifier, record;
        object.MakeSpecifier(specifier);
        AECreateList(nullptr, 0, true, &record);
        AEPutKeyDesc(&record, keyAEObject, &specifier);
        AEPutKeyPtr(&record, keyAEPosition, typeEnumerated, &position, sizeof position);
        AECoerceDesc(&record, typeInsertionLoc, &out);
    }
    // The import event for the document, the files at the position of the object.
    OSErr SendImport(const SVexResDocument& document, const LModelObject& at, DescType position,
                     const std::vector<MFileSpec>& files) {
        // Three parameters travel: the document as the direct object, the place as keyAEInsertHere
        // and the files as a list. The place may name the document itself, as with kAEEnd, or one
        // of its rows.
        StAEDescriptor event, direct, location, list;
        MakeEvent(SVexResDocument::kImportClass, SVexResDocument::kImportID, event);
        document.MakeSpecifier(direct);
        AEPutParamDesc(&event, keyDirectObject, &direct);
        Location(at, position, location);
        AEPutParamDesc(&event, keyAEInsertHere, &location);
        AECreateList(nullptr, 0, false, &list);
        for (const MFileSpec& file : files) {
            const FSSpec& spec = file;
            AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec);
        }
        AEPutParamDesc(&event, FourCC("kfil"), &list);
        return Send(event);
    }

    // Optional, so that SetUp can build them once the folder exists and TearDown can destroy the
    // program before the base cleans up.
    std::optional<MFileSpec> mAppFile;
    std::optional<ContainerApp> mProgram;
    SInt16 mPositions = -1;
};

} // namespace ContainerDocumentTest
