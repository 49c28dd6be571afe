// Panels are made from their art symbol and put on top of the document root, above every screen.
#include "services/panels.hpp"

#include "rt/stage.hpp"

rt::DisplayObject* openPanel(const std::string& name) {
  rt::Stage* stage = rt::Stage::current();
  rt::Container* root = stage && stage->root() ? stage->root()->asContainer() : nullptr;
  if (!root) return nullptr;
  auto panel = stage->factory().make(name);
  if (!panel) {
    stage->reportError("services: no art symbol " + name + " for a panel");
    return nullptr;
  }
  panel->setName(name);  // so scripts and tests can reach it as TipBox/close
  return root->addChild(panel);
}
