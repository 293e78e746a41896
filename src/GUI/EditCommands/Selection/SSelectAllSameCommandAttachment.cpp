/*
 * Matches sites by a name stored in the site: the font for texts, the graphic for graphics and
 * symbols. The status method shows that name in the menu item, cut at the first control character,
 * while the command compares the stored fields up to their full size. The command walks the
 * panel's flat site list once, clearing old marks and setting new ones in the same pass.
 */
#include "GUI/EditCommands/Selection/SSelectAllSameCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/PlaceholderText.h"

#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Byte 0 is the length and the characters follow it, with no ending zero.
std::string Text(const Str255 text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void SetItemText(StringPtr name, const std::string& text) {
    // The caller may ask for the enabled state alone.
    if (name == nullptr) return;
    const size_t length = std::min<size_t>(text.size(), 255);
    name[0] = UInt8(length);
    std::memcpy(name + 1, text.data(), length);
}

// The name the site is matched by: its font for a text, its graphic otherwise.
std::string_view MatchName(const SSite& site) {
    const char* name = site.SiteType() == kTextSite ? site.MiscFontName() : site.MiscGraphicName();
    // The field's size bounds the search, since a name that fills its field may have no ending
    // zero.
    const size_t limit = site.SiteType() == kTextSite ? kSiteFontNameSize : kSiteKindAreaSize;
    return std::string_view(name, strnlen(name, limit));
}

// Looks only at the kind of the first site, so the caller has to compare kinds beforehand. Fills
// and groups never match, not even themselves.
bool SameName(const SSite& site, const SSite& selected) {
    switch (site.SiteType()) {
    case kGraphicSite:
    case kSymbolSite:
        return std::strncmp(site.MiscGraphicName(), selected.MiscGraphicName(),
                            kSiteKindAreaSize) == 0;
    case kTextSite:
        return std::strncmp(site.MiscFontName(), selected.MiscFontName(), kSiteFontNameSize) == 0;
    default:
        return false;
    }
}

} // namespace

SSelectAllSameCommandAttachment::SSelectAllSameCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command)
    : SCommandAttachment(pane, command) {}

void SSelectAllSameCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    Str255 text;
    GetIndString(text, STRx_SelectAllSame, kPlainText);
    SetItemText(status.name, Text(text));
    *status.enabled = false;
    SQuilloryModel& model = *GetPane()->Model();
    const HORef<SSite> selected = model.SelectedSite();
    if (selected == nullptr || !model.SimilarSitesSelected()) return;
    // The name up to the first control character after its first byte.
    std::string_view name = MatchName(*selected);
    // The search starts at the second byte, so a control character in first place is kept: 'A',
    // 'b', 0x0D, 'c' gives "Ab". The minimum with the size keeps an empty name in bounds, and the
    // cast keeps bytes above 0x7F from counting as negative.
    const auto stop = std::find_if(name.begin() + std::min<size_t>(1, name.size()), name.end(),
                                   [](char c) { return UInt8(c) < 0x20; });
    name = name.substr(0, size_t(stop - name.begin()));
    GetIndString(text, STRx_SelectAllSame, kNamedText);
    // A long name or a text naming it twice is cut to what an item text holds.
    SetItemText(status.name, PlaceholderText::Fill(Text(text), {"^0", name}));
    *status.enabled = true;
}

void SSelectAllSameCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane& pane = *GetPane();
    SQuilloryModel& model = *pane.Model();
    const HORef<SSite> selected = model.SelectedSite();
    const HORef<SPanel> panel = model.Panel();
    if (selected == nullptr || panel == nullptr) return;
    // Called with the old marks still set and again after the loop with the new ones, so the two
    // calls have to stay paired around the changes.
    pane.HiliteGrabs();
    UInt16 members = 0;
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        site->SetNotSelected();
        site->SetNotSubSelected();
        // A group's members follow it in the list. After a group of 3 the next three sites only
        // lose their marks, and the fourth is tested again.
        if (members > 0) {
            --members;
            continue;
        }
        if (site->SiteType() == kGroupSite) members = site->GroupCount();
        if (site->SiteType() == selected->SiteType() && SameName(*site, *selected))
            site->SetSelected();
    }
    pane.HiliteGrabs();
}
