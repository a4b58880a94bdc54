#!/usr/bin/env bash
# The headless run's command line and the matches it must refuse to play.
# Usage: headless_cli.sh <game binary> <data dir>
set -uo pipefail
game="$1"
data="$2"
fail=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expect_rc() {  # expected-code description args...
  local want="$1" what="$2"
  shift 2
  "$game" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "FAIL: $what: exit $rc, expected $want (args: $*)"
    tail -n 3 "$work/out" "$work/err"
    fail=1
  fi
}

# Anything but a whole number that fits is a usage error, not difficulty or seed 0.
for arg in --difficulty=abc --difficulty=4294967296 --difficulty= --difficulty=1x --difficulty=-1 \
  --difficulty=+1 --difficulty=1.0 --seed=abc --seed= --seed=-1 --seed=1.5 --seed=4294967296 --seed=0x10 \
  --frames=0 --frames=abc --frames=-3 --frames= --screenshot= --screenshot=shot.png --bogus \
  --character=abc --character= --character=-1 --weapon=x --weapon=1.5; do
  expect_rc 2 "usage error" --headless "$arg"
  grep -q "usage:" "$work/err" || { echo "FAIL: $arg: no usage line"; fail=1; }
done

# The whole runs below play side by side: one after another they took most of
# the time a sanitized build allows this test.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --difficulty=1 --seed=12345 >"$work/nd" 2>"$work/nderr" &
"$game" --headless --difficulty=1 --seed=12345 >"$work/s1" 2>/dev/null &
s1_pid=$!
"$game" --headless --difficulty=1 --seed=12345 >"$work/s2" 2>/dev/null &
"$game" --headless --difficulty=1 --seed=2 >"$work/s3" 2>/dev/null &
"$game" --headless --difficulty=1 --seed=12345 --analytics="$work/events.jsonl" >"$work/a1" 2>/dev/null &
"$game" --headless --difficulty=1 --seed=12345 --set=config.host=127.0.0.1:1 --set=config.timeout_s=2 \
  >"$work/c1" 2>"$work/c1err" &
"$game" --headless --difficulty=1 --seed=12345 --set=config.host=a/b >"$work/b1" 2>"$work/b1err" &
wait "$s1_pid" || { echo "FAIL: seeded run"; fail=1; }
wait

# Without a display the game says so and plays headless, the same run.
grep -q "No display" "$work/nderr" || { echo "FAIL: no line about the missing display"; fail=1; }

# A seed gives the same run every time.
cmp -s "$work/s1" "$work/s2" || { echo "FAIL: the same seed gave two runs"; fail=1; }
cmp -s "$work/s1" "$work/nd" || { echo "FAIL: without a display the run is not the headless one"; fail=1; }
cmp -s "$work/s1" "$work/s3" && { echo "FAIL: the seed changes nothing"; fail=1; }
# Until the whole loop is built the run may be lost; it must still end.
tail -n 1 "$work/s1" | grep -q '"event":"summary","result":"\(win\|lose\)"' || { echo "FAIL: seeded run did not end"; fail=1; }
# Every wave's end lists the starting pistol first (the shop may add more)
# with the projectiles it asked for.
ends="$(grep -c '"event":"wave_end"' "$work/s1")"
fired="$(grep -c '"weapons":\[{"weapon":"Txt_Weapon_Pistol","kills":[0-9]*,"projectiles":[1-9][0-9]*}[],]' "$work/s1")"
[ "$ends" -gt 0 ] && [ "$ends" = "$fired" ] || { echo "FAIL: $fired of $ends wave ends list the pistol firing"; fail=1; }
# Its shots fly from the pool and kill.
grep -q '"kills":[1-9][0-9]*,"projectiles_made":[1-9]' "$work/s1" || { echo "FAIL: no wave saw the pistol kill"; fail=1; }

# The start-up scenes come first: the configuration's source and the menu's frame.
sed -n 2p "$work/s1" | grep -q '^{"event":"startup","source":"shipped","menu_frame":[0-9]*,' ||
  { echo "FAIL: no startup line second: $(sed -n 2p "$work/s1")"; fail=1; }
# The set-up page is clicked through and said so third; a tile the page does
# not show is an error line, exit 1.
sed -n 3p "$work/s1" | grep -q '^{"event":"setup","character":"[^"]*","weapon":"[^"]*","difficulty":1,"difficulty_unlocked":true,' ||
  { echo "FAIL: no setup line third: $(sed -n 3p "$work/s1")"; fail=1; }
for arg in --character=99 --weapon=7; do
  expect_rc 1 "no such tile" --headless "$arg"
  tail -n 2 "$work/out" | grep -q '"event":"error"' || { echo "FAIL: $arg: no error line"; fail=1; }
done
# --analytics keeps the events as JSON lines and changes nothing printed.
cmp -s "$work/s1" "$work/a1" || { echo "FAIL: --analytics changed the run"; fail=1; }
head -n 3 "$work/events.jsonl" | tr -d '\n' | grep -q '^{"app":"start","channel":"App_Android"}{"event":"scene_Splash"}{"event":"StartGame_1_' ||
  { echo "FAIL: analytics file: $(head -n 3 "$work/events.jsonl")"; fail=1; }
grep -q '^{"app":"quit"}$' "$work/events.jsonl" || { echo "FAIL: analytics file has no quit"; fail=1; }
# An unreachable configuration host is one error line; the run plays on the defaults.
sed -n 2p "$work/c1" | grep -q '"source":"http://127.0.0.1:1/vorka/ClientConfig/1.00/ClientDynamicConfig_17.json"' ||
  { echo "FAIL: configured host: $(sed -n 2p "$work/c1")"; fail=1; }
grep -q 'FirstScene: http://127.0.0.1:1/.*curl error' "$work/c1err" || { echo "FAIL: no curl error line"; fail=1; }
tail -n 1 "$work/c1" | grep -q '"event":"summary","result":"\(win\|lose\)"' || { echo "FAIL: configured host: run did not end"; fail=1; }
# A setting that does not fit is logged; the run goes on.
grep -q "field 'config.host': not a host name" "$work/b1err" || { echo "FAIL: bad setting not logged"; fail=1; }
cmp -s "$work/s1" "$work/b1" || { echo "FAIL: a refused setting changed the run"; fail=1; }

# Matches that cannot start: copies of the data with one fault each.
broken() {  # name python-edit-of-GameData
  rm -rf "$work/$1"
  cp -r "$(readlink -f "$data")" "$work/$1"
  python3 - "$work/$1/Singletons/GameData.json" "$2" <<'PY'
import json, sys
path, edit = sys.argv[1], sys.argv[2]
with open(path) as f:
    d = json.load(f)
exec(edit)
with open(path, "w") as f:
    json.dump(d, f)
PY
}
cannot_start() {  # name what-the-last-line-names
  ARENA_DATA_DIR="$work/$1" "$game" --headless --difficulty=0 >"$work/out" 2>"$work/err"
  local rc=$?
  local last
  last="$(tail -n 1 "$work/out")"
  if [ "$rc" -ne 1 ] || ! grep -q '"event":"error"' <<<"$last" || ! grep -qF "$2" <<<"$last"; then
    echo "FAIL: $1: exit $rc, last line: $last"
    fail=1
  fi
  if grep -q '"wave_start"' "$work/out"; then
    echo "FAIL: $1: a wave started"
    fail=1
  fi
}
broken no_player 'd["LocalPlayerTemplate"] = "Prefabs/NoSuchPlayer"'
cannot_start no_player "LocalPlayerTemplate \\\"Prefabs/NoSuchPlayer"
broken empty_waves 'd["AllGameDifficultySettings"][0]["LevelTime"] = []'
cannot_start empty_waves "AllGameDifficultySettings[0].LevelTime"
broken missing_waves 'del d["AllGameDifficultySettings"][0]["LevelTime"]'
cannot_start missing_waves "AllGameDifficultySettings[0].LevelTime"
broken text_waves 'd["AllGameDifficultySettings"][0]["LevelTime"] = "twenty"'
cannot_start text_waves "AllGameDifficultySettings[0].LevelTime"
broken no_scene 'pass'
rm "$work/no_scene/Scenes/GameLevel.json"
cannot_start no_scene "no match controller"

# The last three play whole runs, side by side.
broken one_wave 'd["AllGameDifficultySettings"][0]["LevelTime"] = [5]'
broken no_progress 'pass'
rm "$work/no_progress/Singletons/ProgressData.json"
broken bad_text 'pass'
sed -i 's/^Txt_GameUI_Wave\tWave {0}\t/Txt_GameUI_Wave\tWave {0\t/' "$work/bad_text/Localization/Texts.tsv"
ARENA_DATA_DIR="$work/one_wave" "$game" --headless --difficulty=0 >"$work/ow_out" 2>/dev/null &
ow_pid=$!
ARENA_DATA_DIR="$work/no_progress" "$game" --headless --difficulty=0 >/dev/null 2>"$work/np_err" &
ARENA_DATA_DIR="$work/bad_text" "$game" --headless --difficulty=0 >/dev/null 2>"$work/bt_err" &
wait "$ow_pid" || { echo "FAIL: one_wave: exit $?"; fail=1; }
wait

# One wave length is a one-wave run, and it plays.
tail -n 1 "$work/ow_out" | grep -q '"result":"win","waves_cleared":1' || { echo "FAIL: one_wave: $(tail -n 1 "$work/ow_out")"; fail=1; }

# A missing catalogue is told once, not on every use.
for line in "Singletons/ProgressData: no data file" "Unit: no ProgressData"; do
  n="$(grep -c "$line" "$work/np_err")"
  [ "$n" -eq 1 ] || { echo "FAIL: no_progress: \"$line\" logged $n times"; fail=1; }
done

# A bad translation is told once, with its term.
n="$(grep -c "Txt_GameUI_Wave " "$work/bt_err")"
[ "$n" -eq 1 ] || { echo "FAIL: bad_text: the bad translation logged $n times"; fail=1; }

[ "$fail" -eq 0 ] && echo "headless command line: all cases pass"
exit "$fail"
