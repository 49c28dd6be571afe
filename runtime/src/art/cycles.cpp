// Finds symbols that contain themselves (directly, through others, or through a bitmap of their own frame),
// which would build without end, and chains of symbols nested deeper than the loader allows. Iterative, so
// deep art cannot overflow the stack.
#include <set>
#include <unordered_map>

#include "reader.hpp"

namespace rt::art {

namespace {

// The symbols a symbol's instances and bitmap shapes bring in, in first-seen order.
std::vector<const SymbolDef*> usedBy(const ArtLibrary& lib, const SymbolDef& sym) {
  std::vector<const SymbolDef*> out;
  std::set<const SymbolDef*> seen;
  auto add = [&](const std::string& name) {
    const SymbolDef* s = lib.symbol(name);
    if (s && seen.insert(s).second) out.push_back(s);
  };
  for (const auto& layer : sym.layers)
    for (const auto& span : layer.spans) {
      if (!span.symbol.empty()) add(span.symbol);
      const BitmapDef* b = span.shape && span.shape->kind == ShapeKind::Bitmap ? lib.bitmap(span.shape->bitmap) : nullptr;
      if (b && !b->symbol.empty()) add(b->symbol);
    }
  return out;
}

struct Step {
  const SymbolDef* sym;
  std::vector<const SymbolDef*> next;
  size_t at = 0;
};

enum class Mark { New, Open, Done };

void reportCycle(const std::vector<Step>& path, const SymbolDef* back, ArtErrors& errors) {
  std::string chain;
  bool in = false;
  for (const auto& s : path) {
    in = in || s.sym == back;
    if (in) chain += s.sym->name + " > ";
  }
  Where at{back->file, back->name, "", "", ""};
  errors.lines.push_back(at.line("contains itself: " + chain + back->name));
}

// How many symbols deep a symbol's deepest chain goes (itself counted), and the next symbol on it.
struct Depth {
  int levels = 1;
  const SymbolDef* next = nullptr;
};
using Depths = std::unordered_map<const SymbolDef*, Depth>;

// A finished symbol's depth from its finished parts'; a part still open closes a cycle, reported apart.
void noteDepth(const Step& done, const std::unordered_map<const SymbolDef*, Mark>& marks, Depths& depths) {
  Depth d;
  for (const SymbolDef* part : done.next) {
    auto m = marks.find(part);
    if (m == marks.end() || m->second != Mark::Done) continue;
    if (depths[part].levels + 1 > d.levels) d = {depths[part].levels + 1, part};
  }
  depths[done.sym] = d;
}

void walk(const ArtLibrary& lib, const SymbolDef* root, std::unordered_map<const SymbolDef*, Mark>& marks,
          Depths& depths, ArtErrors& errors) {
  std::vector<Step> path{{root, usedBy(lib, *root)}};
  marks[root] = Mark::Open;
  while (!path.empty()) {
    Step& top = path.back();
    if (top.at == top.next.size()) {
      marks[top.sym] = Mark::Done;
      noteDepth(top, marks, depths);
      path.pop_back();
      continue;
    }
    const SymbolDef* n = top.next[top.at++];
    Mark& m = marks[n];
    if (m == Mark::Open) reportCycle(path, n, errors);
    if (m != Mark::New) continue;
    m = Mark::Open;
    path.push_back({n, usedBy(lib, *n)});
  }
}

// "A > B > ... > Z": the first few names of the chain and its last.
std::string chainText(const SymbolDef* from, const Depths& depths) {
  std::string out;
  int shown = 0;
  for (const SymbolDef* s = from; s; s = depths.at(s).next, ++shown) {
    const bool last = !depths.at(s).next;
    if (shown < 4 || last) out += (shown ? " > " : "") + s->name;
    else if (shown == 4) out += " > ...";
  }
  return out;
}

// Only the tops of too deep chains are named: every symbol below one is too deep by the same fault.
void reportTooDeep(const ArtLibrary& lib, const Depths& depths, ArtErrors& errors) {
  std::set<const SymbolDef*> used;
  for (const auto& [name, sym] : lib.symbols())
    for (const SymbolDef* part : usedBy(lib, sym)) used.insert(part);
  for (const auto& [name, sym] : lib.symbols()) {
    auto d = depths.find(&sym);
    if (d == depths.end() || d->second.levels <= kMaxSymbolDepth || used.count(&sym)) continue;
    Where at{sym.file, sym.name, "", "", ""};
    errors.lines.push_back(at.line("symbols nested " + std::to_string(d->second.levels) + " deep, more than " +
                                   std::to_string(kMaxSymbolDepth) + ": " + chainText(&sym, depths)));
  }
}

}  // namespace

void checkCycles(const ArtLibrary& lib, ArtErrors& errors) {
  std::unordered_map<const SymbolDef*, Mark> marks;
  Depths depths;
  for (const auto& [name, sym] : lib.symbols())
    if (marks[&sym] == Mark::New) walk(lib, &sym, marks, depths, errors);
  reportTooDeep(lib, depths, errors);
}

}  // namespace rt::art
