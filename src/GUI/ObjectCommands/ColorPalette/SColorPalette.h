#pragma once
// The floating colour palette (class id 'cpal'): a popup of the current site's layers (pane id
// 'laym') and a grid of colour swatches (pane id 'cpal') that shows and sets the chosen layer's
// colour. It keeps no colour state of its own: it shows the status of the select-layer and
// layer-colour commands and issues those commands to the target, so it always shows the front
// project's current site and its changes undo as the menus' do.
//
// The popup's value message is the base of the select-layer commands (the status of the base
// gives the number of layers as its mark, base + i is item i); the grid's selection message is
// the base of the layer-colour commands (the status of the base marks the current layer's
// drawing colour, base + colour + 1 sets it). A layout without one of them gives a palette
// without that part.

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

class LPopupButton;
class SPaletteListBox;

class SColorPalette : public SDialogMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("cpal");
    static constexpr PaneIDT kLayerPopupID = FourCC("laym");
    static constexpr PaneIDT kSwatchGridID = FourCC("cpal");
    static constexpr CommandT cmd_LinearGradiant = 3642;
    static constexpr CommandT cmd_RadialGradiant = 3643;

    explicit SColorPalette(LStream* stream);

    // A swatch chosen issues its layer-colour command, a popup item its select-layer command;
    // everything else is the dialog menu's.
    void ListenToMessage(MessageT message, void* ioParam) override;
    // The listed controls, then the layers popup and the swatch grid.
    void UpdateCommands() override;
    // One item per layer with the status of its command: text, enabled, mark; the marked item
    // is the popup's value.
    virtual void UpdateLayersMenu();
    // The gradient type, the grid enabled by the layer colours' status and the swatch of the
    // current layer's colour selected (none without a mark).
    virtual void UpdateColorsSwatch();

    LPopupButton* GetLayerPopup() const { return mLayerPopup; }
    SPaletteListBox* GetSwatchGrid() const { return mSwatchGrid; }

protected:
    void FinishCreateSelf() override;

private:
    LPopupButton* mLayerPopup = nullptr;
    SPaletteListBox* mSwatchGrid = nullptr;
    // Set while the palette brings its own panes up to date: what they broadcast then issues no
    // command.
    bool mUpdating = false;
};
