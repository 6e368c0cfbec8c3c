#!/bin/sh
# The layer check must fail on its fixture tree and name exactly its wrong includes and
# circles there, one for each rule: the order of the layers (the store reaching up into a
# subsystem, a window reaching the window registry), an include from below into the windows
# (app/ reaching a window), a core reaching up into app/, a window other than the main window
# and the registry reaching the program object, and folders in a circle (a core and a folder
# within it that include each other, which the order alone lets through; the wrong includes
# close a circle too, through two window folders), the angle-bracket form of an include of the
# tree, an include through a parent folder, a file opened by an absolute path, the program
# object's header named with "/./", "//" and a leading "./" (one file to the compiler), and a
# header of another window folder named through a macro, which only the compiler's reading
# sees.
# Usage: check_layers_selftest.sh CHECK_SCRIPT FIXTURE_ROOT
out=$(sh "$1" "$2")
rc=$?
echo "$out"
[ $rc -ne 0 ] || { echo "the layer check passed a tree with wrong includes" >&2; exit 1; }
expected='app/wrong.cpp: includes gui/search/form.hpp from below gui/
gui/search/angle.cpp: includes app/program.hpp from a window other than the main window and the registry
gui/search/computed.cpp: includes gui/cards/picker.hpp through a parent folder
gui/search/computed.cpp: includes gui/cards/picker.hpp against the order of layers
gui/search/parent.cpp: includes gui/common/services.hpp through a parent folder
gui/search/spelling.cpp: includes /dev/null by an absolute path
gui/search/spelling.cpp: includes app/program.hpp from a window other than the main window and the registry
gui/search/wrong.cpp: includes app/program.hpp from a window other than the main window and the registry
gui/search/wrong.cpp: includes gui/app/windows.hpp against the order of layers
search/wrong.cpp: includes app/program.hpp from below app/
store/wrong.hpp: includes search/run.hpp against the order of layers
folders in a circle: app gui/app gui/search search store
folders in a circle: cards cards/masks'
echo "$expected" | while IFS= read -r wrong; do
    echo "$out" | grep -qxF "$wrong" || { echo "not named: $wrong" >&2; exit 1; }
done || exit 1
[ "$(echo "$out" | wc -l)" -eq "$(echo "$expected" | wc -l)" ] ||
    { echo "more named than the wrong includes and circles" >&2; exit 1; }
