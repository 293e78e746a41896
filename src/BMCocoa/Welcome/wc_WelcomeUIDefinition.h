#pragma once
// Builds the welcome window from its description file: the "Welcome" element gives the
// background picture (and so the window's size), each "button" element one button with its
// place, pictures, title and action. A missing picture does not stop the building, but the
// result is failure.

#include "BMCocoa/Welcome/wc_WelcomeWindow.h"

#include <map>
#include <string>

class wc_WelcomeController;

class wc_WelcomeUIDefinition {
public:
    using Action = void (wc_WelcomeController::*)();
    using Attributes = std::map<std::string, std::string>;

    // Builds the window from the file at the path: yes when the file parsed and every picture
    // it names was found.
    static bool employDefinition(const std::string& path, wc_WelcomeWindow& window);
    // The controller's action of that name ("onHelp:" and the like); none for any other name.
    static Action stringToSelector(const std::string& name);

    explicit wc_WelcomeUIDefinition(wc_WelcomeWindow& window) : mTargetWindow(window) {}
    void setTargetWindowProperties(const Attributes& attributes);
    void addTargetWindowButton(const Attributes& attributes);
    bool Succeeded() const { return mSucceeded; }

private:
    wc_WelcomeWindow& mTargetWindow;
    bool mSucceeded = true;
};
