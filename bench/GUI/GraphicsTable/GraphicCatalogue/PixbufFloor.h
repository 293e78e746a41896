#pragma once
// The floor of the graphic cache's benchmark: PNG pictures decoded by GdkPixbuf and painted
// straight through Cairo at given places and sizes, unfiltered, onto a square surface of its
// own.

#include <string>
#include <vector>

namespace PixbufFloor {

// Writes a PNG picture of smooth colour ramps (its own for each seed); false on failure.
bool WritePicture(const std::string& path, int width, int height, int seed);

// Where one picture is painted, in pixels of the surface.
struct Place {
    int left, top, width, height;
    int picture;
};

class Painter {
public:
    explicit Painter(int side);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Decodes the files into surfaces kept for Paint; false when one cannot be read.
    bool Decode(const std::vector<std::string>& files);
    // Paints the decoded pictures at the places.
    void Paint(const std::vector<Place>& places);
    // Lets the decoded pictures go.
    void Drop();

private:
    struct State;
    State* mState;
};

} // namespace PixbufFloor
