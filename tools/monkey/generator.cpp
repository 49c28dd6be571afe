// The monkey's actions and their mix. Each action is aimed at the stage as the previous one left it.
#include "generator.hpp"

#include <iterator>
#include <string>

#include "aim.hpp"
#include "rt/stage.hpp"

namespace monkey {
namespace {

using Kind = Event::Kind;

// Action weights, per thousand.
enum Action { kTap, kBurst, kDrag, kHold, kHover, kShortTicks, kLongTicks, kBack, kFocus, kStatus, kFault, kRestart };
constexpr int kWeights[] = {445, 60, 100, 30, 30, 170, 90, 3, 20, 30, 15, 1};
constexpr int kAimPercent = 80;
constexpr int kDetourPercent = 10;  // of the guide's lines, those before which a detour starts
constexpr int kOffScreenMargin = 10;  // percent of the screen beyond each edge

Action pick(Rng& rng) {
  int total = 0;
  for (int w : kWeights) total += w;
  int at = rng.below(total);
  for (int a = 0; a < static_cast<int>(std::size(kWeights)); ++a)
    if ((at -= kWeights[a]) < 0) return static_cast<Action>(a);
  return kTap;
}

std::string nested(int depth, bool closed) {
  return std::string(depth, '[') + (closed ? std::string(depth, ']') : std::string());
}

// Broken, odd and hostile payloads, and the few good ones that change the game (a watched video).
std::string payload(Rng& rng) {
  static const char* const kFixed[] = {
      "", "{", "}", "[]", "null", "true", "0", "-1", "1e999", "\"x\"", "{\"videoResult\":1}",
      "{\"videoResult\":-5}", "{\"videoResult\":1e308}", "{\"videoResult\":\"1\"}", "{\"videoResult\":[1]}",
      "{\"videoResult\":{\"a\":1}}", "{\"isSuc\":true,\"token\":\"\"}", "{\"token\":123}",
      "{\"a\":\"\\ud800\"}", "\xff\xfe{", "{\"videoResult\":1,\"videoResult\":0}"};
  const int n = static_cast<int>(std::size(kFixed));
  const int k = rng.below(n + 4);
  if (k < n) return kFixed[k];
  if (k == n) return std::string(rng.between(1, 5000), 'a');
  if (k == n + 1) return nested(rng.between(1, 255), true);
  if (k == n + 2) return nested(rng.between(1, 300), false);
  return nested(rng.chance(50) ? 5000 : 100000, true);
}

}  // namespace

Pixel Generator::anywhere(const rt::Stage& st) {
  const int w = st.fullScreenWidth(), h = st.fullScreenHeight();
  const int mx = w * kOffScreenMargin / 100, my = h * kOffScreenMargin / 100;
  return {rng_.between(-mx, w + mx), rng_.between(-my, h + my)};
}

Pixel Generator::aim(rt::Stage& st) {
  if (!rng_.chance(kAimPercent)) return anywhere(st);
  auto targets = aimables(st);
  for (int tries = 0; tries < 3 && !targets.empty(); ++tries) {
    rt::DisplayObject* o = targets[rng_.below(static_cast<int>(targets.size()))];
    if (auto px = pixelOn(st, o, rng_)) return *px;
  }
  return anywhere(st);
}

std::vector<Event> Generator::next(rt::Stage& st) {
  std::vector<Event> out;
  if (guided_ < guide_.size() && detour_ == 0) {
    if (!rng_.chance(kDetourPercent)) return {Event::script(guide_[guided_++])};
    detour_ = rng_.between(1, 4);
  }
  if (detour_ > 0) --detour_;
  random(st, out);
  return out;
}

void Generator::random(rt::Stage& st, std::vector<Event>& out) {
  if (faulty_ && rng_.chance(3)) fault(out);
  switch (pick(rng_)) {
    case kTap: tap(st, out); break;
    case kBurst: burst(st, out); break;
    case kDrag: drag(st, out); break;
    case kHold: hold(st, out); break;
    case kHover: {
      const Pixel s = aim(st);
      out.push_back(Event::pointer(Kind::Move, s.x, s.y));
      break;
    }
    case kShortTicks: out.push_back(Event::tick(rng_.between(1, 12))); break;
    case kLongTicks: out.push_back(Event::tick(rng_.between(24, 96))); break;
    case kBack: out.push_back(Event::of(Kind::Back)); break;
    case kFocus: focus(st, out); break;
    case kStatus: out.push_back(status()); break;
    case kFault: fault(out); break;
    case kRestart: out.push_back(Event::of(Kind::Restart)); break;
  }
}

// Press and release on one spot (now and then a little off it); one time in four the next action
// lands in the same frame.
void Generator::tap(rt::Stage& st, std::vector<Event>& out) {
  const Pixel s = aim(st);
  out.push_back(Event::pointer(Kind::Down, s.x, s.y));
  const int slip = rng_.chance(10) ? rng_.between(-30, 30) : 0;
  out.push_back(Event::pointer(Kind::Up, s.x + slip, s.y + slip));
  if (!rng_.chance(25)) out.push_back(Event::tick(rng_.between(1, 3)));
}

// Several taps handled before one tick, as the window does with queued input; each is aimed at what
// the previous one left (a close-up that has just opened, say).
void Generator::burst(rt::Stage& st, std::vector<Event>& out) {
  for (int i = rng_.between(2, 4); i > 0; --i) {
    tap(st, out);
    if (!out.empty() && out.back().kind == Kind::Tick) out.pop_back();
  }
  out.push_back(Event::tick(rng_.between(1, 3)));
}

void Generator::drag(rt::Stage& st, std::vector<Event>& out) {
  Pixel at = aim(st);
  out.push_back(Event::pointer(Kind::Down, at.x, at.y));
  for (int i = rng_.between(2, 8); i > 0; --i) {
    if (rng_.chance(30)) at = aim(st);
    else at = {at.x + rng_.between(-150, 150), at.y + rng_.between(-150, 150)};
    out.push_back(Event::pointer(Kind::Move, at.x, at.y));
    if (rng_.chance(70)) out.push_back(Event::tick(1));
  }
  out.push_back(Event::pointer(Kind::Up, at.x, at.y));
  out.push_back(Event::tick(1));
}

void Generator::hold(rt::Stage& st, std::vector<Event>& out) {
  const Pixel s = aim(st);
  out.push_back(Event::pointer(Kind::Down, s.x, s.y));
  out.push_back(Event::tick(rng_.between(6, 60)));
  out.push_back(Event::pointer(Kind::Up, s.x, s.y));
}

// Losing focus, sometimes in the middle of a press, and getting it back.
void Generator::focus(rt::Stage& st, std::vector<Event>& out) {
  const bool midPress = rng_.chance(30);
  const Pixel s = aim(st);
  if (midPress) out.push_back(Event::pointer(Kind::Down, s.x, s.y));
  out.push_back(Event::of(Kind::Deactivate));
  if (rng_.chance(50)) out.push_back(Event::tick(rng_.between(1, 30)));
  if (midPress) out.push_back(Event::pointer(Kind::Up, s.x, s.y));
  out.push_back(Event::of(Kind::Activate));
}

void Generator::fault(std::vector<Event>& out) {
  faulty_ = !faulty_;
  out.push_back(Event::of(faulty_ ? Kind::FaultOn : Kind::FaultOff));
}

Event Generator::status() {
  static const char* const kCodes[] = {"OnPlayVideoSuc", "OnPlayVideoSuc", "OnPlayVideoSuc", "OnInitSuc",
                                       "OnLoginSuc",     "OnLogout",       "OnGetAdsInfo",   "OnSomethingNew"};
  std::string code = kCodes[rng_.below(static_cast<int>(std::size(kCodes)))];
  return Event::status(code, payload(rng_));
}

}  // namespace monkey
