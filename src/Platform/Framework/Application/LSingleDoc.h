#pragma once
// A document with one window. The window is the document's subcommander and carries the menu
// bar on the display; closing the window closes the document (which asks about its changes
// first), and the document's name is the window's title.

#include "Platform/Framework/Application/LDocument.h"

class LWindow;

class LSingleDoc : public LDocument {
public:
    explicit LSingleDoc(LCommander* super);
    // Deletes the window before the document's own parts go.
    ~LSingleDoc() override;

    LWindow* GetWindow() const { return mWindow; }
    // Takes the window (made with the document as its commander) and gives it the menu bar.
    void SetWindow(LWindow* window);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    virtual void SetDescriptor(ConstStr255Param title);
    // The window's close closes the document instead; the window goes with it.
    Boolean AllowSubRemoval(LCommander* sub) override;

protected:
    LWindow* mWindow = nullptr;
};
