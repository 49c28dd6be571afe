// The lock puzzles' rules, free of any picture: sliding-window and fixed-count sequence locks, and the
// two forms of the cycler lock. The views keep the inputs where each room's data says.
#pragma once
#include <string>
#include <vector>

/// Sliding window: appends `symbol`, keeps the last `k` entries and tells whether the input now equals
/// the answer (joined with ","). Fewer than the answer's entries never match.
bool slidingWindowPush(std::vector<std::string>& input, const std::string& symbol, size_t k,
                       const std::vector<std::string>& answer);

enum class SequenceResult { Pending, Right, Wrong };

/// Fixed count: appends `n`; once the input holds as many entries as the answer it is compared once.
/// The caller clears a wrong attempt (the room's redraw does).
SequenceResult fixedCountPush(std::vector<int>& input, int n, const std::vector<int>& answer);

/// Form A runs 0..max and shows value v on frame v + 1; form B runs 1..max and shows v on frame v.
enum class CyclerForm { A, B };

/// The value after `v`: (v + 1) mod (max + 1) in form A, v mod max + 1 in form B.
int cyclerNext(CyclerForm form, int v, int max);
/// The button frame that shows value `v`.
int cyclerFrame(CyclerForm form, int v);
