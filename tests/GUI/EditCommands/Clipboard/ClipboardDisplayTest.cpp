// The clipboard commands on the desktop's clipboard of a virtual display. Copy as another
// program (xclip) reads it: the targets offered, the text with line feeds, the PNG against the
// export drawer's own picture of the selection, and no text target, nor the stale text of
// another program, when no text site is selected. Paste of what xclip offers, and of what a
// second process of this program copied and holds on the clipboard.

#include "GUI/EditCommands/Clipboard/SCopyEventHandler.h"
#include "GUI/EditCommands/Clipboard/SPasteEventHandler.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/Serialization/ClipboardSiteSupport.h"
#include "GUI/Serialization/ProjectTestSupport.h"
#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/EventsGdk.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/Scrap/ScrapTestSupport.h"
#include "Platform/Scrap/XclipRun.h"

#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using XclipRun::Xclip;

// The places of the sign's sites: a text, a graphic, a symbol, a shape, then a group.
enum : long { kText = 0, kGraphic = 1, kShape = 3 };

class ClipboardDisplay : public DocumentFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr) && EventsGdkStart());
    }
    void SetUp() override {
        DocumentFixture::SetUp();
        // Shapes are drawn as boxes, in place of the library's shapes.
        SVexStruct::InstallMaker(kSymbolSite, ExportTest::QuartzBox::Make);
        mLibrary = std::make_unique<SVexLib>();
        ASSERT_EQ(ClearCurrentScrap(), noErr);
    }
    void TearDown() override {
        ClearCurrentScrap();
        CloseAll();
        mLibrary.reset();
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        DocumentFixture::TearDown();
    }

    std::string XclipRead(const std::string& target) {
        const std::string path = (mScratch / "out").string();
        Xclip run({"-t", target, "-o"}, path);
        EXPECT_TRUE(run.Started());
        EXPECT_TRUE(run.Wait(std::chrono::seconds(20))) << "xclip -o " << target;
        return run.Succeeded() ? TestFiles::ReadFile(path) : std::string();
    }
    std::vector<std::string> XclipTargets() {
        std::vector<std::string> lines;
        std::istringstream in(XclipRead("TARGETS"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // xclip offers the bytes as the target until the program takes the clipboard back.
    std::unique_ptr<Xclip> XclipOffer(const std::string& bytes,
                                      const std::string& target = "UTF8_STRING") {
        const std::string path = (mScratch / "in").string();
        TestFiles::WriteFile(path, bytes);
        auto run = std::make_unique<Xclip>(
            std::vector<std::string>{"-quiet", "-t", target, "-i", path}, "/dev/null");
        EXPECT_TRUE(run->Started());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline && XclipRead(target) != bytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return run;
    }

    // Selects the sites, the first the current one, each measured as the canvas measures it.
    static void Select(SQuilloryDoc& doc, std::initializer_list<long> places) {
        SQuilloryPane& pane = *doc.GetPane();
        const HORef<SPanel> panel = pane.Model()->Panel();
        SiteList& sites = panel->GetSiteList();
        pane.ClearAllSelections();
        bool first = true;
        for (long place : places) {
            const HORef<SSite> site = *std::next(sites.begin(), place);
            site->CalcBoundingRect(panel->GetMapping(), nullptr);
            if (first)
                pane.SetSelection(site);
            else
                site->SetSelected();
            first = false;
        }
        pane.OnSelectionChanged();
    }
    // A label project of one label and no sites.
    SQuilloryDoc* NewLabels() {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sPostcard.GetPanelType(0, 0), "Times", &sPostcard, 0);
        model->SetLabelCount(1);
        return new SQuilloryDoc(&mApp, model, false, false);
    }
    static void Copy(SQuilloryDoc& doc) {
        SCopyEventHandler copy(&doc, 13);
        AEDesc event{}, reply{}, result{};
        copy.HandleAppleEvent(event, reply, result, 3003);
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    ExternalTool::Scratch mScratch{"ClipboardDisplay"};
    std::unique_ptr<SVexLib> mLibrary;
};

TEST_F(ClipboardDisplay, CopyOffersTheSelectionToOtherPrograms) {
    SQuilloryDoc& doc = *New(1);
    HORef<SSite> text = *doc.GetPane()->Model()->Panel()->GetSiteList().begin();
    const std::string message = "first line\rsecond line";
    CalendarSites::SetText(*text, message);
    Select(doc, {kShape, kText});
    Copy(doc);
    const std::vector<std::string> targets = XclipTargets();
    for (const char* target : {"application/x-brindlemark-sites", "UTF8_STRING",
                               "text/plain;charset=utf-8", "image/x-pict", "image/png"})
        EXPECT_TRUE(Contains(targets, target)) << target;
    EXPECT_EQ(XclipRead("UTF8_STRING"), "first line\nsecond line");
    EXPECT_EQ(XclipRead("text/plain;charset=utf-8"), "first line\nsecond line");

    // Another program's text, then a copy without a text site: no text is offered any more.
    const auto stale = XclipOffer("stale text");
    Select(doc, {kShape});
    Copy(doc);
    EXPECT_TRUE(stale->Wait(std::chrono::seconds(10)));
    const std::vector<std::string> after = XclipTargets();
    EXPECT_TRUE(Contains(after, "application/x-brindlemark-sites"));
    for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8"})
        EXPECT_FALSE(Contains(after, target)) << target;
    EXPECT_NE(XclipRead("UTF8_STRING"), "stale text");
}

// The PNG another program reads is the picture of the selected
// sites that the panel export drawer makes, each pixel found within its neighbourhood there.
TEST_F(ClipboardDisplay, ThePngIsThePictureOfTheSelection) {
    SQuilloryDoc& doc = *New(1);
    HORef<SPanel> panel = doc.GetPane()->Model()->Panel();
    const HORef<SSite> shape = *std::next(panel->GetSiteList().begin(), kShape);
    Select(doc, {kShape});
    Copy(doc);

    SPanelExportDrawer drawer(panel, 32, doc.GetPane()->Model()->MergeInfo()->GetFieldNames(),
                              0x4400, SPanelExportDrawer::sSelectedFilter);
    PicHandle own = SPICTExporter(drawer).Render();
    ASSERT_NE(own, nullptr);
    const std::string picture(reinterpret_cast<const char*>(*own),
                              size_t(GetHandleSize(reinterpret_cast<Handle>(own))));
    KillPicture(own);
    using ScrapTestSupport::Reader;
    int width = 0, height = 0, ownWidth = 0, ownHeight = 0;
    const std::vector<UInt32> png =
        ScrapTestSupport::ReaderPixels(Reader::PNG, XclipRead("image/png"), &width, &height);
    const std::vector<UInt32> expected = ScrapTestSupport::ReaderPixels(
        Reader::PICT, ScrapTestSupport::PictFile(picture), &ownWidth, &ownHeight);
    ASSERT_FALSE(png.empty());
    ASSERT_EQ(width, ownWidth);
    ASSERT_EQ(height, ownHeight);
    int misses = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int u = std::clamp(x + dx, 0, width - 1);
                    const int v = std::clamp(y + dy, 0, height - 1);
                    near = png[size_t(y * width + x)] == expected[size_t(v * width + u)];
                }
            if (!near) ++misses;
        }
    EXPECT_EQ(misses, 0) << width << " by " << height;
    // The box's colour fills the middle.
    EXPECT_EQ(png[size_t(height / 2 * width + width / 2)] & 0xFFFFFF,
              ExportTest::kBoxColours[shape->ForeShape() % 4]);
}

// What another program offers, pasted: its text made Mac Roman with the line break kept (in a
// label project one record a line, the label count following), a text too long refused (its alert
// answered), an image beeping once while the graphics collection cannot import pictures yet.
TEST_F(ClipboardDisplay, PasteTakesWhatAnotherProgramOffers) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* target;
        size_t added;
        UInt32 beeps;
        // The new text site's text, when one is added.
        std::string text;
        // A label project's pasted records and label count; a sign when none.
        UInt16 records = 0;
    };
    // A 2 by 2 red image as netpbm writes it, made a PNG by pnmtopng.
    const std::string ppm =
        std::string("P6\n2 2\n255\n") + std::string("\xFF\0\0\xFF\0\0\xFF\0\0\xFF\0\0", 12);
    const std::string ppmPath = (mScratch / "red.ppm").string();
    TestFiles::WriteFile(ppmPath, ppm);
    ASSERT_TRUE(ExternalTool::RunProgram({"pnmtopng", ppmPath}, std::chrono::seconds(30),
                                         mScratch / "red.png"));
    const std::string png = TestFiles::ReadFile(mScratch / "red.png");
    const Case cases[] = {
        {"UTF-8 with an accent and CRLF", "Caf\xC3\xA9\r\nsecond", "UTF8_STRING", 1, 0,
         "Caf\x8E\rsecond"},
        {"UTF-8 with an accent and CRLF into labels", "Caf\xC3\xA9\r\nsecond", "UTF8_STRING", 1, 0,
         "Caf\x8E\tsecond", 2},
        {"255 bytes", std::string(255, 'a'), "UTF8_STRING", 1, 0, std::string(255, 'a')},
        // The stop alert's own beep as it comes up.
        {"256 bytes", std::string(256, 'a'), "UTF8_STRING", 0, 1, ""},
        {"a PNG only", png, "image/png", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SQuilloryDoc& doc = c.records == 0 ? *New(1) : *NewLabels();
        const size_t count = doc.GetPane()->Model()->Panel()->GetSiteList().size();
        const auto offer = XclipOffer(c.bytes, c.target);
        const UInt32 beeps = SysBeepCount();
        AlertAnswers answers;
        {
            StNestedLoopTicker ticker;
            SPasteEventHandler paste(&doc, 1213);
            AEDesc event{}, reply{}, result{};
            paste.HandleAppleEvent(event, reply, result, 3012);
        }
        const SiteList& sites = doc.GetPane()->Model()->Panel()->GetSiteList();
        EXPECT_EQ(sites.size(), count + c.added);
        EXPECT_EQ(SysBeepCount() - beeps, c.beeps);
        if (c.added != 0) {
            EXPECT_EQ(ProjectTest::TextOf(*sites.back()), c.text);
        }
        if (c.records != 0) {
            EXPECT_EQ(sites.back()->GetNumRecords(), c.records);
            EXPECT_EQ(doc.GetPane()->Model()->GetLabelCount(), c.records);
        }
        ClearCurrentScrap();
        EXPECT_TRUE(offer->Wait(std::chrono::seconds(10)));
        delete &doc;
    }
}

// The second process: the test run again by itself with the folder and what to copy in its
// environment. It copies the text, the graphic and the shape of its sign (the text one with a
// merge field when asked), says so with a file, and holds the clipboard until the first process
// has pasted.
constexpr const char* kChildFolder = "BM_CLIPBOARD_CHILD_FOLDER";
constexpr const char* kChildMergeField = "BM_CLIPBOARD_CHILD_MERGE_FIELD";

TEST_F(ClipboardDisplay, SecondProcessCopiesAndHoldsTheClipboard) {
    const char* folder = std::getenv(kChildFolder);
    if (folder == nullptr) GTEST_SKIP() << "the second process of another test";
    SQuilloryDoc& doc = *New(1);
    if (std::getenv(kChildMergeField) != nullptr) {
        const HORef<SSite> text = *doc.GetPane()->Model()->Panel()->GetSiteList().begin();
        CalendarSites::SetText(*text, "Dear " + ClipboardSiteTest::MergeField(3));
    }
    Select(doc, {kText, kGraphic, kShape});
    Copy(doc);
    const std::filesystem::path root(folder);
    TestFiles::WriteFile((root / "copied").string(), "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(root / "pasted") &&
           std::chrono::steady_clock::now() < deadline) {
        XclipRun::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    delete &doc;
}

// Sites copied by a second process and pasted in this one: equal field by field but for their
// pivots, which keep their offsets to each other and put the centre of the pasted sites on the
// insert pivot; a merge field beyond this project's fields shows its alert and pastes nothing.
TEST_F(ClipboardDisplay, PasteTakesTheSitesAnotherProcessCopied) {
    if (std::getenv(kChildFolder) != nullptr) GTEST_SKIP() << "this is the second process";
    for (const bool mergeField : {false, true}) {
        SCOPED_TRACE(mergeField ? "a merge field beyond the fields" : "sites");
        const std::filesystem::path root = mScratch / (mergeField ? "merge" : "sites");
        std::filesystem::create_directories(root);
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e)
            environment.emplace_back(*e);
        environment.push_back(std::string(kChildFolder) + "=" + root.string());
        if (mergeField) environment.push_back(std::string(kChildMergeField) + "=1");
        std::vector<char*> envp;
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter =
            "--gtest_filter=ClipboardDisplay.SecondProcessCopiesAndHoldsTheClipboard";
        char* argv[] = {self.data(), filter.data(), nullptr};
        pid_t child = 0;
        const std::string output = (root / "second.txt").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int spawned = posix_spawn(&child, self.c_str(), &files, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&files);
        ASSERT_EQ(spawned, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(root / "copied") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(std::filesystem::exists(root / "copied"));

        SQuilloryDoc& doc = *New(1);
        SQuilloryModel& model = *doc.GetPane()->Model();
        model.MergeInfo()->DefaultFieldNames(2);
        SiteList& sites = model.Panel()->GetSiteList();
        const std::vector<HORef<SSite>> originals = {*std::next(sites.begin(), kText),
                                                     *std::next(sites.begin(), kGraphic),
                                                     *std::next(sites.begin(), kShape)};
        // Selected as the second process selected them: a selection settles the sites' colour
        // sets (a custom set's mono colours follow its colours).
        Select(doc, {kText, kGraphic, kShape});
        const size_t count = sites.size();
        const APoint insert = doc.GetPane()->GetInsertPivot();
        AlertAnswers answers;
        {
            StNestedLoopTicker ticker;
            SPasteEventHandler paste(&doc, 1213);
            AEDesc event{}, reply{}, result{};
            paste.HandleAppleEvent(event, reply, result, 3012);
        }
        TestFiles::WriteFile((root / "pasted").string(), "");
        int status = -1;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TestFiles::ReadFile(output);

        if (mergeField) {
            EXPECT_EQ(sites.size(), count);
            ASSERT_EQ(answers.Shown().size(), 1u);
            // The stop alert of too many merge fields: its button and its text.
            EXPECT_EQ(answers.Shown()[0].icon, 0);
            EXPECT_EQ(answers.Shown()[0].items, 2);
        } else {
            EXPECT_TRUE(answers.Shown().empty());
            ASSERT_EQ(sites.size(), count + originals.size());
            const auto pasted = std::next(sites.begin(), long(count));
            const APoint shift = {SInt16((*pasted)->Pivot().x - originals[0]->Pivot().x),
                                  SInt16((*pasted)->Pivot().y - originals[0]->Pivot().y)};
            SInt32 left = 0, top = 0, right = 0, bottom = 0;
            auto site = pasted;
            for (size_t i = 0; i < originals.size(); ++i, ++site) {
                SCOPED_TRACE("site " + std::to_string(i));
                const APoint at = (*site)->Pivot();
                EXPECT_EQ(at.x - originals[i]->Pivot().x, shift.x);
                EXPECT_EQ(at.y - originals[i]->Pivot().y, shift.y);
                (*site)->SetPivot(originals[i]->Pivot());
                ProjectTest::ExpectSameStoredSite(*originals[i], **site);
                (*site)->SetPivot(at);
                Rect b = {0, 0, 0, 0};
                (*site)->GetBounds(b, model.MergeInfo()->GetFieldNames());
                left = i == 0 ? b.left : std::min<SInt32>(left, b.left);
                top = i == 0 ? b.top : std::min<SInt32>(top, b.top);
                right = i == 0 ? b.right : std::max<SInt32>(right, b.right);
                bottom = i == 0 ? b.bottom : std::max<SInt32>(bottom, b.bottom);
            }
            EXPECT_NEAR((left + right) / 2, insert.x, 1);
            EXPECT_NEAR((top + bottom) / 2, insert.y, 1);
        }
        delete &doc;
    }
}

} // namespace
