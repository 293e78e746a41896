/*
 * Decides what a drop asks of its source and turns the answers into drag items. TargetsToFetch
 * first narrows the offered targets to a list; the GTK side requests these in turn and then passes
 * each answer to AddReceived, which picks a conversion by target name and adds files, text, a
 * picture or a private flavor to the drag. The one state carried between those calls is the
 * caller's item reference for private flavors.
 */
#include "Platform/Drag/DragIncoming.h"

#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTargets.h"

#include <glib.h>

#include <algorithm>

namespace {

constexpr FlavorType kNoDataFlavor = FourCC("fdtt");
constexpr FlavorType kTextFlavor = FourCC("TEXT");
constexpr FlavorType kPictureFlavor = FourCC("PICT");
constexpr char kURIList[] = "text/uri-list";
constexpr char kPlainText[] = "text/plain";
constexpr const char* kImageTargets[] = {"image/png", "image/jpeg", "image/gif", "image/bmp",
                                         "image/tiff"};
// The order is the preference: plain text comes last because it is the one whose encoding has to
// be worked out from its bytes.
constexpr const char* kTextTargets[] = {ScrapTargets::kTextPlainUTF8, ScrapTargets::kUTF8String,
                                        kPlainText};

bool Offers(const std::vector<std::string>& offered, const std::string& target) {
    return std::find(offered.begin(), offered.end(), target) != offered.end();
}

template <size_t N> bool IsOneOf(const std::string& target, const char* const (&targets)[N]) {
    return std::find(std::begin(targets), std::end(targets), target) != std::end(targets);
}

void AddFlavorItem(DragRef drag, FlavorType type, const std::string& bytes) {
    const DragItemRef item = DragAddItem(drag);
    DragAddFlavor(drag, item, type, bytes.data(), Size(bytes.size()));
}

// One file item for each local file of the list; comments, other schemes and files that are
// gone bring nothing.
void AddFiles(DragRef drag, const std::string& list) {
    gchar** uris = g_uri_list_extract_uris(list.c_str());
    if (uris == nullptr) return;
    // A URI that is not a local file gives a null path and is skipped, so one bad entry does not
    // stop the rest.
    for (gchar** uri = uris; *uri != nullptr; ++uri)
        if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
            DragAddFile(drag, path);
            g_free(path);
        }
    g_strfreev(uris);
}

std::string Latin1ToUTF8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            // A byte from 0x80 up becomes two: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
            utf8 += char(0xC0 | (b >> 6));
            utf8 += char(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

} // namespace

namespace DragIncoming {

std::vector<std::string> TargetsToFetch(const std::vector<std::string>& offered,
                                        bool fromThisProcess) {
    if (fromThisProcess) {
        std::vector<std::string> own;
        for (const std::string& target : offered) {
            FlavorType type = 0;
            if (DragFlavorOfTarget(target, type) && type != kNoDataFlavor) own.push_back(target);
        }
        // With no private target left, the drag is treated like one from another program.
        if (!own.empty()) return own;
    }
    for (const char* image : kImageTargets)
        if (Offers(offered, image)) return {image};
    if (Offers(offered, kURIList)) return {kURIList};
    for (const char* text : kTextTargets)
        if (Offers(offered, text)) return {text};
    // The list must never be empty: the GTK side requests its front element without checking.
    return {kURIList};
}

void AddReceived(DragRef drag, DragItemRef& own, const std::string& target,
                 const std::string& data) {
    if (drag == nullptr) return;
    FlavorType type = 0;
    if (DragFlavorOfTarget(target, type)) {
        if (own == 0) own = DragAddItem(drag);
        DragAddFlavor(drag, own, type, data.data(), Size(data.size()));
    } else if (target == kURIList) {
        AddFiles(drag, data);
    } else if (IsOneOf(target, kTextTargets)) {
        // Text the source says is UTF-8 keeps its conversion ('?' for what is malformed).
        const std::string text =
            target == kPlainText ? TextFromDesktop(data) : ScrapTargets::TextFromDesktop(data);
        if (!text.empty()) AddFlavorItem(drag, kTextFlavor, text);
    } else if (IsOneOf(target, kImageTargets)) {
        // The item is added only after the conversion succeeds, so a failed picture leaves no
        // empty item behind.
        std::string picture;
        if (ScrapPictures::ImageToPicture(data, target, &picture))
            AddFlavorItem(drag, kPictureFlavor, picture);
    }
}

std::string TextFromDesktop(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // Given a length, GLib also rejects text with a zero byte inside, which then takes the Latin-1
    // path.
    if (g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr))
        return ScrapTargets::TextFromDesktop(bytes);
    return ScrapTargets::TextFromDesktop(Latin1ToUTF8(bytes));
}

} // namespace DragIncoming
