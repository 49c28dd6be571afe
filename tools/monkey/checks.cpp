// The monkey's invariants, read straight from the game's objects and from the record file.
#include "checks.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "aim.hpp"
#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/RoomStage.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"
#include "shell/AppRoot.hpp"
#include "shell/MainContent.hpp"

namespace monkey {
namespace {

using Json = nlohmann::json;
// Counted in calls of run(), so only the 16th, the 32nd and so on may search the display for
// something to tap.
constexpr int kAnswerEvery = 16;

// The vocabulary Allowances::add accepts. Kinds are compared as plain strings, so a new kind of
// finding cannot be allowed until its exact spelling is in this set.
const std::set<std::string>& knownKinds() {
  static const std::set<std::string> k = {
      "contract-error", "exception", "complete-range", "complete-lower", "maxlevel-range",
      "tips-negative", "record-not-object", "record-set-aside", "record-notice", "item-back-from-used", "refused-change", "candy-lost",
      "hint-step-reset", "stuck", "crash", "hang", "nondeterministic"};
  return k;
}

// Depth first, a parent before its children, and the first body met wins. Null in gives null out.
RoomBody* findBody(rt::DisplayObject* o) {
  if (!o) return nullptr;
  if (auto* b = dynamic_cast<RoomBody*>(o)) return b;
  if (auto* c = o->asContainer())
    for (const auto& k : c->children())
      if (RoomBody* b = findBody(k.get())) return b;
  return nullptr;
}

// Room 16's cup is the one item that leaves a used state by design: the empty cup is taken back from
// the tea machine (2) or from before the frog (3); filled with tea (4) it stays.
bool mayGoBack(int room, const std::string& item, int from, int to) {
  // Only a return to 1 is excused: a cup that falls to 0, or is gone from the items and so counts
  // as 0, is still reported.
  return room == 16 && item == "cup01" && (from == 2 || from == 3) && to == 1;
}

// The type is tested first because get throws on a string or an object. A float such as 5.0 is out
// of range here whatever its value.
bool inRange(const Json& v, long long lo, long long hi) {
  return v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi;
}

// The replace handler matters: by default dump throws on a string that is not valid UTF-8, and a
// damaged record may hold one. Indent -1 keeps the value on one line.
std::string shown(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A file that cannot be opened gives false, which disk() passes over. An empty one gives true with
// no text, which disk() then reports as not an object.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

std::string Finding::text() const {
  return kind + (room ? " in room " + std::to_string(room) : std::string()) + ": " + detail;
}

// The list is cut at commas first, so a rule's text cannot contain one.
// "contract-error@16:back_btn" becomes kind contract-error, room 16, text back_btn. Rules ahead of
// an unknown item stay added when false is returned.
bool Allowances::add(const std::string& list, std::string& error) {
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty()) continue;
    Rule r;
    // The text is split off before the @ is looked for, so an @ inside the text is not taken for a
    // room.
    const size_t colon = item.find(':');
    if (colon != std::string::npos) r.text = item.substr(colon + 1);
    const std::string head = item.substr(0, colon);
    const size_t at = head.find('@');
    r.kind = head.substr(0, at);
    if (at != std::string::npos) r.room = std::atoi(head.c_str() + at + 1);
    // atoi gives 0 for a room that is not a number. Room 0 in a rule means any room, so "KIND@"
    // and "KIND@x" must be refused here or they would allow far too much.
    if (!knownKinds().count(r.kind) || (at != std::string::npos && (r.room < 1 || r.room > 18)))
      return (error = "unknown finding " + item + " (KIND, KIND@ROOM, either with :TEXT)"), false;
    rules_.push_back(r);
  }
  return true;
}

// A rule without text matches any detail, since an empty string is found at position 0. A finding
// outside the rooms has room 0, so a rule that names a room never covers it.
bool Allowances::allows(const Finding& f) const {
  for (const Rule& r : rules_)
    if (r.kind == f.kind && (!r.room || r.room == f.room) && f.detail.find(r.text) != std::string::npos)
      return true;
  return false;
}

std::vector<Finding> Checks::run() {
  std::vector<Finding> out;
  // Must come first: it sets room_, which the stamping below uses, and body_, which noteScreens()
  // reads.
  visit(out);
  progress(out);
  disk(out);
  errors(out);
  answers(out);
  noteScreens();
  // The checks push their findings with room 0; the real room is filled in here for all of them at
  // once.
  for (auto& f : out) f.room = room_;
  return out;
}

void Checks::progress(std::vector<Finding>& out) {
  MainContent* m = AppRoot::_instance ? AppRoot::_instance->mainContent() : nullptr;
  if (!m) return;
  if (m->complete_number < 0 || m->complete_number > 18)
    out.push_back({"complete-range", 0, "complete_number is " + std::to_string(m->complete_number)});
  const rt::LocalRecord* r = m->share_obj.get();
  if (!r) return;
  if (const Json* v = r->get("complete_number")) {
    if (!inRange(*v, 0, 18)) out.push_back({"complete-range", 0, "record complete_number is " + shown(*v)});
    else if (v->get<long long>() < complete_)
      out.push_back({"complete-lower", 0, "record complete_number " + shown(*v) + " after " + std::to_string(complete_)});
    // The mark only rises. After 7, a record of 5 is reported on every run until it is back at 7
    // or more.
    if (v->is_number_integer()) complete_ = std::max(complete_, v->get<long long>());
  }
  if (const Json* v = r->get("maxLevel"); v && !inRange(*v, 1, 18))
    out.push_back({"maxlevel-range", 0, "record maxLevel is " + shown(*v)});
  // Unlike the two values above, a fraction is accepted; a string or a boolean is not. A missing
  // key is no finding.
  if (const Json* v = r->get("tipsNum"); v && !(v->is_number() && v->get<double>() >= 0))
    out.push_back({"tips-negative", 0, "record tipsNum is " + shown(*v)});
}

void Checks::disk(std::vector<Finding>& out) {
  std::error_code ec;
  // With ec a folder that cannot be listed gives an empty loop instead of an exception. The first
  // set-aside file ends the whole check, so the record file itself is not read in that run.
  for (const auto& f : std::filesystem::directory_iterator(s_.dataDir(), ec))
    if (f.path().filename().string().find(".damaged-") != std::string::npos)
      return out.push_back({"record-set-aside", 0, "the game set its record aside as " + f.path().string()});
  std::string text;
  if (!readFile(s_.recordPath(), text)) return;
  // Without exceptions a syntax error yields a discarded value, which fails is_object() just as an
  // array or a number does.
  Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return out.push_back({"record-not-object", 0, "the record file holds " + text.substr(0, 200)});
  auto it = j.find("complete_number");
  if (it == j.end() || !it->is_number_integer()) return;
  if (it->get<long long>() < diskComplete_)
    out.push_back({"complete-lower", 0, "complete_number on disk " + shown(*it) + " after " + std::to_string(diskComplete_)});
  // Kept apart from complete_, so the file is measured against what the file held before and not
  // against the record in memory.
  diskComplete_ = std::max(diskComplete_, it->get<long long>());
}

// A visit is one room body on the display: within it nothing used, found or done goes back.
void Checks::visit(std::vector<Finding>& out) {
  // Held weakly, so watching a room does not keep its body alive after the game drops it. The
  // static_cast is sound because body_ is only ever set from a RoomBody.
  auto held = body_.lock();
  RoomBody* body = held && held->onDisplay() ? static_cast<RoomBody*>(held.get()) : findBody(s_.stage().root());
  room_ = body ? body->room_number : 0;
  VisitState now = stateOf(body);
  // A body seen for the first time has nothing to be compared with; its state just becomes the
  // baseline for the next run.
  if (body && held.get() == body) compare(now, out);
  body_ = body ? body->weak_from_this() : std::weak_ptr<rt::DisplayObject>();
  was_ = std::move(now);
}

// The hint steps count only while the tracker is on this body's room.
Checks::VisitState Checks::stateOf(const RoomBody* body) const {
  VisitState v;
  if (!body) return v;
  v.items = {body->item_array.begin(), body->item_array.end()};
  // Candies are numbered from 1 but stored from index 0, hence the i + 1 when compare() names one.
  for (int i = 1; i <= RoomBody::CANDY_MAX; ++i) v.candies.push_back(body->checkerGetCandy(i) ? 1 : 0);
  // Otherwise steps stays empty, and the size test in compare() then skips the hint steps.
  if (Game* game = Game::_instance; game && game->currentRoom == body->room_number) v.steps = game->getCurAnswerState();
  return v;
}

void Checks::compare(const VisitState& now, std::vector<Finding>& out) const {
  for (const auto& [name, was] : was_.items) {
    auto it = now.items.find(name);
    const int is = it == now.items.end() ? 0 : it->second;
    // From 2 up an item counts as used. Going 2 to 1 is reported, 3 to 2 and 1 to 0 are not.
    if (was >= 2 && is < 2 && !mayGoBack(room_, name, was, is))
      out.push_back({"item-back-from-used", 0, name + " went from " + std::to_string(was) + " to " + std::to_string(is)});
  }
  for (size_t i = 0; i < was_.candies.size() && i < now.candies.size(); ++i)
    if (was_.candies[i] == 1 && now.candies[i] == 0) out.push_back({"candy-lost", 0, "candy " + std::to_string(i + 1)});
  if (was_.steps.size() != now.steps.size()) return;
  for (size_t i = 0; i < now.steps.size(); ++i)
    if (was_.steps[i] != 0 && now.steps[i] == 0)
      out.push_back({"hint-step-reset", 0, "step " + std::to_string(i) + " went from " + std::to_string(was_.steps[i]) + " to 0"});
}

void Checks::errors(std::vector<Finding>& out) {
  const auto& all = s_.stage().errors();
  // The index lives on between runs, so each stage error is reported once, in the first run after
  // it appears.
  for (; errorsSeen_ < all.size(); ++errorsSeen_) {
    const std::string& e = all[errorsSeen_];
    out.push_back({e.rfind("error: ", 0) == 0 ? "exception" : "contract-error", 0, e});
  }
  for (auto& line : s_.takeRefusals()) out.push_back({"refused-change", 0, line});
}

void Checks::noteScreens() {
  AppRoot* root = AppRoot::_instance;
  MainContent* m = root ? root->mainContent() : nullptr;
  if (m) screens_.insert(m->currentLabel());
  for (const auto& c : root ? root->children() : std::vector<rt::ObjectPtr>{})
    if (!c->slot.valid() && !c->symbolName.empty()) screens_.insert(c->symbolName);
  auto body = body_.lock();
  auto* b = static_cast<RoomBody*>(body.get());
  if (b && b->stage_mc && b->stage_mc->currentLabel() == "ending") screens_.insert("room-clear");
}

// A game that has settled must offer the player something to tap (tested now and then: it walks the tree).
void Checks::answers(std::vector<Finding>& out) {
  // The counter comes first so that it advances on every run. If the game is busy on the 16th, the
  // next look is on the 32nd.
  if (++runs_ % kAnswerEvery != 0 || s_.quit() || !s_.stage().quiet()) return;
  if (aimables(s_.stage()).empty()) out.push_back({"stuck", 0, "the game is quiet and nothing on it takes a tap"});
}

}  // namespace monkey
