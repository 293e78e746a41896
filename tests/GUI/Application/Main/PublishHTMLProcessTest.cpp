// Publish as HTML from the built program, run as a process of its own under the virtual display
// with a temporary home: the File menu's command opens the dialog bundle's wizard, which the
// keyboard drives to the installed template and a destination typed into the folder chooser,
// then the JPEG size dialog. The folder made holds one JPEG per card face, named by the pattern
// and decoding (netpbm) at the size chosen, beside the template's files byte for byte; every
// page parses (Python's html.parser) and every local file it names is there. A cancelled JPEG
// dialog leaves the new folder empty, and the publish after it starts afresh.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include "Support/DebianPython.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

constexpr const char* kWizardTitle = "Publish as HTML";
constexpr const char* kChooserTitle = "Choose Directory";
constexpr const char* kSizeDialogTitle = "Image Size";

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TapWith(Display* x, KeySym modifier, KeySym key) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, modifier), True, CurrentTime);
    Tap(x, key);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, modifier), False, CurrentTime);
    XSync(x, False);
    Pause(300);
}

Window WaitForTitle(Display* x, const std::string& title, int seconds = 20) {
    XWindowAttributes shown{};
    Window found = 0;
    WaitFor(
        [&] {
            found = FindProgramWindowIf(x, shown, [&](const std::string& t) { return t == title; });
            return found != 0;
        },
        seconds);
    if (found != 0) {
        PointInto(x, shown);
        // The window takes keys once it has been mapped and focused.
        Pause(700);
    }
    return found;
}

bool Gone(Display* x, const std::string& title, int seconds = 20) {
    XWindowAttributes shown{};
    return WaitFor(
        [&] {
            return FindProgramWindowIf(x, shown,
                                       [&](const std::string& t) { return t == title; }) == 0;
        },
        seconds);
}

// The picture's width and height as netpbm decodes it; none when it does not decode.
std::optional<std::pair<int, int>> DecodedSize(const fs::path& jpeg, const fs::path& scratch) {
    const fs::path ppm = scratch / "decoded.pnm";
    if (!ExternalTool::RunProgram({"jpegtopnm", jpeg.string()}, std::chrono::seconds(30), ppm))
        return std::nullopt;
    std::istringstream header(TestFiles::ReadFile(ppm));
    std::string magic;
    int width = 0, height = 0;
    header >> magic >> width >> height;
    fs::remove(ppm);
    if (magic.size() != 2 || magic[0] != 'P') return std::nullopt;
    return std::make_pair(width, height);
}

// Every HTML page of the folder parsed with html.parser: a line per local file a page names
// (img src, link href, script src, a href) that is not in the folder, and "pages N" at the end.
constexpr const char* kCheckPages = R"(
import html.parser, os, sys, urllib.parse
folder = open(sys.argv[1]).read()
class Names(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.names = []
    def handle_starttag(self, tag, attrs):
        wanted = {'img': 'src', 'script': 'src', 'link': 'href', 'a': 'href'}.get(tag)
        for key, value in attrs:
            if key == wanted and value:
                self.names.append(value)
pages = 0
for name in sorted(os.listdir(folder)):
    if not name.lower().endswith(('.html', '.htm')):
        continue
    pages += 1
    parser = Names()
    parser.feed(open(os.path.join(folder, name), encoding='utf-8').read())
    parser.close()
    for ref in parser.names:
        parts = urllib.parse.urlsplit(ref)
        if parts.scheme or parts.netloc or not parts.path:
            continue
        path = urllib.parse.unquote(parts.path)
        if not os.path.isfile(os.path.join(folder, path)):
            print('missing', name, ref)
print('pages', pages)
)";

class PublishHTMLProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        fs::copy(fs::path(BM_PROGRAM_DIR) / "BMCocoa Resources",
                 mProgram->Dir() / "BMCocoa Resources", fs::copy_options::recursive);
    }

    // A project of the type whose first face holds every kind of site, the others none.
    MFileSpec Save(const SModelType& type, const std::string& name) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        HORef<SPanel> first =
            new SPanel(model->GetPanel(0)->GetPanel(), ProjectTest::EveryKindOfSite(1));
        first->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, first);
        mFaces = model->FaceCount();
        const HORef<SPanel> face = model->Panel();
        mFaceWidth = face->LayoutWidth();
        mFaceHeight = face->LayoutHeight();
        return SaveProject(name, *model);
    }
    fs::path Templates(const std::string& type) const {
        return mProgram->Dir() / "Brindlemark Data" / "HTML Templates" / type;
    }

    // Publish as HTML from the File menu through the wizard's first template into the folder,
    // the JPEG size dialog given the width in its units, centimetres in a new home (or
    // cancelled when there is none).
    static bool Publish(Display* x, const XWindowAttributes& project, const fs::path& into,
                        const char* width) {
        PointInto(x, project);
        if (!OpenMenu(x, 5) || WaitForTitle(x, kWizardTitle) == 0) return Failed("no wizard");
        // The list by its label's key, then its first row.
        TapWith(x, XK_Alt_L, XK_t);
        Tap(x, XK_Home);
        Pause(300);
        TapWith(x, XK_Alt_L, XK_n);
        TapWith(x, XK_Alt_L, XK_o);
        if (WaitForTitle(x, kChooserTitle) == 0) return Failed("no folder chooser");
        // The folder's name typed relative to the home folder the chooser starts in, then made:
        // no entry there begins as it does, so the chooser's completion adds nothing to it.
        TapWith(x, XK_Control_L, XK_l);
        Type(x, into.filename().string());
        Pause(500);
        fs::create_directories(into);
        Tap(x, XK_Return);
        if (!Gone(x, kChooserTitle, 10)) {
            Tap(x, XK_Return);
            if (!Gone(x, kChooserTitle, 10)) return Failed("the folder chooser stayed");
        }
        WaitForTitle(x, kWizardTitle);
        TapWith(x, XK_Alt_L, XK_f);
        if (!Gone(x, kWizardTitle)) return Failed("the wizard stayed");
        if (WaitForTitle(x, kSizeDialogTitle) == 0) return Failed("no size dialog");
        if (width == nullptr) {
            Tap(x, XK_Escape);
        } else {
            TapWith(x, XK_Control_L, XK_a);
            Type(x, width);
            Tap(x, XK_Tab);
            Pause(300);
            Tap(x, XK_Return);
        }
        return Gone(x, kSizeDialogTitle) || Failed("the size dialog stayed");
    }
    static bool OpenMenu(Display* x, int downs) {
        const size_t before = ProgramWindows(x).size();
        Tap(x, XK_F10);
        if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
        Tap(x, XK_Right);
        Pause(400);
        const std::vector<Window> windows = ProgramWindows(x);
        const Geometry menu = GeometryOf(x, windows.back());
        XTestFakeMotionEvent(x, -1, menu.x + 40, menu.y + 16, CurrentTime);
        XSync(x, False);
        Pause(400);
        for (int i = 0; i < downs; ++i) {
            Tap(x, XK_Down);
            Pause(200);
        }
        Tap(x, XK_Return);
        return true;
    }
    static bool Failed(const char* step) {
        ADD_FAILURE() << step;
        return false;
    }

    // Checks the published folder: one picture a face at the width, the template's files as
    // they are installed, the pages and the files they name.
    void ExpectPublished(const fs::path& folder, const fs::path& templateFolder, int pictureWidth) {
        std::set<std::string> expected, found;
        for (int face = 1; face <= mFaces; ++face)
            expected.insert("Face" + std::to_string(face) + ".jpg");
        for (const auto& entry : fs::directory_iterator(templateFolder)) {
            const std::string name = entry.path().filename().string();
            expected.insert(name);
            EXPECT_EQ(TestFiles::ReadFile(folder / name), TestFiles::ReadFile(entry.path()))
                << name;
        }
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("._", 0) != 0)
                found.insert(entry.path().filename().string());
        EXPECT_EQ(found, expected);
        // The face's proportions at the width chosen.
        const double height = double(pictureWidth) * mFaceHeight / mFaceWidth;
        for (int face = 1; face <= mFaces; ++face) {
            SCOPED_TRACE(face);
            const auto size = DecodedSize(folder / ("Face" + std::to_string(face) + ".jpg"), mRoot);
            ASSERT_TRUE(size);
            EXPECT_NEAR(size->first, pictureWidth, 1);
            EXPECT_NEAR(size->second, height, 1.0);
        }
        const DebianPython::Result pages = DebianPython::Run(kCheckPages, folder.string());
        EXPECT_EQ(pages.status, 0) << pages.errors;
        EXPECT_EQ(pages.output, "pages 1\n");
    }

    std::optional<Program> mProgram;
    int mFaces = 0;
    UInt16 mFaceWidth = 0, mFaceHeight = 0;
};

// Three publishes in a row of a card of four faces: the second's JPEG dialog cancelled, which
// leaves its new folder empty; the third writes into its own folder, not the second's.
TEST_F(PublishHTMLProcess, ACardPublishesAPicturePerFaceBesideTheTemplate) {
    const MFileSpec file = Save(sGreetingCard, "Card.pgc");
    ASSERT_EQ(mFaces, 4);
    const fs::path first = Home() / "first", second = Home() / "second", third = Home() / "third";
    bool published = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true,
         .seconds = 180,
         .arguments = {PathOf(file)},
         .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             published = Publish(x, project, first, "5.08") &&
                         WaitFor([&] { return fs::exists(first / "Card_HTML" / "style.css"); }) &&
                         Publish(x, project, second, nullptr) &&
                         Publish(x, project, third, "7.62") &&
                         WaitFor([&] { return fs::exists(third / "Card_HTML" / "style.css"); });
             PointInto(x, project);
         }});
    EXPECT_TRUE(published) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ExpectPublished(first / "Card_HTML", Templates("Greeting Cards") / "Simple", 144);
    EXPECT_TRUE(fs::is_directory(second / "Card_HTML"));
    EXPECT_TRUE(fs::is_empty(second / "Card_HTML"));
    ExpectPublished(third / "Card_HTML", Templates("Greeting Cards") / "Simple", 216);
}

TEST_F(PublishHTMLProcess, ACertificatePublishesItsOneFace) {
    const MFileSpec file = Save(sCertificate, "Award.plz");
    ASSERT_EQ(mFaces, 1);
    const fs::path into = Home() / "site";
    bool published = false;
    const Outcome outcome =
        mProgram->Run({.quit = true,
                       .seconds = 120,
                       .arguments = {PathOf(file)},
                       .onWindow = [&](Display* x, Window window) {
                           XWindowAttributes project{};
                           XGetWindowAttributes(x, window, &project);
                           published = Publish(x, project, into, "5.08") && WaitFor([&] {
                                           return fs::exists(into / "Award_HTML" / "style.css");
                                       });
                           PointInto(x, project);
                       }});
    EXPECT_TRUE(published) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ExpectPublished(into / "Award_HTML", Templates("Certificates") / "Simple", 144);
}

} // namespace
