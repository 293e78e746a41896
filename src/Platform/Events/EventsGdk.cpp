#include "Platform/Events/EventsGdk.h"

#include "Platform/Events/EventQueue.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/EventsInputMethod.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Text/MacRoman.h"

#include <unordered_set>

namespace {

constexpr const char* kOwnWindowKey = "bm-own-window";
constexpr const char* kWidgetWindowKey = "bm-widget-window";
constexpr const char* kWidgetAreaKey = "bm-widget-area";
// Ticks of a double click and of the caret's blink without a display.
constexpr UInt32 kDefaultDoubleClickTicks = 30;
constexpr UInt32 kDefaultCaretTicks = 32;

bool sStarted = false;
// The program's toplevels that have the keyboard focus now.
std::unordered_set<GdkWindow*>& Focused() {
    static std::unordered_set<GdkWindow*> focused;
    return focused;
}
bool sFocusChanged = false;

EventModifiers ModifiersOf(guint state) {
    EventModifiers m = 0;
    if (state & GDK_CONTROL_MASK) m |= cmdKey;
    if (state & GDK_SHIFT_MASK) m |= shiftKey;
    if (state & GDK_MOD1_MASK) m |= optionKey;
    if (state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) m |= controlKey;
    if (state & GDK_LOCK_MASK) m |= alphaLock;
    return m;
}

SInt16 Clamp16(double value) {
    if (value < -32768) return -32768;
    if (value > 32767) return 32767;
    return SInt16(value < 0 ? value - 0.5 : value + 0.5);
}

// The key value of the key without Shift or Lock, so a key's virtual code does not depend on
// the modifiers held (Shift-1 is still the "1" key).
guint BaseKeyval(const GdkEventKey& key) {
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(key.window));
    guint base = 0;
    if (keymap != nullptr &&
        gdk_keymap_translate_keyboard_state(keymap, key.hardware_keycode, GdkModifierType(0),
                                            key.group, &base, nullptr, nullptr, nullptr) &&
        base != 0)
        return base;
    return key.keyval;
}

// The modifier bit of a modifier key, or 0 for any other key.
EventModifiers ModifierOfKey(const KeyCodeEntry* entry) {
    if (entry == nullptr) return 0;
    switch (entry->keyCode) {
    case kVirtualCommandKey:
    case kVirtualRightCommandKey:
        return cmdKey;
    case kVirtualShiftKey:
    case kVirtualRightShiftKey:
        return shiftKey;
    case kVirtualCapsLockKey:
        return alphaLock;
    case kVirtualOptionKey:
    case kVirtualRightOptionKey:
        return optionKey;
    case kVirtualControlKey:
    case kVirtualRightControlKey:
        return controlKey;
    default:
        return 0;
    }
}

bool TranslateKey(const GdkEventKey& key, EventRecord* record) {
    const KeyCodeEntry* entry = KeyCodeForKeyval(BaseKeyval(key));
    const KeyCodeEntry* own = KeyCodeForKeyval(key.keyval);
    if (entry == nullptr) entry = own;
    UInt8 charCode = 0;
    if (own != nullptr && own->charCode >= 0) {
        charCode = UInt8(own->charCode);
    } else {
        const gunichar u = gdk_keyval_to_unicode(key.keyval);
        const int mac = u != 0 ? UnicodeToMacRoman(char32_t(u)) : -1;
        if (mac < 0 && entry == nullptr) return false;
        charCode = mac < 0 ? 0 : UInt8(mac);
    }
    const UInt16 keyCode = entry != nullptr ? entry->keyCode : 0;
    const bool press = key.type == GDK_KEY_PRESS;
    record->what = press ? keyDown : keyUp;
    if (press && entry != nullptr) {
        KeyMap keys;
        GetKeys(keys);
        if (KeyIsDown(keys, keyCode)) record->what = autoKey;
    }
    record->message = (EventMessage(keyCode) << 8) | charCode;
    // GDK's times are the X server's; the record's are the layer's ticks, as TickCount gives.
    record->when = TickCount();
    record->where = EventQueue::Mouse();
    record->modifiers =
        EventModifiers(ModifiersOf(key.state) | (EventQueue::ButtonDown() ? btnState : 0));
    return true;
}

// After each round of the pump: the application is active while one of its windows has the
// focus. Moving the focus between two of its windows is settled only once both halves came.
void SettleFocus() {
    if (!sFocusChanged) return;
    sFocusChanged = false;
    EventsSetApplicationActive(!Focused().empty());
}

GdkWindow* Toplevel(GdkWindow* window) {
    return window != nullptr ? gdk_window_get_toplevel(window) : nullptr;
}

bool (*sWidgetWindowGate)() = nullptr;

bool IsWidgetWindow(GdkWindow* window) {
    gpointer widget = nullptr;
    gdk_window_get_user_data(Toplevel(window), &widget);
    return widget != nullptr && GTK_IS_WIDGET(widget) &&
           g_object_get_data(G_OBJECT(widget), kWidgetWindowKey) != nullptr;
}

bool InWidgetArea(GtkWidget* widget) {
    for (; widget != nullptr; widget = gtk_widget_get_parent(widget))
        if (g_object_get_data(G_OBJECT(widget), kWidgetAreaKey) != nullptr) return true;
    return false;
}

GtkWindow* ToplevelWidget(GdkWindow* window) {
    gpointer widget = nullptr;
    gdk_window_get_user_data(Toplevel(window), &widget);
    return widget != nullptr && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

// A press on a widget area, or a key typed while the focus is in one: the area's alone.
bool ForWidgetArea(const GdkEvent* event, bool keys) {
    if (keys) {
        if (EventsGdkIsCommandKey(&event->key)) return false;
        GtkWindow* toplevel = ToplevelWidget(event->any.window);
        return toplevel != nullptr && InWidgetArea(gtk_window_get_focus(toplevel));
    }
    gpointer widget = nullptr;
    gdk_window_get_user_data(event->any.window, &widget);
    return widget != nullptr && GTK_IS_WIDGET(widget) && InWidgetArea(GTK_WIDGET(widget));
}

// A click elsewhere in the window takes the keys back from a widget area.
void FocusOutOfWidgetArea(GdkWindow* window) {
    GtkWindow* toplevel = ToplevelWidget(window);
    if (toplevel != nullptr && InWidgetArea(gtk_window_get_focus(toplevel)))
        gtk_window_set_focus(toplevel, nullptr);
}

// GTK's own moves of the focus (the first focus of a window as it is shown, Tab and the arrow
// keys the window also gets after the program took them) pass a widget area by: it takes the
// focus only from a click, or else the keys typed for the window's content would be the
// area's. Moves within an area that has the focus stay its own.
gboolean KeepFocusOutOfWidgetArea(GtkWidget* area, GtkDirectionType, gpointer) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(area);
    GtkWidget* focus =
        GTK_IS_WINDOW(toplevel) ? gtk_window_get_focus(GTK_WINDOW(toplevel)) : nullptr;
    if (focus != nullptr && (focus == area || gtk_widget_is_ancestor(focus, area))) return FALSE;
    g_signal_stop_emission_by_name(area, "focus");
    return FALSE;
}

// Whether a menu bar or menu of the program holds GTK's grab, as it does while the user walks
// it with the keys.
bool MenuHasTheKeys() {
    GtkWidget* grab = gtk_grab_get_current();
    return grab != nullptr && GTK_IS_MENU_SHELL(grab);
}

void HandleGdkEvent(GdkEvent* event, gpointer) {
    GdkWindow* window = event->any.window;
    if (event->type == GDK_DESTROY) {
        if (Focused().erase(window) != 0) sFocusChanged = true;
        EventsInputMethod::Forget(window);
    }
    const bool keys = event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE;
    const bool buttons = event->type == GDK_BUTTON_PRESS || event->type == GDK_2BUTTON_PRESS ||
                         event->type == GDK_3BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE;
    if ((keys || buttons) && EventsGdkIsOwnWindow(window) &&
        (IsWidgetWindow(window) || ForWidgetArea(event, keys))) {
        EventsSetModifiers(ModifiersOf(keys ? event->key.state : event->button.state));
        const bool press = event->type != GDK_KEY_RELEASE && event->type != GDK_BUTTON_RELEASE;
        if (press && !EventsWidgetWindowsTakeInput()) return;
    } else if (EventsGdkIsOwnWindow(window)) {
        EventRecord record{};
        switch (event->type) {
        case GDK_BUTTON_PRESS:
            FocusOutOfWidgetArea(window);
            [[fallthrough]];
        case GDK_BUTTON_RELEASE:
            EventsSetModifiers(ModifiersOf(event->button.state));
            if (EventsGdkTranslate(event, &record)) EventsInject(record);
            break;
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE: {
            const bool press = event->type == GDK_KEY_PRESS;
            const KeyCodeEntry* entry = KeyCodeForKeyval(event->key.keyval);
            const EventModifiers modifier = ModifierOfKey(entry);
            const EventModifiers held = ModifiersOf(event->key.state);
            if (modifier != 0) {
                // A modifier key alone queues nothing: it changes what later events report.
                // GDK's state is from before the key, so the key itself is added or taken.
                EventsSetModifiers(press ? EventModifiers(held | modifier)
                                         : EventModifiers(held & ~modifier));
                QDSetKeyDown(entry->keyCode, press);
            } else if (MenuHasTheKeys()) {
                // The keys that walk an open menu bar (after F10) are the bar's alone: the
                // program would take the arrows for its own and move what is selected.
                EventsSetModifiers(held);
            } else if (EventsInputMethod::Filter(event->key)) {
                // A dead key or part of a composed character: what it made is queued.
                EventsSetModifiers(held);
            } else if (EventsGdkTranslate(event, &record)) {
                EventsSetModifiers(held);
                // A key the table lacks has no key code to mark in the key map.
                if (KeyCodeForKeyval(BaseKeyval(event->key)) != nullptr || entry != nullptr) {
                    EventsInject(record);
                } else {
                    EventQueue::QueueOnly(record);
                }
            }
            break;
        }
        case GDK_MOTION_NOTIFY:
            EventsSetModifiers(ModifiersOf(event->motion.state));
            EventsSetMouse({Clamp16(event->motion.y_root), Clamp16(event->motion.x_root)});
            break;
        case GDK_FOCUS_CHANGE:
            if (event->focus_change.in) {
                Focused().insert(Toplevel(window));
            } else {
                Focused().erase(Toplevel(window));
            }
            EventsInputMethod::Focus(Toplevel(window), event->focus_change.in);
            sFocusChanged = true;
            break;
        default:
            break;
        }
    }
    gtk_main_do_event(event);
}

} // namespace

bool EventsGdkStart() {
    if (sStarted) return true;
    if (gdk_display_get_default() == nullptr) return false;
    sStarted = true;
    // The keys held when the program starts (Shift at launch turns on the error log) come from
    // the keyboard's state, before any key event of ours has arrived.
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    if (keymap != nullptr)
        EventsSetModifiers(ModifiersOf(guint(gdk_keymap_get_modifier_state(keymap))));
    gdk_event_handler_set(HandleGdkEvent, nullptr, nullptr);
    EventQueue::SetAfterPump(SettleFocus);
    return true;
}

void EventsGdkReadKeyboardState() {
    if (!sStarted) return;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    if (keymap != nullptr)
        EventsSetModifiers(ModifiersOf(guint(gdk_keymap_get_modifier_state(keymap))));
}

void EventsGdkReadPointerState() {
    if (!sStarted) return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    if (pointer == nullptr) return;
    gint x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    EventsSetMouse({Clamp16(y), Clamp16(x)});
    GdkModifierType state = GdkModifierType(0);
    gdk_device_get_state(pointer, gdk_get_default_root_window(), nullptr, &state);
    EventQueue::SetButton((state & GDK_BUTTON1_MASK) != 0);
}

bool EventsGdkActive() {
    return sStarted;
}

void EventsGdkMarkOwnWindow(GtkWidget* toplevel) {
    g_object_set_data(G_OBJECT(toplevel), kOwnWindowKey, GINT_TO_POINTER(1));
}

bool EventsGdkIsCommandKey(const GdkEventKey* key) {
    return (key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0 ||
           (key->keyval >= GDK_KEY_F1 && key->keyval <= GDK_KEY_F35);
}

void EventsGdkMarkWidgetArea(GtkWidget* widget) {
    g_object_set_data(G_OBJECT(widget), kWidgetAreaKey, GINT_TO_POINTER(1));
    g_signal_connect(widget, "focus", G_CALLBACK(KeepFocusOutOfWidgetArea), nullptr);
}

void EventsGdkMarkWidgetWindow(GtkWidget* toplevel) {
    g_object_set_data(G_OBJECT(toplevel), kWidgetWindowKey, GINT_TO_POINTER(1));
}

void EventsSetWidgetWindowGate(bool (*gate)()) {
    sWidgetWindowGate = gate;
}

bool EventsWidgetWindowsTakeInput() {
    return sWidgetWindowGate == nullptr || sWidgetWindowGate();
}

void EventsGdkForgetWindow(GtkWidget* toplevel) {
    GdkWindow* window = gtk_widget_get_window(toplevel);
    if (window != nullptr && Focused().erase(window) != 0) sFocusChanged = true;
    EventsInputMethod::Forget(window);
}

bool EventsGdkIsOwnWindow(GdkWindow* window) {
    if (window == nullptr) return false;
    gpointer widget = nullptr;
    gdk_window_get_user_data(Toplevel(window), &widget);
    return widget != nullptr && GTK_IS_WIDGET(widget) &&
           g_object_get_data(G_OBJECT(widget), kOwnWindowKey) != nullptr;
}

bool EventsGdkTranslate(const GdkEvent* gdkEvent, EventRecord* record) {
    switch (gdkEvent->type) {
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE: {
        const GdkEventButton& b = gdkEvent->button;
        // The right button is the contextual-menu click: the old Control-click.
        if (b.button != 1 && b.button != 3) return false;
        const bool press = b.type == GDK_BUTTON_PRESS;
        record->what = press ? mouseDown : mouseUp;
        record->message = 0;
        record->when = TickCount();
        record->where = {Clamp16(b.y_root), Clamp16(b.x_root)};
        record->modifiers = EventModifiers(ModifiersOf(b.state) | (press ? btnState : 0) |
                                           (b.button == 3 ? controlKey : 0));
        return true;
    }
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
        return TranslateKey(gdkEvent->key, record);
    default:
        return false;
    }
}

UInt32 GetDblTime() {
    GtkSettings* settings = sStarted ? gtk_settings_get_default() : nullptr;
    if (settings == nullptr) return kDefaultDoubleClickTicks;
    gint ms = 0;
    g_object_get(settings, "gtk-double-click-time", &ms, nullptr);
    return ms > 0 ? UInt32(ms) * 60 / 1000 : kDefaultDoubleClickTicks;
}

UInt32 GetCaretTime() {
    GtkSettings* settings = sStarted ? gtk_settings_get_default() : nullptr;
    if (settings == nullptr) return kDefaultCaretTicks;
    gint ms = 0;
    g_object_get(settings, "gtk-cursor-blink-time", &ms, nullptr);
    // GTK's time is a whole blink; the caret time is how long it stays on or off.
    return ms > 0 ? UInt32(ms) * 60 / 2000 : kDefaultCaretTicks;
}

namespace {
UInt32 sBeeps = 0;
}

void SysBeep(SInt16) {
    ++sBeeps;
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_beep(display);
}

UInt32 SysBeepCount() {
    return sBeeps;
}
