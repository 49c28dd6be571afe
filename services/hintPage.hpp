// The picture and text of one walkthrough step, laid out the same in the tip and the review panel.
#pragma once
#include <string>

namespace rt {
class Bitmap;
class Container;
class TextField;
}  // namespace rt

/// The bitmap asset name of a step's picture: "LV" + room + "_" + (step + 1) + ".jpg".
std::string hintPictureName(int room, int step);
/// Adds the step's picture to the panel at its place; null when the game has no such picture.
rt::Bitmap* addHintPicture(rt::Container& panel, int room, int step);
/// Adds the panel's one text field: white 20-point type, 420 wide, wrapped, taking no taps.
rt::TextField* addHintText(rt::Container& panel);
