#include "BMCocoa/ChooseProject/cp_Shadow.h"

#include <cstddef>
#include <vector>

namespace {

// Three box blurs in a row come close to a Gaussian blur: radii 3, 2 and 3 give a standard
// deviation of about 3.2 pixels, half of Quartz's blur of 6.
constexpr int kPasses[] = {3, 2, 3};
constexpr int kReach = 3 + 2 + 3;

// One box blur of radius r along a line of n values that lie `step` apart.
void BlurLine(unsigned char* line, int n, int step, int r, std::vector<int>& scratch) {
    scratch.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        scratch[std::size_t(i)] = line[i * step];
    const int width = 2 * r + 1;
    int sum = 0;
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n) sum += scratch[std::size_t(i)];
    for (int i = 0; i < n; ++i) {
        line[i * step] = static_cast<unsigned char>((sum + width / 2) / width);
        const int in = i + r + 1, out = i - r;
        if (in < n) sum += scratch[std::size_t(in)];
        if (out >= 0) sum -= scratch[std::size_t(out)];
    }
}

void Blur(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> scratch;
    for (int r : kPasses) {
        for (int y = 0; y < height; ++y)
            BlurLine(data + y * stride, width, 1, r, scratch);
        for (int x = 0; x < width; ++x)
            BlurLine(data + x, height, stride, r, scratch);
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace

cp_Shadow& cp_Shadow::GetInstance() {
    static cp_Shadow instance;
    return instance;
}

void cp_Shadow::Draw(cairo_t* cr, cairo_surface_t* picture, double x, double y) const {
    if (picture == nullptr) return;
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    if (width <= 0 || height <= 0) return;
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, width + 2 * kReach, height + 2 * kReach);
    if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
        // The picture's alpha, with room around it for the blur to spread into.
        cairo_t* alpha = cairo_create(mask);
        cairo_set_source_surface(alpha, picture, kReach, kReach);
        cairo_paint(alpha);
        cairo_destroy(alpha);
        Blur(mask);
        cairo_save(cr);
        cairo_set_source_rgba(cr, kColour.red, kColour.green, kColour.blue, kColour.alpha);
        cairo_mask_surface(cr, mask, x + kOffsetX - kReach, y + kOffsetY - kReach);
        cairo_restore(cr);
    }
    cairo_surface_destroy(mask);
}
