#!/usr/bin/env bash
# The shipped catalogue's balance, played by the headless run's built-in player
# over seeds 1-10: the easiest difficulty is won at least 8 times; difficulty 4
# is lost at least twice, and at least 5 of its runs reach wave 10.
# Usage: balance.sh <game binary>
set -uo pipefail
game="$1"
fail=0

# Prints "<result> <waves cleared>" for one run.
play() {  # difficulty seed
  "$game" --headless --difficulty="$1" --seed="$2" 2>/dev/null |
    sed -n 's/.*"event":"summary","result":"\([a-z]*\)","waves_cleared":\([0-9]*\).*/\1 \2/p'
}

# The twenty runs are independent: they play side by side (a sanitized build
# plays each many times slower), each into its own file, read back in order.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
running=0
for seed in 1 2 3 4 5 6 7 8 9 10; do
  for difficulty in 0 4; do
    play "$difficulty" "$seed" >"$out/$difficulty-$seed" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
done
wait

easy_wins=0
hard_losses=0
hard_wave10=0
for seed in 1 2 3 4 5 6 7 8 9 10; do
  read -r result cleared <"$out/0-$seed"
  echo "difficulty 0 seed $seed: ${result:-none} after ${cleared:-0} waves"
  [ "${result:-}" = win ] && easy_wins=$((easy_wins + 1))
  read -r result cleared <"$out/4-$seed"
  echo "difficulty 4 seed $seed: ${result:-none} after ${cleared:-0} waves"
  [ "${result:-}" = lose ] && hard_losses=$((hard_losses + 1))
  # Reaching wave 10 is clearing at least nine.
  [ "${cleared:-0}" -ge 9 ] && hard_wave10=$((hard_wave10 + 1))
done

echo "difficulty 0: $easy_wins of 10 won"
echo "difficulty 4: $hard_losses of 10 lost, $hard_wave10 of 10 reached wave 10"
if [ "$easy_wins" -lt 8 ]; then
  echo "FAIL: difficulty 0 should be won at least 8 times"
  fail=1
fi
if [ "$hard_losses" -lt 2 ]; then
  echo "FAIL: difficulty 4 should be lost at least twice"
  fail=1
fi
if [ "$hard_wave10" -lt 5 ]; then
  echo "FAIL: at least 5 runs of difficulty 4 should reach wave 10"
  fail=1
fi
exit "$fail"
