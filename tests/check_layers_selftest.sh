#!/bin/sh
# The layer check must fail on its fixture tree and name both wrong files there.
# Usage: check_layers_selftest.sh CHECK_SCRIPT FIXTURE_ROOT
out=$(sh "$1" "$2")
rc=$?
echo "$out"
[ $rc -ne 0 ] || { echo "the layer check passed a tree with wrong includes" >&2; exit 1; }
for wrong in 'search/wrong.cpp: includes "app/program.hpp"' 'store/wrong.hpp: includes "search/run.hpp"'; do
    echo "$out" | grep -qF "$wrong" || { echo "not named: $wrong" >&2; exit 1; }
done
[ "$(echo "$out" | wc -l)" -eq 2 ] || { echo "more than the two wrong includes named" >&2; exit 1; }
