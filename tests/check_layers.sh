#!/bin/sh
# Fails when an #include "..." of the source tree runs against the order of the layers, and
# names each offending file with its include. Usage: check_layers.sh SOURCE_ROOT
#
# From the bottom: store/, settings/, the subsystems, app/ on top. Windows (<folder>/ui/)
# stand above every core. platform/ uses only the store. main.cpp may use anything.
set -u
root=${1:?usage: check_layers.sh SOURCE_ROOT}

subsystems="search cards recipe print patients billing texts maintenance layout"

# The arrows allowed between subsystems, one "user:used" pair each; they must not form a
# circle. A new arrow is a deliberate edit of this list.
arrows="
cards:search
billing:patients
texts:patients
cards:print
cards:layout
recipe:print
recipe:search
patients:print
billing:print
texts:print
maintenance:search
"

is_subsystem() {
    case " $subsystems " in *" $1 "*) return 0 ;; esac
    return 1
}

# Whether a core file of folder $1 may include a header of folder $2.
core_may_use() {
    from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    case $from in
    store) return 1 ;;
    settings) [ "$to" = store ] ;;
    app) [ "$to" = store ] || [ "$to" = settings ] || is_subsystem "$to" ;;
    *)
        [ "$to" = store ] || [ "$to" = settings ] && return 0
        is_subsystem "$to" || return 1
        for pair in $arrows; do
            [ "$pair" = "$from:$to" ] && return 0
        done
        return 1
        ;;
    esac
}

# Whether a window of folder $1 may include the header $2: any core and platform/, the
# windows of its own folder, the window owner in app/ui/ (which may include every window), and
# the window layout's adapter in layout/ui/, which every window registers with.
window_may_use() {
    case $2 in
    layout/ui/*) return 0 ;;
    */ui/*) [ "$1" = app ] || [ "${2%%/*}" = "$1" ] || [ "${2%%/*}" = app ] ;;
    *) return 0 ;;
    esac
}

# The allowed arrows must not run in a circle.
if ! printf '%s\n' $arrows | tr ':' ' ' | tsort >/dev/null 2>&1; then
    echo "the allowed arrows between subsystems run in a circle" >&2
    exit 1
fi

status=0
report() {
    echo "$1: includes \"$2\" against the order of layers"
    status=1
}

files=$(cd "$root" && find . -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) |
    sed 's|^\./||' | LC_ALL=C sort)
for file in $files; do
    folder=${file%%/*}
    [ "$folder" = "$file" ] && folder=""
    includes=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' \
        "$root/$file")
    for header in $includes; do
        case $header in */*) ;; *) continue ;; esac # a header beside the file
        hfolder=${header%%/*}
        case $file in
        */ui/*) window_may_use "$folder" "$header" || report "$file" "$header" ;;
        platform/*) [ "$hfolder" = platform ] || [ "$hfolder" = store ] ||
            report "$file" "$header" ;;
        */*)
            case $header in
            */ui/* | platform/*) report "$file" "$header" ;;
            *) core_may_use "$folder" "$hfolder" || report "$file" "$header" ;;
            esac
            ;;
        *) ;; # main.cpp and other files at the root compose the program
        esac
    done
done
exit $status
