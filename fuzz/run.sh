#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds
# (default 60). Corpora and crash files stay in the build folder, outside git.
# Usage: fuzz/run.sh [seconds]    (QUORINA_FUZZ_BUILD overrides the build folder)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORINA_FUZZ_BUILD:-$root/build-fuzz}
targets=(leggi_numero leggi_cifre numero_in_lettere parola_uguale)

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root/fuzz" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# A few starting inputs per target; the fuzzer adds what it finds.
seed() {
  local dir=$1 name=$2
  shift 2
  mkdir -p "$dir"
  printf "$@" >"$dir/seed-$name"
}
seed_all() {
  local c=$build/corpus
  local n=0
  for text in '7' ' 7 ' '07' '+7' '7.' '7.5' '7,5' '1 0' '1e1' '1D-1' '2.5E+1' '&HA' '&hff' '&O17' '.5' \
    '-' 'sette' '1e400' '1e-400' "1	0\n"; do
    seed "$c/leggi_numero" $((n++)) '%s' "$text"
    seed "$c/leggi_cifre" $n '%s' "$text"
  done
  seed "$c/leggi_numero" long '%s' "$(printf '9%.0s' {1..400})"
  seed "$c/leggi_cifre" long '%s' "$(printf '9%.0s' {1..400})"
  seed "$c/leggi_cifre" utf8 '\xc3\xa07\xe2\x82\xac'
  # Little-endian counts of ten-thousandths: 7, 21000, 1001000, 999 999 999 999, 7.5, -1.
  seed "$c/numero_in_lettere" 7 '\x70\x11\x01\x00\x00\x00\x00\x00'
  seed "$c/numero_in_lettere" 21000 '\x80\x58\x84\x0c\x00\x00\x00\x00'
  seed "$c/numero_in_lettere" 1001000 '\x80\x7a\xa4\x54\x02\x00\x00\x00'
  seed "$c/numero_in_lettere" max '\xf0\xd8\xc0\x6f\xf2\x86\x23\x00'
  seed "$c/numero_in_lettere" fraction '\xf8\x24\x01\x00\x00\x00\x00\x00'
  seed "$c/numero_in_lettere" negative '\xff\xff\xff\xff\xff\xff\xff\xff'
  seed "$c/parola_uguale" same 'SETTE'
  seed "$c/parola_uguale" padded ' SETTE \0SETTE'
  seed "$c/parola_uguale" inner 'DICI ASSETTE\0DICIASSETTE'
  seed "$c/parola_uguale" blank '   \0'
}
seed_all

mkdir -p "$build/logs" "$build/artifacts"
failed=0
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  status=ok
  "$build/fuzz_$target" "$build/corpus/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" >"$log" 2>&1 || status=FAILED
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  files=$(find "$build/corpus/$target" -type f | wc -l)
  printf '%-18s %-6s runs=%-10s corpus=%-6s log=%s\n' "$target" "$status" "${runs:-?}" "$files" "$log"
  [[ $status == ok ]] || failed=1
done
exit $failed
