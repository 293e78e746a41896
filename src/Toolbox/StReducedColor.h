#pragma once
// Sets the printing subsystem's reduced-colour flag for a block; the value found comes back at
// the end.

class StReducedColor {
public:
    explicit StReducedColor(bool on);
    virtual ~StReducedColor();
    StReducedColor(const StReducedColor&) = delete;
    StReducedColor& operator=(const StReducedColor&) = delete;

private:
    bool m_saved;
};
