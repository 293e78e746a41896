/*
 * Reads a music library property list into class-wide tables and turns them into texts for a
 * dialog. ParseITunesXML walks from the document through the plist element to the top dictionary
 * and hands its branches to GetTracks and GetPlaylists; albums and artists are grouped from the
 * tracks in between. A lookup runs in steps: GetIndex finds a position, VerifyXMLTreeRef checks
 * the node there, and GetItemValue takes its text. The names in the tables are borrowed from
 * sDocument, so tables and document are dropped together. GetITunesInformation works on the filled
 * tables and joins playlist items to tracks by ID.
 */
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/FileCommands/LibraryXML/PlistTree.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

SInt32 SITunesParser::g_bITunesExists = 0;
SITunesParser::TrackMap SITunesParser::m_trackMap;
SITunesParser::NamedList SITunesParser::m_playlistMap;
SITunesParser::NamedList SITunesParser::m_artistMap;
SITunesParser::NamedList SITunesParser::m_albumMap;
CFXMLTreeRef SITunesParser::sDocument = nullptr;

using namespace PlistTree;

namespace {

const char* const kLibraryPath = "Music/iTunes/iTunes Music Library.xml";

// The keys of the item kinds as strings, by kind (kind 7 has none), made once; null for a kind
// without a key.
CFStringRef KeyTextOfKind(int kind) {
    // The position in this array is the ItemKind value, so kTotalTime = 5 picks "Total Time"; a
    // key added or moved here has to keep step with the enum.
    static const CFStringRef keys[] = {
        nullptr,         CFSTR("Track ID"),   CFSTR("Name"),         CFSTR("Artist"),
        CFSTR("Album"),  CFSTR("Total Time"), CFSTR("Track Number"), nullptr,
        CFSTR("Tracks"), CFSTR("Playlists")};
    return kind >= 0 && kind < int(std::size(keys)) ? keys[kind] : nullptr;
}

// The tags the reader looks for, made once.
struct Tags {
    CFStringRef dict = CFSTR("dict");
    CFStringRef string = CFSTR("string");
    CFStringRef integer = CFSTR("integer");
};

const Tags& Tag() {
    static const Tags tags;
    return tags;
}

// The names of the table joined by tabs.
std::u16string JoinedNames(const SITunesParser::NamedList& table) {
    std::u16string joined;
    for (const SITunesParser::NamedTracks& entry : table) {
        // The address, not the name, tells the first entry, so a later playlist of the same name
        // still gets its tab. An empty table gives an empty string.
        if (&entry != &table.front()) joined += u'\t';
        joined += CharactersOf(entry.name);
    }
    return joined;
}

// Whether the node is an element of that tag (a mismatch is not logged).
bool IsElement(CFTreeRef node, const char* tag) {
    return SITunesParser::VerifyXMLTreeRef(node, kCFXMLNodeTypeElement, -1,
                                           CFStringMakeConstantString(tag), false);
}

} // namespace

bool SITunesParser::GetXMLURL(CFURLRef& url) {
    url = HomeFileURL(kLibraryPath);
    if (url == nullptr) CReportError::ReportError(__FILE__, __LINE__);
    return url != nullptr;
}

bool SITunesParser::ITunesXMLExists() {
    return LogFailures(__FILE__, [&] {
        CFURLRef url = nullptr;
        if (!GetXMLURL(url)) return false;
        CFHolder urlHolder(url);
        // A failed check throws its own line number, which LogFailures turns into a log line and
        // the answer false; the other operations here use the same pattern.
        if (TooLarge(url)) throw __LINE__;
        // A file that is missing or does not parse answers false without a log line.
        CFXMLTreeRef tree = CFXMLTreeCreateWithDataFromURL(
            kCFAllocatorDefault, url, kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
        if (tree == nullptr) return false;
        CFHolder treeHolder(tree);
        return VerifyXMLTreeRef(tree, kCFXMLNodeTypeDocument, 2, nullptr, true);
    });
}

int SITunesParser::GetNumberOfChildNodes(CFTreeRef node) {
    if (node == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return -1;
    }
    return int(CFTreeGetChildCount(node));
}

bool SITunesParser::VerifyXMLTreeRef(CFTreeRef node, int nodeType, int childCount,
                                     CFStringRef nodeString, bool reportMismatch) {
    return LogFailures(__FILE__, [&] {
        if (node == nullptr) return false;
        if (childCount >= 0 && GetNumberOfChildNodes(node) != childCount) throw __LINE__;
        CFXMLNodeRef data = CFXMLTreeGetNode(node);
        if (data == nullptr) throw __LINE__;
        if (nodeType != -1 && CFXMLNodeGetTypeCode(data) != nodeType) throw __LINE__;
        if (nodeString != nullptr && !SameText(CFXMLNodeGetString(data), nodeString)) {
            if (reportMismatch) throw __LINE__;
            return false;
        }
        return true;
    });
}

SITunesParser::SITunesParser() {
    EmptyTables();
}

SITunesParser::~SITunesParser() {
    ReleaseDocument();
}

// The order matters: the map holds plain pointers, so the tracks are deleted before it is cleared,
// and the tables go before the document whose strings they point to. CFRelease does not accept
// null, hence the test; resetting sDocument lets this run again, as when the destructor follows a
// reading that failed to parse.
void SITunesParser::ReleaseDocument() {
    for (auto& [id, track] : m_trackMap)
        delete track;
    EmptyTables();
    if (sDocument != nullptr) CFRelease(sDocument);
    sDocument = nullptr;
}

void SITunesParser::EmptyTables() {
    m_trackMap.clear();
    m_playlistMap.clear();
    m_artistMap.clear();
    m_albumMap.clear();
}

bool SITunesParser::GetIndex(CFTreeRef node, CFStringRef nodeString, int& index) {
    index = -1;
    if (GetNumberOfChildNodes(node) < 0) return true;
    const std::optional<int> found = ChildNamed(node, nodeString);
    if (!found) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    index = *found;
    return true;
}

bool SITunesParser::GetIndex(CFTreeRef dict, int kind, int& index) {
    index = -1;
    const CFStringRef key = KeyTextOfKind(kind);
    // The key test comes first, so a kind without a key, such as kFirstValue, never reaches
    // ValueOfKey: it ends with index -1, a log line and false.
    const std::optional<int> found =
        key != nullptr && GetNumberOfChildNodes(dict) >= 0 ? ValueOfKey(dict, key) : std::nullopt;
    if (!found) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    index = *found;
    return true;
}

bool SITunesParser::GetItemValue(CFTreeRef dict, int kind, CFStringRef elementName,
                                 CFStringRef& text) {
    // Starting from the empty string means that a caller never receives null, even when the lookup
    // fails.
    text = CFSTR("");
    return LogFailures(__FILE__, [&] {
        // The children of a dictionary alternate between key and value, so child 0 is the first
        // key and child 1 the first value. kFirstValue keeps that position and skips the key
        // lookup.
        int position = 1;
        if (kind != kFirstValue && !GetIndex(dict, kind, position)) return false;
        if (position < 0) return true;
        CFTreeRef value = CFTreeGetChildAtIndex(dict, position);
        // The element must hold exactly one child. An empty element has none: the mismatch is
        // logged, the empty text stays and the answer is still true, so such a value does not end
        // the reading.
        if (!VerifyXMLTreeRef(value, kCFXMLNodeTypeElement, 1, elementName, true)) return true;
        CFTreeRef content = CFTreeGetChildAtIndex(value, 0);
        if (!VerifyXMLTreeRef(content, kCFXMLNodeTypeText, -1, nullptr, true)) return true;
        if (CFStringRef found = NodeString(content)) text = found;
        return true;
    });
}

bool SITunesParser::GetItemValue(CFTreeRef dict, int kind, CFStringRef elementName, long& value) {
    value = 0;
    CFStringRef text = nullptr;
    if (!GetItemValue(dict, kind, elementName, text)) return false;
    value = IntegerOf(text);
    return true;
}

bool SITunesParser::AddTrack(SITunesTrack::_TrackInfo* info) {
    return LogFailures(__FILE__, [&] {
        if (info == nullptr) throw __LINE__;
        auto* track = new SITunesTrack(info);
        // For a new ID the map makes a null entry, and deleting null does nothing; for a known ID
        // the entry is the earlier track. The map owns the track from here on.
        SITunesTrack*& entry = m_trackMap[info->trackID];
        delete entry; // a later track of the same ID replaces the earlier
        entry = track;
        return true;
    });
}

bool SITunesParser::GetTracks(CFTreeRef tracks) {
    return LogFailures(__FILE__, [&] {
        // Keys and track dictionaries alternate, so 6 children are 3 tracks at positions 1, 3 and
        // 5. A null node counts as -1, and -1 / 2 is 0, so the loop does not run.
        const int count = GetNumberOfChildNodes(tracks) / 2;
        for (int i = 0; i < count; ++i) {
            CFTreeRef dict = CFTreeGetChildAtIndex(tracks, 2 * i + 1);
            if (!VerifyXMLTreeRef(dict, kCFXMLNodeTypeElement, -1, Tag().dict, true))
                throw __LINE__;
            long id = 0, time = 0;
            SITunesTrack::_TrackInfo info{};
            // One failed lookup ends the whole pass, not just this track.
            if (!GetItemValue(dict, kTrackID, Tag().integer, id) ||
                !GetItemValue(dict, kName, Tag().string, info.name) ||
                !GetItemValue(dict, kArtist, Tag().string, info.artist) ||
                !GetItemValue(dict, kAlbum, Tag().string, info.album) ||
                !GetItemValue(dict, kTotalTime, Tag().integer, time))
                throw __LINE__;
            info.trackID = SInt32(id);
            info.totalTime = SInt32(time);
            if (!AddTrack(&info)) throw __LINE__;
        }
        return true;
    });
}

bool SITunesParser::GetPlaylists(CFTreeRef playlists) {
    return LogFailures(__FILE__, [&] {
        const int count = GetNumberOfChildNodes(playlists);
        for (int p = 0; p < count; ++p) {
            CFTreeRef dict = CFTreeGetChildAtIndex(playlists, p);
            if (!VerifyXMLTreeRef(dict, kCFXMLNodeTypeElement, -1, Tag().dict, true))
                throw __LINE__;
            const int children = GetNumberOfChildNodes(dict);
            // The items are found by position, not by key: normally they are the last child. With
            // 12 children and no "true" element at position 3 they are the value of the last pair
            // but one, at 12 - 3 = 9 instead of 11.
            int itemsAt = children - 1;
            if (children == 12 && !IsElement(CFTreeGetChildAtIndex(dict, 3), "true"))
                itemsAt = children - 3;
            CFStringRef name = nullptr;
            if (!GetItemValue(dict, kFirstValue, Tag().string, name)) throw __LINE__;
            CFTreeRef items = CFTreeGetChildAtIndex(dict, itemsAt);
            if (!IsElement(items, "array")) continue;
            const int itemCount = GetNumberOfChildNodes(items);
            for (int i = 0; i < itemCount; ++i) {
                CFTreeRef item = CFTreeGetChildAtIndex(items, i);
                if (!VerifyXMLTreeRef(item, kCFXMLNodeTypeElement, 2, Tag().dict, true))
                    throw __LINE__;
                long id = 0;
                if (!GetItemValue(item, kFirstValue, Tag().integer, id)) throw __LINE__;
                // The entry is made with the first item, so a playlist with an empty array gets
                // none, and back() is always the entry of the current playlist. Two playlists of
                // the same name stay two entries.
                if (i == 0) m_playlistMap.push_back({name, {}});
                m_playlistMap.back().ids.push_back(SInt32(id));
            }
        }
        return true;
    });
}

bool SITunesParser::GroupTracks(NamedList& table, CFStringRef (SITunesTrack::*field)() const) {
    return LogFailures(__FILE__, [&] {
        // The names of the table are distinct, so the first equal one in table order is the
        // one the index finds.
        std::unordered_map<std::u16string, size_t> index;
        for (size_t i = 0; i < table.size(); ++i)
            index.emplace(CharactersOf(table[i].name), i);
        // The map runs by ascending ID, which sets the order of the names and of the IDs under
        // each. Tracks 5, 7 and 9 by artists A, B and A give A with 5 and 9, then B with 7.
        for (const auto& [id, track] : m_trackMap) {
            // An ID text that is no number was read as 0, so such a track stops the grouping here;
            // the entries made so far remain.
            if (id == 0 || id == INT_MAX || id == INT_MIN) throw __LINE__;
            const CFStringRef name = (track->*field)();
            if (name == nullptr) throw __LINE__;
            // The size before the push is the position the new entry will take: with two names in
            // the table, a third is indexed as 2 and lands at table[2]. For a known name emplace
            // changes nothing and entry leads to the existing position.
            const auto [entry, added] = index.emplace(CharactersOf(name), table.size());
            if (added) table.push_back({name, {}});
            table[entry->second].ids.push_back(id);
        }
        return true;
    });
}

bool SITunesParser::GetAlbums() {
    return GroupTracks(m_albumMap, &SITunesTrack::GetAlbum);
}

bool SITunesParser::GetArtists() {
    return GroupTracks(m_artistMap, &SITunesTrack::GetArtist);
}

bool SITunesParser::ParseITunesXML() {
    return LogFailures(__FILE__, [&] {
        CFURLRef url = nullptr;
        if (!GetXMLURL(url)) return false;
        CFHolder urlHolder(url);
        // This check comes before the release, so a file that is too large leaves the tables of an
        // earlier reading as they were; after the release they are empty until refilled.
        if (TooLarge(url)) throw __LINE__;
        // A second reading starts afresh: the tables refer to the earlier document's strings.
        ReleaseDocument();
        sDocument = CFXMLTreeCreateWithDataFromURL(kCFAllocatorDefault, url, kCFXMLParserAllOptions,
                                                   kCFXMLNodeCurrentVersion);
        // A file that is missing or does not parse fails here without a log line.
        if (sDocument == nullptr) return false;
        // From here on a failure keeps sDocument, since tables already filled may point into it;
        // the destructor or the next reading lets it go.
        if (!VerifyXMLTreeRef(sDocument, kCFXMLNodeTypeDocument, 2, nullptr, true)) return false;
        int index = -1;
        if (!GetIndex(sDocument, CFSTR("plist"), index)) return false;
        CFTreeRef plist = CFTreeGetChildAtIndex(sDocument, index);
        if (!VerifyXMLTreeRef(plist, kCFXMLNodeTypeElement, 1, CFSTR("plist"), true))
            throw __LINE__;
        if (!GetIndex(plist, Tag().dict, index)) return false;
        CFTreeRef top = CFTreeGetChildAtIndex(plist, index);
        if (!VerifyXMLTreeRef(top, kCFXMLNodeTypeElement, -1, Tag().dict, true)) throw __LINE__;
        if (!GetIndex(top, kTracks, index)) return false;
        CFTreeRef tracks = CFTreeGetChildAtIndex(top, index);
        if (!VerifyXMLTreeRef(tracks, kCFXMLNodeTypeElement, -1, Tag().dict, true)) throw __LINE__;
        // The order is needed: GetAlbums and GetArtists group the tracks that GetTracks has just
        // entered.
        if (!GetTracks(tracks) || !GetAlbums() || !GetArtists()) return false;
        if (!GetIndex(top, kPlaylists, index)) return false;
        CFTreeRef playlists = CFTreeGetChildAtIndex(top, index);
        if (!VerifyXMLTreeRef(playlists, kCFXMLNodeTypeElement, -1, CFSTR("array"), true))
            throw __LINE__;
        return GetPlaylists(playlists);
    });
}

bool SITunesParser::ConvertTimeToString(int milliseconds, CFStringRef& text) {
    text = nullptr;
    return LogFailures(__FILE__, [&] {
        if (milliseconds < 0) throw __LINE__;
        // Each division drops its remainder: 3725000 ms give s = 3725, m = 62, h = 1 and the text
        // 1:2:5, and 59999 ms give 0:59. The largest int comes to 596 hours, which fits the buffer
        // easily.
        const int s = milliseconds / 1000, m = s / 60, h = m / 60;
        char buffer[32];
        if (h > 0)
            std::snprintf(buffer, sizeof buffer, "%d:%d:%d", h, m % 60, s % 60);
        else
            std::snprintf(buffer, sizeof buffer, "%d:%d", m, s % 60);
        text = CFStringCreateWithCString(kCFAllocatorDefault, buffer, kCFStringEncodingMacRoman);
        if (text == nullptr) throw __LINE__;
        return true;
    });
}

bool SITunesParser::GetITunesInformation(CFStringRef& playlists, CFStringRef& artists,
                                         CFStringRef& albums, CFStringRef& playlistInformation) {
    playlists = artists = albums = playlistInformation = nullptr;
    return LogFailures(__FILE__, [&] {
        // This closes one quoted field and opens the next, so only the outer quotes of a track are
        // added separately.
        const std::u16string separator = u"\", \"";
        std::u16string blocks;
        for (const NamedTracks& playlist : m_playlistMap) {
            // Blocks follow one another with nothing between them, in the order of the playlist
            // names, so the second block belongs to the second name.
            blocks += u'{';
            for (size_t i = 0; i < playlist.ids.size(); ++i) {
                const auto found = m_trackMap.find(playlist.ids[i]);
                if (found == m_trackMap.end()) throw __LINE__;
                const SITunesTrack& track = *found->second;
                if (track.GetArtist() == nullptr || track.GetAlbum() == nullptr ||
                    track.GetName() == nullptr)
                    throw __LINE__;
                CFStringRef time = nullptr;
                if (!ConvertTimeToString(track.GetTime(), time)) throw __LINE__;
                CFHolder timeHolder(time);
                if (i != 0) blocks += u' ';
                blocks += u'"' + CharactersOf(track.GetArtist()) + separator +
                          CharactersOf(track.GetAlbum()) + separator +
                          CharactersOf(track.GetName()) + separator + CharactersOf(time) + u'"';
                if (i + 1 != playlist.ids.size()) blocks += u',';
            }
            blocks += u'}';
        }
        // The strings are made only after all blocks are built, so a throw above leaves all four
        // null and the caller with nothing to release.
        playlists = StringOf(JoinedNames(m_playlistMap));
        artists = StringOf(JoinedNames(m_artistMap));
        albums = StringOf(JoinedNames(m_albumMap));
        playlistInformation = StringOf(blocks);
        return true;
    });
}
