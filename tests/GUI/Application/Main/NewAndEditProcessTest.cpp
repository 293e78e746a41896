// The built program as a process of its own under the virtual display (no window manager),
// driven by synthesised input (XTest), each window it shows against a reference picture: File
// > New's welcome screen, its design-from-scratch button's project chooser over the blank
// projects beside the program, and the untitled project of the blank card chosen there, saved
// through the save dialog; then a project of the test opened through File > Open, a shape
// selected and dragged by its pivot, corner and rotation handles, each drag undone and redone
// to the pixels of the step before and after it, saved, and the program quit. Both files are
// read back through the program's reader linked into the test.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

std::string Reference(const std::string& name) {
    return std::string(BM_TEST_DATA) + "/GUI/Application/" + name + ".png";
}

// A point of a window, or a size.
struct At {
    int h, v;
};

// The centres of the welcome screen's buttons used here, as the program's
// "Welcome.xml" has them.
constexpr At kDesignFromScratch = {320, 168}, kClose = {460, 443};

// The pointer moved to the point of the window, and the motion waited for by the server.
void MoveTo(Display* x, Window window, int h, int v) {
    const Geometry at = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, at.x + h, at.y + v, CurrentTime);
    XSync(x, False);
}

// A click of the first button at the point of the window. The pointer comes there first, so
// that a button under it sees the pointer enter before the press.
void Click(Display* x, Window window, int h, int v) {
    MoveTo(x, window, h, v);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// A shown window of the program that passes the test, once one shows; 0 when none does within
// the seconds.
Window WaitForWindow(Display* x, const std::function<bool(Window)>& test, int seconds = 60) {
    Window found = 0;
    WaitFor(
        [&] {
            for (Window window : ProgramWindows(x))
                if (test(window)) found = window;
            return found != 0;
        },
        seconds);
    return found;
}

// The welcome screen once it shows; 0 when it does not.
Window WaitForWelcome(Display* x) {
    Window welcome = 0;
    XWindowAttributes shown{};
    WaitFor([&] { return (welcome = FindWelcomeScreen(x, shown)) != 0; }, 60);
    return welcome;
}

// A shown window of the program that is not among those given, once one shows.
Window WaitForNewWindow(Display* x, const std::vector<Window>& known, int seconds = 60) {
    return WaitForWindow(
        x,
        [&](Window window) { return std::find(known.begin(), known.end(), window) == known.end(); },
        seconds);
}

// The shown window of the program with the title, once it shows; 0 when none does.
Window WaitForTitle(Display* x, const std::string& title, int seconds = 60) {
    Window found = 0;
    XWindowAttributes attributes{};
    WaitFor(
        [&] {
            found = FindProgramWindowIf(x, attributes,
                                        [&](const std::string& shown) { return shown == title; });
            return found != 0;
        },
        seconds);
    return found;
}

// Waits until two pictures of the window taken a moment apart are the same, as they are once
// the window has been drawn and is waiting for input; answers whether it settled.
bool WaitSettled(Display* x, Window window, int seconds = 30) {
    GdkPixbuf* last = nullptr;
    const bool settled = WaitFor(
        [&] {
            GdkPixbuf* shot = WindowShots::Shot(x, window);
            int different = 1;
            const bool same = shot != nullptr && last != nullptr &&
                              WindowShots::LooksLike(shot, last, different) && different == 0;
            if (last != nullptr) g_object_unref(last);
            last = shot;
            return same;
        },
        seconds);
    if (last != nullptr) g_object_unref(last);
    return settled;
}

bool Shown(Display* x, Window window) {
    const std::vector<Window> windows = ProgramWindows(x);
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// A key pressed with Ctrl, and Shift too when asked.
void Chord(Display* x, KeySym key, bool withShift = false) {
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    if (withShift) XTestFakeKeyEvent(x, shift, True, CurrentTime);
    Tap(x, key, true);
    if (withShift) XTestFakeKeyEvent(x, shift, False, CurrentTime);
    XSync(x, False);
}

// A drag of the first button from the point of the window to the other, through the points
// between, paced as a hand would move.
void Drag(Display* x, Window window, int fromH, int fromV, int toH, int toV) {
    MoveTo(x, window, fromH, fromV);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Geometry at = GeometryOf(x, window);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        XTestFakeMotionEvent(x, -1, at.x + fromH + (toH - fromH) * step / kSteps,
                             at.y + fromV + (toV - fromV) * step / kSteps, CurrentTime);
        XSync(x, False);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// A turn leaves the rotation handle at the distance from the pivot where it was let go, which
// the handles of the placements before keep: drawn for them, it may stand a pixel off. Two
// handles' squares of pixels may differ for it; a site drawn anywhere else makes thousands.
constexpr int kHandlePixels = 2 * 7 * 7;

// Waits until the window shows the picture's pixels, each within WindowShots' tolerance of a
// component, but for the rotation handle's.
// The part of a project window's picture inside the menu bar and the toolbar, the rulers, the
// bar and the captions: the canvas, whose pixels an undo gives back (the rulers' marks follow
// the mouse, the captions the last thing reported, the toolbar's Undo and Redo their status).
// The picture holds the part's pixels.
GdkPixbuf* CanvasPart(GdkPixbuf* window) {
    constexpr int kInset = 24, kTop = 64 + 58;
    const int width = gdk_pixbuf_get_width(window), height = gdk_pixbuf_get_height(window);
    return gdk_pixbuf_new_subpixbuf(window, kInset, kTop, width - 2 * kInset,
                                    height - kTop - kInset);
}

bool WaitShows(Display* x, Window window, GdkPixbuf* expected, int seconds = 30) {
    GdkPixbuf* expectedCanvas = CanvasPart(expected);
    const bool shown = WaitFor(
        [&] {
            GdkPixbuf* shot = WindowShots::Shot(x, window);
            int different = kHandlePixels + 1;
            if (shot != nullptr) {
                GdkPixbuf* canvas = CanvasPart(shot);
                WindowShots::LooksLike(canvas, expectedCanvas, different);
                g_object_unref(canvas);
                g_object_unref(shot);
            }
            return different <= kHandlePixels;
        },
        seconds);
    g_object_unref(expectedCanvas);
    return shown;
}

// The window's picture once it has changed from the one given and settled again; null when
// it does not change. The caller owns the picture.
GdkPixbuf* NextPicture(Display* x, Window window, GdkPixbuf* before) {
    const bool changed = WaitFor([&] {
        GdkPixbuf* shot = WindowShots::Shot(x, window);
        int different = 0;
        if (shot != nullptr) WindowShots::LooksLike(shot, before, different);
        if (shot != nullptr) g_object_unref(shot);
        return different != 0;
    });
    return changed && WaitSettled(x, window) ? WindowShots::Shot(x, window) : nullptr;
}

// The sign the test opens: a text at the top, a shape in the middle and a group of two shapes
// at the bottom; the layout is 2048 by 2688 centred on (0, 0).
enum : int { kText, kShape, kGroup, kMemberA, kMemberB };
constexpr APoint kShapePivot = {-300, 0};
constexpr UInt16 kShapeSize = 700;

HORef<SSite> ShapeSite(UInt8 shape, APoint centre, UInt16 length, UInt16 breadth) {
    HORef<SSite> site = new SSite(kShapeSite, 0, centre, length, breadth, 1, nullptr);
    site->GetSite().foreShape = shape;
    return site;
}

HORef<SQuilloryModel> EditedSign() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    HORef<SSite> text = new SSite(kTextSite, 0, {0, -950}, 1600, 400, 1, "Times");
    text->AdoptMiscMessage(ProjectTest::Block("Hello"));
    sites.push_back(text);
    sites.push_back(ShapeSite(3, kShapePivot, kShapeSize, kShapeSize));
    // A group is stored as a graphic of the group category.
    HORef<SSite> group = new SSite(kGraphicSite, 0, {0, 950}, 1600, 500, 1, nullptr);
    group->GetSite().status = UInt16(kGroupSite | kSiteScalable);
    group->GetSite().miscGraphicCategory = 254;
    group->SetGroupCount(2);
    sites.push_back(group);
    sites.push_back(ShapeSite(1, {-400, 950}, 600, 500));
    sites.push_back(ShapeSite(5, {400, 950}, 600, 500));
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

// Once a step of the test has failed, pictures of every window of the program are written
// beside the temporary files for a look when the drive ends.
struct PicturesOnFailure {
    Display* x;
    std::string test;
    ~PicturesOnFailure() {
        if (!::testing::Test::HasFailure()) return;
        int n = 0;
        for (Window window : ProgramWindows(x)) {
            GdkPixbuf* shot = WindowShots::Shot(x, window);
            if (shot == nullptr) continue;
            const fs::path path =
                fs::temp_directory_path() / (test + "-" + std::to_string(++n) + ".actual.png");
            gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
            g_object_unref(shot);
            ADD_FAILURE() << "\"" << TitleOf(x, window) << "\" was shown: " << path;
        }
    }
};

class NewAndEditProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        // The chooser's window and the blank projects it lists, beside the program.
        for (const char* folder : {"BMCocoa Resources", "Blanks"})
            fs::copy(fs::path(BM_PROGRAM_DIR) / folder, mProgram->Dir() / folder,
                     fs::copy_options::recursive);
    }

    // Start-up shows a welcome screen of its own after the window with the menu bar (and any
    // alert before them, answered here too): closed,
    // the window with the menu bar stays, under the pointer so that keys go to it. Answers
    // that window.
    static Window CloseStartupWelcome(Display* x) {
        Window welcome = 0;
        WaitFor(
            [&] {
                XWindowAttributes shown{};
                if (FindProgramAlert(x, shown) != 0) {
                    PointInto(x, shown);
                    Tap(x, XK_Return);
                }
                return (welcome = FindWelcomeScreen(x, shown)) != 0;
            },
            60);
        EXPECT_NE(welcome, 0u);
        if (welcome == 0) return 0;
        Click(x, welcome, kClose.h, kClose.v);
        EXPECT_TRUE(WaitFor([&] { return !Shown(x, welcome); }));
        const std::vector<Window> shown = ProgramWindows(x);
        EXPECT_EQ(shown.size(), 1u);
        if (shown.size() != 1) return 0;
        XWindowAttributes start{};
        XGetWindowAttributes(x, shown.front(), &start);
        PointInto(x, start);
        return shown.front();
    }

    static std::string TestName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // The project file read as the program opens one: a model of the type its Finder type
    // names, read by the program's reader.
    HORef<SQuilloryModel> ReadProject(const MFileSpec& file) {
        FInfo info{};
        file.GetFinderInfo(info);
        const SModelType* type = mRegistry.DocTypeFromOSType(info.fdType);
        if (type == nullptr) return nullptr;
        HORef<SQuilloryModel> model = new SQuilloryModel(SQuilloryModel::BlankPanelType(), "Times",
                                                         type, SQuilloryModel::NewCardType());
        mRegistry.ParseDocument(*model, file);
        return model;
    }

    std::optional<Program> mProgram;
};

// The blank chosen: the greeting cards' first, a quarter-fold tall card of 2048 by 2688.
constexpr At kGreetingCards = {80, 185}, kFirstBlank = {303, 80}, kFinish = {712, 490};
constexpr SQuilloryModel::CardType kQuarterFoldTall = 0;

TEST_F(NewAndEditProcess, NewFromTheWelcomeScreenAndTheChooserMakesTheBlankCardChosen) {
    const fs::path saved = Work() / "Blank card.pgc";
    bool written = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .seconds = 240, .onWindow = [&](Display* x, Window) {
             const PicturesOnFailure pictures{x, TestName()};
             const Window start = CloseStartupWelcome(x);
             ASSERT_NE(start, 0u);

             // Screenshot 1: Ctrl+N shows the welcome screen.
             Tap(x, XK_n, true);
             const Window welcome = WaitForWelcome(x);
             ASSERT_NE(welcome, 0u);
             WindowShots::ExpectLooksLikeReference(x, welcome, Reference("WelcomeScreen"));

             // Screenshot 2: its design-from-scratch button opens the chooser over the blanks.
             Click(x, welcome, kDesignFromScratch.h, kDesignFromScratch.v);
             const Window chooser = WaitForTitle(x, "Start from a Blank Project");
             ASSERT_NE(chooser, 0u);
             EXPECT_FALSE(Shown(x, welcome));
             WindowShots::ExpectLooksLikeReference(x, chooser, Reference("new_chooser"));

             // Screenshot 3: the greeting cards, their first blank and Finish make an untitled
             // project of it, zoomed to fit.
             Click(x, chooser, kGreetingCards.h, kGreetingCards.v);
             WindowShots::ExpectLooksLikeReference(x, chooser, Reference("new_chooser_cards"));
             Click(x, chooser, kFirstBlank.h, kFirstBlank.v);
             ASSERT_TRUE(WaitSettled(x, chooser));
             Click(x, chooser, kFinish.h, kFinish.v);
             const Window project = WaitForNewWindow(x, {start, chooser});
             ASSERT_NE(project, 0u);
             // The chooser goes once the project is made, which may come after its window.
             EXPECT_TRUE(WaitFor([&] { return !Shown(x, chooser); }));
             EXPECT_EQ(TitleOf(x, project), "untitled");
             WindowShots::ExpectLooksLikeReference(x, project, Reference("new_project"));

             // Ctrl+S asks for a name: typed with its folder (the name field's selection is the
             // name without its extension), Return writes the file.
             XWindowAttributes shown{};
             XGetWindowAttributes(x, project, &shown);
             PointInto(x, shown);
             Chord(x, XK_s);
             const Window dialog = WaitForNewWindow(x, {start, project});
             ASSERT_NE(dialog, 0u);
             EXPECT_EQ(TitleOf(x, dialog), "Save");
             MoveTo(x, dialog, 300, 26);
             ASSERT_TRUE(WaitSettled(x, dialog));
             // Typed at once: the location field's completion would step in between slow keys.
             Type(x, (Work() / "Blank card").string(), 0);
             ASSERT_TRUE(WaitSettled(x, dialog));
             Tap(x, XK_Return);
             written = WaitFor([&] { return TitleOf(x, project) == saved.filename().string(); });
             PointInto(x, shown);
         }});
    EXPECT_TRUE(written);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_TRUE(written);

    // The file holds the blank card chosen: a greeting card of its fold, every face of it
    // empty and of the blank's size.
    const MFileSpec file = In(Work(), saved.filename().string());
    const HORef<SQuilloryModel> card = ReadProject(file);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetDocType(), &sGreetingCard);
    EXPECT_EQ(card->GetCardType(), kQuarterFoldTall);
    ASSERT_EQ(card->FaceCount(), sGreetingCard.GetFaceCount());
    for (UInt16 face = 0; face < card->FaceCount(); ++face) {
        const HORef<SPanel> panel = card->GetPanel(card->IndexToFace(face));
        ASSERT_NE(panel, nullptr) << "face " << face;
        EXPECT_EQ(panel->LayoutWidth(), 2048) << "face " << face;
        EXPECT_EQ(panel->LayoutHeight(), 2688) << "face " << face;
        EXPECT_TRUE(panel->GetSiteList().empty()) << "face " << face;
    }
}

// The shape's handles in the project window, zoomed to fit, and where the three drags take
// them: its pivot 30 pixels right and 20 up; then its bottom right corner 30 pixels right and
// down; then the rotation handle (right of the pivot, past the right edge's middle) round to
// straight under the pivot, a quarter turn.
// The toolbar above the canvas puts the sign 71 pixels lower in the window: its 58 pixels,
// and half of the room the window, down to the bottom of the work area, gives the canvas.
constexpr int kBelowToolbar = 71;
constexpr At kShapeBody = {193, 481 + kBelowToolbar};
constexpr At kPivotHandle = {255, 481 + kBelowToolbar}, kPivotTo = {285, 461 + kBelowToolbar};
constexpr At kCornerHandle = {400, 576 + kBelowToolbar}, kCornerTo = {430, 606 + kBelowToolbar};
constexpr At kRotateHandle = {459, 476 + kBelowToolbar}, kRotateTo = {301, 635 + kBelowToolbar};

// The layout units a pixel of the window stands for: the sign's 2048 units across are 657
// pixels of the window (the canvas inside the vertical ruler and the bar).
constexpr double kUnitsPerPixel = 2048.0 / 657;

// The shape's placement after the three drags, worked out from them: moved by the pivot's
// drag; its bottom right corner taken by the corner's drag with the top left corner in place;
// turned by the angle between the rotation handle's start and end about the pivot.
Placement ExpectedShapePlacement() {
    Placement p =
        (*std::next(EditedSign()->Panel()->GetSiteList().begin(), kShape))->GetPlacement();
    const auto units = [](int pixels) { return SInt16(std::lround(pixels * kUnitsPerPixel)); };
    p.pivot.x = SInt16(p.pivot.x + units(kPivotTo.h - kPivotHandle.h));
    p.pivot.y = SInt16(p.pivot.y + units(kPivotTo.v - kPivotHandle.v));
    const int growH = units(kCornerTo.h - kCornerHandle.h);
    const int growV = units(kCornerTo.v - kCornerHandle.v);
    p.length = UInt16(p.length + growH);
    p.breadth = UInt16(p.breadth + growV);
    p.pivot.x = SInt16(p.pivot.x + growH / 2);
    p.pivot.y = SInt16(p.pivot.y + growV / 2);
    // The window's pivot after the first two drags, and the turn about it.
    const double pivotH = kPivotTo.h + (kCornerTo.h - kCornerHandle.h) / 2.0;
    const double pivotV = kPivotTo.v + (kCornerTo.v - kCornerHandle.v) / 2.0;
    const double turn = std::atan2(kRotateTo.v - pivotV, kRotateTo.h - pivotH) -
                        std::atan2(kRotateHandle.v - pivotV, kRotateHandle.h - pivotH);
    p.baselineAngle = UInt16(std::lround(turn / (2 * M_PI) * 65536.0) & 0xFFFF);
    return p;
}

// Each field within what a pixel of the drags can make of it: two pixels' units for the
// pivot and sizes, a degree for the angle.
void ExpectPlacementNear(const Placement& actual, const Placement& expected) {
    const double slack = 2 * kUnitsPerPixel;
    EXPECT_NEAR(actual.pivot.x, expected.pivot.x, slack);
    EXPECT_NEAR(actual.pivot.y, expected.pivot.y, slack);
    EXPECT_NEAR(actual.length, expected.length, slack);
    EXPECT_NEAR(actual.breadth, expected.breadth, slack);
    EXPECT_NEAR(SInt16(actual.baselineAngle - expected.baselineAngle), 0, 65536 / 360);
    EXPECT_EQ(actual.skew, expected.skew);
    EXPECT_EQ(actual.placementType, expected.placementType);
}

TEST_F(NewAndEditProcess, AProjectOpenedIsEditedByItsHandlesUndoneRedoneAndSaved) {
    const MFileSpec file = SaveProject("Edit.psn", *EditedSign());
    bool saved = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .seconds = 240, .onWindow = [&](Display* x, Window) {
             const PicturesOnFailure pictures{x, TestName()};
             const Window start = CloseStartupWelcome(x);
             ASSERT_NE(start, 0u);

             // Screenshot 4: File > Open (its key), the file's path typed into the location
             // field (Ctrl+L) and Return open the project in its window.
             Chord(x, XK_o);
             const Window dialog = WaitForNewWindow(x, {start});
             ASSERT_NE(dialog, 0u);
             EXPECT_EQ(TitleOf(x, dialog), "Open");
             MoveTo(x, dialog, 300, 300);
             ASSERT_TRUE(WaitSettled(x, dialog));
             Chord(x, XK_l);
             ASSERT_TRUE(WaitSettled(x, dialog));
             // Typed at once: the location field's completion would step in between slow keys.
             Type(x, PathOf(file), 0);
             ASSERT_TRUE(WaitSettled(x, dialog));
             Tap(x, XK_Return);
             const Window project = WaitForTitle(x, "Edit.psn");
             ASSERT_NE(project, 0u);
             WindowShots::ExpectLooksLikeReference(x, project, Reference("edit_opened"));

             // Screenshot 5: a click on the shape shows its handles. It is away from the pivot,
             // so that the drag's press there makes no double click of the two.
             Click(x, project, kShapeBody.h, kShapeBody.v);
             WindowShots::ExpectLooksLikeReference(x, project, Reference("edit_selected"));
             // The window's pictures after the click and after each drag.
             std::vector<GdkPixbuf*> steps = {WindowShots::Shot(x, project)};
             ASSERT_NE(steps.back(), nullptr);

             // Screenshot 6: the pivot moves the shape, the corner resizes it about the
             // opposite one and the rotation handle turns it.
             for (const auto& [from, to] :
                  {std::pair{kPivotHandle, kPivotTo}, std::pair{kCornerHandle, kCornerTo},
                   std::pair{kRotateHandle, kRotateTo}}) {
                 Drag(x, project, from.h, from.v, to.h, to.v);
                 steps.push_back(NextPicture(x, project, steps.back()));
                 ASSERT_NE(steps.back(), nullptr)
                     << "a drag from (" << from.h << ", " << from.v << ") changed nothing";
             }
             WindowShots::ExpectLooksLikeReference(x, project, Reference("edit_changed"));

             // Each drag is a step of its own: Ctrl+Z three times gives back the pixels of the
             // drags before, down to the click's; Shift+Ctrl+Z three times those after, up to
             // the last drag's.
             for (std::size_t step = steps.size() - 1; step > 0; --step) {
                 Chord(x, XK_z);
                 EXPECT_TRUE(WaitShows(x, project, steps[step - 1])) << "undo to " << step - 1;
             }
             for (std::size_t step = 1; step < steps.size(); ++step) {
                 Chord(x, XK_z, true);
                 EXPECT_TRUE(WaitShows(x, project, steps[step])) << "redo to " << step;
             }
             for (GdkPixbuf* picture : steps)
                 g_object_unref(picture);

             // Ctrl+S writes the file in place; once it reads with the shape changed, it is
             // the saved project.
             Chord(x, XK_s);
             saved = WaitFor([&] {
                 try {
                     const HORef<SQuilloryModel> read = ReadProject(file);
                     return read != nullptr &&
                            (*std::next(read->Panel()->GetSiteList().begin(), kShape))
                                    ->GetPlacement()
                                    .baselineAngle != 0;
                 } catch (...) {
                     return false;
                 }
             });
             XWindowAttributes shown{};
             XGetWindowAttributes(x, project, &shown);
             PointInto(x, shown);
         }});
    EXPECT_TRUE(saved);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_TRUE(saved);

    // Read back: the shape has the placement the drags gave it, every other site is as the
    // test wrote it, field by field.
    const HORef<SQuilloryModel> read = ReadProject(file);
    ASSERT_NE(read, nullptr);
    const SiteList sites = read->Panel()->GetSiteList();
    const SiteList made = EditedSign()->Panel()->GetSiteList();
    ASSERT_EQ(sites.size(), made.size());
    const Placement& shape = (*std::next(sites.begin(), kShape))->GetPlacement();
    ExpectPlacementNear(shape, ExpectedShapePlacement());
    (*std::next(made.begin(), kShape))->GetSite().placement = shape;
    for (auto r = sites.begin(), m = made.begin(); r != sites.end(); ++r, ++m)
        ProjectTest::ExpectSameStoredSite(**r, **m);
}

} // namespace
