// Checks each classed symbol against what its class declares it reads, one line per broken rule.
#include <algorithm>

#include "rt/registry.hpp"

namespace rt {

namespace {

// Holds references only, so the symbol and the list must outlive it. That is also why the const
// `add` can append.
struct Finding {
  const SymbolDef& sym;
  std::vector<std::string>& lines;
  void add(const std::string& name, const std::string& problem) const {
    lines.push_back(oneLineText(sym.file + ": symbol " + sym.name + (name.empty() ? "" : ", " + name) + ": " + problem));
  }
};

// The spans with that instance name, across every layer.
std::vector<const SpanDef*> instances(const SymbolDef& sym, const std::string& name) {
  std::vector<const SpanDef*> out;
  for (const auto& layer : sym.layers)
    for (const auto& span : layer.spans)
      if (span.name == name) out.push_back(&span);
  return out;
}

void checkOne(const SymbolDef& sym, const ArtContract& c, const Finding& f) {
  const std::string cls = " (class " + sym.className + ")";
  // A minimum of 0 means the class makes no demand on the length.
  if (c.minFrames > 0 && sym.frames < c.minFrames)
    f.add("", "has " + std::to_string(sym.frames) + " frames; the class needs at least " +
                  std::to_string(c.minFrames) + cls);
  for (const auto& label : c.labels)
    if (!sym.labels.count(label)) f.add(label, "label missing" + cls);
  for (const auto& name : c.instances)
    if (instances(sym, name).empty()) f.add(name, "instance missing" + cls);
  for (const auto& name : c.frameOneInstances) {
    auto found = instances(sym, name);
    bool onFrameOne = false;
    // Several spans may carry the same instance name, on one layer or many. One of them starting
    // on frame 1 is enough.
    for (const SpanDef* s : found) onFrameOne = onFrameOne || s->from == 1;
    // A name given in both lists was already reported as missing by the loop above, so it is left
    // out here to keep one line per broken rule.
    bool listed = std::find(c.instances.begin(), c.instances.end(), name) != c.instances.end();
    if (found.empty() && !listed) f.add(name, "instance missing (needed from frame 1)" + cls);
    else if (!found.empty() && !onFrameOne) f.add(name, "must stand on frame 1 (a span from frame 1)" + cls);
  }
}

}  // namespace

std::vector<std::string> checkContracts(const ArtLibrary& lib, const ClassRegistry& reg) {
  std::vector<std::string> lines;
  for (const auto& [name, sym] : lib.symbols()) {
    if (sym.className.empty()) continue;
    Finding f{sym, lines};
    // The contract is asked for only when the registry has the class. An unregistered class gives
    // a single line, as there are no rules to check the symbol against.
    const ArtContract* c = reg.has(sym.className) ? reg.contract(sym.className) : nullptr;
    if (!c) f.add("", "class " + sym.className + " is not registered");
    else checkOne(sym, *c, f);
  }
  return lines;
}

}  // namespace rt
