// Insert Playlist from the built program, run as a process of its own under the virtual
// display with a temporary home holding a music library that plistlib writes: the Insert
// menu's command opens the dialog bundle's dialog, which the keyboard drives to a playlist of
// ten tracks with the total time, both names and one site per line; Insert puts in thirteen
// text sites spread evenly down the panel, each one undo step, and Cancel puts in nothing.
// Without the library at start-up the command stays disabled after the file appears.

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/MusicLibrary/MusicLibraryFiles.h"
#include "InsertProcessFixture.h"
#include "ProgramProcess.h"

#include "Platform/Memory/MacMemory.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

constexpr const char* kDialogTitle = "Insert Playlist";

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TapWithAlt(Display* x, KeySym key) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Alt_L), True, CurrentTime);
    Tap(x, key);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Alt_L), False, CurrentTime);
    XSync(x, False);
    Pause(200);
}

// Chooses the Insert menu's first item, Playlist…, from the keyboard (the Insert menu is four
// steps right of the bar's first, after the program's, File, Edit and View menus) and answers
// the dialog's window once it is shown; once more if it did not come.
Window WaitForDialog(Display* x, int seconds);
Window ChoosePlaylist(Display* x, const XWindowAttributes& project, int seconds = 20) {
    Window dialog = ChooseMenuItem(x, XK_Right, 4, 0) ? WaitForDialog(x, seconds) : 0;
    if (dialog != 0 || seconds < 20) return dialog;
    Tap(x, XK_Escape);
    Tap(x, XK_Escape);
    PointInto(x, project);
    return ChooseMenuItem(x, XK_Right, 4, 0) ? WaitForDialog(x, seconds) : 0;
}

Window WaitForDialog(Display* x, int seconds) {
    XWindowAttributes shown{};
    Window found = 0;
    WaitFor(
        [&] {
            found = FindProgramWindowIf(
                x, shown, [](const std::string& title) { return title == kDialogTitle; });
            return found != 0;
        },
        seconds);
    if (found != 0) PointInto(x, shown);
    return found;
}

bool DialogGone(Display* x) {
    XWindowAttributes shown{};
    return WaitFor(
        [&] {
            return FindProgramWindowIf(x, shown, [](const std::string& title) {
                       return title == kDialogTitle;
                   }) == 0;
        },
        10);
}

// The text of a text site, as far as its first NUL.
std::string TextOf(const SSite& site) {
    Handle message = site.MiscMessage();
    if (message == nullptr) return {};
    const Size size = GetHandleSize(message);
    return std::string(*message, strnlen(*message, size_t(size)));
}

MusicLibraryFiles::Library TenTracks() {
    MusicLibraryFiles::Library library;
    std::vector<long> ids;
    for (long i = 1; i <= 10; ++i) {
        library.tracks.push_back({i, "Song " + std::to_string(i), "Artist", "Album", i * 61000});
        ids.push_back(i);
    }
    library.playlists = {{"Library", ids}, {"Party", ids}};
    return library;
}

class InsertPlaylistProcess : public InsertProcessTest::InsertProcessFixture {};

TEST_F(InsertPlaylistProcess, InsertsThePlaylistAsSitesEachUndoableAndCancelInsertsNothing) {
    MusicLibraryFiles::WriteLibraryFile(
        Home(), MusicLibraryFiles::PlistOf(MusicLibraryFiles::LibraryJSON(TenTracks())));
    const MFileSpec file = EmptySign("Playlist.psn");
    bool inserted = false, undone = false, cancelled = false;
    SiteList sites;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             if (ChoosePlaylist(x, project) == 0) return;
             // The Playlists tab, its table (which lists Party), its first row; then the total
             // time and one site per line; then Insert.
             TapWithAlt(x, XK_p);
             Tap(x, XK_Tab);
             Pause(200);
             Tap(x, XK_Down);
             Pause(300);
             TapWithAlt(x, XK_t);
             TapWithAlt(x, XK_x);
             TapWithAlt(x, XK_i);
             if (!DialogGone(x)) return;
             inserted = SavedWith(x, file, 13);
             if (!inserted) return;
             sites = SitesOf(file);
             // Undo takes the last site away.
             PointInto(x, project);
             Tap(x, XK_z, true);
             undone = SavedWith(x, file, 12);
             // Cancel puts nothing in and adds no step: the next Undo takes another site.
             if (ChoosePlaylist(x, project) == 0) return;
             TapWithAlt(x, XK_c);
             if (!DialogGone(x)) return;
             PointInto(x, project);
             Tap(x, XK_z, true);
             cancelled = SavedWith(x, file, 11);
         }});
    EXPECT_TRUE(inserted) << outcome.errors;
    EXPECT_TRUE(undone);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_EQ(sites.size(), 13u);
    // Down the panel in this order, each a step high and a step below the one before: the ten
    // tracks, the total time, the artist, the playlist.
    std::vector<std::string> texts;
    for (const HORef<SSite>& site : sites)
        texts.push_back(TextOf(*site));
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i)
        expected.push_back(std::to_string(i) + ". Song " + std::to_string(i) + " (" +
                           MusicLibraryFiles::TimeText(i * 61000) + ")");
    expected.push_back("Total Time: 55:55");
    expected.push_back("Various Artists");
    expected.push_back("Party");
    EXPECT_EQ(texts, expected);
    const UInt16 step = sites.front()->GetPlacement().breadth;
    EXPECT_GT(step, 0);
    SInt16 previous = SInt16(sites.front()->GetPlacement().pivot.y - step);
    for (const HORef<SSite>& site : sites) {
        EXPECT_EQ(site->GetPlacement().breadth, step);
        EXPECT_EQ(site->GetPlacement().pivot.y, previous + step);
        previous = site->GetPlacement().pivot.y;
    }
}

// Start-up looks for the library once: one that appears later leaves the command disabled.
TEST_F(InsertPlaylistProcess, ALibraryAddedAfterStartUpLeavesTheCommandDisabled) {
    const MFileSpec file = EmptySign("NoLibrary.psn");
    bool shown = true;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             MusicLibraryFiles::WriteLibraryFile(
                 Home(), MusicLibraryFiles::PlistOf(MusicLibraryFiles::LibraryJSON(TenTracks())));
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             shown = ChoosePlaylist(x, project, 5) != 0;
             Tap(x, XK_Escape);
             Pause(300);
             PointInto(x, project);
         }});
    EXPECT_FALSE(shown);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
