// The services area's hooks into the app: clip classes with their art contracts, the stand-in, queries.
#include "services/register.hpp"

#include <iostream>

#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "services/Evaluate.hpp"
#include "services/Game.hpp"
#include "services/Options_mc.hpp"
#include "services/PromptReview.hpp"
#include "services/ServicesSettings.hpp"
#include "services/Shop.hpp"
#include "services/StandIn.hpp"
#include "services/TipBox.hpp"
#include "services/ViewBox.hpp"

namespace {
// The maker lambda has T fixed at compile time and builds a fresh instance each time it is called.
template <class T>
void add(rt::ClassRegistry& reg, const char* name, rt::ArtContract c) {
  reg.add(name, [] { return std::make_shared<T>(); }, std::move(c));
}
}  // namespace

void registerServicesClasses(rt::ClassRegistry& reg) {
  // The names in braces are children the art must supply. For TipBox they are the two that its
  // setUp fetches with require, so a renamed child has to change in both places.
  add<PromptReview>(reg, "PromptReview", {{}, {"prompt", "review", "options"}, {}, 0});
  add<TipBox>(reg, "TipBox", {{}, {"close", "shop_home"}, {}, 0});
  add<ViewBox>(reg, "ViewBox", {{}, {"close", "shop_home", "btn_left", "btn_right"}, {}, 0});
  add<Shop>(reg, "Shop", {{}, {"free", "close", "shop_home"}, {}, 0});
  add<Evaluate>(reg, "Evaluate", {{}, {"btn_evaluate", "btn_close"}, {}, 0});
  add<Options_mc>(reg, "Options_mc",
                  {{}, {"open_btn", "close_btn", "close", "home", "sound", "complain"}, {}, 2});
}

void installServicesStandIn(const std::string& scenarioFile, bool headless) {
  std::vector<std::string> problems;
  std::vector<std::string> none;
  // A bare ServicesScenario has no login payload, which means login is never answered, so the
  // defaults are also taken through fromJson, with an empty object.
  ServicesScenario scenario = scenarioFile.empty() ? ServicesScenario::fromJson(rt::Json::object(), none)
                                                   : ServicesScenario::load(scenarioFile, problems);
  for (auto& p : problems) std::cerr << "eighteen-rooms: services scenario: " << p << "\n";
  rt::installExtensionProvider([scenario, headless](const std::string& id, const std::string&) {
    std::shared_ptr<rt::ExtensionContext> ctx;
    // The id is compared when a context is asked for, not at installation. Any other id gets a
    // null context.
    if (id == ServicesSettings::current().extensionId) ctx = std::make_shared<ServicesStandIn>(scenario, headless);
    return ctx;
  });
}

namespace {
std::optional<rt::Json> hintsQuery(const std::string& rest) {
  const Game* game = Game::_instance;
  // Checked before the game, so an unknown name gives no result at all, while a known one without
  // a game gives JSON null.
  if (rest != "room" && rest != "steps" && rest != "used") return std::nullopt;
  if (!game) return rt::Json();
  if (rest == "room") return rt::Json(game->currentRoom);
  if (rest == "used") return rt::Json(game->useUint);
  return rt::Json(const_cast<Game*>(game)->getCurAnswerState());
}
}  // namespace

void installServicesQueries(rt::Driver& driver) {
  ServicesStandIn::keepRecords(true);  // the `calls` query reads them
  driver.addQuery("hints", hintsQuery);
  driver.addQuery("calls", [](const std::string& rest) -> std::optional<rt::Json> {
    if (!rest.empty()) return std::nullopt;
    ServicesStandIn* s = ServicesStandIn::current();
    return s ? s->takeCalls() : rt::Json::array();
  });
  driver.setStatusHook([](const std::string& code, const std::string& payload) {
    ServicesStandIn* s = ServicesStandIn::current();
    if (!s) return false;
    s->deliverStatusNow(code, payload);
    return true;
  });
}
