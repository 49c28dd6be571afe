// Paint beyond flat colours: the colours of a gradient fill and the blur that softens a drop shadow.
#pragma once
#include <vector>

#include <SDL.h>

#include "rt/art.hpp"
#include "rt/geom.hpp"

namespace rt::gfx {

/// The gradient's colour at t (0..1 along it), between the stops around t.
Colour gradientAt(const Gradient& g, double t);
/// Where the point (u, v) of the shape's unit box lies along the gradient, 0..1.
double gradientT(const Gradient& g, double u, double v);
/// Softens an alpha mask in place: three box blurs of `radius`, close to a Gaussian.
void blurAlpha(std::vector<Uint8>& a, int w, int h, int radius);

/// Colours a coverage mask (the alpha of ARGB pixels) with the gradient; `toUnit` maps a pixel's centre
/// to the shape's unit box.
void colourByGradient(std::vector<Uint32>& px, int w, int h, const Gradient& g, const Matrix& toUnit);

/// A fill a mesh can colour by its corners (two stops along a line), cheap enough to draw as it moves.
inline bool byCorners(const ShapeDef& d) {
  return d.gradient && d.gradient->kind == Gradient::Kind::Linear && d.gradient->stops.size() == 2;
}

/// A content hash of a gradient or shadow, for picture keys.
unsigned long long hashPaint(const Gradient& g);

}  // namespace rt::gfx
