#!/bin/sh
# Fails when the code of a window can pass the const of what it is handed, and names each place
# as FILE:LINE: WORD. A window is handed the program's state read-only, and the window libraries
# are compiled with -Werror=old-style-cast -Werror=cast-qual, so that no C-style cast takes the
# const away. What the compiler lets through on a const object is refused here:
#   const_cast, reinterpret_cast, bit_cast, start_lifetime_as*     another type over its bytes
#   memcpy, memmove                            a pointer's bytes copied into a plain pointer
#   construct_at, construct, destroy_at, destroy, destroy_n, uninitialized_*, launder,
#   placement "new ("                          the object ended or made anew in its place
#   union                                      a const and a plain member over the same bytes
#   asm                                        writes any memory
#   an explicit instantiation ("template" not followed by "<"), which names private members
#   #define of private, protected, public, class, struct, const, mutable, friend
# (the words also in their __builtin_ forms).
# Usage: check_window_code.sh [--depfile FILE --target NAME] COMPILE_COMMANDS SOURCE_ROOT [SOURCE...]
#
# It judges what the compiler reads, not how the code is written. Each window source (each
# entry of COMPILE_COMMANDS, the build's compile_commands.json, whose file lies in
# SOURCE_ROOT/gui/; or the SOURCEs named) is preprocessed with its own command and -E -dD. Of
# that only the lines that the line markers give to a file in SOURCE_ROOT/gui/ are read, their
# string and character literals left out: a word that a macro of any header brings into a
# window's line is named at that line, and the words of the system's, Qt's and the cores'
# headers are not judged. The definitions on the command line are judged too. With --depfile
# (one SOURCE), the files the compiler read are written there as the dependencies of NAME, so
# that a build runs the check again only when one of them changes.
set -u
depfile=
target=
while :; do
    case ${1:-} in
    --depfile) depfile=${2:?} && shift 2 ;;
    --target) target=${2:?} && shift 2 ;;
    *) break ;;
    esac
done
usage="usage: check_window_code.sh [--depfile FILE --target NAME] COMPILE_COMMANDS SOURCE_ROOT [SOURCE...]"
commands=${1:?$usage}
root=${2:?$usage}
shift 2
[ -f "$commands" ] || { echo "no compile commands in $commands" >&2; exit 2; }
root=$(realpath -e -- "$root") || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# The entries as "real path of the file<TAB>directory<TAB>command", the command as the shell
# reads it (CMake writes one key of an entry per line).
awk '
function value(line) {
    sub(/^[ \t]*"[a-z]*": "/, "", line)
    sub(/",?[ \t\r]*$/, "", line)
    gsub(/\\\\/, "\001", line)
    gsub(/\\"/, "\"", line)
    gsub(/\001/, "\\", line)
    return line
}
/^[ \t]*"directory": / { dir = value($0) }
/^[ \t]*"command": / { cmd = value($0) }
/^[ \t]*"file": / { file = value($0) }
/^[ \t]*}/ { if (file != "") print file "\t" dir "\t" cmd; file = "" }
' "$commands" >"$work/entries"
cut -f1 "$work/entries" | tr '\n' '\0' | xargs -0 -r realpath -m -- | paste - "$work/entries" |
    cut -f1,3- >"$work/real"
# The entries to judge: those of the sources named, or all in SOURCE_ROOT/gui/ (once each).
if [ $# -gt 0 ]; then
    realpath -m -- "$@" | sort -u >"$work/wanted"
else
    cut -f1 "$work/real" | grep "^$root/gui/" | sort -u >"$work/wanted"
fi
awk -F'\t' 'FNR == NR { wanted[$0] = 1; next } $1 in wanted && !($1 in seen) { seen[$1] = 1; print }' \
    "$work/wanted" "$work/real" >"$work/judged"
if [ ! -s "$work/judged" ] || [ "$(wc -l <"$work/judged")" -ne "$(wc -l <"$work/wanted")" ]; then
    echo "no compile command in $commands for:" >&2
    cut -f1 "$work/judged" | LC_ALL=C comm -23 "$work/wanted" - >&2
    exit 2
fi
if [ -n "$depfile" ] && [ "$(wc -l <"$work/judged")" -ne 1 ]; then
    echo "--depfile takes one source" >&2
    exit 2
fi

# The names the line markers of a preprocessed file give.
names='/^# [0-9]+ "/ { sub(/^# [0-9]+ "/, ""); sub(/"[ 0-9]*$/, ""); print }'

# The judge, over a file of "name<TAB>real path" for each name of the line markers, then the
# preprocessed text: each refused word with its place. Only a window's lines are split into
# tokens, so that "template" and "new" are judged by the token after them.
judge='
function report(word, where) { print where ": " word }
function refused(id) {
    sub(/^__builtin_/, "", id)
    return id in words || id ~ /^uninitialized_/ || id ~ /^start_lifetime_as/
}
function explicitInstantiation() {
    if (pendingTemplate != "") report("template (explicit instantiation)", pendingTemplate)
    pendingTemplate = ""
}
function token(t, where) {
    if (t != "<") explicitInstantiation()
    if (pendingNew != "" && t == "(") report("new (", pendingNew)
    pendingTemplate = pendingNew = ""
    if (t == "template" && prev != "." && prev != "->" && prev != "::") pendingTemplate = where
    else if (t == "new") pendingNew = where
    else if (t ~ /^[A-Za-z_]/ && refused(t)) report(t, where)
    prev = t
}
function scan(s, where,    p) {
    while (s != "") {
        if (raw != "") {   # in a raw string literal begun on an earlier line
            p = index(s, raw)
            if (p == 0) return
            s = substr(s, p + length(raw))
            raw = ""
            token("\"\"", where)
            continue
        }
        if (match(s, /^[ \t\r]+/)) {
        } else if (match(s, /^(u8|[uUL])?R"[^ ()\\\t]*\(/)) {
            raw = substr(s, 1, RLENGTH - 1)
            sub(/^[^"]*"/, "", raw)
            raw = ")" raw "\""
            s = substr(s, RLENGTH + 1)
            continue
        } else if (match(s, /^(u8|[uUL])?"([^"\\]|\\.)*"/) ||
                   match(s, /^(u8|[uUL])?\047([^\047\\]|\\.)*\047/)) {
            token("\"\"", where)
        } else if (match(s, /^\.?[0-9]([0-9A-Za-z_.]|\047[0-9A-Za-z_]|[eEpP][-+])*/)) {
            token("0", where)
        } else if (match(s, /^([A-Za-z_][A-Za-z0-9_]*|->|::)/)) {
            token(substr(s, 1, RLENGTH), where)
        } else {
            RLENGTH = 1
            token(substr(s, 1, 1), where)
        }
        s = substr(s, RLENGTH + 1)
    }
}
BEGIN {
    n = split("const_cast reinterpret_cast bit_cast memcpy memmove launder construct_at " \
              "construct destroy_at destroy destroy_n union asm __asm __asm__", w, " ")
    for (i = 1; i <= n; i++) words[w[i]] = 1
    window["<command-line>"] = window["<command line>"] = "<command-line>"  # as GCC and Clang name it
}
FNR == NR {
    split($0, f, "\t")
    if (substr(f[1], 1, 1) != "<" && index(f[2], root "/gui/") == 1)
        window[f[1]] = substr(f[2], length(root) + 2)
    next
}
/^# [0-9]+ "/ && raw == "" {
    explicitInstantiation()
    line = $2
    name = $0
    sub(/^# [0-9]+ "/, "", name)
    sub(/"[ 0-9]*$/, "", name)
    file = (name in window) ? window[name] : ""
    next
}
file == "" { line++; next }
/^#define[ \t]/ && raw == "" {
    if ($2 ~ /^(private|protected|public|class|struct|const|mutable|friend)(\(|$)/)
        report("#define " $2, file == "<command-line>" ? file : file ":" line)
    line++
    next
}
/^#/ && raw == "" { line++; next }
file != "<command-line>" { scan($0, file ":" line) }
{ line++ }
END { explicitInstantiation() }
'

# How many compilers run at a time: CMAKE_BUILD_PARALLEL_LEVEL where it is set, else one per
# processor.
case ${CMAKE_BUILD_PARALLEL_LEVEL:-} in
'' | *[!0-9]* | 0) jobs=$(nproc 2>/dev/null || echo 2) ;;
*) jobs=$CMAKE_BUILD_PARALLEL_LEVEL ;;
esac

# Each source on its own: preprocessed with its command less "-o FILE" and "-c", then judged
# into places/<n>; a source the compiler cannot read leaves its messages in failed/<n>.
mkdir "$work/places" "$work/failed"
export work root names judge depfile target
awk '{ print NR }' "$work/judged" | xargs -P "$jobs" -n 4 sh -c '
    for n; do
        entry=$(sed -n "${n}p" "$work/judged")
        dir=$(echo "$entry" | cut -f2)
        i=$work/$n.i
        if ! (
            cd "$dir" || exit 2
            eval "set -- $(echo "$entry" | cut -f3-)"
            skip=
            first=yes
            for a; do
                [ -n "$first" ] && set -- && first=
                if [ -n "$skip" ]; then skip=; continue; fi
                case $a in
                -o) skip=yes ;;
                -c | -o?*) ;;
                *) set -- "$@" "$a" ;;
                esac
            done
            [ -z "$depfile" ] || set -- "$@" -MD -MF "$depfile" -MT "$target"
            exec "$@" -E -dD >"$i"
        ) 2>"$work/failed/$n"; then
            echo "$entry" | cut -f1 >>"$work/failed/$n"
            continue
        fi
        rm -f "$work/failed/$n"
        awk "$names" "$i" | sort -u >"$i.names"
        if ! tr "\n" "\0" <"$i.names" | xargs -0 -r realpath -m -- | paste "$i.names" - |
            awk -v root="$root" "$judge" - "$i" >"$work/places/$n" 2>"$work/failed/$n"; then
            echo "$entry" | cut -f1 >>"$work/failed/$n"
            continue
        fi
        rm -f "$i" "$i.names" "$work/failed/$n"
    done' sh
for f in "$work/failed"/*; do
    [ -e "$f" ] || continue
    echo "a window source could not be read:"
    cat "$f"
    status=2
done
[ -z "${status:-}" ] || exit "$status"
if [ "$(ls "$work/places" | wc -l)" -ne "$(wc -l <"$work/judged")" ]; then
    echo "not every window source was judged" >&2
    exit 2
fi
places=$(cat "$work/places"/* | LC_ALL=C sort -u -t: -k1,1 -k2,2n -k3)
[ -n "$places" ] || exit 0
echo "window code that can pass the const of what the window is handed:"
echo "$places"
exit 1
