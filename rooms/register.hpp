// The rooms' entry points for the app: every room's clip classes, and the room.* driver queries.
#pragma once

namespace rt {
class ClassRegistry;
class Driver;
}  // namespace rt

/// Registers the room engine's classes and those of every room built in.
void registerRoomClasses(rt::ClassRegistry& reg);
/// Adds the room.* queries: number, stage, place, closeup, use_item_num, items.NAME, candies, fields.NAME.
void installRoomQueries(rt::Driver& driver);
