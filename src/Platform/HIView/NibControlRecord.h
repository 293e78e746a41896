#pragma once
// The record of a control of an interface file's window: its kind, the widgets it is made of
// and what the Control Manager's calls keep for it. Nothing outside src/Platform/HIView
// includes this.

#include "Platform/HIView/EventTargetRecord.h"
#include "Platform/HIView/HIViewControls.h"

#include <gtk/gtk.h>

#include <vector>

enum class NibControlKind {
    PushButton,
    ToggleButton,
    CheckBox,
    RadioGroup,
    LittleArrows,
    Popup,
    EditText,
    StaticText,
    GroupBox,
    Tabs,
    UserPane,
};

struct NibControl {
    NibControlKind kind = NibControlKind::UserPane;
    // A radio group's buttons in order; little arrows' up and down buttons.
    std::vector<GtkWidget*> parts;
    // A popup's menu, whether the control made it (and disposes of it), and the menu's state
    // the widget shows.
    MenuRef menu = nullptr;
    bool ownsMenu = false;
    UInt32 shownGeneration = 0;
    bool maximumSet = false;
    ControlKeyFilterUPP keyFilter = nullptr;
    ControlEditTextValidationUPP validation = nullptr;
    // A key the filter passed, until the entry has taken it: the change it makes is the key's.
    bool keyPassed = false;
    // Little arrows: the part held down and the source repeating it.
    SInt16 heldPart = 0;
    guint repeatSource = 0;
    // Above 0 while the stand-in sets the widget itself: its signals then tell nobody.
    int updating = 0;
};

namespace NibControls {

// The kind of control a widget of an interface file makes.
NibControlKind KindOf(GtkWidget* widget);
// Makes the view the control of the widget: its record, its value from the widget, and the
// widget's signals reaching the view's handlers (NibControlWidgets.cpp).
void Bind(HIViewRef view, GtkWidget* widget, NibControlKind kind);
// Brings the widget in line with the view's value, bounds, enabling and menu.
void Show(HIViewRef view);
// The view goes: its signals, sources and record (and a menu it made) go with it.
void Free(HIViewRef view);

// The kinds' own parts (NibPopups.cpp, NibArrows.cpp, NibEditFields.cpp).
void BindPopup(HIViewRef view);
void ShowPopup(HIViewRef view);
void BindArrows(HIViewRef view);
void StopArrows(HIViewRef view);
void BindEditField(HIViewRef view);

// What a click on the control tells its handlers: the click and the hit events, then the
// command when it has one (NibControlWidgets.cpp).
void Clicked(HIViewRef view, SInt16 part);
// Sends the command event of the control (or, with a menu, of the menu's item) to the control,
// from where it goes on to its window and the application.
OSStatus SendCommand(HIViewRef view, UInt32 attributes, UInt32 command, MenuRef menu,
                     MenuItemIndex item);

} // namespace NibControls
