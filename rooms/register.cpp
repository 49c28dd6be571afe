// Registers the engine and each room that is built in. rooms_list.inc, written by the build, holds one
// ER_ROOM(NN) line per rooms/roomNN folder; each room defines registerRoomNNClasses in its register.cpp.
#include "rooms/register.hpp"

#include "rooms/engine/register.hpp"

#define ER_ROOM(n) void registerRoom##n##Classes(rt::ClassRegistry& reg);
#include "rooms_list.inc"
#undef ER_ROOM

void registerRoomClasses(rt::ClassRegistry& reg) {
  registerRoomEngineClasses(reg);
#define ER_ROOM(n) registerRoom##n##Classes(reg);
#include "rooms_list.inc"
#undef ER_ROOM
}
