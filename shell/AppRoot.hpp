// The document root: starts the game, holds the application-wide listeners and lays out the header.
#pragma once
#include <memory>
#include <string>

#include "rt/display.hpp"

class Game;
class MainContent;

/// One row of the header layout: the ratio it needs, the header look, and whether it aligns the
/// game area to the bottom edge. An empty look hides the header.
struct HeaderLayout {
  double ratio_at_least;
  const char* label;
  bool bottom;
};

class AppRoot : public rt::Clip {
 public:
  static AppRoot* _instance;

  AppRoot();
  ~AppRoot() override;

  void setListeners();
  void handleKeys(rt::Event& e);
  void onActivate(rt::Event& e);
  void onDeactivate(rt::Event& e);
  /// The bus listener for VIDEO_RESULT: one hint more when the result reads as a number above 0.
  void onVideoResult(rt::Event& e);

  /// The row of the header table a screen ratio takes (the last row when none is reached).
  static const HeaderLayout& headerLayoutFor(double ratio);
  /// The main content clip, once the root shows it.
  MainContent* mainContent() const;

  double screen_ratio = 0;
  std::string device_code;  // the device the game was built for, set by the first frame

 private:
  void frameOneSet();
  void headerLayoutSet(const HeaderLayout& row);
  std::unique_ptr<Game> game_;
};
