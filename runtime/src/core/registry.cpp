// Clip classes by name and the factory that builds display objects from the art.
#include "rt/registry.hpp"

#include "rt/stage.hpp"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
  static ClassRegistry r;
  return r;
}

// Adding a name again replaces the factory and the contract together, so both always come from the
// same registration.
void ClassRegistry::add(const std::string& name, Factory f, ArtContract c) {
  entries_[name] = {std::move(f), std::move(c)};
}

bool ClassRegistry::has(const std::string& name) const { return entries_.count(name) > 0; }

// A null result means either that the name is unknown or that its factory returned null; the
// caller can't tell the two apart.
std::shared_ptr<Clip> ClassRegistry::create(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.factory();
}

// The pointer leads into the registry's own entry, so the caller must not delete it.
const ArtContract* ClassRegistry::contract(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.contract;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> v;
  for (auto& [n, e] : entries_) v.push_back(n);
  return v;
}

namespace {
// With no current stage the message is dropped.
void report(const std::string& msg) {
  if (Stage* s = Stage::current()) s->reportError(msg);
}
}  // namespace

// Only an unknown symbol gives null. An unregistered class, or a factory that returns null, is
// reported and then replaced by a plain Clip.
std::shared_ptr<DisplayObject> ArtFactory::make(const std::string& symbol) const {
  const SymbolDef* def = lib_.symbol(symbol);
  if (!def) {
    report("art: no symbol \"" + symbol + "\"");
    return nullptr;
  }
  std::shared_ptr<Clip> clip;
  if (!def->className.empty()) {
    clip = ClassRegistry::instance().create(def->className);
    if (!clip) report("art: symbol " + symbol + " names unregistered class " + def->className);
  }
  if (!clip) clip = std::make_shared<Clip>();
  // The symbol definition is attached after construction, which is why registered factories need
  // no arguments.
  clip->bind(def);
  return clip;
}

std::shared_ptr<Bitmap> ArtFactory::makeBitmap(const std::string& name) const {
  const BitmapDef* b = lib_.bitmap(name);
  return b ? std::make_shared<Bitmap>(name, b->w, b->h) : nullptr;
}

namespace {
ObjectPtr makeShape(const ArtFactory& f, const ShapeDef& d) {
  switch (d.kind) {
    case ShapeKind::Text:
      return std::make_shared<TextField>(d);
    case ShapeKind::Bitmap: {
      const BitmapDef* b = f.library().bitmap(d.bitmap);
      // Each axis falls back on its own: the shape's size if positive, else the bitmap's, else 0.
      // A shape of 0 by 50 on a 200 by 100 bitmap becomes 200 by 50.
      double w = d.w > 0 ? d.w : (b ? b->w : 0), h = d.h > 0 ? d.h : (b ? b->h : 0);
      return std::make_shared<Bitmap>(d.bitmap, w, h, d.x, d.y);
    }
    default:
      return std::make_shared<Graphic>(d);
  }
}
}  // namespace

std::shared_ptr<DisplayObject> ArtFactory::makeSpan(const SpanDef& span) const {
  ObjectPtr o = span.shape ? makeShape(*this, *span.shape) : make(span.symbol);
  if (!o) return nullptr;
  o->setName(span.name);
  // An unset option leaves the object's own setting alone, which differs from setting it to false.
  if (span.mouseEnabled) o->setMouseEnabled(*span.mouseEnabled);
  if (span.handCursor) o->setHandCursor(*span.handCursor);
  if (Container* c = o->asContainer()) {
    if (span.mouseChildren) c->setMouseChildren(*span.mouseChildren);
    if (!span.mask.empty()) {
      // The mask is looked up by name inside the new object, so this has to follow its
      // construction. If it is missing, the object is still returned, unmasked.
      if (DisplayObject* m = c->child(span.mask)) o->setMask(m);
      else report("art: " + span.symbol + " has no mask child \"" + span.mask + "\"");
    }
  }
  return o;
}

}  // namespace rt
