// Interface files: GtkBuilder files of the interface folder, whose top-level windows become
// floating windows of the window layer with their widgets as the windows' controls.

#include "Platform/HIView/Nibs.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Events/EventsGdk.h"
#include "Platform/HIView/NibControlRecord.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Holds the path alone, so a file removed after CreateNibReference shows up as a failed parse in
// CreateWindowFromNib.
struct OpaqueIBNibRef {
    std::string path;
};

namespace {

// Empty means that no folder was set and NibsInterfaceFolder works one out. A function-local
// static is built at its first use, whatever the order of static initialisation.
std::string& FolderSetting() {
    static std::string folder;
    return folder;
}

bool SingleName(const std::string& name) {
    // A slash would lead out of the interface folder, and a NUL would end the path early where
    // c_str() hands it to GLib.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// What a builder id names: a control (with or without a command), a command alone, or a view
// of a registered class.
struct BuilderName {
    // Read this before the other fields: Parse can fill id and still leave None, as for
    // "ctrl:Main:7:cmd:toolong".
    enum Form { None, Control, Command, Object } form = None;
    HIViewID id{0, 0};
    UInt32 command = 0;
    std::string classID;
};

// Empty parts are kept, so "ctrl::7" gives "ctrl", "" and "7". A text without a colon gives
// itself, so there is at least one part and Parse can read parts[0] unchecked.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Packs the first character into the highest byte: "ABCD" gives 0x41424344. Going through unsigned
// char keeps a byte above 0x7F from spreading its sign over the others.
bool FourChars(const std::string& text, UInt32* code) {
    if (text.size() != 4) return false;
    *code = 0;
    for (unsigned char c : text)
        *code = (*code << 8) | c;
    return true;
}

bool Number(const std::string& text, SInt32* value) {
    // strtoll would stop at once on the terminator of an empty text, which would then pass as 0.
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // The end test refuses trailing text ("12x"), errno what long long cannot hold, and the limits
    // what SInt32 cannot ("3000000000").
    if (errno != 0 || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
    *value = SInt32(number);
    return true;
}

bool ControlID(const std::string& signature, const std::string& id, HIViewID* out) {
    UInt32 code = 0;
    // Number runs last and writes the id only when it succeeds, so a failure leaves out as it was.
    if (!FourChars(signature, &code) || !Number(id, &out->id)) return false;
    out->signature = code;
    return true;
}

// "ctrl:<signature>:<id>[:cmd:<code>]", "cmd:<code>", "hiobject:<class>:<signature>:<id>".
BuilderName Parse(const char* builderID) {
    BuilderName name;
    if (builderID == nullptr) return name;
    const std::vector<std::string> parts = Split(builderID);
    // Each part count is tested before the later parts are read. "ctrl:Main:12:cmd:save" splits
    // into five parts and gives ControlID {'Main', 12} with the command 'save'. A name that fits
    // no form stays None, and MakeViews then makes no view for the widget itself.
    if (parts[0] == "ctrl" && (parts.size() == 3 || (parts.size() == 5 && parts[3] == "cmd")) &&
        ControlID(parts[1], parts[2], &name.id) &&
        (parts.size() == 3 || FourChars(parts[4], &name.command))) {
        name.form = BuilderName::Control;
    } else if (parts[0] == "cmd" && parts.size() == 2 && FourChars(parts[1], &name.command)) {
        name.form = BuilderName::Command;
    } else if (parts[0] == "hiobject" && parts.size() == 4 && !parts[1].empty() &&
               ControlID(parts[2], parts[3], &name.id)) {
        name.form = BuilderName::Object;
        name.classID = parts[1];
    }
    return name;
}

void Adopt(HIViewRef parent, HIViewRef child) {
    child->parent = parent;
    parent->children.push_back(child);
}

// Puts the view's widget where the placeholder was: in its container with its packing, size
// request, expansion, alignment and margins.
void TakePlace(GtkWidget* placeholder, GtkWidget* widget) {
    GtkWidget* parent = gtk_widget_get_parent(placeholder);
    if (parent == nullptr || !GTK_IS_CONTAINER(parent)) return;
    guint count = 0;
    GParamSpec** specs =
        gtk_container_class_list_child_properties(G_OBJECT_GET_CLASS(parent), &count);
    // Child properties belong to the placeholder's membership of this container, so their values
    // are saved before it is removed.
    std::vector<GValue> values(count);
    for (guint i = 0; i < count; ++i) {
        g_value_init(&values[i], specs[i]->value_type);
        gtk_container_child_get_property(GTK_CONTAINER(parent), placeholder, specs[i]->name,
                                         &values[i]);
    }
    gint width = -1, height = -1;
    gtk_widget_get_size_request(placeholder, &width, &height);
    gtk_widget_set_size_request(widget, width, height);
    gtk_widget_set_hexpand(widget, gtk_widget_get_hexpand(placeholder));
    gtk_widget_set_vexpand(widget, gtk_widget_get_vexpand(placeholder));
    gtk_widget_set_halign(widget, gtk_widget_get_halign(placeholder));
    gtk_widget_set_valign(widget, gtk_widget_get_valign(placeholder));
    gtk_widget_set_margin_start(widget, gtk_widget_get_margin_start(placeholder));
    gtk_widget_set_margin_end(widget, gtk_widget_get_margin_end(placeholder));
    gtk_widget_set_margin_top(widget, gtk_widget_get_margin_top(placeholder));
    gtk_widget_set_margin_bottom(widget, gtk_widget_get_margin_bottom(placeholder));
    gtk_container_remove(GTK_CONTAINER(parent), placeholder);
    gtk_container_add(GTK_CONTAINER(parent), widget);
    // A GtkBox appends what is added to it; setting the saved "position" moves the widget back
    // among its siblings, along with the rest of the packing. Read-only properties are skipped,
    // but their values still have to be unset.
    for (guint i = 0; i < count; ++i) {
        if ((specs[i]->flags & G_PARAM_WRITABLE) != 0)
            gtk_container_child_set_property(GTK_CONTAINER(parent), widget, specs[i]->name,
                                             &values[i]);
        g_value_unset(&values[i]);
    }
    // Only the array is the caller's to free; the specs belong to the container's class.
    g_free(specs);
}

// Makes the views of the widget and the widgets inside it, under the parent view.
OSStatus MakeViews(GtkWidget* widget, HIViewRef parent) {
    // The children are listed before anything is bound or replaced, so the walk neither visits
    // widgets put in during Bind nor trips over a placeholder that TakePlace swaps out.
    std::vector<GtkWidget*> children;
    if (GTK_IS_CONTAINER(widget)) {
        GList* list = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* at = list; at != nullptr; at = at->next)
            children.push_back(GTK_WIDGET(at->data));
        g_list_free(list);
    }
    // A widget without an id in the file gets a generated name with no colon form, which parses as
    // None.
    const BuilderName name = Parse(gtk_buildable_get_name(GTK_BUILDABLE(widget)));
    HIViewRef under = parent;
    if (name.form == BuilderName::Control || name.form == BuilderName::Command) {
        auto* view = new OpaqueHIViewRef;
        view->id = name.id;
        view->command = name.command;
        Adopt(parent, view);
        NibControls::Bind(view, widget, NibControls::KindOf(widget));
        // Controls nested in this widget become children of its view. A widget that is no control
        // passes its own parent on instead, so plain layout boxes leave no gap in the view tree.
        under = view;
    } else if (name.form == BuilderName::Object) {
        if (!GTK_IS_DRAWING_AREA(widget)) return errUnknownControl;
        // The placeholder goes with the container's reference: the builder holds one till the
        // end.
        CFStringRef classID = CFStringCreateFromUTF8(name.classID);
        HIObjectRef view = nullptr;
        const OSStatus status = HIObjectCreate(classID, nullptr, &view);
        CFRelease(classID);
        // Views made so far stay attached under the content view; BuildWindow disposes of them
        // with the window.
        if (status != noErr) return errUnknownControl;
        view->id = name.id;
        Adopt(parent, view);
        if (view->widget != nullptr) TakePlace(widget, view->widget);
        HIViewSetVisible(view, gtk_widget_get_visible(widget));
        return noErr;
    }
    for (GtkWidget* child : children)
        if (const OSStatus status = MakeViews(child, under); status != noErr) return status;
    return noErr;
}

// The close box asks the window's handlers; the window stays whatever they answer.
void CloseAsked(WindowRef window) {
    // The event carries the window as its direct object, so a handler can tell which one is asked
    // to close. The result of sending is ignored, and the reference made here is released
    // afterwards.
    EventTargetRef target = GetWindowEventTarget(window);
    if (target == nullptr) return;
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassWindow, kEventWindowClose, GetCurrentEventTime(), 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    SendEventToEventTarget(event, target);
    ReleaseEvent(event);
}

// The builder's own windows are toplevels that GTK keeps until they are destroyed.
void DestroyBuilder(GtkBuilder* builder) {
    // The list holds no references of its own, so the builder, whose references keep the objects
    // alive, is let go last. A child that BuildWindow moved out of its source window is not
    // destroyed with it.
    GSList* objects = gtk_builder_get_objects(builder);
    for (GSList* at = objects; at != nullptr; at = at->next)
        if (GTK_IS_WINDOW(at->data) && gtk_widget_is_toplevel(GTK_WIDGET(at->data)))
            gtk_widget_destroy(GTK_WIDGET(at->data));
    g_slist_free(objects);
    g_object_unref(builder);
}

OSStatus BuildWindow(GtkWindow* source, WindowRef* outWindow) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(source));
    GtkRequisition natural{1, 1};
    if (child != nullptr) gtk_widget_get_preferred_size(child, nullptr, &natural);
    gint width = -1, height = -1;
    gtk_window_get_default_size(source, &width, &height);
    // An unset default size is -1, so the natural size wins: a default of 300 by -1 with a natural
    // 320 by 180 gives 320 by 180. The upper limit keeps the SInt16 edges below in range, at most
    // 4060.
    width = std::clamp(std::max(width, natural.width), 1, 4000);
    height = std::clamp(std::max(height, natural.height), 1, 4000);
    // The order is top, left, bottom, right: 320 wide and 180 high gives {60, 40, 240, 360}.
    const Rect bounds{60, 40, SInt16(60 + height), SInt16(40 + width)};
    WindowRef window = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, kWindowCloseBoxAttribute, &bounds, &window) != noErr)
        return errUnknownControl;
    SetWindowFloating(window, true);
    if (const gchar* title = gtk_window_get_title(source)) {
        CFStringRef text = CFStringCreateFromUTF8(title);
        SetWindowTitleWithCFString(window, text);
        if (text != nullptr) CFRelease(text);
    }
    EventsGdkMarkWidgetWindow(GTK_WIDGET(GetWindowGtkWindow(window)));
    SetWindowCloseHandler(window, CloseAsked);
    if (child != nullptr) {
        // gtk_container_remove drops the old container's reference; this one carries the child
        // over until the new window has it.
        g_object_ref(child);
        gtk_container_remove(GTK_CONTAINER(source), child);
        const Rect local{0, 0, SInt16(height), SInt16(width)};
        WindowsPlaceWidget(window, child, &local);
        g_object_unref(child);
        HIViewRef content = nullptr;
        HIViewFindByID(HIViewGetRoot(window), kHIViewWindowContentID, &content);
        if (const OSStatus status = MakeViews(child, content); status != noErr) {
            // Takes down the window with the views already made; outWindow keeps the null
            // CreateWindowFromNib stored.
            DisposeWindowWithViews(window);
            return status;
        }
    }
    *outWindow = window;
    return noErr;
}

} // namespace

OSStatus CreateNibReference(CFStringRef nibName, IBNibRef* outNibRef) {
    if (nibName == nullptr || outNibRef == nullptr) return paramErr;
    *outNibRef = nullptr;
    const std::string name = CFStringToUTF8(nibName);
    if (!SingleName(name)) return paramErr;
    const std::string path = NibsInterfaceFolder() + "/" + name + ".ui";
    // Only the file's presence is tested here; bad contents come to light when a window is built
    // from it.
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) return kIBCarbonRuntimeCantFindNibFile;
    *outNibRef = new OpaqueIBNibRef{path};
    return noErr;
}

OSStatus CreateWindowFromNib(IBNibRef nibRef, CFStringRef name, WindowRef* outWindow) {
    if (nibRef == nullptr || name == nullptr || outWindow == nullptr) return paramErr;
    *outWindow = nullptr;
    // Tested before any GTK object is made, since GTK widgets need a display.
    if (!WindowsOnDisplay()) return errUnknownControl;
    GtkBuilder* builder = gtk_builder_new();
    GError* error = nullptr;
    if (!gtk_builder_add_from_file(builder, nibRef->path.c_str(), &error)) {
        std::fprintf(stderr, "%s: %s\n", nibRef->path.c_str(), error->message);
        g_error_free(error);
        DestroyBuilder(builder);
        return kIBCarbonRuntimeCantFindObject;
    }
    // The object is borrowed from the builder, so it is not released here and must not be used
    // after DestroyBuilder.
    GObject* object = gtk_builder_get_object(builder, CFStringToUTF8(name).c_str());
    OSStatus status = kIBCarbonRuntimeCantFindObject;
    if (object != nullptr && !GTK_IS_WINDOW(object))
        status = kIBCarbonRuntimeObjectNotOfRequestedType;
    if (object != nullptr && GTK_IS_WINDOW(object))
        status = BuildWindow(GTK_WINDOW(object), outWindow);
    // Runs whether or not the window was built: after success the source window is an empty shell,
    // after an early failure it still holds its child, which goes with it.
    DestroyBuilder(builder);
    return status;
}

void DisposeNibReference(IBNibRef nibRef) {
    delete nibRef;
}

void NibsSetInterfaceFolder(const std::string& folder) {
    FolderSetting() = folder;
}

std::string NibsInterfaceFolder() {
    if (!FolderSetting().empty()) return FolderSetting();
    CFURLRef frameworks = CFBundleCopyPrivateFrameworksURL(CFBundleGetMainBundle());
    if (frameworks == nullptr) return "Interface";
    std::string folder = CFURLToPath(frameworks);
    // A CF Copy function hands over a reference, released once the path has been taken out.
    CFRelease(frameworks);
    // Avoids a doubled slash: "/opt/app/" becomes "/opt/app/Interface".
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/Interface";
}
