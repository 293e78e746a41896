#pragma once
// The Shape menu's registry: shape indices (from 1; a site's fore shape is its index - 1) with
// the names, icons and synthetic commands of the menu's items. One registry exists, reached
// through Registry().

#include "Platform/Framework/Application/LMenu.h"

class SShapeRegistry {
public:
    explicit SShapeRegistry(SInt16 menuID);
    SShapeRegistry(const SShapeRegistry&) = delete;
    SShapeRegistry& operator=(const SShapeRegistry&) = delete;
    virtual ~SShapeRegistry();

    // The registry, or null before it is made and after it is gone.
    static SShapeRegistry* Registry();

    // The Shape menu of the current menu bar, or null.
    LMenu* ShapeMenu() const;
    UInt16 CountShapes() const;
    // The text of the shape's item into name, which is returned.
    StringPtr GetShapeName(SInt16 index, Str255 name) const;
    // The icon number of the shape's item.
    SInt16 GetShapeIcon(SInt16 index) const;
    CommandT GetShapeCommand(SInt16 index) const;
    bool IsShapeCommand(CommandT command) const;
    // The shape index of a synthetic command of the menu; 0 for any other command.
    SInt16 ShapeFromCommand(CommandT command) const;

private:
    static SShapeRegistry* sRegistry;

    SInt16 mMenuID;
    UInt16 mFirstItemOffset = 0;
};
