#!/usr/bin/env bash
# mervolina-records as a club operator uses it: check, show and seal a player
# list, check an options file and a history file.
#   records_tool_test.sh TOOL PROGRAM_FOLDER
set -euo pipefail
tool=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$program/Mervolina3.clb" "$work/list.clb"
"$tool" check "$work/list.clb" | grep -q "correct player list" || fail "the delivered list"
"$tool" show "$work/list.clb" | grep -q "Top ten" || fail "show"

# A deliberate edit: a top-ten name changed by hand. The check names the line
# of the sums; seal makes the file correct again.
sed -i '6s/^Mr.X/Mr.Y/' "$work/list.clb"
if out=$("$tool" check "$work/list.clb"); then fail "an edited list passed"; fi
echo "$out" | grep -q "incorrect: line 17, column 1[1-9]" || fail "where: $out"
"$tool" seal "$work/list.clb" | grep -q sealed || fail "seal"
"$tool" check "$work/list.clb" | grep -q "correct player list" || fail "after seal"
"$tool" show "$work/list.clb" | grep -q "Mr.Y" || fail "the edit kept"

# A letter in a score field: named by line and column, and not sealed over.
sed -i '7s/ 100\r$/ 1x0\r/' "$work/list.clb"
if out=$("$tool" check "$work/list.clb"); then fail "a letter passed"; fi
echo "$out" | grep -q "line 7, column 2[1-6]" || fail "where: $out"
if "$tool" seal "$work/list.clb" >/dev/null 2>&1; then fail "sealed a letter"; fi

# An options file that stops at line 6.
printf '<# General>\r\n0111114#1##L0#0020000\r\n<# Cards>\r\n3\r\n<# Decks>\r\n5\r\n' > "$work/short.ini"
if out=$("$tool" check "$work/short.ini"); then fail "a short options file passed"; fi
echo "$out" | grep -q "stopped at line 7" || fail "options: $out"

# A file that is not there, and a command the tool does not know.
"$tool" check "$work/none.hst" >/dev/null 2>&1 && fail "a missing file passed"
if "$tool" frobnicate "$work/list.clb" >/dev/null 2>&1; then fail "an unknown command"; fi
echo "ok"
