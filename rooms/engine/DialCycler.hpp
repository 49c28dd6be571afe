// The dial cycler: a cycler lock whose tap areas `<button>N_btn` step entry N - 1 of the input and turn a
// separate dial `<dial>N_mc`, which plays its turn from the turn label of the new value ("g3") and rests
// on the rest label ("a3"). The input lives wherever the room's data says; the check is the room's.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/locks.hpp"
#include "rt/display.hpp"

struct DialCyclerLooks {
  std::string button = "a";  // tap areas `a1_btn` ...
  std::string dial = "a";    // dials `a1_mc` ...
  std::string rest = "a";    // rest look of value v: "a" + v
  std::string turn = "g";    // the turn onto value v starts at "g" + v
  CyclerForm form = CyclerForm::B;
  int max = 4;
};

/// Dial N of `picture` (null when absent).
rt::Clip* dialCyclerDial(const rt::Container& picture, const DialCyclerLooks& looks, int n);
/// Shows every dial of `picture` at rest on its entry of `input`.
void dialCyclerRestSet(const rt::Container& picture, const DialCyclerLooks& looks, const std::vector<int>& input);
/// The tap: entry N - 1 takes its next value and dial N, beside the button, plays its turn onto it.
/// Returns N (0 when the button's name holds no number of the input).
int dialCyclerStepSet(const rt::DisplayObject& btn, const DialCyclerLooks& looks, std::vector<int>& input);
