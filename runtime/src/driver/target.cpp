// Target resolution: instance names and slash paths of names, among the tappable or all displayed objects.
#include <sstream>

#include "rt/display.hpp"
#include "rt/driver.hpp"
#include "rt/stage.hpp"

namespace rt {
namespace {

// Finds the display objects a target text names by walking the tree under the stage's root and
// comparing each object's name and named ancestors with the path. resolveAny accepts a sole match
// even if no tap can reach it. resolveTappable hit-tests the centre of each match and keeps the
// ones a tap there reaches, so a covered or hidden namesake does not make the target ambiguous.
// Both throw DriverError for a malformed path, no match or several candidates.
constexpr size_t kListedCandidates = 8;

std::vector<std::string> splitPath(const std::string& target) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(target);
  while (std::getline(in, part, '/')) {
    if (part.empty()) throw DriverError("bad target \"" + target + "\": empty name in the path");
    parts.push_back(part);
  }
  // getline yields no empty last part after a trailing slash, so without the second test "room/"
  // would pass as "room". An empty target gives no parts, and the || then stops before back()
  // reads it.
  if (parts.empty() || target.back() == '/') throw DriverError("bad target \"" + target + "\"");
  return parts;
}

const DisplayObject* namedAncestor(const DisplayObject* o) {
  for (const DisplayObject* p = o->parent(); p; p = p->parent())
    if (!p->name().empty()) return p;
  return nullptr;
}

// The last name is the object's own; each earlier one is the nearest named ancestor of the next.
bool matchesPath(const DisplayObject* o, const std::vector<std::string>& parts) {
  if (o->name() != parts.back()) return false;
  const DisplayObject* a = o;
  // For "a/c" on a tree a > b > c the nearest named ancestor of c is b, so it does not match; were
  // b unnamed, it would be skipped and the path would match.
  for (size_t k = parts.size() - 1; k-- > 0;) {
    a = namedAncestor(a);
    if (!a || a->name() != parts[k]) return false;
  }
  return true;
}

void collect(DisplayObject* o, const std::vector<std::string>& parts, std::vector<DisplayObject*>& out) {
  // The walk goes on below a match, so an object and its own descendant can both be found.
  if (matchesPath(o, parts)) out.push_back(o);
  if (Container* c = o->asContainer())
    for (const auto& child : c->children()) collect(child.get(), parts, out);
}

std::string listed(const std::vector<std::string>& items) {
  std::string s;
  for (size_t i = 0; i < items.size() && i < kListedCandidates; ++i) s += (i ? ", " : "") + items[i];
  if (items.size() > kListedCandidates) s += ", ... (" + std::to_string(items.size()) + " in all)";
  return s;
}

std::string ambiguous(const std::string& target, const std::vector<DisplayObject*>& found) {
  std::vector<std::string> paths;
  for (auto* o : found) paths.push_back(o->path());
  return "ambiguous target " + target + ": " + listed(paths);
}

bool shown(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

// Why a tap at the object's centre does not reach it, for the message.
std::string unreachableReason(const DisplayObject* o, DisplayObject* hit) {
  // The order matters: a hidden object is reported as hidden whatever the hit test returned.
  if (!shown(o)) return "hidden";
  if (!o->mouseEnabled()) return "takes no taps";
  if (!hit) return "nothing takes a tap at its centre";
  const Container* c = hit->asContainer();
  if (c && c->contains(o)) return "its taps go to " + hit->path();
  return "covered by " + hit->path();
}

// A hit on a descendant counts as reaching the container, but a hit on an ancestor does not.
bool reaches(const DisplayObject* hit, DisplayObject* o) {
  if (!hit) return false;
  if (hit == o) return true;
  Container* c = o->asContainer();
  return c && c->contains(hit);
}

DisplayObject* rootOf(Stage& stage) {
  if (!stage.root()) throw DriverError("the stage has no root");
  return stage.root();
}

}  // namespace

Point stageCentre(const DisplayObject& o) { return o.globalMatrix().applyBounds(o.localBounds()).centre(); }

std::vector<DisplayObject*> findTargets(DisplayObject* root, const std::string& target) {
  auto parts = splitPath(target);
  std::vector<DisplayObject*> out;
  if (root) collect(root, parts, out);
  return out;
}

DisplayObject* resolveAny(Stage& stage, const std::string& target) {
  auto found = findTargets(rootOf(stage), target);
  if (found.empty()) throw DriverError("unknown target " + target);
  if (found.size() > 1) throw DriverError(ambiguous(target, found));
  return found.front();
}

DisplayObject* resolveTappable(Stage& stage, const std::string& target) {
  auto found = findTargets(rootOf(stage), target);
  if (found.empty()) throw DriverError("unknown target " + target);
  std::vector<DisplayObject*> reachable;
  std::vector<std::string> others;
  for (auto* o : found) {
    DisplayObject* hit = stage.hitTest(stageCentre(*o));
    if (reaches(hit, o)) reachable.push_back(o);
    else others.push_back(o->path() + " (" + unreachableReason(o, hit) + ")");
  }
  // Ambiguity is judged after the filter, on reachable matches only.
  if (reachable.size() > 1) throw DriverError(ambiguous(target, reachable));
  if (reachable.empty()) throw DriverError("no tap reaches " + target + ": " + listed(others));
  return reachable.front();
}

}  // namespace rt
