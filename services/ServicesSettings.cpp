// The process's channel-services settings.
#include "services/ServicesSettings.hpp"

ServicesSettings& ServicesSettings::current() {
  static ServicesSettings settings;
  return settings;
}
