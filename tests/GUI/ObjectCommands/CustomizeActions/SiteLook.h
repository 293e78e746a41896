#pragma once
// What the customize actions give a site, field by field, to compare sites before and after
// an edit, its undo and its redo.

#include "GUI/Sites/SSite.h"

#include <string>

namespace CustomizeTest {

struct Look {
    int foreShape;
    int effectCode;
    std::string colors;
    int graphicColor;
    bool defaultColor;
    int gradientStyle;
    std::string gradient;
    int alignment;
    int modifiers;
    std::string font;
    int allLabels;
    std::string message;
    bool operator==(const Look&) const = default;
};

inline Look LookOf(const SSite& site) {
    const GradientSiteData& gradient = site.GetGradientData();
    Handle message = site.MiscMessage();
    return {site.ForeShape(),
            site.EffectCode(),
            std::string(reinterpret_cast<const char*>(site.GetColorSetColors()), kSiteColorCount),
            site.MiscGraphicColor(),
            site.DefaultColor(),
            int(site.GradientStyle()),
            std::string(reinterpret_cast<const char*>(&gradient), sizeof gradient),
            site.Alignment(0xFF),
            site.GetSite().modifier,
            site.MiscFontName() != nullptr ? site.MiscFontName() : "",
            site.GetAllLabels(),
            message != nullptr ? std::string(*message) : std::string()};
}

} // namespace CustomizeTest
