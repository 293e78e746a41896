#pragma once
// Turns a list's drawing off for a block; at the end drawing is on, whatever it was before.

#include "Toolbox/MList.h"

class StListHideDrawing {
public:
    explicit StListHideDrawing(MList& list) : m_list(list) { m_list.SetDrawingMode(false); }
    ~StListHideDrawing() { m_list.SetDrawingMode(true); }
    StListHideDrawing(const StListHideDrawing&) = delete;
    StListHideDrawing& operator=(const StListHideDrawing&) = delete;

private:
    MList& m_list;
};
