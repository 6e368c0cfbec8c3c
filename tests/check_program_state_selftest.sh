#!/bin/sh
# The program-state check must fail on its fixture tree and name exactly its offences there: a
# tool's writer with no row, a row that lacks a variable its function writes (a string changed
# by a member call), a row that names a variable its function no longer writes, and a row of a
# function that writes none. The rows that fit must raise nothing, so their writes must all be
# found: through an alias of another name, as a conditional lvalue, in a lambda, by ++, as an
# element, by setKarteInGebrauch, bare in Database's own setter, in a destructor defined in its class,
# by reference to a parameter, to std::swap, into a non-const pointer and by range-fors over
# references and over non-const pointers (the NAMEN1..4 shorthand); and nothing that only looks
# alike may count: comparisons, copies, const references and pointers, a const range-for, a
# struct of its own, a comment, a string, member initialisers and a table with other heads.
# Then the rows the check asks for, put into a copy of the fixture, must make it pass.
# Usage: check_program_state_selftest.sh CHECK_SCRIPT FIXTURE_ROOT
out=$(sh "$1" "$2")
rc=$?
echo "$out"
[ $rc -ne 0 ] || { echo "the program-state check passed a tree with unlisted writers" >&2; exit 1; }
expected='src/app/switching.cpp:11: Switching::lookUp writes VORHER_NAME (.assign()), which its row does not name
  change the row at docs/ARCHITECTURE.md:16 to
  | `DB_ART`, `VON_KARTEI`, `VON_VOLLINFO`, `VORHER_NAME` | `src/app/switching.cpp` `Switching::lookUp` | the look-up |
docs/ARCHITECTURE.md:17: the row of `src/app/switching.cpp` `Switching::zurueck` names NEUER_SATZ, which it no longer writes
  change the row at docs/ARCHITECTURE.md:17 to
  | `SATZ_NR`, `NAMEN1`, `krankheitskarteInGebrauch` | `src/app/switching.cpp` `Switching::zurueck` | the way back |
tools/demodata.cpp:5: datenbankSchreiben writes DB_ART (setzeArt())
tools/demodata.cpp:6: datenbankSchreiben writes VORHER_MODUS (assigned)
  the table names no writer `tools/demodata.cpp` `datenbankSchreiben`: add the row
  | `DB_ART`, `VORHER_MODUS` | `tools/demodata.cpp` `datenbankSchreiben` | (why it writes them) |
docs/ARCHITECTURE.md:19: `src/cards/card_commands.cpp` `SCHLIESSEN` writes none of the program-wide variables: remove the row
  | `VON_LISTE` | `src/cards/card_commands.cpp` `SCHLIESSEN` | closing the card |'
echo "$expected" | while IFS= read -r offence; do
    echo "$out" | grep -qxF "$offence" || { echo "not named: $offence" >&2; exit 1; }
done || exit 1
[ "$(echo "$out" | wc -l)" -eq "$(echo "$expected" | wc -l)" ] ||
    { echo "more named than the offences" >&2; exit 1; }

# The rows asked for, added, changed and removed in a copy of the fixture, make the check pass.
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp -R "$2/." "$work" || exit 1
doc="$work/docs/ARCHITECTURE.md"
head=$(grep -n '| Variables | Written by | Why |' "$doc" | head -n 1 | cut -d: -f1)
printf '%s\n' "$out" | awk -v head="$head" '
    NR == FNR {
        if (want != "") {
            row = $0
            sub(/^ +/, "", row)
            if (want == "add") adds[++nadds] = row
            else repl[want] = row
            want = ""
        } else if ($0 ~ /^  change the row at [^ ]*:[0-9]+ to$/) {
            want = $0
            sub(/ to$/, "", want)
            sub(/.*:/, "", want)
        } else if ($0 ~ /^  the table names no writer .*: add the row$/) {
            want = "add"
        } else if ($0 ~ /: remove the row$/) {
            n = $0
            sub(/^[^:]*:/, "", n)
            sub(/:.*/, "", n)
            del[n] = 1
        }
        next
    }
    FNR in del { next }
    {
        indent = $0
        sub(/[^ ].*/, "", indent)
        print (FNR in repl) ? indent repl[FNR] : $0
        if (FNR == head + 1)
            for (i = 1; i <= nadds; i++) print indent adds[i]
    }
' - "$doc" >"$work/doc.new" && mv "$work/doc.new" "$doc" || exit 1
fixed=$(sh "$1" "$work")
rc=$?
[ $rc -eq 0 ] || {
    echo "$fixed"
    echo "the rows the check asked for did not make it pass" >&2
    exit 1
}
