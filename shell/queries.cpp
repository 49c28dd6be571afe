// The shell's driver queries: the screen, the panels on the root, the main content's fields, the record.
#include <optional>

#include "rt/driver.hpp"
#include "rt/stage.hpp"
#include "shell/AppRoot.hpp"
#include "shell/MainContent.hpp"
#include "shell/RoomBodyBase.hpp"
#include "shell/register.hpp"

namespace {
MainContent* mainClip() { return AppRoot::_instance ? AppRoot::_instance->mainContent() : nullptr; }

// The class a panel was made for, or "" for art without a class of its own.
std::string classOf(const rt::DisplayObject& o) {
  rt::Stage* st = rt::Stage::current();
  const rt::SymbolDef* s = st ? st->library().symbol(o.symbolName) : nullptr;
  return s ? s->className : "";
}

rt::Json panels() {
  rt::Json out = rt::Json::array();
  if (!AppRoot::_instance) return out;
  for (auto& c : AppRoot::_instance->children())
    // The root's own art is placed by its timeline; panels are added by code and have a class.
    if (std::string cls = classOf(*c); !c->slot.valid() && !cls.empty()) out.push_back(cls);
  return out;
}

std::optional<rt::Json> mainField(const std::string& field) {
  MainContent* m = mainClip();
  if (!m) return rt::Json(nullptr);
  if (field == "play_room_number") return m->play_room_number;
  if (field == "complete_number") return m->complete_number;
  if (field == "list_page_num") return m->list_page_num;
  if (field == "bgm_play_mc") {
    RoomBodyBase* body = m->playingBody();
    return body ? rt::Json(body->room_number) : rt::Json(nullptr);
  }
  return std::nullopt;
}
}  // namespace

void installShellQueries(rt::Driver& driver) {
  driver.addQuery("screen", [](const std::string&) -> std::optional<rt::Json> {
    MainContent* m = mainClip();
    return m ? rt::Json(m->currentLabel()) : rt::Json(nullptr);
  });
  driver.addQuery("device", [](const std::string& rest) -> std::optional<rt::Json> {
    if (!rest.empty()) return std::nullopt;
    return AppRoot::_instance ? rt::Json(AppRoot::_instance->device_code) : rt::Json(nullptr);
  });
  driver.addQuery("root.panels", [](const std::string&) -> std::optional<rt::Json> { return panels(); });
  driver.addQuery("main", mainField);
  driver.addQuery("record", [](const std::string& key) -> std::optional<rt::Json> {
    MainContent* m = mainClip();
    const rt::Json* v = m && m->share_obj ? m->share_obj->get(key) : nullptr;
    return v ? *v : rt::Json(nullptr);
  });
}
