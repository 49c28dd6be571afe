// The release-count lock: a fixed-count sequence lock whose entries come with each press and which is
// judged at the release or roll-out that ends a press, once the input holds as many entries as the
// answer. The view keeps the input and the open-press flag, and empties a wrong attempt.
#pragma once
#include <vector>

#include "rooms/engine/locks.hpp"

/// The press: opens a press and appends `n` to `input`.
void releaseCountPushSet(std::vector<int>& input, bool& open, int n);

/// The end of a press: nothing (Pending) when no press is open, so a roll-out and the release after it
/// count once; otherwise closes the press and, once `input` is as long as `answer`, compares them.
SequenceResult releaseCountEndCheck(const std::vector<int>& input, bool& open, const std::vector<int>& answer);
