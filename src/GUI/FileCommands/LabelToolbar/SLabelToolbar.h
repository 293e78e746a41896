#pragma once
// The floating label toolbar (class id 'lpal'): its buttons issue the label commands and follow
// their status, and its slider (pane id 2115) shows the front project's labels from 1, the
// current one its value. Moving the slider issues its value message, the given-label command,
// with the label chosen (from 0) as the parameter. Without a saved position the toolbar docks
// at the first edge it may dock at.

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

class SLabelToolbar : public SDialogMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("lpal");
    static constexpr PaneIDT kSliderID = 2115;
    enum : CommandT { cmd_LabelCount = 2104, cmd_CurrentLabel = 2105 };

    explicit SLabelToolbar(LStream* stream);

    // The slider, or null when the layout has none.
    LControl* GetSlider() const { return mSlider; }

    // The slider's value message goes out with the label chosen; other messages are the
    // palette's.
    void ListenToMessage(MessageT message, void* ioParam) override;
    // The buttons from their commands' status, then the slider.
    void UpdateCommands() override;
    // The slider's maximum from the label count's status text and its value from the current
    // label's (1 when a status is disabled); enabled only when its range holds more than one
    // value. Setting them issues no command.
    virtual void UpdateLabelSlider();

protected:
    void FinishCreateSelf() override;

private:
    LControl* mSlider = nullptr;
};
