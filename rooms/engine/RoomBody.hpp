// The room body: the whole state of one visit to a room (items, candies, puzzle fields, sounds, music)
// and the operations every room shares. Each room derives from it and gives its own data.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/sound.hpp"
#include "shell/RoomBodyBase.hpp"

class CandyPanel;
class ItemMenu;
class MainContent;
class RoomStage;

struct CandyRecord {
  std::string candy_name;  // frame label of the candy's picture
  int get_code = 0;        // 0 not found, 1 found
};

/// Item states by name: 0 not found, 1 held, 2 or more used. Anyone reads them; only the room body writes
/// them, and it never lets a used item go back below 2.
class ItemArray {
 public:
  using Map = std::map<std::string, int>;
  Map::const_iterator begin() const { return states_.begin(); }
  Map::const_iterator end() const { return states_.end(); }
  Map::const_iterator find(const std::string& name) const { return states_.find(name); }
  size_t size() const { return states_.size(); }

 private:
  friend class RoomBody;
  Map states_;
};

/// The candy records of slots 1..5 (slot 0 unused). Only the room body writes them; a found candy stays found.
class CandyArray {
 public:
  const CandyRecord& operator[](size_t slot) const { return slots_[slot]; }
  size_t size() const { return slots_.size(); }

 private:
  friend class RoomBody;
  std::vector<CandyRecord> slots_;
};

class RoomBody : public RoomBodyBase {
 public:
  static constexpr int CANDY_MAX = 5;
  static constexpr int MENU_MAX = 5;

  /// The 31 room sound names in declaration order; each plays the asset "SE_" + the part after "se_".
  static const std::vector<std::string>& soundNames();

  explicit RoomBody(int number);

  void startSystemSet();
  /// Per-room data: items, candies, puzzle answers, inputs and locks, the keypad and the machine.
  virtual void startGameSet() = 0;
  /// Per-room data: the item name of each menu slot (may depend on the state).
  virtual void menuDataCheck() = 0;

  void itemGetSet(const std::string& name);
  bool itemUseCheck(const std::string& name) const;
  void itemUsedSet();
  void candyGetSet(int n);
  void candyEffectRemoveSet(rt::DisplayObject* effect);
  bool checkerGetItem(const std::string& name) const;
  bool checkerUsingItem(const std::string& name) const;
  bool checkerUsedItem(const std::string& name) const;
  bool checkerGetCandy(int n) const;
  std::string checkerCandyName(int n) const override;
  void soundPlaySet(const std::string& name) override;
  void bgmPlaySet();
  void bgmStopSet() override;
  void addEventBgmRemoveSet(rt::Event& e);

  /// The item's state (0 when the room has no such item).
  int itemState(const std::string& name) const;
  /// Sets an item's state; a used item (2 or more) never goes back below 2 (refused with a notice) unless
  /// the room lets it be taken back from that state.
  bool itemStateSet(const std::string& name, int state);
  /// A hint-step mark: the hint tracker's passAnswer with the 0-based step of this room.
  void hintStepMarkSet(int step) const;
  /// Every puzzle field of the room, answers included, by field name (the driver reads them).
  virtual rt::Json puzzleFields() const;

  RoomStage* stage_mc = nullptr;
  ItemMenu* menu_mc = nullptr;
  CandyPanel* candy_mc = nullptr;
  MainContent* parent_mc = nullptr;
  int use_item_num = 0;
  ItemArray item_array;
  CandyArray candy_array;
  std::vector<std::string> menu_array;    // slots 1..5; slot 0 unused
  rt::NamedSounds ch_sound_effect_obj;   // one channel per sound name, the music as "bgm_play"
  rt::Channel ch_bgm_effect;
  std::string bgm_play;

  std::string se_btn_cancel, se_btn_click01, se_btn_click02, se_btn_sound, se_door_close, se_door_open,
      se_candy_comp01, se_candy_comp02, se_candy_get, se_escape, se_gacha, se_item_get, se_item_menu,
      se_zoom_in, se_balloon, se_book, se_button01, se_dial01, se_drink01, se_fan, se_fire01, se_key_drop,
      se_lock01, se_object01, se_open01, se_open02, se_switch01, se_unlock01, se_water01, se_water02,
      se_write;

  std::vector<int> keta4_pass_array;
  std::vector<int> keta4_input_array;
  bool keta4_pass_lock = false;
  bool machine_gacha_flag = false;

 protected:
  // Data helpers for startGameSet and menuDataCheck.
  void itemArraySet(const std::vector<std::string>& items);
  void candyArraySet(const std::vector<std::string>& names);
  void keypadSet(const std::vector<int>& code);
  void menuArraySet(const std::vector<std::string>& items);

  /// The room's hint-step marks of itemGetSet and candyGetSet (a name or number without one marks nothing).
  std::map<std::string, std::vector<int>> item_mark_obj;
  std::map<int, std::vector<int>> candy_mark_obj;
  /// Used items a room lets the player take back: name to the states they come back from (room 16's cup).
  std::map<std::string, std::set<int>> item_return_obj;
  /// Sounds a room adds to the 31 (room 18's "se_ending"): name to asset.
  std::map<std::string, std::string> room_sound_obj;

 private:
  void startBodySet();
  void soundCreateSet();
  const std::string* soundAsset(const std::string& name) const;
  void candyEffectAddSet();
  void refusedNotice(const std::string& what) const;
  int number_;
};
