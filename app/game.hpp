// Where the game's areas plug into the executable: clip classes, services and driver queries.
#pragma once
#include <string>

namespace rt {
class ClassRegistry;
class Driver;
}  // namespace rt

/// Registers every game clip class with its art contract. Each area adds its register call in game.cpp.
void registerGameClasses(rt::ClassRegistry& reg);

/// Starts the game's services for this run with the --services scenario file ("" for the defaults);
/// headless when driven. Returns false while no services component is built in.
bool installGameServices(const std::string& scenarioFile, bool headless);

/// Adds the game's driver queries (screen, main.*, record.*, room.*, hints.*, calls, root.panels) and
/// the `status` command's target; they replace the driver's null placeholders.
void installGameQueries(rt::Driver& driver);
