#pragma once

class PngImage;

// How much of a line of a screenshot shows the border colour of a GUI window (the dark style's
// grey-blue edge over a window's background), allowing the line to sit one pixel off: 0 to 1.
double VerticalBorderShare(const PngImage& image, int x, int y0, int y1);
double HorizontalBorderShare(const PngImage& image, int y, int x0, int x1);
