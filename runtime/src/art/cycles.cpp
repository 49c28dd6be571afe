// Finds symbols that contain themselves (directly, through others, or through a bitmap of their own frame),
// which would build without end. Iterative, so deep art cannot overflow the stack.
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

void walk(const ArtLibrary& lib, const SymbolDef* root, std::unordered_map<const SymbolDef*, Mark>& marks,
          ArtErrors& errors) {
  std::vector<Step> path{{root, usedBy(lib, *root)}};
  marks[root] = Mark::Open;
  while (!path.empty()) {
    Step& top = path.back();
    if (top.at == top.next.size()) {
      marks[top.sym] = Mark::Done;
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

}  // namespace

void checkCycles(const ArtLibrary& lib, ArtErrors& errors) {
  std::unordered_map<const SymbolDef*, Mark> marks;
  for (const auto& [name, sym] : lib.symbols())
    if (marks[&sym] == Mark::New) walk(lib, &sym, marks, errors);
}

}  // namespace rt::art
