#pragma once
// The export drawer of an existing offscreen world: its depth, bounds and colour table, no
// profile, and its pixels copied whole into the current port.

#include "GUI/FileCommands/ExportDrawers/SExportDrawer.h"

#include "Platform/UtilityClasses/LGWorld.h"

class SGWorldExportDrawer : public SExportDrawer {
public:
    // The world is borrowed and must outlive the drawer.
    explicit SGWorldExportDrawer(LGWorld* world) : mWorld(world) {}

    SInt16 GetDepth() const override;
    // A copy of the world's colour table, or null when it has none.
    CTabHandle GetColorTable() const override;
    void GetBounds(Rect& bounds) const override { bounds = mWorld->GetBounds(); }
    HORef<MCMProfileRef> GetProfile() const override { return nullptr; }
    void Draw() override;

private:
    LGWorld* mWorld;
};
