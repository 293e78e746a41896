#pragma once
// The welcome screen's window: a GTK window without title bar or frame whose content is a
// fixed area of the background picture's size, the picture drawn as its background
// (transparent parts stay transparent where the screen allows it), and the buttons placed on
// it at their frames. It takes the keyboard and becomes the active window although it has no
// title bar, and closing it only hides it.

#include "BMCocoa/Welcome/wc_RolloverButton.h"

#include <functional>
#include <memory>
#include <vector>

typedef struct _GtkWindow GtkWindow;

class wc_WelcomeWindow {
public:
    // A hidden window of the content size.
    wc_WelcomeWindow(int width, int height);
    ~wc_WelcomeWindow();
    wc_WelcomeWindow(const wc_WelcomeWindow&) = delete;
    wc_WelcomeWindow& operator=(const wc_WelcomeWindow&) = delete;

    bool canBecomeKeyWindow() const { return true; }
    bool canBecomeMainWindow() const { return true; }

    GtkWindow* Window() const;
    void SetContentSize(int width, int height);
    int ContentWidth() const { return mWidth; }
    int ContentHeight() const { return mHeight; }
    // The content's y counts down from its top, as the description file counts it.
    bool IsFlipped() const { return true; }
    // The background picture (kept); the window becomes non-opaque.
    void SetBackgroundImage(GdkPixbuf* image);
    GdkPixbuf* BackgroundImage() const { return mBackground; }
    // The content holds the button from now on.
    void AddButton(std::unique_ptr<wc_RolloverButton> button);
    const std::vector<std::unique_ptr<wc_RolloverButton>>& Buttons() const { return mButtons; }

    // Called when the window is about to close (from the window manager or `Close`).
    void SetWillClose(std::function<void()> willClose) { mWillClose = std::move(willClose); }
    void Show();
    void Close();

private:
    friend struct WelcomeWindowSignals;

    GtkWidget* mWindow;
    GtkWidget* mContent;
    GdkPixbuf* mBackground = nullptr;
    int mWidth, mHeight;
    std::vector<std::unique_ptr<wc_RolloverButton>> mButtons;
    std::function<void()> mWillClose;
};
