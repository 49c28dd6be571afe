// Clip classes registered by name, the art contract each declares, and the factory that builds art.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/display.hpp"

namespace rt {

/// What a clip class reads of its art: labels, child instances, and the children that must stand on
/// frame 1 (as the instance its frame scripts keep, because a parent uses them right after a go-to).
struct ArtContract {
  std::vector<std::string> labels;
  std::vector<std::string> instances;
  std::vector<std::string> frameOneInstances;
  /// Lowest frame count the class relies on (0: any).
  int minFrames = 0;
};

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  static ClassRegistry& instance();
  void add(const std::string& name, Factory f, ArtContract c = {});
  bool has(const std::string& name) const;
  std::shared_ptr<Clip> create(const std::string& name) const;
  const ArtContract* contract(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Factory factory;
    ArtContract contract;
  };
  std::map<std::string, Entry> entries_;
};

/// Registers T under a name at static-initialisation time: `static rt::Registrar<Title> r("TitleScreen", {...});`
template <class T>
struct Registrar {
  Registrar(const std::string& name, ArtContract c = {}) {
    ClassRegistry::instance().add(name, [] { return std::make_shared<T>(); }, std::move(c));
  }
};

/// Builds display objects from the art library.
class ArtFactory {
 public:
  explicit ArtFactory(const ArtLibrary& lib) : lib_(lib) {}
  /// A fresh instance of the symbol (its class when it has one, else a plain clip), built at frame 1.
  std::shared_ptr<DisplayObject> make(const std::string& symbol) const;
  std::shared_ptr<DisplayObject> makeSpan(const SpanDef& span) const;
  /// A bitmap leaf for a library bitmap, or null when the name is unknown.
  std::shared_ptr<Bitmap> makeBitmap(const std::string& name) const;
  const ArtLibrary& library() const { return lib_; }

 private:
  const ArtLibrary& lib_;
};

/// Checks every classed symbol against its class's contract; one line per broken rule.
std::vector<std::string> checkContracts(const ArtLibrary& lib, const ClassRegistry& reg);

}  // namespace rt
