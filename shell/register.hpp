// The shell's entry points for the app: its clip classes with their art contracts, and its driver queries.
#pragma once

namespace rt {
class ClassRegistry;
class Driver;
}  // namespace rt

/// Registers AppRoot, MainContent, the screens, the transitions and the clear screens.
void registerShellClasses(rt::ClassRegistry& reg);
/// Adds the queries screen, root.panels, main.FIELD and record.KEY.
void installShellQueries(rt::Driver& driver);
