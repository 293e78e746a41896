// The Customize dialog's colours and gradients: the colour set, the layers and their colours,
// the transforms of the whole list, the reversed and lightened modifiers, the gradient's
// angle, centre and outline width, and the printed swatch sheet.

#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"

#include "GUI/Attachments/Swatch/SSwatchAttachment.h"
#include "GUI/FileCommands/GradientCommands/SGradientTypeCommand.h"
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Printing/StPrintResolution.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"

#include "Platform/Core/LException.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// This is the set number of a site in its own default colours. A colour word holds the set number
// above its three modifier bits, so 0xF000 >> 3 gives 0x1E00 and the comparison holds whatever
// modifiers are on.
constexpr UInt16 kOwnDefaultColors = 0x1E00;
constexpr UInt16 kDefaultColorsWord = 0xF000;
// The low three bits of a colour word are modifiers, of which this dialog switches 2 (reversed)
// and 4 (lightened). The set number starts at bit 3, so neighbouring sets lie 8 apart: word 10 is
// set 1, reversed.
constexpr UInt16 kModifierBits = 7;
// The graphic colour word of a graphic in its default colours, while its layers are listed.
constexpr UInt16 kListingGraphicColor = 0x8000;
// A graphic in its default colours keeps the two modifiers in its own colour word under these
// bits, not under 2 and 4, so code that reads or compares them has to translate first.
constexpr UInt16 kGraphicReversed = 0x2000;
constexpr UInt16 kGraphicLightened = 0x4000;
// The class recorded when one of the registry's ready sets is chosen from the menu; the default
// and custom items record kCustomClass instead.
constexpr SInt16 kCannedClass = -99;
constexpr SInt16 kCustomClass = -1;

// The colour ramps the blend button works within, first to last inclusive; the drawing colours
// 143 to 149 and 171 to 184 are one group besides them, any two of which blend.
constexpr UInt8 _firstColorArray[] = {0,   1,   1,   18,  35,  53,  71,  89,  107, 125, 150,
                                      157, 164, 171, 178, 143, 185, 192, 199, 206, 213, 220};
constexpr UInt8 _lastColorArray[] = {0,   1,   17,  21,  52,  70,  88,  106, 124, 142, 170,
                                     170, 170, 184, 184, 149, 205, 205, 205, 226, 226, 226};
// The two tables are read in pairs by position, so an entry added to or taken from one needs its
// partner in the other at the same place.
static_assert(std::size(_firstColorArray) == std::size(_lastColorArray));

// Colours 145 and 175 belong to different ramps and yet blend, because both lie in this group.
bool InSharedGroup(UInt32 color) {
    return (color >= 143 && color <= 149) || (color >= 171 && color <= 184);
}

// Both colours have to lie in the same pair. 150 and 160 match through 150 to 170, while 60 (53 to
// 70) and 75 (71 to 88) are neighbours in the table but share no ramp.
bool ShareARamp(UInt32 a, UInt32 b) {
    for (size_t k = 0; k < std::size(_firstColorArray); ++k)
        if (a >= _firstColorArray[k] && a <= _lastColorArray[k] && b >= _firstColorArray[k] &&
            b <= _lastColorArray[k])
            return true;
    return false;
}

bool HasGradient(const SSite& site) {
    return site.GradientStyle() != kSolidFill;
}

// The layer of the list's first selected row; -1 without a list or a selected row.
SInt16 CurrentLayer(const SLayersListBox* layers) {
    return layers != nullptr ? SInt16(layers->GetValue()) : SInt16(-1);
}

// The current layer's surface; -1 without a current layer.
SInt16 CurrentSurface(const SLayersListBox* layers) {
    return layers != nullptr ? layers->LayerToSurface(CurrentLayer(layers)) : SInt16(-1);
}

// Runs the change without the broadcaster's messages: the controls brought in line with the
// site, not changed by the user.
template <class Change> void Quietly(LBroadcaster& broadcaster, Change change) {
    // The earlier state is put back instead of messages being switched on outright, so a call made
    // while the broadcaster is already silent leaves it silent.
    const bool was = broadcaster.IsBroadcasting();
    broadcaster.StopBroadcasting();
    change();
    if (was) broadcaster.StartBroadcasting();
}

// Quiet because the dialog listens to the palette: a swatch selected by code would otherwise come
// back as a colour the user picked and edit the site again.
void SelectSwatch(SPaletteListBox* palette, UInt32 color) {
    if (palette != nullptr) Quietly(*palette, [&] { palette->SelectSwatchIndex(color); });
}

// The caller picks the array that suits the fill: the working colours are indexed by surface, the
// gradient colours by row 0 to 2.
void ShowLayersColors(SLayersListBox* layers, const UInt8* colors) {
    if (layers == nullptr) return;
    layers->SetColorset(colors);
    layers->Refresh();
}

// Whether the blend range's ends are rows whose colours blend: both of the shared group, or
// one ramp holding both. Ends that are not both rows have no colours to blend between.
bool CanBlend(const SLayersListBox* layers, const UInt8* colors) {
    if (layers == nullptr) return false;
    const SInt16 first = layers->FirstLayer(), last = layers->LastLayer();
    const SInt16 s1 = layers->LayerToSurface(first), s2 = layers->LayerToSurface(last);
    // Surfaces are tested before the lookup below, since a negative one would index in front of
    // the colour array. A single row has no rows between its ends, and the blend later divides by
    // the distance between them.
    if (first == last || s1 < 0 || s2 < 0) return false;
    const UInt32 c1 = colors[s1], c2 = colors[s2];
    // Once one end is in the shared group the other end alone decides, because no ramp reaches
    // from inside the group to a colour outside it.
    if (InSharedGroup(c1)) return InSharedGroup(c2);
    return ShareARamp(c1, c2);
}

// The number typed in the field, taken at its range's end when it lies past it.
SInt32 TypedValue(SCustomizeDialog& dialog, PaneIDT paneID) {
    const LPane* field = dialog.FindPaneByID(paneID);
    SInt32 value = field != nullptr ? field->GetValue() : 0;
    // The return value is ignored on purpose: what counts is that the value has been clamped in
    // place. With a field range of 0 to 90, a typed 120 is taken as 90. A missing field gives 0.
    dialog.ValidateControlRange(value, paneID);
    return value;
}

// Creates every panel of the view and links the listener to the controls of panel i that link
// list base + i names.
void LinkPanels(LMultiPanelView& views, LListener* listener, ResIDT base) {
    // The panels have to exist before their controls can be looked up and linked.
    views.CreateAllPanels();
    for (UInt16 i = 1; i <= views.GetPanelCount(); ++i) {
        LPane* panel = views.GetPanel(i);
        if (panel == nullptr) continue;
        // Panels count from 1, so the first link list is base + 1, which gives 10764 for the
        // colouring views and 10762 for the gradient views. Controls are sought inside the panel
        // itself, not in the whole dialog.
        UReanimator::LinkListenerToBroadcasters(listener, ResIDT(base + i), [panel](PaneIDT id) {
            return dynamic_cast<LBroadcaster*>(panel->FindPaneByID(id));
        });
    }
}

} // namespace

void SCustomizeDialog::SelectCurrentLayerColor() {
    const SInt16 surface = CurrentSurface(mLayers);
    if (surface >= 0) SelectSwatch(mPalette, mWorkingColors[surface]);
}

void SCustomizeDialog::RefreshLayers() {
    if (mLayers != nullptr) mLayers->Refresh();
}

// This expects the shown gradient style and the gradient colours to be filled in already, as the
// palette and the layer list are set up from them here.
void SCustomizeDialog::SetUpColors() {
    mPalette = dynamic_cast<SPaletteListBox*>(FindPaneByID(pane_Palette));
    mLayers = dynamic_cast<SLayersListBox*>(FindPaneByID(pane_Layers));
    if (mPalette != nullptr) {
        mPalette->AddListener(this);
        mPalette->SetGradientType(mShownGradientStyle);
    }
    if (mLayers != nullptr) {
        // A row chosen is a layer chosen.
        if (mLayers->GetValueMessage() == msg_Nothing) mLayers->SetValueMessage(msg_LayerChanged);
        mLayers->AddListener(this);
        // With a gradient the list stands for its outline, start and end colours; with a solid
        // fill it stands for the colours of the effect's surfaces.
        ShowLayersColors(mLayers, HasGradient(*mSite) ? mGradientColors : mWorkingColors);
    }
    if (auto* popup = dynamic_cast<LMenuController*>(FindPaneByID(pane_ColorsetMenu))) {
        // Counted before anything is appended, because this number divides the gradient items from
        // the colour sets whenever a menu value is turned into a set or back.
        mFixedColorItems = SInt16(CountMenuItems(popup->GetMacMenuH()));
        if (const SColorRegistry* registry = SColorRegistry::Registry()) {
            for (SInt16 i = 1; i < registry->CountColorsets(); ++i) {
                // Registry set i - 1 becomes item mFixedColorItems + i. With 2 fixed items, set 0
                // is item 3 and set 1 is item 4, which is the numbering OnColorsetChanged and
                // SelectColors calculate with.
                Str255 name;
                registry->GetColorsetName(SInt16(i - 1), name);
                popup->AppendMenuItemText(name);
                SetItemIcon(popup->GetMacMenuH(), MenuItemIndex(mFixedColorItems + i),
                            registry->GetColorsetIcon(SInt16(i - 1)));
            }
        }
        // Called after the appends, so that the control's range takes in the new items.
        popup->SetMenuMinMax();
    }
    UReanimator::LinkListenerToBroadcasters(this, kColorLinksID, [this](PaneIDT id) {
        return dynamic_cast<LBroadcaster*>(FindPaneByID(id));
    });
    // The gradient views may be a panel's of the colouring views: those panels come first.
    mColoringViews = dynamic_cast<LMultiPanelView*>(FindPaneByID(pane_ColoringViews));
    if (mColoringViews != nullptr) SetupColoringViews();
    mGradientViews = dynamic_cast<LMultiPanelView*>(FindPaneByID(pane_GradientViews));
    if (mGradientViews != nullptr) SetupGradientViews();
    // This comes last because it switches panels and fills in fields that the two set-ups above
    // have created.
    if (mColoringViews != nullptr) SetupGradientFields();
}

void SCustomizeDialog::SetupColoringViews() {
    if (mColoringViews != nullptr) LinkPanels(*mColoringViews, this, kColoringPanelLinksBase);
}

void SCustomizeDialog::SetupGradientViews() {
    if (mGradientViews != nullptr) LinkPanels(*mGradientViews, this, kGradientPanelLinksBase);
}

// Brings the panels, the layer list and the gradient's fields in line with the site's fill. It
// only shows values and leaves the site as it is, so it can be called after any change of fill.
void SCustomizeDialog::SetupGradientFields() {
    auto show = [](LMultiPanelView* views, UInt16 panel) {
        if (views != nullptr) views->SwitchToPanel(panel);
    };
    const FillStyle style = mSite->GradientStyle();
    if (style == kSolidFill) {
        // GetColorSet writes to its arguments, so it is given a scratch array and a copy of the
        // class; only the returned word matters here.
        UInt8 colors[kColorCount] = {};
        SInt16 colorClass = mCustomClassCopy;
        // Word 0 is set 0 without modifiers and shows panel 2. Any other word shows panel 3, even
        // word 2, which is the same set reversed.
        show(mColoringViews, mSite->GetColorSet(colors, colorClass, nullptr) == 0 ? 2 : 3);
        ShowLayersColors(mLayers, mWorkingColors);
        return;
    }
    show(mColoringViews, 1);
    if (style == kLinearGradientFill) {
        show(mGradientViews, 1);
        SelectLinearAngle(mSite->GradientAngle());
    } else {
        show(mGradientViews, 2);
        SInt16 x = 0, y = 0;
        mSite->GradientRadialCenter(&x, &y);
        SelectRadialCenter(x, y);
    }
    ShowLayersColors(mLayers, mGradientColors);
    SelectOutlineWidth(mSite->GradientOutlineWidth());
}

// Starts the colour state afresh from the site's present effect. The base colours saved here are
// the ones msg_BaseColors later returns to, so they must not follow the edits made to the working
// colours.
void SCustomizeDialog::OnEffectChanged() {
    std::memcpy(mBaseColors, mSite->GetColorSetColors(), kColorCount);
    std::memcpy(mWorkingColors, mBaseColors, kColorCount);
    mEffectClass = SInt16(mSite->GetClass(nullptr));
    if (mLayers != nullptr) {
        // A graphic lists the surfaces of its own colours, whatever colours it shows now.
        const UInt16 graphicColor = mSite->MiscGraphicColor();
        // The graphic's colour is replaced only while the list is built. It is put back on both
        // ways out, so an exception does not leave the working site in the listing colour.
        mSite->SetMiscGraphicColor(kListingGraphicColor);
        try {
            mLayers->ListLayers(mSite, mEffectClass, SInt16(mSite->EffectCode()));
        } catch (...) {
            mSite->SetMiscGraphicColor(graphicColor);
            throw;
        }
        mSite->SetMiscGraphicColor(graphicColor);
        // The first row with a non-zero colour is selected, so that the palette has a colour to
        // show. When there is no such row, row 0 is taken.
        SInt16 first = 0;
        for (SInt16 layer = 0; layer < mLayers->CountLayers(); ++layer) {
            const SInt16 surface = mLayers->LayerToSurface(layer);
            if (surface >= 0 && mWorkingColors[surface] != 0) {
                first = layer;
                break;
            }
        }
        // The selection sends no message, which is why OnLayerChanged is called directly below. It
        // also runs when there is no layer list at all.
        Quietly(*mLayers, [&] { mLayers->SelectLayer(first); });
    }
    OnLayerChanged();
    SelectColors();
}

void SCustomizeDialog::OnLayerChanged() {
    const SInt16 layer = CurrentLayer(mLayers);
    // Without a current layer there is no colour to show.
    if (layer < 0) return;
    if (!HasGradient(*mSite)) {
        SelectCurrentLayerColor();
    } else if (layer < 3) {
        // Gradient colours are found by row, without the surface lookup. An index of 0 is shown as
        // swatch 1, and rows past the third leave the palette's selection as it is.
        SelectSwatch(mPalette, mGradientColors[layer] != 0 ? mGradientColors[layer] : 1);
    }
    SelectColorName();
}

// Takes the palette's selected colour into the current layer or gradient end, then lets
// SelectColors work out from the site which menu item the result belongs to. A changed item is
// handled as if the user had chosen it.
void SCustomizeDialog::OnColorChanged() {
    const SColorRegistry* registry = SColorRegistry::Registry();
    const SInt16 layer = CurrentLayer(mLayers);
    if (mPalette == nullptr || registry == nullptr || layer < 0) return;
    const UInt32 color = registry->ColorCodeToSwatchIndex(mPalette->GetSelectedColorCode());
    if (!HasGradient(*mSite)) {
        const SInt16 surface = CurrentSurface(mLayers);
        // Choosing the colour the surface already has ends here, without an edit or a redraw.
        if (surface < 0 || mWorkingColors[surface] == color) return;
        mWorkingColors[surface] = UInt8(color);
    } else {
        if (layer > 2) return;
        const RGBColor rgb = GetDrawLibColor(SInt16(color));
        EditSite([&](SSite& site) {
            if (layer == 0)
                site.SetGradientOutline(rgb);
            else if (layer == 1)
                site.SetGradientStart(rgb);
            else
                site.SetGradientEnd(rgb);
        });
        // The site takes the gradient colour as RGB while the list works with palette indices, so
        // the colour is matched back to an index. The match may differ from the swatch clicked,
        // hence the palette selects it anew.
        mGradientColors[layer] = UInt8(MatchPaletteColorToDefaultIndex(rgb));
        SelectSwatch(mPalette, mGradientColors[layer]);
    }
    SelectColorName();
    STableCell cell;
    if (mLayers != nullptr && mLayers->LayerToCell(cell, layer)) mLayers->RefreshCell(cell);
    UpdatePreviewColors();
    const LPane* popup = FindPaneByID(pane_ColorsetMenu);
    // SelectColors sets the menu from the site, so its value is read before and after. With 2
    // fixed items, a site in set 3 shows item 7; if the edited site answers word 0, item 4 is
    // shown and the two values differ.
    const SInt32 before = popup != nullptr ? popup->GetValue() : 0;
    SelectColors();
    CheckGallerySelection();
    const SInt32 after = popup != nullptr ? popup->GetValue() : 0;
    if (after == before) return;
    // A colour of the user's own makes the colours the project's custom colours.
    if (after == mFixedColorItems + 2) std::memcpy(mCustomColors, mWorkingColors, kColorCount);
    // The copy above has to come first: for the custom item this call loads the working colours
    // from mCustomColors and would otherwise bring back the older ones, losing the colour just
    // picked.
    OnColorsetChanged();
}

void SCustomizeDialog::UpdatePreviewColors() {
    // Word 0 with the custom class hands over the working colours themselves, without modifiers,
    // instead of naming a ready set.
    EditSite([&](SSite& site) { site.SetColorSet(0, mWorkingColors, kCustomClass, nullptr); });
    RefreshPreview();
}

// The common last step of edits that touch several layers at once, such as the transforms and the
// blend. The site is updated before SelectColors and the gallery check, because SelectColors reads
// the site and not the working array.
void SCustomizeDialog::OnWorkingColorsChanged() {
    RefreshLayers();
    SelectCurrentLayerColor();
    SelectColorName();
    UpdatePreviewColors();
    SelectColors();
    CheckGallerySelection();
}

void SCustomizeDialog::OnColorsetChanged() {
    UInt8 scratch[kColorCount] = {};
    SInt16 scratchClass = mCustomClassCopy;
    // The modifiers in force are carried over, so a reversed site stays reversed when another set
    // is chosen. The colours and class read along with them are scratch.
    UInt16 modifiers = UInt16(mSite->GetColorSet(scratch, scratchClass, nullptr) & kModifierBits);
    const LPane* popup = FindPaneByID(pane_ColorsetMenu);
    // Menu values count from 1 and the calculation below from 0. The same step makes a missing
    // menu -1, which ends the method.
    const SInt32 item = (popup != nullptr ? popup->GetValue() : 0) - 1;
    // A popup that shows no item names no colour set.
    if (item < 0) return;
    if (item < mFixedColorItems) {
        // A gradient: the plain effect without the modifiers a gradient cannot keep.
        EditSite([&](SSite& site) {
            site.ChangeEffectCode(0, mCustomColors, mCustomClass);
            const UInt16 bits =
                UInt16(site.GetSite().modifier & SEditGradientStyleAction::sClearModifiers);
            if (bits != 0) site.ToggleEffectModifier(bits, mCustomColors, mCustomClass);
            // The first fixed item is the linear gradient, and any other fixed item the radial
            // one.
            site.SetGradientStyle(item == 0 ? kLinearGradientFill : kRadialGradientFill);
        });
    } else {
        // With 2 fixed items, menu value 3 gives 0 (own defaults), 4 gives 8 (custom colours) and
        // 5 gives 16. The 8 taken off below turns the last two into 0 and 8, the words of sets 0
        // and 1.
        SInt32 number = (item - mFixedColorItems) * 8;
        // Only 0 and 8, the default and custom items, are below 9. This is tested before the 8 is
        // taken off, since afterwards the custom item and the defaults would both be 0.
        mCustomClass = mCustomClassCopy = number < 9 ? kCustomClass : kCannedClass;
        SInt16 colorClass = mCustomClassCopy;
        bool ownDefaults = false;
        if (number == 0) {
            colorClass = 0;
            ownDefaults = true;
            // The default word joins the modifiers, so a reversed site in default colours is given
            // 0xF002.
            modifiers |= kDefaultColorsWord;
        } else {
            number -= 8;
        }
        // The custom item brings back the project's custom colours. They must be in the working
        // array before the edit below passes that array to the site.
        if (number == 0 && !ownDefaults) std::memcpy(mWorkingColors, mCustomColors, kColorCount);
        EditSite([&](SSite& site) {
            if (ownDefaults) site.SetDefaultColor();
            site.SetGradientStyle(kSolidFill);
            site.SetColorSet(UInt16(number + modifiers), mWorkingColors, colorClass, nullptr);
        });
    }
    RefreshPreview();
    if (mColoringViews != nullptr) SetupGradientFields();
    const FillStyle style = mSite->GradientStyle();
    // The palette and the effect selection are renewed only when the fill style itself changes.
    // The effect has to follow because choosing a gradient put the site on effect code 0.
    if (style == mShownGradientStyle) {
        RefreshLayers();
    } else {
        mShownGradientStyle = style;
        if (mPalette != nullptr) mPalette->SetGradientType(style);
        SelectEffectCode(mSite->EffectCode());
    }
    // The working colours are read back from the site, since a ready set or the defaults can give
    // it colours other than those passed in. The selections below depend on this fresh copy.
    std::memcpy(mWorkingColors, mSite->GetColorSetColors(), kColorCount);
    SelectCurrentLayerColor();
    SelectColorName();
    SelectColors();
    CheckGallerySelection();
}

// Derives the state of the colour controls from the site. Values are shown without their messages,
// so this can run at the end of a message handler without starting another one.
void SCustomizeDialog::SelectColors() {
    EnablePaneByID(pane_Blend, CanBlend(mLayers, mWorkingColors));
    // GetColorSet takes the class by reference, so the copy starts from the effect's class and
    // keeps whatever the call leaves in it.
    mCustomClassCopy = mEffectClass;
    UInt8 colors[kColorCount] = {};
    const UInt16 word = mSite->GetColorSet(colors, mCustomClassCopy, nullptr);
    const UInt16 set = UInt16(word >> 3);
    const FillStyle gradient = mSite->GradientStyle();
    // A gradient has no set number to show: its menu item is 1 or 2, and the set's controls below
    // are left as they are.
    if (gradient != kSolidFill) {
        ShowValue(pane_ColorsetMenu, gradient == kLinearGradientFill ? 1 : 2);
        ShowPaneByID(pane_Layers, true);
        return;
    }
    // Set 0 is the one whose colours are edited layer by layer, so these two buttons work on it
    // alone; modifiers in the low bits do not matter.
    EnablePaneByID(pane_Lighten, set == 0);
    EnablePaneByID(pane_Reverse, set == 0);
    const bool graphic = mSite->SiteType() == kGraphicSite;
    const bool ownDefaults = set == kOwnDefaultColors;
    // For word 0 the two preset boxes keep their last values.
    if (word != 0) {
        const bool graphicDefaults = graphic && ownDefaults;
        // A graphic in default colours is asked for its own colour word, where the modifiers have
        // other bits; for all other sites the colour word holds them.
        const UInt16 flags = graphicDefaults ? mSite->MiscGraphicColor() : word;
        const bool reversed = (flags & (graphicDefaults ? kGraphicReversed : 2)) != 0;
        const bool lightened = (flags & (graphicDefaults ? kGraphicLightened : 4)) != 0;
        ShowValue(pane_PresetReversed, reversed ? 1 : 0);
        ShowValue(pane_PresetLightened, lightened ? 1 : 0);
    }
    // The reverse of the calculation in OnColorsetChanged: with 2 fixed items, set 0 is item 4 and
    // set 1 is item 5. A graphic in its default colours shows item 3.
    ShowValue(pane_ColorsetMenu,
              graphic && ownDefaults ? mFixedColorItems + 1 : mFixedColorItems + 2 + set);
    // Default colours are not edited by layer, so the list is hidden and the palette is emptied
    // and disabled. The palette is emptied quietly, so that this is not taken for a colour choice.
    ShowPaneByID(pane_Layers, !ownDefaults);
    if (ownDefaults && mPalette != nullptr)
        Quietly(*mPalette, [&] { mPalette->UnselectAllCells(); });
    EnablePaneByID(pane_Palette, !ownDefaults);
}

void SCustomizeDialog::OnBlendColorset() {
    const SColorRegistry* registry = SColorRegistry::Registry();
    // CanBlend also vouches for what follows: there is a layer list, both ends have surfaces, and
    // the ends differ, so the division is never by zero.
    if (registry == nullptr || !CanBlend(mLayers, mWorkingColors)) return;
    const SInt16 first = mLayers->FirstLayer(), last = mLayers->LastLayer();
    const SInt32 p1 =
        registry->SwatchIndexToColorCode(mWorkingColors[mLayers->LayerToSurface(first)]);
    const SInt32 p2 =
        registry->SwatchIndexToColorCode(mWorkingColors[mLayers->LayerToSurface(last)]);
    // The blend runs over the registry's colour codes, not the swatch indices, and converts back
    // for each row. From code 10 to 20 over rows 2 to 5 the step is 3.33, which gives the two
    // inner rows 13 and 16.
    const float step = float(p2 - p1) / float(last - first);
    for (SInt16 i = 1; i < last - first; ++i) {
        const SInt16 surface = mLayers->LayerToSurface(SInt16(first + i));
        // A row without a surface has nothing to colour but still uses up its step, so the rows
        // after it keep their place in the blend.
        if (surface < 0) continue;
        // Each position is measured from the first colour and then cut to a whole number, so
        // rounding does not add up from row to row.
        const SInt32 position = p1 + SInt32(float(i) * step);
        mWorkingColors[surface] = UInt8(registry->ColorCodeToSwatchIndex(UInt8(position & 0xFF)));
    }
    OnWorkingColorsChanged();
}

void SCustomizeDialog::OnFlashLayer() {
    const SInt16 surface = CurrentSurface(mLayers);
    if (surface < 0) return;
    const UInt8 color = mWorkingColors[surface];
    mWorkingColors[surface] = InvertDrawingColor(color);
    UpdatePreviewColors();
    // Shown now, for the moment the layer is inverted.
    if (mPreview != nullptr) mPreview->UpdatePort();
    // The colour is put back before the second update, so the working array and the site both end
    // with it.
    mWorkingColors[surface] = color;
    UpdatePreviewColors();
}

void SCustomizeDialog::OnPrintSwatch() {
    SPrintSpec spec;
    spec.SetToSysDefault();
    short hRes = 0, vRes = 0;
    StPrintResolution resolution(&spec);
    const SInt16 result = resolution.SetBest(hRes, vRes);
    // If no resolution could be set, the sheet is drawn at 72 dots per inch.
    const SInt16 dots = result == 0 && hRes > 0 ? hRes : 72;
    // Called once the resolution is chosen and before the printout is created from the
    // specification, so that a subclass's changes reach the job.
    WillPrintSwatch(spec);
    // The sheet takes the placeholder's frame. It outlives the printout, whose placeholder
    // gives it back.
    SPaneInfo info{};
    info.visible = info.enabled = true;
    // Declared before the printout and therefore destroyed after it, which the placeholder needs
    // because it only borrows the pane.
    std::unique_ptr<LPane> sheet(new LPane(info));
    new SSwatchAttachment(sheet.get(), dots, dots);
    std::unique_ptr<SPrintout> printout(SPrintout::CreatePrintout(SPrintout::PPob_Printout, spec));
    if (auto* box = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(pane_SwatchBox)))
        box->InstallOccupant(sheet.get());
    // The printout shows the failures of its page; beginning or finishing the job fails outside
    // it and is shown here, so that the dialog and its edits carry on.
    try {
        printout->DoPrintJob();
    } catch (const LException& failure) {
        SPrintout::ShowPrintFailure(failure.GetErrorCode());
    }
}

void SCustomizeDialog::WillPrintSwatch(SPrintSpec&) {}

// The reversed and lightened modifiers.

void SCustomizeDialog::SetPresetModifier(UInt16 bit, Boolean on) {
    if (bit != 2 && bit != 4) return;
    UInt8 colors[kColorCount] = {};
    SInt16 colorClass = mCustomClassCopy;
    UInt16 word = mSite->GetColorSet(colors, colorClass, nullptr);
    // For a graphic in plain default colours the modifiers are fetched from its own colour word
    // and translated to 2 and 4. Without this the comparison below would see both as off.
    if (mSite->SiteType() == kGraphicSite && word == kDefaultColorsWord) {
        if ((mSite->MiscGraphicColor() & kGraphicLightened) != 0) word |= 4;
        if ((mSite->MiscGraphicColor() & kGraphicReversed) != 0) word |= 2;
    }
    // Nothing is edited when the modifier already has the wanted state.
    if (((word & bit) != 0) == bool(on)) return;
    word = on ? UInt16(word | bit) : UInt16(word & ~bit);
    EditSite([&](SSite& site) { site.SetColorSet(word, mCustomColors, mCustomClass, nullptr); });
    // The class is read back through the reference the caller handed in, and the colours from the
    // site, because the modifier can change both.
    mSite->GetColorSet(colors, mCustomClass, nullptr);
    mCustomClassCopy = mCustomClass;
    std::memcpy(mWorkingColors, mSite->GetColorSetColors(), kColorCount);
    RefreshPreview();
    RefreshLayers();
    SelectPresetModifier(bit, on);
}

void SCustomizeDialog::SelectPresetModifier(UInt16 bit, Boolean on) {
    if (bit == 2) ShowValue(pane_PresetReversed, on ? 1 : 0);
    if (bit == 4) ShowValue(pane_PresetLightened, on ? 1 : 0);
}

void SCustomizeDialog::OnPresetModifier(UInt16 bit) {
    // Any other bit gives pane id 0, for which no pane is sought and nothing happens.
    const PaneIDT box = bit == 2 ? pane_PresetReversed : bit == 4 ? pane_PresetLightened : 0;
    if (const LPane* pane = box != 0 ? FindPaneByID(box) : nullptr)
        SetPresetModifier(bit, pane->GetValue() != 0);
}

// The gradient's values: a select shows a value, a set changes the site when it differs, a
// validate tests a value against its number field's range, a changed reads the slider.

Boolean SCustomizeDialog::ValidateControlRange(SInt32& value, PaneIDT paneID) {
    const auto* control = dynamic_cast<const LControl*>(FindPaneByID(paneID));
    if (control == nullptr) return true;
    const SInt32 low = control->GetMinValue();
    // The upper end is raised to the lower one when the control's range is reversed, since
    // std::clamp is undefined for such a range.
    const SInt32 high = std::max(low, control->GetMaxValue());
    if (value >= low && value <= high) return true;
    value = std::clamp(value, low, high);
    return false;
}

void SCustomizeDialog::ShowIfDifferent(PaneIDT paneID, SInt32 value) {
    const LPane* pane = FindPaneByID(paneID);
    if (pane != nullptr && pane->GetValue() != value) ShowValue(paneID, value);
}

void SCustomizeDialog::SelectLinearAngle(SInt16 angle) {
    ShowIfDifferent(pane_AngleSlider, angle);
    ShowIfDifferent(pane_AngleField, angle);
    // Button 1 stands for 0 degrees, 2 for 90 and 3 for every other angle.
    ShowValue(pane_AngleButtons, angle == 0 ? 1 : angle == 90 ? 2 : 3);
}

// The slider, the typed field and the buttons all end up here. The early return spares the site an
// edit and the preview a redraw when the angle stays the same.
void SCustomizeDialog::SetLinearAngle(SInt16 angle) {
    if (mSite->GradientAngle() == angle) return;
    EditSite([&](SSite& site) { site.SetGradientAngle(angle); });
    RefreshPreview();
    SelectLinearAngle(angle);
}

Boolean SCustomizeDialog::ValidateLinearAngle(SInt32& angle) {
    return ValidateControlRange(angle, pane_AngleField);
}

void SCustomizeDialog::OnLinearAngleChanged() {
    const LPane* slider = FindPaneByID(pane_AngleSlider);
    if (slider == nullptr) return;
    SInt32 angle = slider->GetValue();
    // A slider value outside the field's range is dropped, not clamped: the validation alters only
    // the local copy, and the site is set only when the value was in range.
    if (ValidateLinearAngle(angle)) SetLinearAngle(SInt16(angle));
}

void SCustomizeDialog::SelectRadialCenter(SInt16 x, SInt16 y) {
    ShowIfDifferent(pane_CenterXSlider, x);
    ShowIfDifferent(pane_CenterYSlider, y);
    ShowIfDifferent(pane_CenterXField, x);
    ShowIfDifferent(pane_CenterYField, y);
}

void SCustomizeDialog::SetRadialCenter(SInt16 x, SInt16 y) {
    SInt16 oldX = 0, oldY = 0;
    mSite->GradientRadialCenter(&oldX, &oldY);
    if (oldX == x && oldY == y) return;
    EditSite([&](SSite& site) { site.SetGradientRadialCenter(x, y); });
    RefreshPreview();
    SelectRadialCenter(x, y);
}

Boolean SCustomizeDialog::ValidateRadialCenter(SInt32& x, SInt32& y) {
    // Both results are stored before they are combined. Joining the two calls with && would leave
    // y unclamped whenever x is out of range.
    const bool xIn = ValidateControlRange(x, pane_CenterXField);
    const bool yIn = ValidateControlRange(y, pane_CenterYField);
    return xIn && yIn;
}

void SCustomizeDialog::OnRadialCenterChanged() {
    const LPane* xSlider = FindPaneByID(pane_CenterXSlider);
    const LPane* ySlider = FindPaneByID(pane_CenterYSlider);
    // The centre is set as a pair, so a layout with only one of the sliders changes nothing.
    if (xSlider == nullptr || ySlider == nullptr) return;
    SInt32 x = xSlider->GetValue(), y = ySlider->GetValue();
    if (ValidateRadialCenter(x, y)) SetRadialCenter(SInt16(x), SInt16(y));
}

void SCustomizeDialog::SelectOutlineWidth(SInt16 width) {
    ShowIfDifferent(pane_OutlineSlider, width);
    ShowIfDifferent(pane_OutlineField, width);
}

void SCustomizeDialog::SetOutlineWidth(SInt16 width) {
    if (mSite->GradientOutlineWidth() == width) return;
    EditSite([&](SSite& site) { site.SetGradientOutlineWidth(width); });
    RefreshPreview();
    SelectOutlineWidth(width);
}

Boolean SCustomizeDialog::ValidateOutlineWidth(SInt32& width) {
    return ValidateControlRange(width, pane_OutlineField);
}

void SCustomizeDialog::OnOutlineWidthChanged() {
    const LPane* slider = FindPaneByID(pane_OutlineSlider);
    if (slider == nullptr) return;
    SInt32 width = slider->GetValue();
    if (ValidateOutlineWidth(width)) SetOutlineWidth(SInt16(width));
}

bool SCustomizeDialog::ListenToColorField(MessageT message) {
    switch (message) {
    case msg_ControlClicked:
    case msg_ThumbDragged:
        // A slider or angle button tells of its click or drag after its value message; that
        // notice must not take the place of the value message the dialog's loop is to handle.
        switch (GetMessage()) {
        case msg_AngleSlider:
        case msg_CenterXSlider:
        case msg_CenterYSlider:
        case msg_OutlineSlider:
        case msg_AngleButtons:
            return true;
        default:
            return false;
        }
    case msg_CenterXTyped:
    case msg_CenterYTyped:
        // Either message reads both fields, so typing one coordinate sends the other along as its
        // field shows it.
        SetRadialCenter(SInt16(TypedValue(*this, pane_CenterXField)),
                        SInt16(TypedValue(*this, pane_CenterYField)));
        break;
    case msg_AngleTyped:
        SetLinearAngle(SInt16(TypedValue(*this, pane_AngleField)));
        break;
    case msg_OutlineTyped:
        SetOutlineWidth(SInt16(TypedValue(*this, pane_OutlineField)));
        break;
    default:
        return false;
    }
    // The preview follows the typing at once.
    if (mPreview != nullptr) mPreview->UpdatePort();
    return true;
}

bool SCustomizeDialog::OnColorMessage(MessageT message) {
    // The drawing library's transforms of the whole list, within the effect's class.
    auto transform = [this](void (*change)(UInt8*, UInt16)) {
        // The transform works on the array in place, and OnWorkingColorsChanged then carries the
        // result to the controls and the site.
        change(mWorkingColors, UInt16(mEffectClass));
        OnWorkingColorsChanged();
    };
    switch (message) {
    case msg_BaseColors:
        // Returns to the colours the effect had at the last OnEffectChanged, undoing the edits
        // made to the layers since.
        std::memcpy(mWorkingColors, mBaseColors, kColorCount);
        OnWorkingColorsChanged();
        break;
    case msg_ColorChanged:
        OnColorChanged();
        break;
    case msg_LayerChanged:
        OnLayerChanged();
        break;
    case msg_InvertColors:
        transform(InvertDrawingColors);
        break;
    case msg_LightenColors:
        transform(LightenDrawingColors);
        break;
    case msg_ReverseColors:
        transform(ReverseDrawingColors);
        break;
    case msg_RotateColors:
        transform(RotateDrawingColors);
        break;
    case msg_ColorsetChanged:
        OnColorsetChanged();
        break;
    case msg_FlashLayer:
        OnFlashLayer();
        break;
    case msg_BlendColors:
        OnBlendColorset();
        break;
    case msg_MonoColors:
        transform(MonoDrawingColors);
        break;
    case msg_PrintSwatch:
        OnPrintSwatch();
        break;
    case msg_PresetLightened:
        OnPresetModifier(4);
        break;
    case msg_PresetReversed:
        OnPresetModifier(2);
        break;
    case msg_CenterXSlider:
    case msg_CenterYSlider:
        OnRadialCenterChanged();
        break;
    case msg_AngleSlider:
        OnLinearAngleChanged();
        break;
    case msg_OutlineSlider:
        OnOutlineWidthChanged();
        break;
    case msg_AngleButtons:
        if (const LPane* buttons = FindPaneByID(pane_AngleButtons)) {
            const SInt32 choice = buttons->GetValue();
            // Button 3 uses the number standing in the angle field. If that is 90 while the site
            // is at 45, the angle becomes 90 and SelectLinearAngle moves the choice to button 2.
            SetLinearAngle(choice == 1   ? SInt16(0)
                           : choice == 2 ? SInt16(90)
                                         : SInt16(TypedValue(*this, pane_AngleField)));
        }
        break;
    default:
        // Tells the caller that the message is not about colours, so that it can be handled
        // elsewhere.
        return false;
    }
    return true;
}
