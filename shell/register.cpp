// Registration of the shell's clip classes, each with the labels and instances it reads of its art.
#include "shell/register.hpp"

#include <memory>

#include "rt/registry.hpp"
#include "shell/AppRoot.hpp"
#include "shell/ClearScreen.hpp"
#include "shell/HowToPlay.hpp"
#include "shell/MainContent.hpp"
#include "shell/OptionMenu.hpp"
#include "shell/Preloader.hpp"
#include "shell/RoomList.hpp"
#include "shell/TitleScreen.hpp"
#include "shell/Transitions.hpp"

namespace {
// Ties the shell's class names to factories and art contracts and hands both to the registry.
// registerShellClasses is the entry: it calls add once per class, with short contracts written
// inline and the longer ones built by the helpers. The factory makes a new instance at each call.
template <class T>
void add(rt::ClassRegistry& reg, const char* name, rt::ArtContract c = {}) {
  reg.add(name, [] { return std::make_shared<T>(); }, std::move(c));
}

rt::ArtContract mainContract() {
  rt::ArtContract c;
  // The labels come from the class's own table, so a label added there joins the contract too.
  for (const char* label : MainContent::LABELS) c.labels.push_back(label);
  c.instances = {"play_mc"};
  return c;
}

rt::ArtContract listContract() {
  rt::ArtContract c;
  // Buttons are numbered from 1: r1_btn up to and including the one for LIST_MAX.
  for (int n = 1; n <= RoomList::LIST_MAX; ++n) c.instances.push_back("r" + std::to_string(n) + "_btn");
  for (const char* n : {"prev_mc", "next_mc", "back_btn"}) c.instances.push_back(n);
  return c;
}
rt::ArtContract finalContract() {
  rt::ArtContract c;
  c.instances = {"back_btn", "error_mc"};
  for (int n = 1; n <= 5; ++n) c.instances.push_back("candy" + std::to_string(n) + "_mc");
  return c;
}
}  // namespace

void registerShellClasses(rt::ClassRegistry& reg) {
  add<AppRoot>(reg, "AppRoot", {{}, {"header_mc", "main_mc"}, {"header_mc"}, 2});
  add<Preloader>(reg, "Preloader", {{}, {"loading_mc"}, {}, 0});
  add<OpeningClip>(reg, "OpeningClip", {{}, {}, {}, OpeningClip::LAST_FRAME});
  add<MainContent>(reg, "MainContent", mainContract());
  // The contract takes the same constant as the clip's last frame script, so changing LAST_FRAME
  // moves both together.
  add<DataScreen>(reg, "DataScreen", {{}, {}, {}, DataScreen::LAST_FRAME});
  add<SceneInTransition>(reg, "SceneInTransition", {{}, {}, {}, SceneInTransition::LAST_FRAME});
  add<SceneOutTransition>(reg, "SceneOutTransition", {{}, {}, {}, SceneOutTransition::LAST_FRAME});
  add<RoomChangeTransition>(reg, "RoomChangeTransition", {{}, {}, {}, RoomChangeTransition::LAST_FRAME});
  // These five are the instances TitleScreen fetches by name; a new require there needs its name
  // added here.
  add<TitleScreen>(reg, "TitleScreen", {{}, {"play_btn", "rooms_btn", "howto_btn", "image_mc", "howto_mc"}, {}, 0});
  add<RoomList>(reg, "RoomList", listContract());
  add<HowToPlay>(reg, "HowToPlay", {{"wait", "p1", "p2", "p3"}, {"next_btn", "prev_btn", "close_btn"}, {}, 0});
  add<OptionMenu>(reg, "OptionMenu", {{"close", "open"}, {"open_btn", "close_btn", "option_mc"}, {}, 0});
  add<RoomClearScreen>(reg, "RoomClearScreen", {{}, {"ending_mc"}, {}, 0});
  add<FinalClearScreen>(reg, "FinalClearScreen", finalContract());
}
