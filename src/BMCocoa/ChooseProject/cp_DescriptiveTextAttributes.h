#pragma once
// The look of the captions under the thumbnails: the theme's font at its small size, the text
// colour and the text background colour of the theme. One shared instance is installed while
// the chooser is up.

#include <gdk/gdk.h>
#include <pango/pango.h>

#include <memory>

struct cp_TextAttributes {
    PangoFontDescription* font = nullptr; // owned by the attributes object
    GdkRGBA foreground{0, 0, 0, 1};
    GdkRGBA background{1, 1, 1, 1};
};

class cp_DescriptiveTextAttributes {
public:
    // The theme's small font and text colours.
    cp_DescriptiveTextAttributes();
    // Takes the given attributes over (and their font).
    explicit cp_DescriptiveTextAttributes(const cp_TextAttributes& attributes);
    ~cp_DescriptiveTextAttributes();
    cp_DescriptiveTextAttributes(const cp_DescriptiveTextAttributes&) = delete;
    cp_DescriptiveTextAttributes& operator=(const cp_DescriptiveTextAttributes&) = delete;

    // The shared instance's attributes; null without an instance.
    static const cp_TextAttributes* getAttributes();
    static std::shared_ptr<cp_DescriptiveTextAttributes> getInstance();
    static void setInstance(std::shared_ptr<cp_DescriptiveTextAttributes> instance);

    const cp_TextAttributes& Attributes() const { return mAttributes; }

private:
    cp_TextAttributes mAttributes;
};
