#!/bin/sh
# Fails when a file of the source tree includes a header against the order of the layers,
# reaches one through a parent folder ("..") or by an absolute path, or when folders include
# each other in a circle, and names each offending file with the header it includes (each
# circle with its folders). Usage: check_layers.sh SOURCE_ROOT [WORK_DIR]
#
# It judges what the compiler reads, not how an include is written. The compiler named by CXX
# (default c++; GCC or Clang) preprocesses every file of the tree on its own and lists with -H
# each header it opens, under the file that opens it. So a header named through a macro
# (#define P "../cards/x.hpp", #include P), in the angle-bracket form, with "./" or "//" in it,
# or found beside the including file is judged as the file it is. The compiler reads the tree
# alone: -nostdinc keeps the system's headers out (reading Qt's would cost seconds) and -MG
# passes over a header it does not find (the system's, Qt's, a generated one) instead of
# stopping. A condition on a macro of the system's headers or of the build is therefore read as
# if that macro were not defined.
#
# With WORK_DIR (the build gives one), what the compiler read of each file is kept there, and
# only the files that reach a changed file are read again; a new or removed file, another
# compiler or another version of this check reads everything again.
#
# When the source root has docs/ARCHITECTURE.md beside it, the picture of the layers there
# must draw the same arrows between subsystems as the list below.
#
# From the bottom: store/; settings/ and platform/ (platform/ uses only the store); the
# subsystem cores; app/ (the program object and its sequences, which may use every core);
# gui/ (the windows, a folder per subsystem; gui/app the main window, setup and the window
# registry); main.cpp and the other files at the root, which may use anything. Nothing below
# gui/ includes a window, no core includes app/, and of the windows only the main window and
# the window registry include the program object.
set -u
root=${1:?usage: check_layers.sh SOURCE_ROOT [WORK_DIR]}
work=${2:-}
CXX=${CXX:-c++}

subsystems="search cards recipe print patients billing texts maintenance layout"

# The arrows allowed between subsystems, one "user:used" pair each; they must not form a
# circle. A new arrow is a deliberate edit of this list and of the picture in
# docs/ARCHITECTURE.md.
arrows="
cards:search
billing:patients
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

command -v "${CXX%% *}" >/dev/null 2>&1 ||
    { echo "no compiler to read the includes with: set CXX" >&2; exit 2; }
# What this run reads with: the compiler, its version and this check itself.
key="$CXX $($CXX -dumpversion 2>&1) $(cksum <"$0")"
if [ -n "$work" ]; then
    mkdir -p "$work" || exit 2
    work=$(cd "$work" && pwd)
else
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
fi
# The picture of the layers draws each subsystem's arrows as "user ──► used, used".
picture=$root/../docs/ARCHITECTURE.md
if [ -f "$picture" ]; then
    printf '%s\n' $arrows | LC_ALL=C sort >"$work/arrows.listed"
    LC_ALL=C sed -n 's/.*[^a-z]\([a-z][a-z]*\) ──► \([a-z][a-z, ]*[a-z]\).*/\1:\2/p' "$picture" |
        awk -F: '{ n = split($2, used, ", *"); for (i = 1; i <= n; i++) print $1 ":" used[i] }' |
        LC_ALL=C sort >"$work/arrows.drawn"
    if ! cmp -s "$work/arrows.drawn" "$work/arrows.listed"; then
        echo "the picture of the layers in docs/ARCHITECTURE.md draws other arrows than" \
            "tests/check_layers.sh lists:"
        LC_ALL=C comm -3 "$work/arrows.drawn" "$work/arrows.listed" |
            sed -e 's/^\t/  listed only: /' -e 't' -e 's/^/  drawn only: /'
        status=1
    fi
fi
cd "$root" || exit 2
reads=$work/reads

# Every file of the tree with its time and size, as now; the sources are the files read.
find . -type f -printf '%P %T@ %s\n' | LC_ALL=C sort >"$work/listing.now"
sources=$(awk '$1 ~ /\.(cpp|hpp|h)$/ { print $1 }' "$work/listing.now")

# Turns a path as the compiler printed it into one path of the tree: "." and empty parts go,
# ".." takes the part before it. An absolute path stays absolute.
normal='
function normal(p,    n, part, i, k, kept, out) {
    n = split(p, part, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == ".." && k > 0 && kept[k] != "..") { k--; continue }
        kept[++k] = part[i]
    }
    out = ""
    for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") kept[i]
    return (substr(p, 1, 1) == "/" ? "/" : "") out
}
function source_of(record) {
    record = substr(record, length(reads) + 2)
    return substr(record, 1, length(record) - 2)
}'

# The files to read again: all of them after a change of the tree's files or of the key, else
# those without a record, those changed (in time or size) and those whose record names a
# changed file.
if [ "$(cat "$work/key" 2>/dev/null)" = "$key" ] && [ -f "$work/listing" ] &&
    [ "$(cut -d' ' -f1 "$work/listing")" = "$(cut -d' ' -f1 "$work/listing.now")" ]; then
    LC_ALL=C comm -13 "$work/listing" "$work/listing.now" | cut -d' ' -f1 >"$work/changed"
    stale=$(
        {
            for f in $sources; do [ -f "$reads/$f.H" ] || echo "$f"; done
            grep -E '\.(cpp|hpp|h)$' "$work/changed"
            if [ -s "$work/changed" ]; then
                find "$reads" -name '*.H' -exec awk -v reads="$reads" "$normal"'
                    FNR == NR { changed[$1] = 1; next }
                    /^\.+ / && normal(substr($0, index($0, " ") + 1)) in changed {
                        print source_of(FILENAME)
                    }' "$work/changed" {} + 2>/dev/null
            fi
        } | LC_ALL=C sort -u
    )
else
    rm -rf "$reads" "$work/listing"
    stale=$sources
fi

# How many compilers read at a time: as many as the build runs jobs. That is
# CMAKE_BUILD_PARALLEL_LEVEL where it is set, else the job count (-j) of the ninja or make that
# runs the check (cmake --build --parallel N hands it on so), else one per processor.
jobs() {
    set -f
    case ${CMAKE_BUILD_PARALLEL_LEVEL:-} in
    '' | *[!0-9]* | 0) ;;
    *)
        echo "$CMAKE_BUILD_PARALLEL_LEVEL"
        return
        ;;
    esac
    pid=$$
    while [ "$pid" -gt 1 ] && [ -r "/proc/$pid/cmdline" ]; do
        set -- $(tr '\0' ' ' <"/proc/$pid/cmdline")
        case ${1:-} in
        ninja | */ninja | make | */make | gmake | */gmake)
            n=
            while [ $# -gt 0 ]; do
                case $1 in
                -j | --jobs) n=${2:-} ;;
                -j*) n=${1#-j} ;;
                --jobs=*) n=${1#--jobs=} ;;
                esac
                shift
            done
            case $n in '' | *[!0-9]* | 0) break ;; esac
            echo "$n"
            return
            ;;
        esac
        # The parent: the field after the state, behind the command's name in parentheses.
        pid=$(sed 's/.*) [^ ]* \([0-9]*\).*/\1/' "/proc/$pid/stat" 2>/dev/null) || break
        [ -n "$pid" ] || break
    done
    nproc 2>/dev/null || echo 4
}

# The compiler reads each stale file on its own, as many at a time as the build runs jobs.
# Its list of opened headers becomes the file's record (reads/<file>.H); a file it cannot
# read leaves its messages in reads/<file>.failed instead.
if [ -n "$stale" ]; then
    find . -type d | (cd "$work" && mkdir -p reads && cd reads && xargs mkdir -p)
    printf '%s\n' $stale | while read -r f; do rm -f "$reads/$f.H" "$reads/$f.failed"; done
    export CXX reads
    printf '%s\n' $stale | xargs -P "$(jobs)" -n 8 sh -c '
        for f; do
            if $CXX -x c++ -std=c++20 -w -nostdinc -I. -M -MG -H \
                "$f" >/dev/null 2>"$reads/$f.tmp"; then
                mv "$reads/$f.tmp" "$reads/$f.H"
            else
                mv "$reads/$f.tmp" "$reads/$f.failed"
            fi
        done' sh
    failed=$(find "$reads" -name '*.failed')
    if [ -n "$failed" ]; then
        for f in $failed; do
            name=${f#"$reads"/}
            echo "the compiler could not read the includes of ${name%.failed}:"
            cat "$f"
        done
        exit 2
    fi
fi
mv "$work/listing.now" "$work/listing"
printf '%s\n' "$key" >"$work/key"

# Each header the compiler opened, under the file that opened it: "file header how", sorted,
# once each, for files of the tree. "plain" names a header of the tree; "parent" a header
# whose name as written goes up through ".." (beside the including file or from the root),
# which as a file of the tree also counts as "plain"; "absolute" one opened by an absolute path.
records=$(for f in $sources; do echo "$reads/$f.H"; done)
edges=$(awk -v reads="$reads" "$normal"'
    FNR == NR { tree[$1] = 1; next }
    FNR == 1 { opened[0] = source_of(FILENAME) }
    /^\.+ / {
        depth = index($0, " ") - 1
        header = substr($0, depth + 2)
        opened[depth] = header
        including = opened[depth - 1]
        from = normal(including)
        if (!(from in tree)) next
        if (substr(header, 1, 1) == "/") { print from, header, "absolute"; next }
        # The name as written: what follows the including file'"'"'s folder or the root.
        folder = including
        if (!sub(/\/[^\/]*$/, "", folder)) folder = ""
        written = header
        if (folder != "" && substr(header, 1, length(folder) + 1) == folder "/")
            written = substr(header, length(folder) + 2)
        else if (substr(header, 1, 2) == "./")
            written = substr(header, 3)
        to = normal(header)
        if (("/" written "/") ~ /\/\.\.\//) print from, to, "parent"
        if (to in tree) print from, to, "plain"
    }' "$work/listing" $records | LC_ALL=C sort -u)

report() {
    echo "$1: includes $2$3"
    status=1
}
against=" against the order of layers"

folder_edges=""
while read -r file header how; do
    [ -n "$file" ] || continue
    case $how in
    absolute)
        report "$file" "$header" " by an absolute path"
        continue
        ;;
    parent)
        report "$file" "$header" " through a parent folder"
        continue
        ;;
    esac
    folder=${file%%/*}
    [ "$folder" = "$file" ] && folder=""
    hfolder=${header%%/*}
    circle_folder_of "$file"
    from=$circle_folder
    circle_folder_of "$header"
    to=$circle_folder
    [ -n "$from" ] && [ "$from" != "$to" ] && folder_edges="$folder_edges$from $to
"
    # A file at the root composes the program: no folder may include it.
    if [ -z "$to" ]; then
        [ -z "$from" ] || report "$file" "$header" "$against"
        continue
    fi
    case $file in
    gui/*/*)
        gui_folder=${file#gui/}
        if ! window_may_use "${gui_folder%%/*}" "$header" "$file"; then
            if [ "$header" = app/program.hpp ]; then
                report "$file" "$header" " from a window other than the main window and the registry"
            else
                report "$file" "$header" "$against"
            fi
        fi
        ;;
    */*)
        case $header in
        gui/*) report "$file" "$header" " from below gui/" ;;
        app/*) [ "$folder" = app ] || report "$file" "$header" " from below app/" ;;
        platform/*) [ "$folder" = platform ] || report "$file" "$header" "$against" ;;
        *)
            if [ "$folder" = platform ]; then
                [ "$hfolder" = store ] || report "$file" "$header" "$against"
            else
                core_may_use "$folder" "$hfolder" || report "$file" "$header" "$against"
            fi
            ;;
        esac
        ;;
    *) ;; # main.cpp and other files at the root compose the program
    esac
done <<EOF
$edges
EOF

# Folders that reach each other through their includes, one line per circle with its folders.
circles=$(printf '%s' "$folder_edges" | LC_ALL=C sort -u | awk '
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
