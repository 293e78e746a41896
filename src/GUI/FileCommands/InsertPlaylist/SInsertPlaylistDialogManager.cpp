/*
 * Feeds the music library's lists to a dialog in the application's bundle, runs it and collects
 * its answers. Calls into the bundle go by function name, and the answers come back through
 * callbacks that fill globals. ExecuteInsertPlaylistDialog keeps a fixed order: read the library,
 * clear the globals, register the callbacks, pass the lists, load the nib, run modally, then move
 * the strings from the globals into the members. GetText lends those members out, and the
 * destructor releases them.
 */
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistDialogManager.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/FileCommands/InsertPlaylist/InsertPlaylistCallbacks.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "Toolbox/MCursor.h"

#include <string>

namespace {

using TextCallback = void (*)(int, char*);
using HelpCallback = void (*)(int);

void ShowWatch() {
    MCursor(watchCursor).Use();
}

// Gives null when the bundle has no function of that name. The cast is unchecked, so the caller
// must name the function's true signature.
template <typename Function> Function Lookup(CFBundleRef bundle, const char* name) {
    return reinterpret_cast<Function>(
        CFBundleGetFunctionPointerForName(bundle, CFStringMakeConstantString(name)));
}

void Release(CFStringRef& text) {
    if (text != nullptr) CFRelease(text);
    text = nullptr;
}

std::u16string CharactersOf(CFStringRef text) {
    std::u16string characters(size_t(CFStringGetLength(text)), u'\0');
    if (!characters.empty())
        CFStringGetCharacters(text, CFRangeMake(0, CFIndex(characters.size())),
                              reinterpret_cast<UniChar*>(characters.data()));
    return characters;
}

// Replaces the string (released) by its characters from `from` up to `to`.
void ReplaceBySlice(CFStringRef& text, const std::u16string& characters, size_t from, size_t to) {
    CFStringRef slice = CFStringCreateWithCharacters(
        kCFAllocatorDefault, reinterpret_cast<const UniChar*>(characters.data() + from),
        CFIndex(to - from));
    // The new string is made before the old one is released, so a failure leaves the caller's text
    // valid.
    if (slice == nullptr) throw __LINE__;
    CFRelease(text);
    text = slice;
}

} // namespace

SInsertPlaylistDialogManager::~SInsertPlaylistDialogManager() {
    // Release accepts null, so this also holds after a run that stopped early and filled only some
    // members.
    for (CFStringRef* text : {&mAlbums, &mArtists, &mPlaylists, &mPlaylistInformation, &mArtist,
                              &mAlbumOrPlaylist, &mTrackInformation})
        Release(*text);
}

bool SInsertPlaylistDialogManager::ExecuteInsertPlaylistDialog(const SQuilloryDoc* doc) {
    const bool ran = LogFailures(__FILE__, [&] {
        ShowWatch();
        CFBundleRef bundle = SApplicationBundle::Get();
        if (doc == nullptr || bundle == nullptr) throw __LINE__;
        {
            // The reader is needed only until its lists are in the members, so it goes before the
            // dialog opens.
            SITunesParser reader;
            // A reading that stops part-way offers what it read.
            reader.ParseITunesXML();
            if (!reader.GetITunesInformation(mPlaylists, mArtists, mAlbums, mPlaylistInformation))
                throw __LINE__;
        }
        // Texts left from an earlier run would otherwise be taken for this run's answer when the
        // user cancels.
        ResetInsertPlaylistTexts();
        auto init = Lookup<int (*)(TextCallback)>(bundle, "InsertPlaylistDialog_init");
        if (init == nullptr) throw __LINE__;
        init(InsertPlaylistDialogCallbackText);
        auto help = Lookup<int (*)(HelpCallback)>(bundle, "InsertPlaylistDialog_setHelpCallback");
        if (help == nullptr) throw __LINE__;
        help(InsertPlaylistDialogHelpCallBack);
        // Built after the reading, since the pairs copy the member pointers as they are now.
        const std::pair<const char*, CFStringRef> lists[] = {
            {"InsertPlaylistDialog_setPlaylists", mPlaylists},
            {"InsertPlaylistDialog_setArtists", mArtists},
            {"InsertPlaylistDialog_setAlbums", mAlbums},
            {"InsertPlaylistDialog_setPlaylistInformation", mPlaylistInformation}};
        // The bundle's functions report success as 0; the first other result ends the run before
        // the dialog is shown.
        for (const auto& [name, text] : lists)
            if (SBundleHelpers::RunMethod_8(bundle, CFStringMakeConstantString(name), text) != 0)
                throw __LINE__;
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("InsertPlaylistDialog_loadNib")) != 0)
            throw __LINE__;
        ShowWatch();
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("InsertPlaylistDialog_startModal")) != 0)
            throw __LINE__;
        // The texts are the manager's from here on.
        mArtist = g_strRefArtistInsertPlaylist;
        mAlbumOrPlaylist = g_strRefAlbumOrPlaylistInsertPlaylist;
        mTrackInformation = g_strRefTrackInformationInsertPlaylist;
        mMultipleTextSites = g_bMultipleTextSites;
        // The references were moved without a retain, so the globals must let go of them here;
        // otherwise the next reset would release strings that the members still hold.
        g_strRefArtistInsertPlaylist = g_strRefAlbumOrPlaylistInsertPlaylist =
            g_strRefTrackInformationInsertPlaylist = nullptr;
        return true;
    });
    if (ran) return true;
    // Releases texts that arrived before the failure, such as when startModal sent some and then
    // returned an error.
    ResetInsertPlaylistTexts();
    return false;
}

void SInsertPlaylistDialogManager::GetText(CFStringRef& artist, CFStringRef& albumOrPlaylist,
                                           CFStringRef& trackInformation) const {
    artist = mArtist;
    albumOrPlaylist = mAlbumOrPlaylist;
    trackInformation = mTrackInformation;
}

// Takes off at most one tab at each end, so two leading tabs leave one. A text of a single tab
// becomes empty: the second test sees from equal to to and does not cut again.
bool SInsertPlaylistDialogManager::TrimTabs(CFStringRef& text) {
    return LogFailures(__FILE__, [&] {
        if (text == nullptr) throw __LINE__;
        const std::u16string characters = CharactersOf(text);
        size_t from = 0, to = characters.size();
        if (from < to && characters[from] == u'\t') ++from;
        if (from < to && characters[to - 1] == u'\t') --to;
        ReplaceBySlice(text, characters, from, to);
        return true;
    });
}

// Strips braces and quotes in any order and number, so {"Name"} becomes Name. The second loop
// stops at from, so a text made up of nothing else becomes an empty string, not a negative length.
bool SInsertPlaylistDialogManager::TrimChars(CFStringRef* text) {
    return LogFailures(__FILE__, [&] {
        if (text == nullptr || *text == nullptr) throw __LINE__;
        const std::u16string characters = CharactersOf(*text);
        size_t from = 0, to = characters.size();
        while (from < to && (characters[from] == u'{' || characters[from] == u'"'))
            ++from;
        while (to > from && (characters[to - 1] == u'}' || characters[to - 1] == u'"'))
            --to;
        ReplaceBySlice(*text, characters, from, to);
        return true;
    });
}
