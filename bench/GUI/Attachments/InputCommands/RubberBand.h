#pragma once
// One step of the creation tools' rubber band over the month's window, as the canvas's loop
// takes it while the mouse moves: the rectangle spanned from the press to the mouse, the last
// one's marching-ants frame taken away by drawing it again in XOR and the new one framed, both
// a little under two thirds of the canvas. Beside it, its floor: Cairo alone filling the two
// one-pixel frames with a tile of ants by the difference operator in an ARGB image of the
// window's size.

#include "Drawlib/PairedReporter.h"

#include <vector>

class LCommander;

// The months' documents belong to the application commander.
std::vector<PairedReporter::Pair> RegisterRubberBandBenchmarks(LCommander& application);
