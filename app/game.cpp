// The game's areas, called in from the executable. Each area adds one line per function here when it lands.
#include "game.hpp"

#include "rt/driver.hpp"
#include "rooms/register.hpp"
#include "rt/registry.hpp"
#include "services/register.hpp"
#include "shell/register.hpp"

void registerGameClasses(rt::ClassRegistry& reg) {
  // Areas add theirs here: registerShellClasses(reg); registerServicesClasses(reg); ...
  registerShellClasses(reg);
  registerServicesClasses(reg);
  registerRoomClasses(reg);
}

bool installGameServices(const std::string& scenarioFile, bool headless) {
  installServicesStandIn(scenarioFile, headless);
  return true;
}

void installGameQueries(rt::Driver& driver) {
  // Areas add theirs here: installShellQueries(driver); installServicesQueries(driver); ...
  installShellQueries(driver);
  installServicesQueries(driver);
  installRoomQueries(driver);
}
