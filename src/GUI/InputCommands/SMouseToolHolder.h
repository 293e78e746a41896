#pragma once
// What holds the canvas's current mouse tool: the canvas's mouse attachment is one. The tool
// commands read and replace the tool through it. A tool's identity is its object's address.

#include "GUI/InputCommands/SMouseTool.h"

#include "Toolbox/Includes/HORef.h"

class SMouseToolHolder {
public:
    explicit SMouseToolHolder(const HORef<SMouseTool>& tool) : mMouseTool(tool) {}
    virtual ~SMouseToolHolder() = default;

    const HORef<SMouseTool>& GetMouseTool() const { return mMouseTool; }
    void SetMouseTool(const HORef<SMouseTool>& tool) { mMouseTool = tool; }

private:
    HORef<SMouseTool> mMouseTool;
};
