#!/usr/bin/env bash
# Runs the model soak natively and as WebAssembly under node with the same
# seed, each writing a trace of every event, and fails unless both traces are
# identical (and both soaks pass):
#   scripts/soak_native_vs_wasm.sh NATIVE_MONKEY_SOAK WASM_MONKEY_SOAK_JS [events] [seed]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 4 ]; then
  echo "usage: $0 NATIVE_MONKEY_SOAK WASM_MONKEY_SOAK_JS [events=20000] [seed=7]" >&2
  exit 2
fi
native=$1
wasm=$2
events=${3:-20000}
seed=${4:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  local what=$1
  shift
  local start end
  start=$(date +%s%N)
  if ! "$@" --trace "$work/$what.trace" "$events" "$seed" >"$work/$what.out" 2>&1; then
    echo "the $what soak failed:" >&2
    cat "$work/$what.out" >&2
    exit 1
  fi
  end=$(date +%s%N)
  local tenths=$(((end - start) / 100000000))
  printf '%s soak: %s events, seed %s, %d.%d s\n' "$what" "$events" "$seed" $((tenths / 10)) $((tenths % 10))
}

run native "$native"
run wasm node --no-experimental-fetch "$wasm"

if ! cmp -s "$work/native.trace" "$work/wasm.trace"; then
  echo "the traces differ; the first differences (native <, wasm >):" >&2
  diff "$work/native.trace" "$work/wasm.trace" | head -20 >&2
  exit 1
fi
echo "traces identical: $(wc -l <"$work/native.trace") events, $(sha256sum "$work/native.trace" | cut -c1-16)"
