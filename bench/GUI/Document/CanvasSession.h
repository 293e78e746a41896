#pragma once
// What drawing the reference panel of the panel tests on a canvas needs, for the length of the
// program's benchmarks: the application's resources, the drawing library's session with the
// panel's fonts, graphics and glyph cache, the project types, and the application commander
// the windows belong to. One at a time.

#include <memory>

class LCommander;
class SPanel;

class CanvasSession {
public:
    CanvasSession();
    ~CanvasSession();
    CanvasSession(const CanvasSession&) = delete;
    CanvasSession& operator=(const CanvasSession&) = delete;

    LCommander* Application();
    // The card's front: a new reference panel.
    SPanel* NewCardFront();

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};
