#pragma once
// A button of the welcome screen: a GTK button at a fixed frame that shows a picture of its
// own, a second picture while it is held down (or pushes in without one), and a third while
// the mouse is over it. The mouse's coming and going is watched through a tracking connection
// whose tag the button keeps.

#include <cstdint>
#include <functional>
#include <string>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _GtkWidget GtkWidget;

class wc_RolloverButton {
public:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // How the button shows that it is held: by its pressed picture, or by pushing in.
    enum class Highlight { kPushIn, kContents };

    // No tag, no pictures: a standard push button (with the theme's bezel) at the frame.
    explicit wc_RolloverButton(const Frame& frame);
    ~wc_RolloverButton();
    wc_RolloverButton(const wc_RolloverButton&) = delete;
    wc_RolloverButton& operator=(const wc_RolloverButton&) = delete;

    GtkWidget* Widget() const { return mWidget; }
    const Frame& GetFrame() const { return mFrame; }

    // The normal picture, kept and shown; it makes the button a picture without a bezel.
    void setImage(GdkPixbuf* image);
    // The picture shown while the button is held (the alternate image).
    void setAlternateImage(GdkPixbuf* image);
    void setRolloverImage(GdkPixbuf* image);
    GdkPixbuf* rolloverImage() const { return mRolloverImage; }
    void setHighlightsBy(Highlight highlight) { mHighlight = highlight; }
    void setTitle(const std::string& title);
    // What a click does.
    void setAction(std::function<void()> action) { mAction = std::move(action); }

    // The picture drawn now: the held, rollover or normal one.
    GdkPixbuf* ShownImage() const;

    void resetCursorRects();
    void resetTrackingRect();
    void clearTrackingRect();
    void mouseEntered();
    void mouseExited();

private:
    friend struct RolloverSignals;
    static void Hold(GdkPixbuf*& slot, GdkPixbuf* image);
    bool IsHeld() const;

    int32_t mRolloverTrackingRectTag = 0;
    GdkPixbuf* mImage = nullptr;
    GdkPixbuf* mRolloverImage = nullptr;

    GdkPixbuf* mAlternateImage = nullptr;
    GdkPixbuf* mShown = nullptr; // the base button's current picture (not held)
    unsigned long mLeaveTag = 0;
    Highlight mHighlight = Highlight::kPushIn;
    Frame mFrame;
    GtkWidget* mWidget;
    std::function<void()> mAction;
};
