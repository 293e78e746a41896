/*
 * Makes a control's button show its title alone: the control's widget is looked up, must be a GTK
 * button, and then loses its image and the setting that forces images to show.
 */
#include "Platform/HIView/BevelButtons.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/NibWidgets.h"

OSStatus SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content) {
    if (control == nullptr || content == nullptr) return paramErr;
    GtkWidget* widget = NibControlWidget(control);
    if (widget == nullptr || !GTK_IS_BUTTON(widget) ||
        content->contentType != kControlContentTextOnly)
        return errDataNotSupported;
    gtk_button_set_image(GTK_BUTTON(widget), nullptr);
    gtk_button_set_always_show_image(GTK_BUTTON(widget), FALSE);
    return noErr;
}
