/*
 * Measures what share of a straight line in a screenshot shows the window edge colour. Both entry
 * points test three neighbouring pixels at each step and hand that test to Share as a callback.
 */
#include "support/GuiWindowEdges.h"

#include "support/PngImage.h"

#include <cstdlib>

namespace {

// The border colour (0.43, 0.43, 0.50) at half alpha over the window background (0.06).
bool IsBorder(const PngImage& image, int x, int y) {
    // Pixel does no bounds check, and a probe one pixel off the line may leave the image.
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
        return false;
    }
    const auto p = image.Pixel(x, y);
    // Red and green are (0.43 + 0.06) / 2 * 255 = 62.5, blue is (0.50 + 0.06) / 2 * 255 = 71.4.
    return std::abs(p[0] - 62) <= 4 && std::abs(p[1] - 62) <= 4 && std::abs(p[2] - 71) <= 4;
}

template <typename At>
double Share(int from, int to, At&& at) {
    int found = 0;
    for (int i = from; i < to; ++i) {
        found += at(i) ? 1 : 0;
    }
    return to > from ? static_cast<double>(found) / (to - from) : 0.0;
}

} // namespace

double VerticalBorderShare(const PngImage& image, int x, int y0, int y1) {
    return Share(y0, y1, [&](int y) {
        return IsBorder(image, x - 1, y) || IsBorder(image, x, y) || IsBorder(image, x + 1, y);
    });
}

double HorizontalBorderShare(const PngImage& image, int y, int x0, int x1) {
    return Share(x0, x1, [&](int x) {
        return IsBorder(image, x, y - 1) || IsBorder(image, x, y) || IsBorder(image, x, y + 1);
    });
}
