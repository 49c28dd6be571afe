// The driver's room.* queries, read from the room body on the display (null everywhere outside a room).
#include <optional>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/RoomStage.hpp"
#include "rooms/register.hpp"
#include "rt/driver.hpp"
#include "rt/stage.hpp"

namespace {
// Answers the driver's room queries from what is on the display at that moment. Each query
// searches the tree depth first from the stage's root for the room body, then reaches the place
// and its view through the body's clips. Nothing is kept between calls. Fixed names are matched
// first, and the rest go on to the item and puzzle field lookups.
RoomBody* findBody(rt::DisplayObject* o) {
  if (!o) return nullptr;
  if (auto* body = dynamic_cast<RoomBody*>(o)) return body;
  if (auto* c = o->asContainer())
    for (auto& k : c->children())
      if (RoomBody* b = findBody(k.get())) return b;
  return nullptr;
}

RoomBody* shownBody() {
  rt::Stage* st = rt::Stage::current();
  return st ? findBody(st->root()) : nullptr;
}

rt::Clip* placeHolder(const RoomBody& body) {
  return body.stage_mc ? body.stage_mc->childAs<rt::Clip>("zoom_mc") : nullptr;
}

PlaceView* shownView(const RoomBody& body) {
  rt::Clip* holder = placeHolder(body);
  return holder ? holder->childAs<PlaceView>("place_mc") : nullptr;
}

rt::Json candies(const RoomBody& body) {
  rt::Json out = rt::Json::array();
  for (int i = 1; i <= RoomBody::CANDY_MAX; ++i) out.push_back(body.checkerGetCandy(i) ? 1 : 0);
  return out;
}

// An empty optional means the name is not known here, which differs from a JSON null, the answer
// for an item the body does not list.
std::optional<rt::Json> named(const RoomBody& body, const std::string& rest) {
  if (rest == "items") {
    rt::Json out = rt::Json::object();
    for (const auto& [name, state] : body.item_array) out[name] = state;
    return out;
  }
  if (rest.rfind("items.", 0) == 0) {
    auto it = body.item_array.find(rest.substr(6));
    return it == body.item_array.end() ? rt::Json(nullptr) : rt::Json(it->second);
  }
  if (rest == "fields") return body.puzzleFields();
  if (rest.rfind("fields.", 0) != 0) return std::nullopt;
  // The fields are held in a local because puzzleFields returns them by value; the iterator below
  // needs that object to stay alive.
  rt::Json fields = body.puzzleFields();
  auto it = fields.find(rest.substr(7));
  // Unlike an unlisted item, an unlisted field throws, so a mistyped field name is not mistaken
  // for a null value.
  if (it == fields.end()) throw rt::DriverError("room " + std::to_string(body.room_number) +
                                                " has no puzzle field " + rest.substr(7));
  return *it;
}

std::optional<rt::Json> roomQuery(const std::string& rest) {
  RoomBody* body = shownBody();
  if (!body) return rt::Json(nullptr);
  if (rest == "number") return body->room_number;
  if (rest == "stage") return body->stage_mc ? rt::Json(body->stage_mc->currentLabel()) : rt::Json(nullptr);
  if (rest == "place") {
    rt::Clip* holder = placeHolder(*body);
    // A missing zoom clip gives an empty string, while a missing stage clip gives null above.
    return holder ? holder->currentLabel() : "";
  }
  if (rest == "closeup") {
    PlaceView* view = shownView(*body);
    return view ? view->zoom_place_code : "";
  }
  if (rest == "use_item_num") return body->use_item_num;
  if (rest == "candies") return candies(*body);
  return named(*body, rest);
}
}  // namespace

void installRoomQueries(rt::Driver& driver) { driver.addQuery("room", roomQuery); }
