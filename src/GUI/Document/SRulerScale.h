#pragma once
// What the document asks of the rulers its window's scroller gives it: the scale they show the
// canvas at, for drawing the disc-label guide to scale.

class SRulerScale {
public:
    virtual ~SRulerScale() = default;
    // The pixels between two neighbouring whole-unit ticks (inches or centimetres, as the
    // rulers show) at the current zoom; 0 with fewer than two whole-unit ticks in view.
    virtual float GetPixelsPerInchOrCentimeter() = 0;
};
