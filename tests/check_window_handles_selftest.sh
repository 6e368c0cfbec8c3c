#!/bin/sh
# The window-handle check must fail on its fixture tree and name exactly its offences there:
# box-named text functions in core headers (one declared over two lines), window pointers held
# by the program object, by a nested struct and by a class of a source file, a brace-initialised
# one, and a public setter; pure text readers of a window that are not listed as the user's
# input (a list of strings among them); events set to capturing lambdas in a member function,
# in a block inside one, in a free function and in a function defined in its class; and nothing
# that only looks alike: the allowed Feldkasten and table binding, a listed input reader, a
# reader that is not pure or returns no text, a reference given at construction, a constructor
# or private function taking a pointer, a local, a free function's parameter, text in a string,
# a box-named function that does not return text or stands outside a header, an event set in a
# constructor (out of its class or in it) or to a lambda capturing nothing, and the windows,
# which are no core.
# Usage: check_window_handles_selftest.sh CHECK_SCRIPT FIXTURE_ROOT
out=$(sh "$1" "$2")
rc=$?
echo "$out"
[ $rc -ne 0 ] || { echo "the window-handle check passed a tree with offences" >&2; exit 1; }
expected='app/program.hpp: Program::card: a data member pointing to store::CardView*
app/program.hpp: Program::hilfe: a data member pointing to texts::HilfeFenster*
app/program.hpp: ProgramCard::setFenster: a public member function taking UmschaltSchritte*
app/program.hpp: ProgramCard::fenster: a data member pointing to UmschaltSchritte*
app/switching.cpp: Helfer::fenster: a data member pointing to SuchlaufFenster*
billing/payment.hpp: ZahlungsFelder::saldo: reads text from a window that is not input of the user
cards/card_editing.hpp: Seitenkasten::seite2Box: reads a box back from a window
patients/patient_index.cpp: Kartei::ereignisseSetzen: sets onReposition to a capturing lambda outside a constructor
patients/patient_index.cpp: Kartei::ereignisseSetzen: sets onValidate to a capturing lambda outside a constructor
patients/patient_index.cpp: binden: sets onReposition to a capturing lambda outside a constructor
patients/patient_index.cpp: Halter::spaeter: sets onError to a capturing lambda outside a constructor
patients/patient_index.hpp: KarteiFenster::name: reads text from a window that is not input of the user
patients/patient_index.hpp: KarteiFenster::liste: reads text from a window that is not input of the user
search/symptom_lists.hpp: Fensterseite::listen: a data member pointing to MarkierteListenFenster*
store/card_view.hpp: CardView::form3Box: reads a box back from a window
store/card_view.hpp: CardView::boxText: reads a box back from a window'
echo "$expected" | while IFS= read -r offence; do
    echo "$out" | grep -qxF "$offence" || { echo "not named: $offence" >&2; exit 1; }
done || exit 1
[ "$(echo "$out" | wc -l)" -eq "$(echo "$expected" | wc -l)" ] ||
    { echo "more named than the offences" >&2; exit 1; }
