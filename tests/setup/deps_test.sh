#!/usr/bin/env bash
# deps.sh against stand-ins for dpkg-query, id, sudo and apt-get: what it installs, as whom, and the one
# message it gives when nobody here may install.   usage: deps_test.sh DEPS_SH WORK_DIR
set -uo pipefail
deps=$1 work=$2
failures=0

# A stand-in bin folder with the common text tools: dpkg-query reports every package but $STUB_MISSING as installed, id -u prints
# $STUB_UID, apt-get logs its arguments, and sudo is absent, refusing, or passing the command on.
make_bin() {
  local bin=$1 sudo=$2
  rm -rf "$bin" && mkdir -p "$bin"
  local tool
  for tool in env grep sed awk cat tr cut sort uniq head tail wc; do
    command -v "$tool" > /dev/null && ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  cat > "$bin/dpkg-query" <<'STUB'
#!/bin/bash
shift 2
for p in "$@"; do [[ " $STUB_MISSING " == *" $p "* ]] || echo "$p install ok installed"; done
STUB
  printf '#!/bin/bash\necho "$STUB_UID"\n' > "$bin/id"
  printf '#!/bin/bash\necho "$*" >> "$STUB_LOG"\n' > "$bin/apt-get"
  case $sudo in
    refusing) printf '#!/bin/bash\necho "sudo: a password is required" >&2\nexit 1\n' > "$bin/sudo" ;;
    working) printf '#!/bin/bash\n[ "$1" = -n ] && exit 0\n[ "$1" = -v ] && exit 0\nexec "$@"\n' > "$bin/sudo" ;;
  esac
  chmod +x "$bin"/*
}

# check NAME UID SUDO MISSING WANT_EXIT WANT_APT WANT_ERR: runs deps.sh and compares exit status, apt-get's
# calls (joined by " | ") and standard error (a pattern; "" for none).
check() {
  local name=$1 uid=$2 sudo=$3 missing=$4 want_exit=$5 want_apt=$6 want_err=$7
  local dir=$work/$name
  make_bin "$dir/bin" "$sudo"
  : > "$dir/apt.log"
  STUB_UID=$uid STUB_MISSING=$missing STUB_LOG=$dir/apt.log PATH=$dir/bin \
    "$BASH" "$deps" < /dev/null > "$dir/out" 2> "$dir/err"
  local rc=$? apt err
  apt=$(paste -sd'|' "$dir/apt.log" | sed 's/|/ | /g')
  err=$(cat "$dir/err")
  local bad=()
  [ "$rc" = "$want_exit" ] || bad+=("exit $rc, wanted $want_exit")
  [ "$apt" = "$want_apt" ] || bad+=("apt-get calls '$apt', wanted '$want_apt'")
  if [ -z "$want_err" ]; then
    [ -z "$err" ] || bad+=("standard error not empty")
  else
    [[ $err =~ $want_err ]] || bad+=("standard error does not match $want_err")
  fi
  [ -s "$dir/out" ] && bad+=("standard output not empty")
  if [ ${#bad[@]} -gt 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL %s: %s\n--- standard error\n%s\n' "$name" "$(IFS=';'; echo "${bad[*]}")" "$err"
  else
    echo "ok $name"
  fi
}

install='install -y --no-install-recommends libsdl2-dev xauth'
# The whole message: two lines, the packages named, the command to copy as root, and nothing else.
message='^deps\.sh: missing Debian packages: libsdl2-dev xauth \(neither root nor sudo is available here\); as root, run:
  apt-get update && apt-get '"$install"'$'
check nothing_missing_installs_nothing 1000 none "" 0 "" ""
check no_sudo_names_the_install_line 1000 none "libsdl2-dev xauth" 1 "" "$message"
check refusing_sudo_names_the_install_line 1000 refusing "libsdl2-dev xauth" 1 "" "$message"
check root_installs_what_is_missing 0 none "libsdl2-dev xauth" 0 "update | $install" "^installing: libsdl2-dev xauth$"
check working_sudo_installs_what_is_missing 1000 working "libsdl2-dev xauth" 0 "update | $install" \
  "^installing: libsdl2-dev xauth$"
echo "$failures failed"
[ "$failures" -eq 0 ]
