#!/usr/bin/env bash
# `cmake --install` into a prefix of the test's own puts every file in its
# place; the installed game, started with a home of its own, finds its
# libraries, copies the delivered player lists into the player's folder on
# its first run, keeps the player's own files, and writes nothing under the
# prefix or in the folder it was started from.
#   installed_program_test.sh CMAKE BUILD_FOLDER GAMES_DIR DATA_DIR SHARE_DIR
set -euo pipefail
cmake=$1
build=$2
games=$3
data=$4
share=$5
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"

# The game and the records tool, and none of the developer tools.
[ -x "$prefix/$games/mervolina" ] || fail "no $games/mervolina"
programs=$(cd "$prefix" && find . -type f -perm -u+x | sort | tr '\n' ' ')
[ "$programs" = "./$games/mervolina ./$games/mervolina-records " ] || fail "programs installed: $programs"

# Every library the build made, the delivered player lists, sealed, and the
# delivered station list.
libraries=()
for library in "$build"/program/Zor*.dll; do
  libraries+=("$(basename "$library")")
  cmp -s "$library" "$prefix/$data/$(basename "$library")" || fail "library $(basename "$library")"
done
[ ${#libraries[@]} -ge 6 ] || fail "only ${#libraries[@]} libraries in the build"
for list in Mervolina3.clb Mervolina3.net; do
  "$prefix/$games/mervolina-records" check "$prefix/$data/$list" | grep -q "correct player list" || fail "$list"
done

cmp -s "$build/ZorRadio.rad" "$prefix/$data/ZorRadio.rad" || fail "no delivered station list"

[ -f "$prefix/$share/applications/mervolina-terna.desktop" ] || fail "no desktop entry"
for size in 48 128 256; do
  icon=$build/art/icons/mervolina-terna-$size.png
  if [ -f "$icon" ]; then
    cmp -s "$icon" "$prefix/$share/icons/hicolor/${size}x$size/apps/mervolina-terna.png" || fail "icon $size"
  fi
done

# An installed program's folders belong to the system.
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$work/before"
mkdir "$work/start"

# Runs the installed game offscreen for a few seconds from an empty folder,
# with the environment given; it must still be running when stopped, and must
# have found every delivered library it opened.
run() {
  local log=$1
  shift
  local status=0
  (cd "$work/start" && env "$@" QT_QPA_PLATFORM=offscreen timeout 4 "$prefix/$games/mervolina") >"$log" 2>&1 ||
    status=$?
  [ "$status" -eq 124 ] || fail "the game ended by itself ($status): $(cat "$log")"
  for library in "${libraries[@]}"; do
    if grep -q "Resource library $library" "$log"; then fail "$(grep "Resource library $library" "$log")"; fi
  done
}

# The first run, without XDG_DATA_HOME: ~/.local/share/mervolina-terna.
mkdir "$work/home"
run "$work/first.log" -u XDG_DATA_HOME HOME="$work/home"
player=$work/home/.local/share/mervolina-terna
for list in Mervolina3.clb Mervolina3.net; do
  cmp -s "$prefix/$data/$list" "$player/$list" || fail "first run: $list not copied"
done

# XDG_DATA_HOME, where the player already keeps a list of his own.
player=$work/data/mervolina-terna
mkdir -p "$player" "$work/home2"
sed '6s/^Mr.X/Mr.Y/' "$prefix/$data/Mervolina3.clb" >"$player/Mervolina3.clb"
"$prefix/$games/mervolina-records" seal "$player/Mervolina3.clb" >/dev/null
"$prefix/$games/mervolina-records" check "$player/Mervolina3.clb" | grep -q "correct player list" || fail "own list"
cp "$player/Mervolina3.clb" "$work/own.clb"
run "$work/second.log" XDG_DATA_HOME="$work/data" HOME="$work/home2"
cmp -s "$work/own.clb" "$player/Mervolina3.clb" || fail "the player's own list was replaced"
cmp -s "$prefix/$data/Mervolina3.net" "$player/Mervolina3.net" || fail "second run: Mervolina3.net not copied"
[ ! -e "$work/home2/.local/share/mervolina-terna" ] || fail "XDG_DATA_HOME ignored"

snapshot | diff "$work/before" - >"$work/changes" || fail "written under the prefix: $(cat "$work/changes")"
[ -z "$(ls -A "$work/start")" ] || fail "written in the starting folder: $(ls -A "$work/start")"
echo "ok"
