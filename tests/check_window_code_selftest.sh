#!/bin/sh
# The window-code check must fail on its fixture tree and name exactly its offences there: one
# window file for each refused word (const_cast after a digit separator, reinterpret_cast,
# bit_cast, memcpy, memmove, launder, the whole state ended and made anew with destroy_at and
# construct_at, an allocator's construct, destroy, destroy_n, uninitialized_*,
# start_lifetime_as, union, placement new, asm, the explicit instantiation that names a private
# member, #define private), a cast hidden in a macro of a core's header (named where the window
# uses it) and a keyword defined on a window's command line; and nothing in an innocent window
# (static_cast, dynamic_cast, a qobject_cast, the words in string, character and raw string
# literals, in a comment, in a macro's string and inside longer names, "->template", a plain
# new) nor in a core's source or header.
# Usage: check_window_code_selftest.sh CHECK_SCRIPT FIXTURE_ROOT
check=$1
fixture=$(realpath -e "$2") || exit 1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The fixture's compile commands, as CMake writes them: the windows' and a core's source.
{
    echo "["
    for f in $(find "$fixture" -name '*.cpp' | LC_ALL=C sort); do
        defines=
        case $f in */command_line.cpp) defines=' -Dclass=struct' ;; esac
        printf '{\n  "directory": "%s",\n  "command": "%s -std=c++20%s -I%s -o %s.o -c %s",\n  "file": "%s",\n  "output": "%s.o"\n},\n' \
            "$work" "${CXX:-c++}" "$defines" "$fixture" "${f##*/}" "$f" "$f" "${f##*/}"
    done
    echo "]"
} >"$work/compile_commands.json"

out=$(sh "$check" "$work/compile_commands.json" "$fixture")
rc=$?
echo "$out"
[ $rc -eq 1 ] || { echo "the window-code check ended with $rc on windows with offences" >&2; exit 1; }
expected='window code that can pass the const of what the window is handed:
<command-line>: #define class
gui/area/asm.cpp:4: asm
gui/area/bit_cast.cpp:7: bit_cast
gui/area/const_cast.cpp:5: const_cast
gui/area/construct.cpp:7: construct
gui/area/define_private.cpp:1: #define private
gui/area/destroy.cpp:6: destroy
gui/area/destroy_n.cpp:6: destroy_n
gui/area/instantiation.cpp:9: template (explicit instantiation)
gui/area/launder.cpp:6: launder
gui/area/lifetime.cpp:7: construct_at
gui/area/lifetime.cpp:7: destroy_at
gui/area/macro.cpp:5: const_cast
gui/area/memcpy.cpp:8: memcpy
gui/area/memmove.cpp:8: memmove
gui/area/placement_new.cpp:6: new (
gui/area/reinterpret_cast.cpp:6: reinterpret_cast
gui/area/start_lifetime_as.cpp:7: start_lifetime_as
gui/area/uninitialized.cpp:6: uninitialized_default_construct_n
gui/area/union.cpp:5: union'
echo "$expected" | while IFS= read -r offence; do
    echo "$out" | grep -qxF "$offence" || { echo "not named: $offence" >&2; exit 1; }
done || exit 1
[ "$(echo "$out" | wc -l)" -eq "$(echo "$expected" | wc -l)" ] ||
    { echo "more named than the offences" >&2; exit 1; }
