#!/usr/bin/env bash
# The window with no display to open it on: exit 3 and one line on standard error with the real cause,
# said before sound and services start up.   usage: no_display_test.sh GAME_EXE
set -uo pipefail
exe=$1
failures=0

# check WANT_CAUSE ENV...: runs the game in the window with only ENV's display variables set.
check() {
  local want=$1 err rc
  shift
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$exe" 2>&1 > /dev/null < /dev/null)
  rc=$?
  local line="eighteen-rooms: no display to open a window on ($want); run headless with --drive SCRIPT"
  if [ "$rc" = 3 ] && [ "$err" = "$line" ]; then
    echo "ok $*: $want"
  else
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s, wanted 3 and the one line\n  %s\n--- standard error\n%s\n' "$*" "$rc" "$line" "$err"
  fi
}

check "no DISPLAY or WAYLAND_DISPLAY set"
# No X server listens on a display this high.
check "cannot open display :9871" DISPLAY=:9871
check "cannot connect to Wayland display er-none-9871" WAYLAND_DISPLAY=er-none-9871 XDG_RUNTIME_DIR=/nonexistent
echo "$failures failed"
[ "$failures" -eq 0 ]
