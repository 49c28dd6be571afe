// Reads a symbol: frame count, labels, stops and its layers of spans with their keys.
#include <algorithm>
#include <set>

#include "reader.hpp"

namespace rt::art {

namespace {

std::string range(int frames) { return "1.." + std::to_string(frames); }

// Frames count from 1 and both ends are included.
bool inRange(int f, int frames) { return f >= 1 && f <= frames; }

// x, y, sx, sy, s, r, a, v: shared by a span (its first key) and each later key.
void readKeyMembers(Reader& r, KeyDef& k) {
  // Members that are left out stay unset in the optional fields, so a key records just what the
  // file gave.
  r.number("x", k.x);
  r.number("y", k.y);
  std::optional<double> both;
  if (r.number("s", both) && (r.has("sx") || r.has("sy"))) r.error("\"s\" sets both scales: give it or \"sx\"/\"sy\"");
  // "s" fills both scales first and the single ones are read over it, so this order matters. With
  // "s": 2 and "sx": 3 the clash is reported and the key ends up with scaleX 3 and scaleY 2.
  k.scaleX = k.scaleY = both;
  r.number("sx", k.scaleX);
  r.number("sy", k.scaleY);
  r.number("r", k.rotation);
  if (r.number("a", k.alpha) && (*k.alpha < 0 || *k.alpha > 1)) r.error("\"a\" must be within 0..1");
  r.boolean("v", k.visible);
}

// Adds at most one key to `keys`. A key without a usable frame or with a frame out of place is
// reported and left out; a bad member such as "x" is reported but does not drop the key.
void readLaterKey(Node j, const SpanDef& span, int frames, const Where& where, ArtErrors& errors,
                  std::vector<KeyDef>& keys) {
  Reader r(j, where, errors);
  if (!r.isObject("a key")) return;
  KeyDef k;
  if (!r.integer("f", k.frame)) {
    if (!r.has("f")) r.error("a key needs its frame \"f\"");
    return;
  }
  // Once the frame is known, a second reader puts it into the messages, so the remaining problems
  // say which key they belong to.
  Where at = where;
  at.detail = "key at frame " + std::to_string(k.frame);
  Reader kr(j, at, errors);
  kr.allowOnly({"f", "x", "y", "sx", "sy", "s", "r", "a", "v"});
  readKeyMembers(kr, k);
  // The wider range is tested first to give the most fitting message. In a 20-frame symbol with a
  // span 5..10, frame 25 is outside the symbol, 11 is after the span, 5 is refused as the span's
  // own first key, and 10 is accepted.
  if (!inRange(k.frame, frames)) return kr.error("outside the symbol's frames " + range(frames));
  if (k.frame <= span.from) return kr.error("not after the span's first frame " + std::to_string(span.from));
  if (k.frame > span.to) return kr.error("after the span's last frame " + std::to_string(span.to));
  // The first key for a frame wins. Unique frames also mean the later sort has one possible
  // result.
  for (const auto& other : keys)
    if (other.frame == k.frame) return kr.error("given twice");
  keys.push_back(k);
}

// The first key comes from the span's own members; `keys` lists the later ones, in any order.
void readKeys(Reader& r, SpanDef& span, int frames) {
  // Needs span.from in its final, clamped form, so readFrames must run before this.
  KeyDef first;
  first.frame = span.from;
  readKeyMembers(r, first);
  span.keys.push_back(first);
  Node later = r.get("keys");
  if (!later) return;
  if (!later.isArray()) return r.error("\"keys\" must be a list of keys");
  std::vector<KeyDef> keys;
  for (std::size_t i = 0; i < later.size(); ++i) readLaterKey(later.at(i), span, frames, r.where(), r.errors(), keys);
  std::sort(keys.begin(), keys.end(), [](const KeyDef& a, const KeyDef& b) { return a.frame < b.frame; });
  // The later keys lie strictly after span.from, so appending them sorted keeps the whole list
  // ascending: from 3 with keys at 9 and 5 gives 3, 5, 9.
  span.keys.insert(span.keys.end(), keys.begin(), keys.end());
}

void readFrames(Reader& r, SpanDef& span, int frames) {
  // Without "from" and "to" a span covers the symbol's whole length.
  span.from = 1;
  span.to = frames;
  r.integer("from", span.from);
  r.integer("to", span.to);
  if (!inRange(span.from, frames)) r.error("\"from\" " + std::to_string(span.from) + " is outside " + range(frames));
  if (!inRange(span.to, frames)) r.error("\"to\" " + std::to_string(span.to) + " is outside " + range(frames));
  if (span.from > span.to) r.error("\"from\" " + std::to_string(span.from) + " is after \"to\" " + std::to_string(span.to));
  // Reported above; clamped so the keys are checked against a usable run.
  span.from = std::clamp(span.from, 1, frames);
  // Uses the clamped "from" as its lower bound. In 10 frames, 0..15 becomes 1..10, and 8..3
  // becomes the single frame 8. std::clamp needs its bounds in order, which holds because
  // loadSymbol keeps frames at 1 or more.
  span.to = std::clamp(span.to, span.from, frames);
}

// False when the span has no usable content; it is then left out of the layer.
bool readContent(Reader& r, SpanDef& span) {
  Node shape = r.get("shape");
  bool hasSymbol = r.text("symbol", span.symbol) && !span.symbol.empty();
  // Exactly one of the two must be present; equal answers mean both or neither, and the span is
  // unusable.
  if (hasSymbol == bool(shape)) {
    r.error(hasSymbol ? "has both \"symbol\" and \"shape\": give one" : "needs a \"symbol\" or a \"shape\"");
    return false;
  }
  if (!shape) return true;
  // These two are reported for a shape but do not make the span unusable.
  if (r.has("mouseChildren")) r.error("\"mouseChildren\" needs a symbol instance, not a shape");
  if (r.has("mask")) r.error("\"mask\" needs a symbol instance, not a shape");
  span.shape = loadShape(shape, r.where(), r.errors());
  return span.shape.has_value();
}

// The span's label in messages: its instance name, else its id, else its place in the layer.
std::string spanLabel(Node j, size_t index) {
  // Looks at the node directly instead of through a Reader, so a name or id of the wrong kind is
  // not reported here; readSpan does that once the label is in place.
  Node name = j.find("name");
  if (name.isString() && !name.string().empty()) return std::string(name.string());
  if (auto id = wholeNumber(j.find("id"))) return "span " + std::to_string(*id);
  return "span #" + std::to_string(index + 1);
}

// `ids` is shared by the spans of one layer, so the same id may appear again in another layer.
void readSpan(Node j, size_t index, const Where& layerAt, int frames, std::set<int>& ids, LayerDef& layer,
              ArtErrors& errors) {
  Where at = layerAt;
  at.name = spanLabel(j, index);
  Reader r(j, at, errors);
  if (!r.isObject("a span")) return;
  r.allowOnly({"id", "name", "symbol", "shape", "from", "to", "x", "y", "sx", "sy", "s", "r", "a", "v", "keys",
               "mask", "mouse", "mouseChildren", "hand"});
  SpanDef span;
  if (!r.has("id")) r.error("needs an \"id\"");
  // insert returns false in `second` when the id is already in the set. The repeated span is
  // reported but still kept.
  if (r.integer("id", span.id) && !ids.insert(span.id).second)
    r.error("span id " + std::to_string(span.id) + " is used twice in this layer");
  r.text("name", span.name);
  // The result is held until the end, so a span without usable content still has its frames, keys
  // and flags checked in the same load.
  bool usable = readContent(r, span);
  readFrames(r, span, frames);
  readKeys(r, span, frames);
  r.text("mask", span.mask);
  r.boolean("mouse", span.mouseEnabled);
  r.boolean("mouseChildren", span.mouseChildren);
  r.boolean("hand", span.handCursor);
  if (usable) layer.spans.push_back(std::move(span));
}

void readLayer(Node j, size_t index, const Where& symbolAt, int frames, SymbolDef& sym, ArtErrors& errors) {
  Where at = symbolAt;
  // The layer's place, counted from 1, stands in until a name is found. This has to be settled
  // before the spans are read, as `at` is the base of their messages.
  at.layer = numbered("#", index + 1);
  if (Node name = j.find("name"); name.isString()) at.layer = name.string();
  Reader r(j, at, errors);
  if (!r.isObject("a layer")) return;
  r.allowOnly({"name", "spans"});
  LayerDef layer;
  r.text("name", layer.name);
  Node spans = r.get("spans");
  if (spans && !spans.isArray()) r.error("\"spans\" must be a list of spans");
  std::set<int> ids;
  layer.spans.reserve(spans.size());
  // The array test matters because size also counts the members of an object, which must not be
  // walked as spans.
  for (size_t i = 0; i < spans.size() && spans.isArray(); ++i) readSpan(spans.at(i), i, at, frames, ids, layer, errors);
  sym.layers.push_back(std::move(layer));
}

// Needs sym.frames to be final. A bad label is reported and skipped, and the others are still
// stored.
void readLabels(Reader& r, SymbolDef& sym) {
  Node labels = r.get("labels");
  if (!labels) return;
  if (!labels.isObject()) return r.error("\"labels\" must be an object of label to frame");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::string label(labels.keyAt(i));
    auto f = wholeNumber(labels.at(i));
    if (!f) r.error("label \"" + label + "\" must be at a whole frame number");
    else if (!inRange(*f, sym.frames))
      r.error("label \"" + label + "\" at frame " + std::to_string(*f) + " is outside " + range(sym.frames));
    else
      sym.labels[label] = *f;
  }
}

void readStops(Reader& r, SymbolDef& sym) {
  // A list with one element that is not a whole number is refused entirely by integers, but a
  // frame out of range drops just itself: with 10 frames, [5, 12] keeps 5.
  std::vector<int> stops;
  if (!r.integers("stops", stops)) return;
  for (int f : stops) {
    if (inRange(f, sym.frames)) sym.stops.push_back(f);
    else r.error("stop at frame " + std::to_string(f) + " is outside " + range(sym.frames));
  }
}

}  // namespace

// Fills in a symbol whose name and file the caller has set. "frames" is read before labels, stops
// and layers, since they are checked against it.
void loadSymbol(Node j, SymbolDef& sym, ArtErrors& errors) {
  Where at{sym.file, sym.name, "", "", ""};
  Reader r(j, at, errors);
  if (!r.isObject("a symbol")) return;
  r.allowOnly({"class", "frames", "labels", "stops", "layers"});
  r.text("class", sym.className);
  if (r.integer("frames", sym.frames) && sym.frames < 1) {
    r.error("\"frames\" must be at least 1");
    // At least one frame must remain, or the ranges used for labels, stops and span clamping would
    // be empty.
    sym.frames = 1;
  }
  readLabels(r, sym);
  readStops(r, sym);
  Node layers = r.get("layers");
  if (layers && !layers.isArray()) r.error("\"layers\" must be a list of layers");
  for (size_t i = 0; i < layers.size() && layers.isArray(); ++i) readLayer(layers.at(i), i, at, sym.frames, sym, errors);
}

}  // namespace rt::art
