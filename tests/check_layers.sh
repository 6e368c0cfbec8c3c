#!/bin/sh
# Fails when an include of the source tree runs against the order of the layers, reaches
# through a parent folder (".."), or when folders include each other in a circle, and names
# each offending file with its include (each circle with its folders). Both forms count:
# #include "..." and #include <...> of a header of the tree (its first folder one of the
# tree's); other <...> headers are the system's. Usage: check_layers.sh SOURCE_ROOT
#
# From the bottom: store/; settings/ and platform/ (platform/ uses only the store); the
# subsystem cores; app/ (the program object and its sequences, which may use every core);
# gui/ (the windows, a folder per subsystem; gui/app the main window, setup and the window
# registry); main.cpp and the other files at the root, which may use anything. Nothing below
# gui/ includes a window, no core includes app/, and of the windows only the main window and
# the window registry include the program object.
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
recipe:maintenance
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

# Whether a window of gui/$1/ may include the header $2: anything below gui/ but the program
# object, the windows of its own folder, gui/common/ (what every window needs of the windows
# around it) and the window layout's adapter in gui/layout/, which every window registers
# with. gui/app/ may include every window; its main window and window registry alone may
# include the program object ($3 is the including file).
window_may_use() {
    case $2 in
    app/program.hpp)
        case $3 in gui/app/main_window.* | gui/app/windows.*) return 0 ;; esac
        return 1
        ;;
    gui/layout/* | gui/common/*) return 0 ;;
    gui/*)
        used=${2#gui/}
        used=${used%%/*}
        [ "$1" = app ] || [ "$used" = "$1" ]
        ;;
    *) return 0 ;;
    esac
}

# Sets $circle_folder to the folder the file $1 counts in when looking for circles: the
# folder it lies in (gui/search, cards/masks, ...); empty for a file at the root.
circle_folder_of() {
    case $1 in
    */*) circle_folder=${1%/*} ;;
    *) circle_folder="" ;;
    esac
}

# The allowed arrows must not run in a circle.
if ! printf '%s\n' $arrows | tr ':' ' ' | tsort >/dev/null 2>&1; then
    echo "the allowed arrows between subsystems run in a circle" >&2
    exit 1
fi

status=0
# $2 is the include as written, with its quotes or angle brackets.
report() {
    echo "$1: includes $2$3"
    status=1
}
against=" against the order of layers"

edges=""
files=$(cd "$root" && find . -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) |
    sed 's|^\./||' | LC_ALL=C sort)
for file in $files; do
    folder=${file%%/*}
    [ "$folder" = "$file" ] && folder=""
    includes=$(sed -n \
        's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\(["<][^">]*[">]\).*/\1/p' "$root/$file")
    for spelled in $includes; do
        header=${spelled#?}
        header=${header%?}
        case $header in
        *..*)
            report "$file" "$spelled" " through a parent folder"
            continue
            ;;
        /*)
            report "$file" "$spelled" " by an absolute path"
            continue
            ;;
        # One header has one spelling for the rules: "//" and "/./" collapse, a leading "./"
        # goes.
        *//* | */./* | ./*)
            header=$(printf '%s\n' "$header" |
                sed -e ':a' -e 's|//|/|' -e 'ta' -e 's|/\./|/|' -e 'ta' -e 's|^\./||' -e 'ta')
            ;;
        esac
        case $spelled in
        \<*)
            case ${header%%/*} in
            store | settings | platform | app | gui) ;;
            *) is_subsystem "${header%%/*}" || continue ;;
            esac
            ;;
        esac
        case $header in */*) ;; *) continue ;; esac # a header beside the file
        hfolder=${header%%/*}
        circle_folder_of "$file"
        from=$circle_folder
        circle_folder_of "$header"
        to=$circle_folder
        [ -n "$from" ] && [ "$from" != "$to" ] && edges="$edges$from $to
"
        case $file in
        gui/*/*)
            gui_folder=${file#gui/}
            if ! window_may_use "${gui_folder%%/*}" "$header" "$file"; then
                if [ "$header" = app/program.hpp ]; then
                    report "$file" "$spelled" " from a window other than the main window and the registry"
                else
                    report "$file" "$spelled" "$against"
                fi
            fi
            ;;
        */*)
            case $header in
            gui/*) report "$file" "$spelled" " from below gui/" ;;
            app/*) [ "$folder" = app ] || report "$file" "$spelled" " from below app/" ;;
            platform/*) [ "$folder" = platform ] || report "$file" "$spelled" "$against" ;;
            *)
                if [ "$folder" = platform ]; then
                    [ "$hfolder" = store ] || report "$file" "$spelled" "$against"
                else
                    core_may_use "$folder" "$hfolder" || report "$file" "$spelled" "$against"
                fi
                ;;
            esac
            ;;
        *) ;; # main.cpp and other files at the root compose the program
        esac
    done
done

# Folders that reach each other through their includes, one line per circle with its folders.
circles=$(printf '%s' "$edges" | LC_ALL=C sort -u | awk '
    { reach[$1, $2] = 1; seen[$1] = 1; seen[$2] = 1 }
    END {
        n = 0
        for (f in seen) names[++n] = f
        for (i = 2; i <= n; i++)   # sorted, so that each circle is named the same way
            for (j = i; j > 1 && names[j - 1] > names[j]; j--) {
                t = names[j]; names[j] = names[j - 1]; names[j - 1] = t
            }
        for (k = 1; k <= n; k++)
            for (i = 1; i <= n; i++)
                if (reach[names[i], names[k]])
                    for (j = 1; j <= n; j++)
                        if (reach[names[k], names[j]]) reach[names[i], names[j]] = 1
        for (i = 1; i <= n; i++) {
            if (done[i] || !reach[names[i], names[i]]) continue
            line = names[i]
            for (j = i + 1; j <= n; j++)
                if (reach[names[i], names[j]] && reach[names[j], names[i]]) {
                    line = line " " names[j]; done[j] = 1
                }
            print "folders in a circle: " line
        }
    }')
if [ -n "$circles" ]; then
    echo "$circles"
    status=1
fi
exit $status
