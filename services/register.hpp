// The services area's entry points for the app: clip classes, the stand-in component and driver queries.
#pragma once
#include <string>

namespace rt {
class ClassRegistry;
class Driver;
}  // namespace rt

/// Registers PromptReview, TipBox, ViewBox, Shop, Evaluate and Options_mc with their art contracts.
void registerServicesClasses(rt::ClassRegistry& reg);
/// Installs our channel-services stand-in as the extension provider. scenarioFile "" = defaults;
/// headless: no overlay of its own (toasts recorded only).
void installServicesStandIn(const std::string& scenarioFile, bool headless);
/// Adds the queries hints.room, hints.steps, hints.used and calls, and the status command's target.
void installServicesQueries(rt::Driver& driver);
