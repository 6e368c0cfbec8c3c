#!/bin/sh
# Fails when a core reads a record's field back from a window, or holds a window it may be
# given after it was made, and names each offence as "file: Class::member: what".
# Usage: check_window_handles.sh SOURCE_ROOT
#
# The cores are the store, the settings, the subsystem cores and app/. What a core needs of a
# window it is handed when it is made, as a reference to an interface (…Fenster, …View,
# …Schritte, …Umfeld) whose implementation is fixed from then on; the record lives in the
# core and the window only shows it. So, in the files of a core:
#  - no header declares a virtual function that returns text and is named like a box
#    (form3Box, form18Box, …Box, boxText): that would read a record field back from a window;
#  - no header declares a pure virtual function that returns text (a string, a string view or
#    a list of strings) unless it is listed below as what the user types or picks: the record
#    a window shows lives in the core, and only the user's input is read from the window;
#  - no class or struct has a data member that points to a window interface (a type whose name
#    ends in Fenster, View, Schritte or Umfeld), nor a public member function other than a
#    constructor that takes such a pointer (a setter);
#  - no function but a constructor sets an event (a member named on…, such as a table
#    binding's onValidate) to a lambda that captures anything: a core is handed the window its
#    events call when it is made, and lets go when it goes.
# Only declarations at the scope of a class count: locals and parameters of free functions do
# not. The windows (gui/) and the platform are not cores and are not read.
set -u
root=${1:?usage: check_window_handles.sh SOURCE_ROOT}

cores="store settings search cards recipe print patients billing texts maintenance layout app"

# What is allowed although it matches, one "file: Class::member" a line, with the reason:
#  - cards::Feldkasten is the change test's view of the box being left: the clean-up reads the
#    text the user typed into that box, which is the input, not a record field read back.
#  - store::TableBinding's BoundView is the set of bound controls of the data control
#    (platform::BoundWidgets), which subscribes itself for as long as it lives, as the designed
#    bound controls do; the binding works the same without one and no rule reads a window
#    through it.
#  - store::BoundValues is the binding's own face to its bound controls, which the binding
#    implements, no window: its value is the binding's record of the current row, and its
#    setBoundView the same subscription as TableBinding's.
#  - billing::rechnungsTexte counts the binding's errors for the span of one read through a
#    handler that captures only its locals and is put back before it returns.
allowed="
cards/card_editing.hpp: Feldkasten::boxText
store/table_binding.hpp: TableBinding::setBoundView
store/table_binding.hpp: TableBinding::view_
store/table_binding.hpp: BoundValues::value
store/table_binding.hpp: BoundValues::setBoundView
billing/invoice_booking.cpp: rechnungsTexte
"

# The text readers of a window that return what the user types or picks, the window's input:
#  - search: the marked entries and the entry at the caret of the keyword lists, the search
#    boxes, the list screen's marked names;
#  - cards: the picker's entry box, the disease card's search term;
#  - recipe: the list screen's amount box, its lists' rows (the names the user put there, which
#    the lists alone hold) and the caption the user chose for the recipe lines;
#  - billing: the fee window's invoice lines, head and date, typed for the invoice being made,
#    the payment box, and the reminder window's caption, which the runs use as their prompt;
#  - texts: the help text's search box and its text in the editor, the statistics' entry, the
#    text editor's text and serial letter, and its margin box.
input="
search/symptom_lists.hpp: SymptomlistenFenster::markierte
search/symptom_lists.hpp: SymptomlistenFenster::aktuellerEintrag
search/symptom_lists.hpp: SymptomlistenFenster::text1
search/search_screen.hpp: SuchmaskenFenster::suchfeld
search/search_screen.hpp: MarkierteListenFenster::markierteEintraege
cards/picker.hpp: PickerFenster::eintrag
cards/disease_card.hpp: KrankheitFenster::suchbegriff
recipe/composer.hpp: RezeptmaskenFenster::list1Zeile
recipe/composer.hpp: RezeptmaskenFenster::text1
recipe/composer.hpp: RezeptmaskenFenster::label6
recipe/composer_view.hpp: RezeptlistenFenster::list2Zeile
billing/invoice_booking.hpp: BuchungsFenster::rechnungsZeilen
billing/invoice_booking.hpp: BuchungsFenster::kopf
billing/invoice_booking.hpp: BuchungsFenster::rechnungsDatum
billing/payment.hpp: ZahlungsFelder::zahlung
billing/reminders.hpp: MahnFenster::label1
texts/help_text.hpp: HilfeFenster::suchbegriff
texts/help_text.hpp: HilfeFenster::text
texts/statistics.hpp: StatistikFenster::text1
texts/text_editor.hpp: EditorTexte::serienbrieftext
texts/text_editor.hpp: EditorFenster::text
texts/text_editor.hpp: EditorFenster::text1
"

files=$(
    cd "$root" || exit 1
    for core in $cores; do
        [ -d "$core" ] && find "$core" -type f \( -name '*.hpp' -o -name '*.cpp' \)
    done | sort
)

found=$(
    for file in $files; do
        input_list="$input" awk -v file="$file" '
        BEGIN { input = ENVIRON["input_list"] }
        # The file as one text: comments, string and character literals and preprocessor
        # lines left out, line breaks as blanks.
        {
            if ($0 ~ /^[ \t]*#/) next
            text = text $0 "\n"
        }
        END {
            clean = ""
            n = length(text)
            state = "code"
            for (i = 1; i <= n; i++) {
                c = substr(text, i, 1)
                d = substr(text, i + 1, 1)
                if (state == "code") {
                    if (c == "/" && d == "/") { state = "line"; i++; continue }
                    if (c == "/" && d == "*") { state = "block"; i++; continue }
                    if (c == "\"") { state = "string"; clean = clean "\"\""; continue }
                    if (c == "\047") { state = "char"; clean = clean "0"; continue }
                    clean = clean (c == "\n" || c == "\t" ? " " : c)
                } else if (state == "line") {
                    if (c == "\n") { state = "code"; clean = clean " " }
                } else if (state == "block") {
                    if (c == "*" && d == "/") { state = "code"; i++; clean = clean " " }
                } else if (state == "string") {
                    if (c == "\\") i++
                    else if (c == "\"") state = "code"
                } else if (state == "char") {
                    if (c == "\\") i++
                    else if (c == "\047") state = "code"
                }
            }
            scan(clean)
        }

        function trim(s) {
            sub(/^[ ]+/, "", s)
            sub(/[ ]+$/, "", s)
            return s
        }

        # The name a class or struct head declares ("" when the text is no such head); its
        # keyword in head_keyword.
        function class_name(s,    rest, name, found) {
            if (s ~ /[(=]/ || s ~ /(^|[^A-Za-z0-9_])enum([^A-Za-z0-9_]|$)/) return ""
            name = ""
            rest = " " s
            while (match(rest, /[^A-Za-z0-9_](class|struct|union)[ ]+[A-Za-z_][A-Za-z0-9_]*/)) {
                found = substr(rest, RSTART + 1, RLENGTH - 1)
                head_keyword = found
                sub(/[ ].*$/, "", head_keyword)
                name = found
                sub(/^(class|struct|union)[ ]+/, "", name)
                rest = substr(rest, RSTART + RLENGTH)
            }
            return name
        }

        function report(owner, member, what) {
            print file ": " owner "::" member ": " what
        }

        # Whether "file: Class::member" is listed as input of the user.
        function listed(key) {
            return index(input, "\n" file ": " key "\n") > 0
        }

        # The name a function head defines: the last name before its parameters, with its
        # qualification ("Kartei::speichern", "rechnungAufKarte").
        function function_name(s,    open) {
            open = index(s, "(")
            if (open == 0) return ""
            s = trim(substr(s, 1, open - 1))
            sub(/.*[^A-Za-z0-9_:~]/, "", s)
            return s
        }

        # Whether a function defined outside its class under that name is a constructor.
        function is_constructor(name,    n, part) {
            n = split(name, part, "::")
            return n >= 2 && part[n] == part[n - 1]
        }

        # A statement inside a function, up to the body of a lambda it holds: an event set to
        # a capturing lambda outside a constructor is reported under the function.
        function statement(s, fn, ctor,    m, event, owner, name) {
            if (ctor || !match(s, /(^|[^A-Za-z0-9_])on[A-Z][A-Za-z0-9_]*[ ]*=[ ]*\[[ ]*[^] ]/))
                return
            event = substr(s, RSTART, RLENGTH)
            sub(/^[^o]*/, "", event)
            sub(/[ ]*=.*$/, "", event)
            owner = fn
            name = fn
            if (index(fn, "::")) {
                sub(/::[^:]*$/, "", owner)
                sub(/.*::/, "", owner)
                sub(/.*::/, "", name)
                report(owner, name, "sets " event " to a capturing lambda outside a constructor")
            } else {
                print file ": " name ": sets " event " to a capturing lambda outside a constructor"
            }
        }

        # The window interface a text points to ("" for none): a type ending in Fenster,
        # View, Schritte or Umfeld, then "*".
        function window_pointer(s,    m) {
            if (!match(s, /[A-Za-z0-9_:]*(Fenster|View|Schritte|Umfeld)[ ]*(const[ ]*)?\*/))
                return ""
            m = substr(s, RSTART, RLENGTH)
            sub(/[ ]*(const[ ]*)?\*$/, "*", m)
            return m
        }

        # A declaration at the scope of class owner, ended by ";" or by the "{" of its body.
        function member(s, owner, access, header,    name, params, open, pointer, before) {
            s = trim(s)
            if (s == "" || s ~ /^(using|friend|typedef|static_assert|template)([^A-Za-z0-9_]|$)/)
                return
            open = index(s, "(")
            if (open == 0) {
                pointer = window_pointer(s)
                if (pointer == "") return
                name = s
                sub(/[ ]*(=.*|\{\})$/, "", name)
                sub(/.*[^A-Za-z0-9_]/, "", name)
                report(owner, name, "a data member pointing to " pointer)
                return
            }
            before = trim(substr(s, 1, open - 1))
            name = before
            sub(/.*[^A-Za-z0-9_~]/, "", name)
            params = substr(s, open)
            if (header && before ~ /(^|[ ])virtual[ ]/ &&
                before ~ /(^|[^A-Za-z0-9_])(std::)?(string|string_view)[ ]*&?[ ]+[A-Za-z0-9_]+$/ &&
                name ~ /^(box([A-Z0-9_][A-Za-z0-9_]*)?|[A-Za-z0-9_]*Box)$/)
                report(owner, name, "reads a box back from a window")
            else if (header && before ~ /(^|[ ])virtual[ ]/ && s ~ /=[ ]*0$/ &&
                     before ~ /(^|[^A-Za-z0-9_])((std::)?(string|string_view)|(std::)?vector<[ ]*(std::)?string[ ]*>)[ ]*&?[ ]+[A-Za-z0-9_]+$/ &&
                     !listed(owner "::" name))
                report(owner, name, "reads text from a window that is not input of the user")
            if (access == "public" && name != owner && name !~ /^~/ &&
                (pointer = window_pointer(params)) != "")
                report(owner, name, "a public member function taking " pointer)
        }

        function scan(s,    n, i, c, stmt, depth, kind, owner, access, saved, k, name, t, fn, ctor) {
            n = length(s)
            depth = 0
            kind[0] = "namespace"
            stmt = ""
            header = file ~ /\.hpp$/
            for (i = 1; i <= n; i++) {
                c = substr(s, i, 1)
                if (c == "{") {
                    name = class_name(stmt)
                    # A function body; a brace initialiser is read at its ";".
                    if (kind[depth] == "class" && name == "" && index(stmt, "("))
                        member(stmt, owner[depth], access[depth], header)
                    if (kind[depth] == "other") statement(stmt, fn[depth], ctor[depth])
                    depth++
                    saved[depth] = stmt
                    if (name != "") {
                        kind[depth] = "class"
                        owner[depth] = name
                        access[depth] = head_keyword == "class" ? "private" : "public"
                    } else if (stmt ~ /(^|[^A-Za-z0-9_])namespace([^A-Za-z0-9_]|$)/ ||
                               stmt ~ /extern[ ]*""[ ]*$/) {
                        kind[depth] = "namespace"
                    } else {
                        kind[depth] = "other"
                        # A function body names its function; a block inside keeps it.
                        if (kind[depth - 1] == "other") {
                            fn[depth] = fn[depth - 1]
                            ctor[depth] = ctor[depth - 1]
                        } else {
                            fn[depth] = function_name(stmt)
                            if (kind[depth - 1] == "class") {
                                ctor[depth] = fn[depth] == owner[depth - 1]
                                fn[depth] = owner[depth - 1] "::" fn[depth]
                            } else {
                                ctor[depth] = is_constructor(fn[depth])
                            }
                        }
                    }
                    stmt = ""
                } else if (c == "}") {
                    if (depth == 0) { stmt = ""; continue }
                    k = kind[depth]
                    depth--
                    stmt = ""
                    if (k == "other") {
                        # A brace initialiser: the declaration goes on to its ";".
                        t = substr(s, i + 1)
                        sub(/^[ ]+/, "", t)
                        if (t ~ /^[;,)]/) stmt = saved[depth + 1] "{}"
                    }
                } else if (c == ";") {
                    if (kind[depth] == "class")
                        member(stmt, owner[depth], access[depth], header)
                    stmt = ""
                } else if (c == ":" && substr(s, i + 1, 1) != ":" && substr(s, i - 1, 1) != ":" &&
                           kind[depth] == "class" &&
                           trim(stmt) ~ /^(public|private|protected)$/) {
                    access[depth] = trim(stmt)
                    stmt = ""
                } else {
                    stmt = stmt c
                }
            }
        }
        ' "$root/$file"
    done
)

offences=$(printf '%s\n' "$found" | while IFS= read -r line; do
    [ -n "$line" ] || continue
    key=${line%: *}
    case "$allowed" in *"
$key
"*) continue ;; esac
    echo "$line"
done)

if [ -n "$offences" ]; then
    echo "$offences"
    exit 1
fi
echo "no core reads a box or a record back from a window, holds a window set after it was made or sets a window's events after it was made"
