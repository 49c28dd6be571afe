// The room engine's clip classes with their art contracts, and the contracts every room's classes share.
#pragma once
#include <string>
#include <vector>

#include "rt/registry.hpp"

/// Registers the widgets and props every room uses (ItemMenu, CandyPanel, DigitKeypad, ...).
void registerRoomEngineClasses(rt::ClassRegistry& reg);

/// The contract of a place view with close-ups: "main", each close-up label, and the view's buttons.
rt::ArtContract closeUpViewContract(const std::vector<std::string>& closeUps);
/// The contract of a single-picture place view.
rt::ArtContract singleViewContract();
/// The contract of a room stage.
rt::ArtContract stageContract();

template <class T>
void addRoomClass(rt::ClassRegistry& reg, const std::string& name, rt::ArtContract c = {}) {
  reg.add(name, [] { return std::make_shared<T>(); }, std::move(c));
}
