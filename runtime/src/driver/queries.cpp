// The query registry and the built-in queries: objects, sound and the stage's settings.
#include <algorithm>

#include "rt/display.hpp"
#include "rt/driver.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

namespace rt {
namespace {

Json clipField(DisplayObject& o, const std::string& field) {
  Clip* c = o.asClip();
  if (!c) throw DriverError(o.path() + " is not a clip, it has no " + field);
  if (field == "label") return c->currentLabel();
  // Any field other than label is answered with the frame number; objQuery lets only those two
  // reach this point.
  return c->currentFrame();
}

// A query with nothing after its name.
Driver::Query exact(std::function<Json()> fn) {
  return [fn = std::move(fn)](const std::string& rest) -> std::optional<Json> {
    // Something after the name, as in `volume.x`, gives no value, and query() reports that as an
    // unknown query.
    if (!rest.empty()) return std::nullopt;
    return fn();
  };
}

}  // namespace

// A prefix registered again replaces the earlier query, so the null placeholders set by
// installBuiltins can be taken over later.
void Driver::addQuery(const std::string& prefix, Query fn) { queries_[prefix] = std::move(fn); }

// The longest registered prefix answers: "obj.a.b.label" tries itself, then "obj.a.b", "obj.a", "obj".
Json Driver::query(const std::string& q) {
  for (std::string p = q;;) {
    auto it = queries_.find(p);
    if (it != queries_.end()) {
      // The query gets what follows the prefix, without the dot: for `obj.door.label` the prefix
      // `obj` has 3 characters, so the rest starts at 4 and is `door.label`. A full match passes
      // an empty string.
      std::optional<Json> v = it->second(p.size() < q.size() ? q.substr(p.size() + 1) : std::string());
      // Once a prefix matches, its refusal is final; shorter prefixes are not tried.
      if (!v) break;
      return *v;
    }
    size_t dot = p.rfind('.');
    if (dot == std::string::npos) break;
    p.resize(dot);
  }
  throw DriverError("unknown query " + q);
}

Json Driver::objQuery(const std::string& rest) {
  // The last dot splits off the field, so the target may hold dots itself: `a.b.label` gives
  // target `a.b` and field `label`.
  size_t dot = rest.rfind('.');
  if (dot == std::string::npos || dot == 0) throw DriverError("obj queries read obj.TARGET.FIELD");
  std::string field = rest.substr(dot + 1);
  static const char* const known[] = {"label", "frame", "visible", "alpha", "text"};
  // The field is checked before the target is resolved, so a misspelt field is named even when the
  // target doesn't exist.
  if (std::find(std::begin(known), std::end(known), field) == std::end(known))
    throw DriverError("unknown field " + field + " (label, frame, visible, alpha or text)");
  DisplayObject* o = resolveAny(stage_, rest.substr(0, dot));
  if (field == "visible") return o->visible();
  if (field == "alpha") return o->alpha();
  if (field != "text") return clipField(*o, field);
  auto* t = dynamic_cast<TextField*>(o);
  if (!t) throw DriverError(o->path() + " is not a text field");
  return t->text();
}

void Driver::installBuiltins() {
  NamedSounds::keepStarted(true);  // the `sounds` query reads them
  addQuery("obj", [this](const std::string& rest) -> std::optional<Json> { return objQuery(rest); });
  addQuery("volume", exact([] { return Json(SoundSystem::instance().volume()); }));
  addQuery("sounds", exact([] { return Json(NamedSounds::takeStarted()); }));
  addQuery("playing", exact([] { return Json(NamedSounds::allPlaying()); }));
  addQuery("stage", [this](const std::string& rest) -> std::optional<Json> {
    if (rest == "align") return stage_.alignName();
    if (rest == "scaleMode") return stage_.scaleMode();
    if (rest == "quality") return stage_.quality();
    // Covers a bare `stage` as well as an unknown setting; both end as an unknown query.
    return std::nullopt;
  });
  // The game's own state; its areas replace these as they land.
  for (const char* prefix : {"screen", "main", "record", "room", "hints", "calls", "root.panels"})
    addQuery(prefix, [](const std::string&) -> std::optional<Json> { return Json(nullptr); });
}

}  // namespace rt
