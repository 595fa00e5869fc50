#!/bin/bash
# Network games between separate mervolina-match processes on loopback.
#   three_processes.sh MATCH game      host and two clients play 20 deals
#   three_processes.sh MATCH one       host and one client, the host's computer in seat 3
#   three_processes.sh MATCH rejoin    a client is killed mid-game and comes back
#   three_processes.sh MATCH nohost    a client without a host gives up
# Every machine of a game must print the same closing line.
set -u
match=$1
mode=$2
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $*"
  for f in "$dir"/*.out; do echo "== $f"; cat "$f"; done
  exit 1
}

# Waits up to 60 s for a line matching $2 in file $1.
await() {
  for _ in $(seq 1200); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no '$2' in $1"
}

start_host() {
  "$match" --host 0 --name Anna --seed 17 "$@" > "$dir/host.out" 2>&1 &
  host=$!
  await "$dir/host.out" '^listening on port'
  port=$(sed -n 's/^listening on port \([0-9]*\)$/\1/p' "$dir/host.out")
}

join() {  # name, output file, extra flags
  local name=$1 out=$2
  shift 2
  "$match" --join "127.0.0.1:$port" --name "$name" "$@" > "$dir/$out.out" 2>&1 &
}

same_closing_lines() {  # deals, files...
  local deals=$1
  shift
  local first
  first=$(tail -n 1 "$dir/$1.out")
  [[ $first == "deals=$deals points="* ]] || fail "$1 ended with '$first'"
  for f in "$@"; do
    [ "$(tail -n 1 "$dir/$f.out")" == "$first" ] || fail "$f disagrees with $1"
  done
  echo "all agree: $first"
}

case $mode in
  game)
    start_host --deals 20
    join Boris c1
    c1=$!
    join Vera c2
    c2=$!
    wait $host || fail "the host failed"
    wait $c1 || fail "client 1 failed"
    wait $c2 || fail "client 2 failed"
    same_closing_lines 20 host c1 c2
    ;;
  one)
    start_host --deals 7 --clients 1 --figures
    join Boris c1
    c1=$!
    wait $host || fail "the host failed"
    wait $c1 || fail "the client failed"
    same_closing_lines 7 host c1
    grep -q '^rule: figures have points' "$dir/c1.out" || fail "the client did not play the host's rule"
    ;;
  rejoin)
    start_host --deals 6 --pause 5
    join Boris c1 --pause 5
    c1=$!
    await "$dir/host.out" '^clients: 1'
    join Vera c2 --pause 5
    c2=$!
    await "$dir/c2.out" '^deal 2'
    kill -9 $c2
    wait $c2 2>/dev/null
    await "$dir/host.out" 'dropped, waiting for it'
    await "$dir/c1.out" '^chat 1: seat 3 away\.\.\.'
    join Vera back --pause 5
    back=$!
    wait $host || fail "the host failed"
    wait $c1 || fail "client 1 failed"
    wait $back || fail "the client that came back failed"
    grep -q '^chat 1: seat 3 is back' "$dir/c1.out" || fail "client 1 was not told of the return"
    same_closing_lines 6 host c1 back
    ;;
  nohost)
    # A port nobody listens on: taken, then given up.
    "$match" --host 0 > "$dir/probe.out" 2>&1 &
    probe=$!
    await "$dir/probe.out" '^listening on port'
    port=$(sed -n 's/^listening on port \([0-9]*\)$/\1/p' "$dir/probe.out")
    kill -9 $probe
    wait $probe 2>/dev/null
    join Boris c1
    c1=$!
    wait $c1 && fail "a client without a host succeeded"
    grep -q 'there are no accessible games' "$dir/c1.out" || fail "no notice"
    echo "no host: refused as it should be"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
