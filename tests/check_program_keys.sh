#!/bin/sh
# Checks by symbol, in the compiled objects, who uses the two keys of the store:
#  - the right to write the watched program-wide state (store::Schreibrecht, which every setter
#    of Database takes): only the libraries named after --writers may name a function that
#    takes it; every object named after --others names none;
#  - the key of a record store (RecordStore::Zugang): in the program's libraries (both lists)
#    only app's join (Verbund::records, Verbund::ablauf) calls the constructor that takes it, and
#    no object names the tools' or the tests' way to one (Satzzugang).
# Each offence is named by its object and the function that holds it.
# Usage: check_program_keys.sh --writers LIB.a ... --others LIB.a|OBJ.o ...
set -u
mode=
writers=
others=
for arg in "$@"; do
    case $arg in
    --writers | --others) mode=${arg#--} ;;
    *)
        [ -n "$mode" ] || { echo "usage: $0 --writers LIB.a ... --others LIB.a|OBJ.o ..." >&2; exit 2; }
        [ -f "$arg" ] || { echo "$arg: not found" >&2; exit 2; }
        if [ "$mode" = writers ]; then writers="$writers $arg"; else others="$others $arg"; fi
        ;;
    esac
done
[ -n "$writers$others" ] || { echo "usage: $0 --writers LIB.a ... --others LIB.a|OBJ.o ..." >&2; exit 2; }

maker='velorin::store::RecordStore::RecordStore(velorin::store::RecordStore::Zugang'
failed=0

# The functions of the objects in $1 whose code refers to a symbol matching the fixed text $2,
# as "object: function" lines.
referrers() {
    objdump -dr --no-show-raw-insn -C "$1" 2>/dev/null | awk -v needle="$2" -v file="$1" '
        /^In archive / { next }
        /^[^ \t].*:[ \t]+file format/ {
            obj = $1
            sub(/:$/, "", obj)
            obj = obj == file ? file : file "(" obj ")"
            next
        }
        /^[0-9a-f]+ <.*>:$/ { fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn); next }
        index($0, needle) && /R_X86_64|R_AARCH64|R_386|R_ARM|R_RISCV|R_PPC/ { print obj ": " fn }
    ' | LC_ALL=C sort -u
}

# Symbols an object names, defined or not (demangled).
named() { nm -C "$1" 2>/dev/null; }

for lib in $others; do
    hits=$(referrers "$lib" 'velorin::store::Schreibrecht')
    if [ -n "$hits" ]; then
        echo "$hits" | sed "s|\$| writes the program-wide state: it names a setter of store::Database (only the cores that link velorin_state_writers may)|"
        failed=1
    fi
done
for lib in $writers $others; do
    hits=$(referrers "$lib" "$maker" |
        grep -v -e ': velorin::app::Verbund::records(' -e ': velorin::app::Verbund::ablauf(')
    if [ -n "$hits" ]; then
        echo "$hits" | sed "s|\$| makes a record store: only app's join (Verbund::records, Verbund::ablauf) makes one in the program|"
        failed=1
    fi
    if named "$lib" | grep -q 'Satzzugang'; then
        named "$lib" | grep 'Satzzugang' | sed "s|^|$lib: names the tools' or the tests' way to a record store: |"
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "the keys of the store are used only where they may be ($(echo $writers | wc -w) writers, $(echo $others | wc -w) others)"
