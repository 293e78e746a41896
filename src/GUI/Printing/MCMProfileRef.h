#pragma once
// A colour profile, held through counted references by documents, panes and bitmaps. Only what
// holds and hands out a profile exists so far: the ColorSync calls that make, clone and close
// profiles come with the colour profiles.

struct OpaqueCMProfileRef;

class MCMProfileRef {
public:
    MCMProfileRef(const MCMProfileRef&) = delete;
    MCMProfileRef& operator=(const MCMProfileRef&) = delete;
    virtual ~MCMProfileRef() = default;

    operator OpaqueCMProfileRef* const&() const { return mProfile; }

protected:
    explicit MCMProfileRef(OpaqueCMProfileRef* profile) : mProfile(profile) {}

private:
    OpaqueCMProfileRef* mProfile;
};
