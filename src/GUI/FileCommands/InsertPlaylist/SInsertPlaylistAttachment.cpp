/*
 * Carries out the insert-playlist command: it runs the dialog through a manager, works out an even
 * spacing for the texts that came back, and inserts them as text sites from top to bottom.
 * InitializeSitePlacementInfo must run before an insertion, because it sets the position, step and
 * size that InsertSite reads; InsertSite then moves the shared position down one step per site.
 * Errors are thrown as line numbers and turned into a false result by LogFailures around each
 * stage.
 */
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistDialogManager.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"
#include "Toolbox/MCursor.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The text as a NUL-terminated Mac Roman string; none for an empty text or one a character of
// which has no Mac Roman form.
std::vector<char> MacRoman(CFStringRef text) {
    const CFIndex length = CFStringGetLength(text);
    if (length == 0) return {};
    // A Mac Roman character is one byte.
    std::vector<char> bytes(size_t(length) + 1, '\0');
    if (!CFStringGetCString(text, bytes.data(), CFIndex(bytes.size()), kCFStringEncodingMacRoman))
        return {};
    // A converted text holds at least one character and its NUL, so callers can take an empty
    // vector as failure.
    return bytes;
}

// The pieces of the text between line feeds (empty pieces kept), each a string of its own.
std::vector<CFStringRef> Lines(CFStringRef text) {
    const CFIndex length = CFStringGetLength(text);
    std::vector<UniChar> characters(static_cast<size_t>(length));
    if (length > 0) CFStringGetCharacters(text, CFRangeMake(0, length), characters.data());
    std::vector<CFStringRef> lines;
    size_t from = 0;
    // The loop runs one past the last character so that the final piece is closed too. "A", line
    // feed, "B" gives "A" at index 1 and "B" at index 3, the end; an empty text gives one empty
    // piece.
    for (size_t at = 0; at <= characters.size(); ++at)
        if (at == characters.size() || characters[at] == u'\n') {
            lines.push_back(CFStringCreateWithCharacters(
                kCFAllocatorDefault, characters.data() + from, CFIndex(at - from)));
            from = at + 1;
        }
    return lines;
}

// Releases the strings when it goes.
struct StReleased {
    std::vector<CFStringRef> strings;
    ~StReleased() {
        for (CFStringRef text : strings)
            if (text != nullptr) CFRelease(text);
    }
};

} // namespace

SInsertPlaylistAttachment::SInsertPlaylistAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc != nullptr ? doc->GetPane() : nullptr, command), mDocument(doc) {
    if (doc == nullptr) CReportError::ReportError(__FILE__, __LINE__);
}

void SInsertPlaylistAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = SITunesParser::g_bITunesExists != 0;
}

void SInsertPlaylistAttachment::ExecuteCommand(SInt32 /*param*/) {
    LogFailures(__FILE__, [&] {
        InitCursor();
        MCursor watch(watchCursor);
        watch.Use();
        SInsertPlaylistDialogManager manager;
        if (!manager.ExecuteInsertPlaylistDialog(mDocument)) throw __LINE__;
        watch.Use();
        // These stay the manager's strings: they are valid until it goes at the end of the lambda
        // and must not be released here. After a cancel all three are null, so nothing is
        // inserted.
        CFStringRef artist = nullptr, albumOrPlaylist = nullptr, tracks = nullptr;
        manager.GetText(artist, albumOrPlaylist, tracks);
        const bool multiple = manager.IsMultipleTextSites();
        if (!InitializeSitePlacementInfo(tracks, artist, albumOrPlaylist, multiple)) throw __LINE__;
        // A failure here leaves the lambda, so the artist and the album or playlist name are then
        // not inserted either.
        if (tracks != nullptr && !(multiple ? InsertTextSites(tracks) : InsertTextSite(tracks)))
            throw __LINE__;
        if (artist != nullptr && !InsertTextSite(artist)) throw __LINE__;
        if (albumOrPlaylist != nullptr && !InsertTextSite(albumOrPlaylist)) throw __LINE__;
        return true;
    });
    // Outside the lambda, so the arrow cursor comes back after a failure too.
    InitCursor();
}

bool SInsertPlaylistAttachment::InitializeSitePlacementInfo(CFStringRef tracks, CFStringRef artist,
                                                            CFStringRef albumOrPlaylist,
                                                            bool multiple) {
    return LogFailures(__FILE__, [&] {
        SQuilloryPane* pane = GetPane();
        if (pane == nullptr || pane->Model() == nullptr) throw __LINE__;
        HORef<SPanel> panel = pane->Model()->Panel();
        if (panel == nullptr) throw __LINE__;
        Rect source;
        Rotangle destination;
        panel->GetRotangleMap(source, destination);
        const SInt32 height = destination.rect.bottom - destination.rect.top;
        // Starts at one more than the number of sites, which leaves a step free below the last one
        // and keeps the division from meeting zero. With a height of 600, an artist, an album and
        // three track lines the count is 6 and the step 100: the five sites sit 100 to 500 below
        // the top.
        SInt32 sites = 1;
        if (artist != nullptr) ++sites;
        if (albumOrPlaylist != nullptr) ++sites;
        // Splits with the same function as the insertion, so the count agrees with the lines; the
        // temporary releases them once they are counted.
        if (tracks != nullptr)
            sites += multiple ? SInt32(StReleased{Lines(tracks)}.strings.size()) : 1;
        mStep = SInt16(height / sites);
        mFirstOffset = SInt16(destination.rect.top + mStep);
        mPosition = pane->GetInsertPivot();
        mPosition.y = SInt16(mPosition.y + mFirstOffset);
        const APoint size = pane->GetInsertSize();
        mWidth = UInt16(size.x);
        mHeight = UInt16(mStep);
        return true;
    });
}

// Expects a pane with a model, which both callers check, and throws into their LogFailures when
// there is no current font.
void SInsertPlaylistAttachment::InsertSite(const char* macRoman, bool asLine) {
    SQuilloryPane* pane = GetPane();
    const char* font = pane->Model()->GetCurrentFont();
    if (font == nullptr) throw __LINE__;
    HORef<SSite> site = new SSite(kTextSite, 0, mPosition, mWidth, mHeight, 0, font);
    if (asLine) {
        site->SetMiscPointSize(UInt16(mPointSize));
        site->SetDoLevel(0xFFFF);
    }
    SPasteTextAction::PasteTextIntoSite(*site, macRoman);
    auto action = std::make_unique<SPasteTextAction>(kUndoTextID, pane, site);
    // The pane takes the action over only when the edit succeeded; otherwise the unique_ptr
    // deletes it.
    if (action->EditSitesAndUpdate()) pane->PostAction(action.release());
    // Moves on whether or not the edit succeeded, so later sites keep their planned places.
    mPosition.y = SInt16(mPosition.y + mStep);
    site->SetNotCurrent();
    site->SetNotSelected();
    site->SetNotSubSelected();
}

bool SInsertPlaylistAttachment::InsertTextSite(CFStringRef text) {
    return LogFailures(__FILE__, [&] {
        if (text == nullptr || GetPane() == nullptr || GetPane()->Model() == nullptr)
            throw __LINE__;
        const std::vector<char> bytes = MacRoman(text);
        if (bytes.empty()) throw __LINE__;
        InsertSite(bytes.data(), false);
        return true;
    });
}

bool SInsertPlaylistAttachment::InsertTextSites(CFStringRef text) {
    return LogFailures(__FILE__, [&] {
        if (text == nullptr || GetPane() == nullptr || GetPane()->Model() == nullptr)
            throw __LINE__;
        // Holds the strings for the whole loop and releases them on a throw as well.
        const StReleased lines{Lines(text)};
        // Line by line: a line that is empty or has no Mac Roman form ends the run there.
        for (CFStringRef line : lines.strings) {
            if (line == nullptr) throw __LINE__;
            const std::vector<char> bytes = MacRoman(line);
            if (bytes.empty()) throw __LINE__;
            InsertSite(bytes.data(), true);
        }
        return true;
    });
}
