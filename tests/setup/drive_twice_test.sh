#!/usr/bin/env bash
# A walkthrough run twice from a folder outside the repository by a relative path, with no --data-dir, as a
# player would: both runs pass, the player's data folder stays untouched and the temporary one is removed.
#   usage: drive_twice_test.sh GAME_EXE SCRIPT WORK_DIR
set -uo pipefail
exe=$1 script=$2 work=$3
rm -rf "$work" && mkdir -p "$work/elsewhere" "$work/home" "$work/tmp"
cd "$work/elsewhere" || exit 1
rel=$(realpath --relative-to=. "$script")
fail() { echo "FAIL: $*"; exit 1; }

for run in 1 2; do
  env -u XDG_DATA_HOME HOME="$work/home" TMPDIR="$work/tmp" "$exe" --drive "$rel" > "out$run" 2> "err$run" ||
    fail "run $run of $rel exited $?: $(tail -n 3 "out$run"; head -n 5 "err$run")"
  grep -q "fresh data folder $work/tmp/eighteen-rooms-" "err$run" || fail "run $run did not name its data folder"
done
[ -z "$(ls -A "$work/tmp")" ] || fail "the temporary data folder is left behind: $(ls "$work/tmp")"
[ -z "$(ls -A "$work/home")" ] || fail "the script wrote into the player's folder: $(find "$work/home")"
echo "ok: $rel passed twice: $(tail -n 1 out2)"
