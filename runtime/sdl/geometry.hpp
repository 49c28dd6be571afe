// Triangle meshes for the shapes: outlines of rects, rounded rects and ellipses, ear-clipped fills and
// strokes as quads, in screen pixels.
#pragma once
#include <vector>

#include <SDL.h>

#include "rt/geom.hpp"

namespace rt::gfx {

/// Vertices and indices for one SDL_RenderGeometry call.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  /// Moves the triangles whose corners are all opaque into `out` (drawn without blending), keeping order.
  void splitOpaque(Mesh& out);
};

/// Corner points of a rectangle, clockwise from the top-left, rounding corners with `segments` steps.
std::vector<Point> rectPath(double x, double y, double w, double h, double radius, int segments);
/// Points round the ellipse inscribed in the box.
std::vector<Point> ellipsePath(double x, double y, double w, double h, int segments);
/// Points from a flat x0,y0,x1,y1,... list (an odd trailing value is ignored).
std::vector<Point> pointsPath(const std::vector<double>& flat);
/// Segments for a curve of that on-screen radius, so the chords stay within half a pixel.
int curveSegments(double screenRadius, double turn);

/// Triangle indices (into pts) covering a simple polygon of either winding, by ear clipping.
std::vector<int> triangulate(const std::vector<Point>& pts);

/// Adds a filled polygon (concave allowed) to the mesh; `fringe` adds a pixel fading out round its edge.
void addFill(Mesh& m, const std::vector<Point>& pts, SDL_Color c, bool convex, bool fringe);
/// Adds a stroke of `width` pixels centred on the path, with mitred joins and faded edges.
void addStroke(Mesh& m, const std::vector<Point>& pts, bool closed, double width, SDL_Color c);

/// Applies a matrix to every point.
std::vector<Point> transformed(const Matrix& mx, std::vector<Point> pts);

}  // namespace rt::gfx
