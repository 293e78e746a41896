/*
 * Puts the program's scrap record on the desktop's clipboard and reads the clipboards of other
 * programs. Offer lists the targets of the record's flavours and registers them with GTK, but
 * converts nothing: the bytes are made when a request reaches Answer with an index into that list.
 * Ownership is a flag that Offer sets and that falls either in GTK's clear callback or when Owns
 * asks the display; both ways call the lost handler. Reads wait in GTK calls that run the main
 * loop, so other code of the program can run before they return.
 */
#include "Platform/Scrap/ScrapDesktop.h"

#include "Platform/Events/NestedLoops.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTargets.h"

#include <gtk/gtk.h>

namespace {

enum class Form { Bytes, Text, PNG };

// One target on offer, with the flavour it is made from. One flavour can give several: 'TEXT'
// gives its private target and two of UTF-8 text.
struct Offered {
    std::string target;
    ScrapFlavorType flavor;
    Form form;
};

// Borrowed from Offer's caller and searched anew at each request, so an answer carries the
// record's bytes of that moment.
const ScrapRecord* sRecord = nullptr;
std::vector<Offered> sOffered;
bool sOwns = false;
// Set while the program replaces its own offer, when GTK clears the one before.
bool sOffering = false;
void (*sLost)() = nullptr;

GtkClipboard* Clipboard() {
    GdkDisplay* display = gdk_display_get_default();
    return display == nullptr ? nullptr
                              : gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
}

// The info number is the index that Entries gave the target. Returning without setting any data
// refuses the request.
void AnswerWith(GtkSelectionData* data, guint info) {
    if (sRecord == nullptr || info >= sOffered.size()) return;
    const Offered& offered = sOffered[info];
    const std::string* bytes = sRecord->Find(offered.flavor);
    if (bytes == nullptr) return;
    std::string made;
    switch (offered.form) {
    case Form::Bytes:
        made = *bytes;
        break;
    case Form::Text:
        made = ScrapTargets::TextToDesktop(*bytes);
        break;
    case Form::PNG:
        // A picture that cannot be played is refused.
        if (!ScrapPictures::PictureToPNG(*bytes, &made)) return;
        break;
    }
    gtk_selection_data_set(data, gdk_atom_intern(offered.target.c_str(), FALSE), 8,
                           reinterpret_cast<const guchar*>(made.data()), gint(made.size()));
}

// Another program's request: nothing may cross GTK's loop, so a conversion that runs out of
// memory refuses the request.
void Answer(GtkClipboard*, GtkSelectionData* data, guint info, gpointer) {
    try {
        AnswerWith(data, info);
    } catch (...) {
    }
}

void Cleared(GtkClipboard*, gpointer) {
    // A flavour put into an owned scrap renews the offer, and the lost handler empties the record,
    // so without this test putting a second flavour would wipe both.
    if (sOffering) return;
    sOwns = false;
    if (sLost != nullptr) sLost();
}

std::vector<Offered> OffersOf(const ScrapRecord& record) {
    std::vector<Offered> offers;
    for (const auto& [flavor, bytes] : record.flavors) {
        offers.push_back({ScrapTargets::PrivateTarget(flavor), flavor, Form::Bytes});
        if (flavor == FourCC("TEXT")) {
            offers.push_back({ScrapTargets::kUTF8String, flavor, Form::Text});
            offers.push_back({ScrapTargets::kTextPlainUTF8, flavor, Form::Text});
        } else if (flavor == FourCC("PICT")) {
            offers.push_back({ScrapTargets::kPNG, flavor, Form::PNG});
        }
    }
    return offers;
}

// The entries point into the strings of offers, which must stay unchanged while they are in use.
// Each keeps its index in the full list even when others are left out: for a lone 'TEXT' the
// storable entries carry 1 and 2, not 0 and 1, so AnswerWith still finds the right form.
std::vector<GtkTargetEntry> Entries(const std::vector<Offered>& offers, bool storableOnly) {
    std::vector<GtkTargetEntry> entries;
    for (size_t i = 0; i < offers.size(); ++i)
        if (!storableOnly || offers[i].form != Form::Bytes)
            entries.push_back({const_cast<gchar*>(offers[i].target.c_str()), 0, guint(i)});
    return entries;
}

} // namespace

namespace ScrapDesktop {

bool Available() {
    return Clipboard() != nullptr;
}

bool Offer(const ScrapRecord* record) {
    GtkClipboard* clipboard = Clipboard();
    if (clipboard == nullptr) return false;
    sRecord = record;
    sOffered = OffersOf(*record);
    const std::vector<GtkTargetEntry> entries = Entries(sOffered, false);
    // An empty offer still needs a target array, of no entries.
    static GtkTargetEntry none = {const_cast<gchar*>(""), 0, 0};
    sOffering = true;
    const bool taken =
        gtk_clipboard_set_with_data(clipboard, entries.empty() ? &none : entries.data(),
                                    guint(entries.size()), Answer, Cleared, nullptr);
    sOffering = false;
    sOwns = taken;
    if (!taken) return false;
    // The text and PNG forms outlive the program through a clipboard manager.
    const std::vector<GtkTargetEntry> storable = Entries(sOffered, true);
    if (!storable.empty())
        gtk_clipboard_set_can_store(clipboard, storable.data(), gint(storable.size()));
    return true;
}

namespace {

// Whether the display names one of the program's windows as the clipboard's owner. GDK gives
// another program's window as a foreign one.
bool DisplaySaysOwned(GdkDisplay* display) {
    GdkWindow* owner = gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD);
    return owner != nullptr && gdk_window_get_window_type(owner) != GDK_WINDOW_FOREIGN;
}

} // namespace

// This can call the lost handler, which makes a new scrap, so a caller must ask it before
// comparing scrap references.
bool Owns() {
    GdkDisplay* display = gdk_display_get_default();
    // The owner is asked of the display: the clear that tells of another program taking the
    // clipboard may still wait in the event queue.
    if (sOwns && display != nullptr && !DisplaySaysOwned(display)) {
        // The flag falls before the handler runs, so a handler that asks Owns again does not come
        // back here.
        sOwns = false;
        if (sLost != nullptr) sLost();
    }
    return sOwns;
}

void SetLostHandler(void (*lost)()) {
    sLost = lost;
}

std::vector<std::string> Targets() {
    std::vector<std::string> names;
    GtkClipboard* clipboard = Clipboard();
    if (clipboard == nullptr) return names;
    StNestedLoopTicker ticker;
    GdkAtom* atoms = nullptr;
    gint count = 0;
    if (!gtk_clipboard_wait_for_targets(clipboard, &atoms, &count)) return names;
    for (gint i = 0; i < count; ++i) {
        gchar* name = gdk_atom_name(atoms[i]);
        names.emplace_back(name);
        g_free(name);
    }
    g_free(atoms);
    return names;
}

namespace {

GtkSelectionData* Wait(const std::string& target) {
    GtkClipboard* clipboard = Clipboard();
    if (clipboard == nullptr) return nullptr;
    StNestedLoopTicker ticker;
    GtkSelectionData* data =
        gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(target.c_str(), FALSE));
    // GTK marks a failed transfer with a negative length. A length of zero is an answer, an empty
    // one, and is passed on.
    if (data != nullptr && gtk_selection_data_get_length(data) < 0) {
        gtk_selection_data_free(data);
        return nullptr;
    }
    return data;
}

} // namespace

bool Contents(const std::string& target, std::string* bytes) {
    GtkSelectionData* data = Wait(target);
    if (data == nullptr) return false;
    const guchar* raw = gtk_selection_data_get_data(data);
    bytes->assign(reinterpret_cast<const char*>(raw), size_t(gtk_selection_data_get_length(data)));
    gtk_selection_data_free(data);
    return true;
}

bool Text(const std::string& target, std::string* utf8) {
    GtkSelectionData* data = Wait(target);
    if (data == nullptr) return false;
    guchar* text = gtk_selection_data_get_text(data);
    // The text is a converted copy of its own, so it outlives the selection data and needs its own
    // g_free.
    gtk_selection_data_free(data);
    if (text == nullptr) return false;
    *utf8 = reinterpret_cast<const char*>(text);
    g_free(text);
    return true;
}

bool IsTextTarget(const std::string& target) {
    GdkAtom atom = gdk_atom_intern(target.c_str(), FALSE);
    return gtk_targets_include_text(&atom, 1);
}

std::vector<std::string> ImageTypes() {
    std::vector<std::string> types;
    GSList* formats = gdk_pixbuf_get_formats();
    for (GSList* f = formats; f != nullptr; f = f->next) {
        gchar** mimes = gdk_pixbuf_format_get_mime_types(static_cast<GdkPixbufFormat*>(f->data));
        for (gchar** m = mimes; m != nullptr && *m != nullptr; ++m)
            types.emplace_back(*m);
        g_strfreev(mimes);
    }
    // The formats belong to GdkPixbuf, so the list's cells are freed but not what they point to;
    // the MIME type arrays are copies and are freed whole.
    g_slist_free(formats);
    return types;
}

void Store() {
    // The clipboard manager fetches the targets that Offer marked as storable through Answer, so
    // the record must still hold its flavours here.
    if (GtkClipboard* clipboard = Clipboard(); clipboard != nullptr && sOwns)
        gtk_clipboard_store(clipboard);
}

} // namespace ScrapDesktop
