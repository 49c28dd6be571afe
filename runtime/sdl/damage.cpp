// What a cached frame redraws: every object's box on the screen, measured each drawn frame, and the
// rectangles covering the old and new boxes of what changed, merged into a few.
#include <algorithm>
#include <cmath>

#include "painter.hpp"

namespace rt::gfx {
namespace {

constexpr size_t kMostRects = 6;
constexpr double kWholeScreenShare = 0.6;  // past this share of the screen one full redraw is cheaper

long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

Rect grown(const Rect& r, double by) {
  if (r.empty()) return r;
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Merges rectangles whose union costs little more than the two apart, then the cheapest pairs until few.
void mergeRects(std::vector<SDL_Rect>& rs) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rs.size() && !merged; ++i)
      for (size_t j = i + 1; j < rs.size() && !merged; ++j) {
        SDL_Rect u = unionOf(rs[i], rs[j]);
        if (areaOf(u) > (areaOf(rs[i]) + areaOf(rs[j])) * 6 / 5 + 4096) continue;
        rs[i] = u, rs.erase(rs.begin() + static_cast<long>(j)), merged = true;
      }
  }
  while (rs.size() > kMostRects) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rs.size(); ++i)
      for (size_t j = i + 1; j < rs.size(); ++j) {
        long long extra = areaOf(unionOf(rs[i], rs[j])) - areaOf(rs[i]) - areaOf(rs[j]);
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    rs[bi] = unionOf(rs[bi], rs[bj]);
    rs.erase(rs.begin() + static_cast<long>(bj));
  }
}

}  // namespace

// The box of the object and all it holds, as drawn now; hidden and see-through objects have none.
Rect Painter::measure(DisplayObject& o, const Matrix& parent, double alpha, long long frame) {
  DrawNote& n = o.drawNote;
  n.still = n.measured == n.content && n.measuredFrame == frame - 1;
  n.measured = n.content;
  n.measuredFrame = frame;
  if (o.isMask()) return {};  // its box is set by the object it masks
  double a = alpha * o.alpha();
  if (!o.visible() || a <= 0.002) return n.box = {};
  Matrix m = parent * o.localMatrix();
  Rect b = leafBox(o, m);
  if (Container* c = o.asContainer())
    for (const ObjectPtr& k : c->children())
      if (k) b = b.united(measure(*k, m, a, frame));
  if (const DisplayObject* mask = o.mask()) {
    Rect mb = (screenBase() * chainOf(*mask)).applyBounds(mask->localBounds());
    mask->drawNote.box = mb;
    b = b.intersected(mb);
  }
  return n.box = b;
}

// Pixels a leaf may touch: its outline with half the stroke, and a pixel of smoothed edge round it.
Rect Painter::leafBox(DisplayObject& o, const Matrix& m) {
  const ShapeDef* d = nullptr;
  if (auto* g = dynamic_cast<Graphic*>(&o)) d = &g->def();
  else if (auto* t = dynamic_cast<TextField*>(&o)) d = &t->def();
  else if (auto* b = dynamic_cast<Bitmap*>(&o)) return grown(m.applyBounds(b->localBounds()), 1);
  if (!d) return {};
  if (d->kind == ShapeKind::Text) {
    const TextPicture* pic = textPicture(*d, m);
    double s = scaleOf(m);
    if (!pic || !pic->texture || !(s > 0)) return {};
    return grown(m.applyBounds({d->x + pic->offsetX / s, d->y, pic->w / s, pic->h / s}), 1);
  }
  if (d->kind == ShapeKind::Bitmap) return grown(m.applyBounds({d->x, d->y, d->w, d->h}), 1);
  if (!d->fill && !d->stroke && d->kind != ShapeKind::Line) return {};  // an invisible hit area
  Rect lb = static_cast<Graphic&>(o).localBounds();
  if (d->stroke || d->kind == ShapeKind::Line) lb = grown(lb, d->strokeWidth / 2);
  if (const auto& sh = d->shadow) {  // blurred three times over half its width, a shadow reaches 1.5 blur
    Rect under = outlineBox(*d);
    lb = lb.united(grown({under.x + sh->dx, under.y + sh->dy, under.width, under.height}, 1.5 * sh->blur + 2 / std::max(0.01, scaleOf(m))));
  }
  return grown(m.applyBounds(lb), 2 + std::max(0.0, 1 - d->strokeWidth * scaleOf(m)) / 2);
}

// The rectangles to redraw this frame: old boxes of what changed or left, then (measured) their new ones.
std::vector<SDL_Rect> Painter::collectDamage(bool everything) {
  Stage::Changes ch = stage_.takeChanges();
  long long frame = stats_.framesDrawn + 1;
  std::vector<Rect> boxes = std::move(ch.damage);
  moved_.clear();
  for (auto& w : ch.objects)
    if (auto o = w.lock()) boxes.push_back(o->drawNote.box), moved_.push_back(std::move(o));
  if (DisplayObject* root = stage_.root()) measure(*root, screenBase(), 1.0, frame);
  for (auto& o : moved_) boxes.push_back(o->drawNote.box), o->drawNote.movedFrame = frame;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  SDL_Rect screen{0, 0, w, h};
  if (everything || ch.everything) return {screen};
  std::vector<SDL_Rect> rs;
  for (const Rect& b : boxes)
    if (SDL_Rect r = overlapOf(coverOf(grown(b, 1)), screen); r.w > 0 && r.h > 0) rs.push_back(r);
  mergeRects(rs);
  long long total = 0;
  for (const SDL_Rect& r : rs) total += areaOf(r);
  if (total > kWholeScreenShare * areaOf(screen)) return {screen};
  return rs;
}

}  // namespace rt::gfx
