#!/bin/sh
# Fails when the code and the table of the program-wide state's writers in
# docs/ARCHITECTURE.md ("The record on a card", the table headed | Variables | Written by | Why |)
# disagree: a function of src/ or tools/ that writes one of those variables without a row that
# names it and the variable, or a row that names a function or a variable it no longer writes.
# Each offence is named by file, line and function, followed by the row to add, change or
# remove. Usage: check_program_state.sh PROJECT_ROOT [--list]
# (--list prints every write found, as "file:line: Function writes VARIABLE (how)", and checks
# nothing.)
#
# The variables say what is in force for the step running now, in store::Database: DB_ART,
# DATEN_DATEI, INDEX_DATEI, SATZ_NR, SATZ_ZAHL, NEUER_SATZ, SATZ_STEMPEL, NAMEN1..4, the change
# flags NAME_GEAENDERT and TEXT_GEAENDERT, suchArt, VON_KARTEI, VON_VOLLINFO, VON_LISTE and the
# look-up's way back (VORHER_DB, VORHER_MODUS, VORHER_NAME, VORHER_SATZ, VORHER_NEU,
# VORHER_DATEN, VORHER_INDEX), and the card in use (krankheitskarteInGebrauch). In the program they are
# store::Gewacht fields that only Database's named setters write (setzeArt, setzeDateien, ...,
# namenAendern, setKarteInGebrauch), and only where store/program_state.hpp may be included, so the
# compiler keeps every other write out; this check keeps the table true to the setters' callers.
#
# A write is, inside a function body, on a member of the database (reached through a name
# "db", a name declared as a store::Database, or an "auto&" / "auto*" bound to one; bare in a
# member function of Database):
#  - an assignment or compound assignment, ++ or --, also of an element ([i] =) and of a
#    parenthesised or conditional lvalue ("(a ? db.X : db.Y) = 0");
#  - a call of a member that changes it (assign, clear, resize, push_back, insert, erase,
#    append, replace, swap, fill, ...);
#  - handing it on to be changed: as an argument for a parameter that some function or lambda
#    of the tree declares a non-const reference (or, for its address, a non-const pointer), to
#    std::swap, std::exchange, std::getline, std::move, std::ref, std::tie and the algorithms
#    that change a range (fill, sort, reverse, iota, ...); its address taken but not into a
#    pointer to const; a non-const reference bound to it (also by a range-for); returned by
#    non-const reference or pointer;
#  - every call of one of Database's named setters, for each variable it writes (setKarteInGebrauch
#    for the card in use); the setters' own bodies are not writers.
# A function is named as "Class::function" (the class of a member function, defined in its
# class or out of it) or as the free function's name; a lambda counts for the function it is
# written in. The sources are read without comments, strings and preprocessor lines.
set -u
root=${1:?usage: check_program_state.sh PROJECT_ROOT [--list]}
mode=${2:-check}
doc=docs/ARCHITECTURE.md

cd "$root" || exit 2
[ -f "$doc" ] || { echo "$root/$doc: not found" >&2; exit 2; }
files=$(find src tools -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) 2>/dev/null |
    LC_ALL=C sort)
[ -n "$files" ] || { echo "$root: no sources under src/ or tools/" >&2; exit 2; }

# shellcheck disable=SC2086 # the file names hold no blanks
awk -v docfile="$doc" -v mode="$mode" '
BEGIN {
    nvars = split("DB_ART SATZ_NR SATZ_ZAHL NEUER_SATZ NAMEN1 NAMEN2 NAMEN3 NAMEN4 " \
                  "DATEN_DATEI INDEX_DATEI SATZ_STEMPEL NAME_GEAENDERT TEXT_GEAENDERT suchArt " \
                  "VON_KARTEI VON_VOLLINFO VON_LISTE VORHER_DB VORHER_MODUS VORHER_NAME " \
                  "VORHER_SATZ VORHER_NEU VORHER_DATEN VORHER_INDEX krankheitskarteInGebrauch", varlist, " ")
    for (i = 1; i <= nvars; i++) watched[varlist[i]] = 1
    # The named setters of store::Database and what each writes.
    nsetters = split("setKarteInGebrauch:krankheitskarteInGebrauch setzeArt:DB_ART " \
                     "setzeDateien:DATEN_DATEI,INDEX_DATEI setzeSatzNr:SATZ_NR " \
                     "setzeSatzZahl:SATZ_ZAHL setzeNeuerSatz:NEUER_SATZ " \
                     "setzeSatzStempel:SATZ_STEMPEL setzeAenderungen:NAME_GEAENDERT,TEXT_GEAENDERT " \
                     "setzeNameGeaendert:NAME_GEAENDERT setzeTextGeaendert:TEXT_GEAENDERT " \
                     "setzeSuchArt:suchArt setzeVonKartei:VON_KARTEI setzeVonVollinfo:VON_VOLLINFO " \
                     "setzeVonListe:VON_LISTE " \
                     "setzeVorher:VORHER_DB,VORHER_MODUS,VORHER_NAME,VORHER_SATZ,VORHER_NEU,VORHER_DATEN,VORHER_INDEX " \
                     "namenAendern:NAMEN1,NAMEN2,NAMEN3,NAMEN4", tmp, " ")
    for (i = 1; i <= nsetters; i++) {
        split(tmp[i], pair, ":")
        setter[pair[1]] = pair[2]
        watched[pair[1]] = 1
    }
    split("assign clear resize push_back emplace_back pop_back insert emplace erase append " \
          "replace swap fill shrink_to_fit", tmp, " ")
    for (i in tmp) mutator[tmp[i]] = 1
    split("swap exchange getline move ref tie fill fill_n sort stable_sort reverse iota " \
          "shuffle generate generate_n replace replace_if rotate unique", tmp, " ")
    for (i in tmp) stdwriter[tmp[i]] = 1
    split("begin end rbegin rend data", tmp, " ")
    for (i in tmp) itermethod[tmp[i]] = 1
    split("= += -= *= /= %= &= |= ^= <<= >>=", tmp, " ")
    for (i in tmp) assignop[tmp[i]] = 1
    split("<<= >>= ->* ...", tmp, " ")
    for (i in tmp) ops3[tmp[i]] = 1
    split("== != <= >= += -= *= /= %= &= |= ^= ++ -- -> :: && || << >>", tmp, " ")
    for (i in tmp) ops2[tmp[i]] = 1
    split("if while for switch return sizeof alignof decltype catch noexcept static_assert " \
          "typeid alignas requires", tmp, " ")
    for (i in tmp) notcallee[tmp[i]] = 1
    nfiles = 0
    nwrites = 0
    ncands = 0
    intable = 0
    tablefound = 0
    nrows = 0
}

# ---- The table in the doc: | Variables | Written by | Why |, one writer a row.
FILENAME == docfile {
    if (!intable && $0 ~ /^[ \t]*\|[ \t]*Variables[ \t]*\|[ \t]*Written by[ \t]*\|/) {
        intable = 1
        tablefound = FNR
        next
    }
    if (intable) {
        if ($0 !~ /^[ \t]*\|/) { intable = 0; next }
        if ($0 ~ /^[ \t]*\|[ \t:-]*\|[ \t:-]*\|/) next # the rule under the head
        table_row($0, FNR)
    }
    next
}

FNR == 1 { nfiles++; fname[nfiles] = FILENAME; nl[nfiles] = 0 }
{ nl[nfiles]++; raw[nfiles, nl[nfiles]] = $0 }

function trim(s) {
    sub(/^[ \t\n]+/, "", s)
    sub(/[ \t\n]+$/, "", s)
    return s
}

function table_row(line, at,    cell, n, vars, i, v, writer, key, parts) {
    n = split(line, cell, "|")
    if (n < 5) {
        problem[++nproblems] = docfile ":" at ": a row of the writers table needs three cells: | Variables | Written by | Why |"
        return
    }
    writer = trim(cell[3])
    gsub(/`/, "", writer)
    if (split(writer, parts, /[ \t]+/) != 2) {
        problem[++nproblems] = docfile ":" at ": \"" writer "\" is not `file` `Function`"
        return
    }
    key = parts[1] " " parts[2]
    if (key in rowat) {
        problem[++nproblems] = docfile ":" at ": a second row of `" parts[1] "` `" parts[2] "`: merge it into the row at line " rowat[key]
        return
    }
    rowat[key] = at
    rowfile[key] = parts[1]
    rowfn[key] = parts[2]
    rowwhy[key] = trim(cell[4])
    rowkey[++nrows] = key
    vars = cell[2]
    gsub(/`/, "", vars)
    n = split(vars, v, ",")
    for (i = 1; i <= n; i++) {
        v[i] = trim(v[i])
        if (v[i] == "") continue
        if (v[i] == "NAMEN1..4") {
            rowvar[key, "NAMEN1"] = rowvar[key, "NAMEN2"] = rowvar[key, "NAMEN3"] = rowvar[key, "NAMEN4"] = 1
        } else if (v[i] in watched && !(v[i] in setter)) {
            rowvar[key, v[i]] = 1
        } else {
            problem[++nproblems] = docfile ":" at ": the row of `" parts[1] "` `" parts[2] "` names " v[i] ", which is none of the program-wide variables of the table"
        }
    }
}

# ---- Reading a source: comments, strings, character literals and preprocessor lines go.

function clean_line(line,    out, rest, tok, p, q, c, d) {
    out = ""
    rest = line
    if (incomment) {
        p = index(rest, "*/")
        if (!p) return ""
        rest = substr(rest, p + 2)
        out = " "
        incomment = 0
    }
    while (rest != "") {
        if (!match(rest, "//|/\\*|[\"\047]")) { out = out rest; break }
        out = out substr(rest, 1, RSTART - 1)
        tok = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        if (tok == "//") break
        if (tok == "/*") {
            p = index(rest, "*/")
            if (!p) { incomment = 1; out = out " "; break }
            rest = substr(rest, p + 2)
            out = out " "
            continue
        }
        if (tok == "\047") {
            # A digit separator (1\0470000) is no character literal.
            if (out ~ /(^|[^A-Za-z0-9_])[0-9][0-9A-Fa-fxX\047]*$/ && rest ~ /^[0-9A-Fa-f]/) {
                out = out tok
                continue
            }
            while (rest != "") {
                c = substr(rest, 1, 1)
                rest = substr(rest, 2)
                if (c == "\\") { rest = substr(rest, 2); continue }
                if (c == "\047") break
            }
            out = out "0"
            continue
        }
        if (out ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)?R$/ && index(rest, "(")) {
            # A raw string runs to its closing delimiter, maybe lines later.
            p = index(rest, "(")
            d = substr(rest, 1, p - 1)
            q = index(rest, ")" d "\"")
            out = out "\"\""
            if (!q) { inraw = d; break }
            rest = substr(rest, q + length(d) + 2)
            continue
        }
        while (rest != "") {
            c = substr(rest, 1, 1)
            rest = substr(rest, 2)
            if (c == "\\") { rest = substr(rest, 2); continue }
            if (c == "\"") break
        }
        out = out "\"\""
    }
    return out
}

# The cleaned lines of file f in cl[k], their text joined by newlines in T (TL long) and where
# each line starts in T in lstart[k].
function clean_file(f,    k, line, p, pre, chunk, n) {
    incomment = 0
    inraw = ""
    pre = 0
    for (k = 1; k <= nl[f]; k++) {
        line = raw[f, k]
        if (inraw != "") {
            p = index(line, ")" inraw "\"")
            if (!p) { cl[k] = ""; continue }
            line = substr(line, p + length(inraw) + 2)
            inraw = ""
        }
        if (pre || (!incomment && line ~ /^[ \t]*#/)) {
            pre = line ~ /\\$/
            cl[k] = ""
            continue
        }
        gsub(/\t/, " ", line)
        cl[k] = clean_line(line)
    }
    # Joined in pieces, so that a long file is not copied once per line.
    T = ""
    chunk = ""
    n = 0
    for (k = 1; k <= nl[f]; k++) {
        lstart[k] = length(T) + length(chunk) + 1
        chunk = chunk cl[k] "\n"
        if (++n == 64) { T = T chunk; chunk = ""; n = 0 }
    }
    T = T chunk
    TL = length(T)
}

# ---- Moving about in T.

function ch(i) { return i >= 1 && i <= TL ? substr(T, i, 1) : "" }
function isid(c) { return c != "" && c ~ /[A-Za-z0-9_]/ }
function skipback(i) { while (i >= 1 && substr(T, i, 1) ~ /[ \n]/) i--; return i }
function skipfwd(i) { while (i <= TL && substr(T, i, 1) ~ /[ \n]/) i++; return i }

# The opener that matches the closer at i (0 when none), and the closer of the opener at i.
function match_back(i,    d, c) {
    d = 0
    for (; i >= 1; i--) {
        c = substr(T, i, 1)
        if (c == ")" || c == "]" || c == "}") d++
        else if (c == "(" || c == "[" || c == "{") { if (--d == 0) return i }
    }
    return 0
}
function match_fwd(i,    d, c) {
    d = 0
    for (; i <= TL; i++) {
        c = substr(T, i, 1)
        if (c == "(" || c == "[" || c == "{") d++
        else if (c == ")" || c == "]" || c == "}") { if (--d == 0) return i }
    }
    return TL + 1
}

# The token that starts at i: a word, an operator or one character.
function op_at(i,    j) {
    if (isid(ch(i))) {
        for (j = i; isid(ch(j + 1)); j++) ;
        return substr(T, i, j - i + 1)
    }
    if (substr(T, i, 3) in ops3) return substr(T, i, 3)
    if (substr(T, i, 2) in ops2) return substr(T, i, 2)
    return ch(i)
}
# The token that ends at i (after skipback); its first position in OB_POS.
function op_before(i,    j) {
    if (i < 1) { OB_POS = 0; return "" }
    if (isid(ch(i))) {
        for (j = i; isid(ch(j - 1)); j--) ;
        OB_POS = j
        return substr(T, j, i - j + 1)
    }
    if (i >= 3 && substr(T, i - 2, 3) in ops3) { OB_POS = i - 2; return substr(T, i - 2, 3) }
    if (i >= 2 && substr(T, i - 1, 2) in ops2) { OB_POS = i - 1; return substr(T, i - 1, 2) }
    OB_POS = i
    return ch(i)
}

# Whether the "(" at i opens a call (a name, a closer or a template before it), not a group.
function is_call_paren(i,    q, w) {
    q = skipback(i - 1)
    if (q < 1) return 0
    w = op_before(q)
    if (isid(substr(w, 1, 1))) return !(w in notcallee)
    return w == ")" || w == "]" || w == ">"
}
# The name called by the "(" at i, its qualification in CALLQUAL.
function callee(i,    q, w, j) {
    q = skipback(i - 1)
    if (ch(q) == ">") { j = q; q = skipback(angle_back(q) - 1) }
    w = op_before(q)
    CALLQUAL = ""
    j = skipback(OB_POS - 1)
    if (substr(T, j - 1, 2) == "::") CALLQUAL = op_before(skipback(j - 2))
    return w
}
function angle_back(i,    d, c) {
    d = 0
    for (; i >= 1; i--) {
        c = substr(T, i, 1)
        if (c == ">") d++
        else if (c == "<" && --d == 0) return i
        else if (c == ";" || c == "{" || c == "}") return i
    }
    return 1
}

# Backwards from i at the depth of i, the first token that ends the expression there: an opener
# not closed, "," ";" a "}" that ends a statement, an assignment or "return". Its first position
# in WB_POS.
function walk_back(i,    c, t, n) {
    while (i >= 1) {
        c = substr(T, i, 1)
        if (c ~ /[ \n]/) { i--; continue }
        if (c == ")" || c == "]") { i = match_back(i) - 1; continue }
        if (c == "}") {
            n = op_at(skipfwd(i + 1))
            if (n == "," || n == ")" || n == "]" || n == "}" || n == "." || n == "->" ||
                n == "?" || n == ":") { i = match_back(i) - 1; continue }
            WB_POS = i
            return "}"
        }
        if (c == "(" || c == "[" || c == "{" || c == "," || c == ";") { WB_POS = i; return c }
        t = op_before(i)
        if (t in assignop || t == "return" || t == "co_return") { WB_POS = OB_POS; return t }
        i = OB_POS - 1
    }
    WB_POS = 0
    return ""
}
# Forwards from i, the first token that ends the expression: a closer not opened, "," ";" or an
# assignment. Its position in WF_POS.
function walk_fwd(i,    c, t) {
    while (i <= TL) {
        c = substr(T, i, 1)
        if (c ~ /[ \n]/) { i++; continue }
        if (c == "(" || c == "[" || c == "{") { i = match_fwd(i) + 1; continue }
        if (c == ")" || c == "]" || c == "}" || c == "," || c == ";") { WF_POS = i; return c }
        t = op_at(i)
        if (t in assignop) { WF_POS = i; return t }
        i += length(t)
    }
    WF_POS = TL + 1
    return ""
}

# The text of the statement from its start up to (not including) i, blanks made single.
function stmt_before(i,    j, c, s) {
    j = i - 1
    while (j >= 1) {
        c = substr(T, j, 1)
        if (c == ")" || c == "]") { j = match_back(j) - 1; continue }
        if (c == ";" || c == "{" || c == "}" || c == "(") break
        j--
    }
    s = substr(T, j + 1, i - j - 1)
    gsub(/[ \n]+/, " ", s)
    return trim(s)
}

# Whether a type written before a declared name gives a way to change what it refers to:
# with star 1 the pointee of the last "*" (or a deduced pointer), else the referee of the last
# "&" (a type without "&" is a copy).
function const_word(s) { return s ~ /(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)/ }
function writable_type(s, star,    p) {
    gsub(/&&/, "", s)
    if (star) {
        p = last_index(s, "*")
        if (p) return !const_word(substr(s, 1, p))
        return s ~ /(^|[^A-Za-z0-9_])auto([^A-Za-z0-9_]|$)/ || s == ""
    }
    p = last_index(s, "&")
    if (p) return !const_word(substr(s, 1, p))
    return s ~ /decltype[ ]*\([ ]*auto[ ]*\)/
}
function last_index(s, c,    p, q) {
    p = 0
    while ((q = index(substr(s, p + 1), c)) > 0) p += q
    return p
}

# The type a declaration names before its declared name ("" when s is no declaration, only a
# name or a member reached through one).
function decl_type(s) {
    s = trim(s)
    if (s ~ /^[A-Za-z_][A-Za-z0-9_]*([ ]*(\.|->)[ ]*[A-Za-z_][A-Za-z0-9_]*)*$/) return ""
    sub(/[ ]*:$/, "", s) # the variable of a range-for
    if (s ~ /^\*/ || s ~ /[])]$/) return ""
    sub(/[A-Za-z_][A-Za-z0-9_]*$/, "", s)
    return s == "" ? "" : s " "
}

# The declaration of name v in the lines of the function above line k: its type, or "?" when
# none is found there.
function declared_type(v, k,    j, line, p) {
    for (j = k; j >= fnline[depth] && j >= 1; j--) {
        line = cl[j]
        if (match(line, "[A-Za-z0-9_>*&][ ]*[*&]*[ ]*" v "[ ]*(=[^=]|;|\\{|,|\\))")) {
            p = RSTART
            line = substr(line, 1, RSTART + RLENGTH - 1)
            sub("[ ]*" v "[ ]*(=[^=]|;|\\{|,|\\))$", "", line)
            if (line ~ /(^|[ (])(return|else|case)$/) continue
            if (line ~ /[A-Za-z0-9_>*&]$/ && line !~ /[=!<>+\-]$/) return line
        }
    }
    return "?"
}

# ---- Which function a line is in: braces are tracked with what each opens.

function class_name(s,    rest, name, found) {
    if (s ~ /[(=]/ || s ~ /(^|[^A-Za-z0-9_])enum([^A-Za-z0-9_]|$)/) return ""
    name = ""
    rest = " " s
    while (match(rest, /[^A-Za-z0-9_](class|struct|union)[ ]+[A-Za-z_][A-Za-z0-9_]*/)) {
        found = substr(rest, RSTART + 1, RLENGTH - 1)
        name = found
        sub(/^(class|struct|union)[ ]+/, "", name)
        rest = substr(rest, RSTART + RLENGTH)
    }
    if (name == "final") return ""
    return name
}

# The first "(" of s outside template brackets (0 for none).
function first_paren(s,    i, n, c, d) {
    n = length(s)
    d = 0
    for (i = 1; i <= n; i++) {
        c = substr(s, i, 1)
        if (c == "<" && substr(s, i + 1, 1) != "<" && substr(s, i - 1, 1) != "<") d++
        else if (c == ">" && d > 0 && substr(s, i - 1, 1) != "-") d--
        else if (c == "(" && d == 0) return i
    }
    return 0
}

# The name a function head defines ("Kartei::speichern", "frei", "operator=="), or the variable
# a lambda is stored in; "" for other heads.
function function_name(s,    open, pre, p, q, name) {
    if (match(s, /[A-Za-z_][A-Za-z0-9_]*[ ]*=[ ]*\[[^]]*\][ ]*(\(|mutable|->|$)/)) {
        name = substr(s, RSTART, RLENGTH)
        sub(/[ ]*=.*/, "", name)
        return name
    }
    p = index(s, "operator")
    if (p && substr(s, p - 1, 1) !~ /[A-Za-z0-9_]/ && substr(s, p + 8, 1) !~ /[A-Za-z0-9_]/) {
        for (q = p; substr(s, q - 1, 1) ~ /[A-Za-z0-9_:~]/; q--) ;
        name = substr(s, q)
        open = index(substr(name, 10), "(")
        name = substr(name, 1, 9 + open - 1)
        gsub(/ /, "", name)
        return name
    }
    open = first_paren(s)
    if (open == 0) return ""
    pre = trim(substr(s, 1, open - 1))
    if (pre ~ /[^=!<>]=[^=]/ || pre ~ /[^=!<>]=$/) return "" # a variable and its initialiser
    sub(/.*[^A-Za-z0-9_:~]/, "", pre)
    sub(/^:+/, "", pre)
    return pre
}

# Class::function, from a name with any qualification.
function short_name(q,    n, part) {
    n = split(q, part, "::")
    return n >= 2 ? part[n - 1] "::" part[n] : q
}

# The parameters of a function head: which take a non-const reference (refp) or pointer (ptrp).
function declare(s,    name, open, i, n, c, d, params, cur, k, p) {
    name = function_name(s)
    if (name == "") return
    sub(/.*::/, "", name)
    if (match(s, /=[ ]*\[[^]]*\][ ]*\(/)) open = RSTART + RLENGTH - 1
    else open = first_paren(s)
    if (!open) return
    n = length(s)
    d = 0
    cur = ""
    k = 0
    for (i = open + 1; i <= n; i++) {
        c = substr(s, i, 1)
        if (c == "(" || c == "<" || c == "[" || c == "{") d++
        else if ((c == ")" || c == ">" || c == "]" || c == "}") && d > 0) d--
        else if (c == ")" && d == 0) break
        if (c == "," && d == 0) { param(name, k++, cur); cur = ""; continue }
        cur = cur c
    }
    if (trim(cur) != "") param(name, k, cur)
}
function param(name, k, p,    q) {
    sub(/=.*/, "", p)
    while (gsub(/<[^<>]*>/, "", p)) ;
    if (index(p, "&&")) return
    if (index(p, "&") && !const_word(substr(p, 1, last_index(p, "&")))) refp[name, k] = 1
    if (index(p, "*") && !const_word(substr(p, 1, last_index(p, "*")))) ptrp[name, k] = 1
}

# Database-typed names a statement declares, and auto references bound to the database: they
# reach the database until the block that holds them ends (members: in the whole tree).
function aliases_from(s, d, member,    rest, m, name, e) {
    rest = " " s
    while (match(rest, /[^A-Za-z0-9_]Database[ ]*(const[ ]*)?[&*]*[ ]*[A-Za-z_][A-Za-z0-9_]*/)) {
        m = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        if (rest ~ /^[ ]*(::|\()/) continue
        name = m
        sub(/.*[^A-Za-z0-9_]/, "", name)
        if (name == "const" || name == "Database") continue
        if (member) galias[name] = 1
        else alias[name] = d
    }
    if (match(s, /auto[ ]*[&*][ ]*[A-Za-z_][A-Za-z0-9_]*[ ]*=[ ]*&?[ ]*[A-Za-z_][A-Za-z0-9_.>()-]*[ ]*$/)) {
        m = substr(s, RSTART, RLENGTH)
        name = m
        sub(/^auto[ ]*[&*][ ]*/, "", name)
        e = name
        sub(/[ ]*=.*/, "", name)
        sub(/^[^=]*=[ ]*&?[ ]*/, "", e)
        e = trim(e)
        sub(/.*[^A-Za-z0-9_]/, "", e)
        if (e == "db" || e in alias || e in galias) alias[name] = d
    }
}

function open_brace(pos, k,    name) {
    name = class_name(stmt)
    depth++
    saved[depth] = stmt
    fn[depth] = ""
    if (name != "") {
        kind[depth] = "class"
        owner[depth] = name
    } else if (stmt ~ /(^|[^A-Za-z0-9_])namespace([^A-Za-z0-9_]|$)/ || stmt ~ /extern[ ]*""[ ]*$/) {
        kind[depth] = "namespace"
    } else {
        kind[depth] = "other"
        if (kind[depth - 1] == "other") {
            fn[depth] = fn[depth - 1]
            fnline[depth] = fnline[depth - 1]
            # A lambda: its return is its own, its parameters may be handed the state.
            islambda[depth] = stmt ~ /\][ ]*(\([^()]*(\([^()]*\)[^()]*)*\))?[ ]*(mutable)?[ ]*(noexcept)?[ ]*(->[^{]*)?$/
            head[depth] = islambda[depth] ? stmt : head[depth - 1]
            if (pass == 1 && stmt ~ /=[ ]*\[[^]]*\][ ]*\(/) declare(stmt)
        } else {
            name = function_name(stmt)
            if (name != "") {
                fn[depth] = kind[depth - 1] == "class" ? owner[depth - 1] "::" name : short_name(name)
                fnline[depth] = k
                head[depth] = stmt
                islambda[depth] = stmt ~ /=[ ]*\[[^]]*\][ ]*(\(|mutable|->|$)/
                if (pass == 1) declare(stmt)
            }
        }
        aliases_from(stmt, depth, 0)
    }
    stmt = ""
}

function close_brace(pos,    kd, n, a) {
    if (depth == 0) { stmt = ""; return }
    for (a in alias) if (alias[a] >= depth) delete alias[a]
    kd = kind[depth]
    depth--
    stmt = ""
    if (kd == "other") {
        # A brace initialiser (also of a member in a constructor list) or a lambda: the
        # statement goes on.
        n = ch(skipfwd(pos + 1))
        if (n == ";" || n == "," || n == ")" || n == "{" || n == "}" || n == ".") stmt = saved[depth + 1] "{}"
    }
}

function end_stmt() {
    if (pass == 1 && (kind[depth] == "class" || kind[depth] == "namespace")) {
        declare(stmt)
        if (kind[depth] == "class") aliases_from(stmt, depth, 1)
    }
    if (kind[depth] == "other") aliases_from(stmt, depth, 0)
    stmt = ""
}

function scan_file(f,    k, rest, col, tok, tcol, a) {
    depth = 0
    kind[0] = "namespace"
    fn[0] = ""
    stmt = ""
    for (a in alias) delete alias[a]
    for (k = 1; k <= nl[f]; k++) {
        rest = cl[k]
        col = 1
        while (match(rest, /[{};]|[A-Za-z_][A-Za-z0-9_]*/)) {
            tok = substr(rest, RSTART, RLENGTH)
            tcol = col + RSTART - 1
            stmt = stmt substr(rest, 1, RSTART - 1)
            col = tcol + RLENGTH
            rest = substr(rest, RSTART + RLENGTH)
            if (tok == "{") open_brace(lstart[k] + tcol - 1, k)
            else if (tok == "}") close_brace(lstart[k] + tcol - 1)
            else if (tok == ";") end_stmt()
            else {
                stmt = stmt tok
                if (pass == 2 && tok in watched && kind[depth] == "other" && fn[depth] != "")
                    analyze(f, k, lstart[k] + tcol - 1, tok)
            }
        }
        stmt = stmt rest " "
    }
}

# ---- Whether one use of a variable writes it.

function write(f, k, v, how) {
    # The setters themselves are the one way in, not writers of their own.
    if (fn[depth] ~ /^Database::(setze[A-Za-z]*|namenAendern)$/) return
    nwrites++
    wfile[nwrites] = fname[f]
    wline[nwrites] = k
    wfn[nwrites] = fn[depth]
    wvar[nwrites] = v
    whow[nwrites] = how
}
function candidate(f, k, v, pos, idx, addr, iter,    c) {
    c = callee(pos)
    ncands++
    cfile[ncands] = f
    cline[ncands] = k
    cfn[ncands] = fn[depth]
    cvar[ncands] = v
    cname[ncands] = c
    cqual[ncands] = CALLQUAL
    cidx[ncands] = idx
    caddr[ncands] = addr
    citer[ncands] = iter
}

function analyze(f, k, pos, id,    i, c, j, obj, cs, e, n, nt, pt, ptpos, m, addr, iter, cond,
                 stok, spos, etok, epos, v, p, idx, s, t, sv) {
    v = id
    # The object the name is a member of.
    i = skipback(pos - 1)
    c = ch(i)
    if (c == "." && ch(i - 1) != ".") i = skipback(i - 1)
    else if (c == ">" && ch(i - 1) == "-") i = skipback(i - 2)
    else if (c == ":" && ch(i - 1) == ":") return
    else i = 0
    if (i) {
        while (ch(i) == ")" || ch(i) == "]") i = skipback(match_back(i) - 1)
        for (j = i; isid(ch(j - 1)); j--) ;
        obj = substr(T, j, i - j + 1)
        cs = j
        if (!isid(ch(i))) return
        if (!(obj == "db" || obj in alias || obj in galias || (obj == "this" && fn[depth] ~ /^Database::/)))
            return
        # The start of the whole chain (p.db.X, records.db.X).
        for (;;) {
            i = skipback(cs - 1)
            if (ch(i) == "." && ch(i - 1) != ".") i = skipback(i - 1)
            else if ((ch(i) == ">" && ch(i - 1) == "-") || (ch(i) == ":" && ch(i - 1) == ":")) i = skipback(i - 2)
            else break
            while (ch(i) == ")" || ch(i) == "]") i = skipback(match_back(i) - 1)
            if (!isid(ch(i))) break
            for (cs = i; isid(ch(cs - 1)); cs--) ;
        }
    } else {
        if (fn[depth] !~ /^Database::/) return
        cs = pos
    }
    e = pos + length(id)
    if (id in setter) {
        if (ch(skipfwd(e)) == "(") {
            n = split(setter[id], sv, ",")
            for (j = 1; j <= n; j++) write(f, k, sv[j], id "()")
        }
        return
    }
    # Its elements: NAMEN1[n], VORHER_NAME[0].
    for (;;) {
        n = skipfwd(e)
        if (ch(n) != "[") break
        e = match_fwd(n) + 1
    }
    addr = 0
    iter = 0
    s = cs
    for (;;) {
        nt = op_at(n)
        pt = op_before(skipback(s - 1))
        ptpos = OB_POS
        if (nt in assignop) { write(f, k, v, cond ? "assigned as a conditional lvalue" : (s < cs ? "assigned in parentheses" : "assigned")); return }
        if (nt == "++" || nt == "--" || pt == "++" || pt == "--") { write(f, k, v, nt == "++" || pt == "++" ? "incremented" : "decremented"); return }
        if (nt == "." || nt == "->") {
            j = skipfwd(n + length(nt))
            m = op_at(j)
            j = skipfwd(j + length(m))
            if (m in mutator && ch(j) == "(") { write(f, k, v, "." m "()"); return }
            if (m in itermethod && ch(j) == "(" && ch(skipfwd(j + 1)) == ")" && !iter && !addr) {
                iter = 1
                n = skipfwd(skipfwd(j + 1) + 1)
                continue
            }
            return
        }
        if (pt == "&" && !addr) {
            j = skipback(ptpos - 1)
            t = op_before(j)
            if (j < 1 || !(isid(substr(t, 1, 1)) || t == ")" || t == "]") || t == "return") {
                addr = 1
                s = ptpos
                continue
            }
            return
        }
        cond = 0
        if (pt == "?" || (pt == ":" && colon_of_conditional(ptpos))) {
            if (nt != ":" && !delim_fwd(nt)) return
            cond = 1
        } else if (nt == ":") {
            if (!(delim_back(pt) || pt == "?")) return
            cond = 1
        } else if (!(delim_back(pt) && delim_fwd(nt))) {
            return
        }
        if (cond) {
            stok = walk_back(s - 1)
            spos = WB_POS
            etok = walk_fwd(n)
            epos = WF_POS
        } else {
            stok = pt
            spos = ptpos
            etok = nt
            epos = n
        }
        if (stok == "(" && etok == ")" && !is_call_paren(spos)) {
            # A parenthesised expression: what it is a part of decides.
            s = spos
            n = skipfwd(epos + 1)
            continue
        }
        break
    }
    if (etok in assignop) { write(f, k, v, "assigned as a conditional lvalue"); return }
    if (iter && stok != "(" && stok != ",") return
    # An argument: of which call, at which place.
    idx = 0
    while (stok == ",") {
        idx++
        stok = walk_back(spos - 1)
        spos = WB_POS
    }
    if (stok == "(") {
        # An argument of a call, decided by the parameter of the callee once all are read (a
        # range-for is not met here: the ":" before it comes first).
        if ((etok == "," || etok == ")") && is_call_paren(spos))
            candidate(f, k, v, spos, idx, addr, iter)
        return
    }
    if (iter) return
    if (stok == "{") {
        # An element of a braced list: what the list initialises decides.
        if (etok != "," && etok != "}") return
        p = stmt_before(spos)
        if (p ~ /(^|[^A-Za-z0-9_])return$/) {
            if (writable_return(addr)) write(f, k, v, addr ? "its address returned" : "returned by reference")
        } else if (p ~ /=$/) {
            sub(/[ ]*=$/, "", p)
            if (addr && writable_type(decl_type(p), 1)) write(f, k, v, "its address kept")
        } else if (p ~ /,$/ || p == "") {
            if (addr) write(f, k, v, "its address handed on")
        } else if (addr ? writable_type(decl_type(p), 1) : writable_type(decl_type(p), 0)) {
            write(f, k, v, addr ? "its address kept" : "a reference bound to it")
        }
        return
    }
    if (etok != ";" && etok != "," && etok != ")" && etok != "}") return
    if (stok == "return" || stok == "co_return") {
        if (writable_return(addr)) write(f, k, v, addr ? "its address returned" : "returned by reference")
        return
    }
    if (stok == "=") {
        p = stmt_before(spos)
        t = decl_type(p)
        if (t == "") {
            if (!addr) return
            # Kept in a pointer declared before: its declaration decides; a member or an
            # element that holds the address counts as a write.
            if (p !~ /^[A-Za-z_][A-Za-z0-9_]*$/) { write(f, k, v, "its address kept"); return }
            t = declared_type(p, k)
            if (t == "?" || writable_type(t, 1)) write(f, k, v, "its address kept")
            return
        }
        if (addr ? writable_type(t, 1) : writable_type(t, 0))
            write(f, k, v, addr ? "its address kept" : "a reference bound to it")
        return
    }
    if (stok == ":" && !cond) {
        # A range-for over it.
        p = stmt_before(spos)
        sub(/[ ]*$/, "", p)
        if (!addr && writable_type(decl_type(p), 0)) write(f, k, v, "a range-for binds a reference")
        return
    }
}

# Whether the ":" at i is the second half of a conditional: a "?" of its own before it.
function colon_of_conditional(i,    j, c, q) {
    if (ch(i + 1) == ":" || ch(i - 1) == ":") return 0
    q = 0
    for (j = i - 1; j >= 1; j--) {
        c = substr(T, j, 1)
        if (c == ")" || c == "]" || c == "}") { j = match_back(j); continue }
        if (c == "?") { if (q == 0) return 1; q-- }
        if (c == ":" && ch(j - 1) != ":" && ch(j + 1) != ":") q++
        if (c == "(" || c == "[" || c == "{" || c == ";" || c == ",") return 0
    }
    return 0
}
function delim_back(t) {
    return t == "(" || t == "[" || t == "{" || t == "," || t == ";" || t == "}" || t == "return" ||
           t == "co_return" || t in assignop || t == ":"
}
function delim_fwd(t) { return t == ")" || t == "]" || t == "}" || t == "," || t == ";" }

# Whether the function (or lambda) whose body the return is in hands out a way to change it.
function writable_return(addr,    h, name, open, pre) {
    h = head[depth]
    if (islambda[depth]) {
        if (!match(h, /->[^{]*$/)) return addr
        pre = substr(h, RSTART + 2)
        return addr ? writable_type(pre, 1) : writable_type(pre, 0)
    }
    if (match(h, /\)[^()]*->[^{]*$/)) {
        pre = substr(h, RSTART)
        sub(/^[^>]*>/, "", pre)
    } else {
        open = first_paren(h)
        pre = trim(substr(h, 1, open - 1))
        sub(/[A-Za-z0-9_:~]*$/, "", pre)
    }
    return addr ? writable_type(pre, 1) : writable_type(pre, 0)
}

# ---- The list of writers against the table.

function var_set(key, set,    i, s, namen) {
    s = ""
    namen = (key, "NAMEN1") in set && (key, "NAMEN2") in set && (key, "NAMEN3") in set && (key, "NAMEN4") in set
    for (i = 1; i <= nvars; i++) {
        if (!((key, varlist[i]) in set)) continue
        if (namen && varlist[i] ~ /^NAMEN[234]$/) continue
        s = s (s == "" ? "" : ", ") "`" (namen && varlist[i] == "NAMEN1" ? "NAMEN1..4" : varlist[i]) "`"
    }
    return s
}
function row_text(key, vars, why) {
    split(key, part, " ")
    return "  | " vars " | `" part[1] "` `" part[2] "` | " why " |"
}

END {
    for (pass = 1; pass <= 2; pass++)
        for (f = 1; f <= nfiles; f++) {
            if (fname[f] == docfile) continue
            clean_file(f)
            scan_file(f)
        }
    for (c = 1; c <= ncands; c++) {
        q = cqual[c]
        if ((q == "std" || q == "ranges" || (q == "" && cname[c] == "swap")) && cname[c] in stdwriter) how = "handed to std::" cname[c]
        else if (citer[c]) continue
        else if (caddr[c] && ((cname[c], cidx[c]) in ptrp || !((cname[c], cidx[c]) in refp) && q != "std")) how = "its address handed to " cname[c]
        else if (!caddr[c] && (cname[c], cidx[c]) in refp) how = "handed to " cname[c] " by reference"
        else continue
        nwrites++
        wfile[nwrites] = fname[cfile[c]]
        wline[nwrites] = cline[c]
        wfn[nwrites] = cfn[c]
        wvar[nwrites] = cvar[c]
        whow[nwrites] = how
    }
    # By file and line (the writes found through a call were added last).
    for (w = 1; w <= nwrites; w++) {
        wkey[w] = sprintf("%s\001%08d\001%08d", wfile[w], wline[w], w)
        order[w] = w
    }
    for (i = 2; i <= nwrites; i++)
        for (j = i; j > 1 && wkey[order[j - 1]] > wkey[order[j]]; j--) {
            t = order[j]; order[j] = order[j - 1]; order[j - 1] = t
        }
    # A write named twice on one line (std::fill(db.X.begin(), db.X.end(), ...)) counts once.
    n = 0
    for (i = 1; i <= nwrites; i++) {
        w = order[i]
        if (n && sfile[n] == wfile[w] && sline[n] == wline[w] && svar[n] == wvar[w] && show[n] == whow[w])
            continue
        n++
        sfile[n] = wfile[w]; sline[n] = wline[w]; sfn[n] = wfn[w]; svar[n] = wvar[w]; show[n] = whow[w]
    }
    nwrites = n
    for (w = 1; w <= nwrites; w++) {
        wfile[w] = sfile[w]; wline[w] = sline[w]; wfn[w] = sfn[w]; wvar[w] = svar[w]; whow[w] = show[w]
    }
    if (mode == "--list") {
        for (w = 1; w <= nwrites; w++)
            print wfile[w] ":" wline[w] ": " wfn[w] " writes " wvar[w] " (" whow[w] ")"
        exit 0
    }
    if (!tablefound) {
        print docfile ": no table headed | Variables | Written by | Why | (the writers of the program-wide state)"
        exit 1
    }
    # The writes, by writer in the order found (the sources are read in sorted order).
    nkeys = 0
    for (w = 1; w <= nwrites; w++) {
        key = wfile[w] " " wfn[w]
        if (!(key in seen)) { seen[key] = ++nkeys; keys[nkeys] = key }
        found[key, wvar[w]] = 1
    }
    failed = nproblems > 0
    for (i = 1; i <= nproblems; i++) print problem[i]
    for (n = 1; n <= nkeys; n++) {
        key = keys[n]
        if (!(key in rowat)) {
            for (w = 1; w <= nwrites; w++)
                if (wfile[w] " " wfn[w] == key)
                    print wfile[w] ":" wline[w] ": " wfn[w] " writes " wvar[w] " (" whow[w] ")"
            split(key, part, " ")
            print "  the table names no writer `" part[1] "` `" part[2] "`: add the row"
            print row_text(key, var_set(key, found), "(why it writes them)")
            failed = 1
            continue
        }
        changed = 0
        for (w = 1; w <= nwrites; w++)
            if (wfile[w] " " wfn[w] == key && !((key, wvar[w]) in rowvar)) {
                print wfile[w] ":" wline[w] ": " wfn[w] " writes " wvar[w] " (" whow[w] "), which its row does not name"
                changed = 1
            }
        for (i = 1; i <= nvars; i++)
            if ((key, varlist[i]) in rowvar && !((key, varlist[i]) in found)) {
                split(key, part, " ")
                print docfile ":" rowat[key] ": the row of `" part[1] "` `" part[2] "` names " varlist[i] ", which it no longer writes"
                changed = 1
            }
        if (changed) {
            print "  change the row at " docfile ":" rowat[key] " to"
            print row_text(key, var_set(key, found), rowwhy[key])
            failed = 1
        }
    }
    for (r = 1; r <= nrows; r++) {
        key = rowkey[r]
        if (key in seen) continue
        split(key, part, " ")
        print docfile ":" rowat[key] ": `" part[1] "` `" part[2] "` writes none of the program-wide variables: remove the row"
        print row_text(key, var_set(key, rowvar), rowwhy[key])
        failed = 1
    }
    if (failed) exit 1
    print "the table in " docfile " names every writer of the program-wide state in src/ and tools/ (" nkeys " functions, " nwrites " writes)"
}
' "$doc" $files
