/*
 * Shared services of the record store, held on Common: messages shown through its sink, error
 * texts, busy holds with their pauses, file and free-space checks, number and amount reading and
 * writing in fixed decimals, date correction, a key filter, word capitals and the start sound.
 * Messages keep their text and style in MELDUNG_TEXT and MELDUNG_STIL, and the print stop answer
 * is left in ESC_ABBRUCH for the print loops. DATUM_KORREKTUR fills a missing month or year from
 * DATUM_HEUTE, so DATUM_WAEHRUNG_SETZEN has to have run first. Amounts travel as integer
 * thousandths (Betrag), which ZAHL_WERT reads and BETRAG_TEXT writes.
 */
#include "store/common.hpp"

#include "store/files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::store {

namespace {

// The leading number of a text with "." as decimal point; 0 when there is none.
double leadingValue(std::string_view s) {
    // Leading blanks are skipped and one sign is taken. Digits before the point build v, and each
    // digit after it adds at a tenfold smaller scale. A second point or any other character ends
    // the number: "12.5x" gives 12 + 5 × 0.1 = 12.5.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    double v = 0, scale = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0) {
                v = v * 10 + (c - '0');
            } else {
                v += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return negative ? -v : v;
}

// Characters from 1-based position start, at most count of them (as the classic Mid).
std::string mid(std::string_view s, std::size_t start, std::size_t count) {
    // Start 0 or past the end gives an empty text, and a count past the end gives the rest:
    // mid("ab", 2, 5) is "b".
    if (start < 1 || start > s.size()) return {};
    return std::string(s.substr(start - 1, count));
}

} // namespace

// Text and style stay in the shared fields after the call; the sink's answer is returned, and
// DRUCK_ABBRUCH_MELD tests it against kYes.
int Common::MELDUNG_ZEIGEN(const std::string& text, std::int32_t style) {
    MELDUNG_TEXT = text;
    MELDUNG_STIL = style;
    return sink->show(MELDUNG_TEXT, MELDUNG_STIL, MELDUNG_TITEL);
}

// An Error reads "Fehler n - description". Out of memory becomes error 7, and any other exception
// becomes error 51 with its own what() text.
std::string fehlerText(const std::exception& error) {
    if (const auto* e = dynamic_cast<const Error*>(&error))
        return "Fehler " + std::to_string(e->number()) + " - " + e->description();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return fehlerText(Error(7, "Nicht genügend Speicher"));
    return fehlerText(Error(51, std::string("Interner Fehler: ") + error.what()));
}

// Busy while any hold has no pause standing on it.
bool Common::beschaeftigt() const {
    return std::any_of(halte_.begin(), halte_.end(), [](const Halt& h) { return h.pausen == 0; });
}

// Hold numbers only grow, so a hold taken later has a higher number; Pause depends on that order.
BusyHold::BusyHold(Common& c) : common(c), nummer(++c.letzteHalt_) {
    common.halte_.push_back({nummer, 0});
}

// Removes its own entry by number, so holds may end in any order.
BusyHold::~BusyHold() {
    std::erase_if(common.halte_, [this](const Common::Halt& h) { return h.nummer == nummer; });
}

// Pauses the given hold and every hold taken after it, counting per hold so that pauses can nest.
// With holds 1, 2 and 3, a pause on 2 pauses 2 and 3 while 1 keeps the store busy.
BusyHold::Pause::Pause(BusyHold& halt) : common(halt.common) {
    for (Common::Halt& h : common.halte_) {
        if (h.nummer < halt.nummer) continue;
        ++h.pausen;
        beiseite.push_back(h.nummer);
    }
}

// Counts down only the holds this pause counted up; a hold that has ended since is no longer
// listed and is passed over.
BusyHold::Pause::~Pause() {
    for (Common::Halt& h : common.halte_)
        if (std::find(beiseite.begin(), beiseite.end(), h.nummer) != beiseite.end()) --h.pausen;
}

// Beeps when busy and returns true, so the caller can refuse the command.
bool Common::beschaeftigtTest() const {
    if (!beschaeftigt()) return false;
    sound->beep();
    return true;
}

// Passes on as std::exception, where fehlerText finds the Error again by its dynamic type.
void Common::FEHLER_MELDUNG(const Error& error) {
    FEHLER_MELDUNG(static_cast<const std::exception&>(error));
}

void Common::FEHLER_MELDUNG(const std::exception& error) {
    MELDUNG_ZEIGEN(fehlerText(error), kStyleWarning);
}

void Common::DATENBANK_VOLL_MELD() {
    sound->beep();
    MELDUNG_ZEIGEN("Die aktuelle Datenbank ist voll", kStyleWarning);
}

// Yes continues the print (ESC_ABBRUCH 0, true); any other answer leaves ESC_ABBRUCH at 1 for the
// print loop to stop on.
bool Common::DRUCK_ABBRUCH_MELD() {
    if (MELDUNG_ZEIGEN(kDruckAngehalten, kStyleContinue) == kYes) {
        ESC_ABBRUCH = 0;
        return true;
    }
    ESC_ABBRUCH = 1;
    return false;
}

void Common::PLATTE_VOLL_MELD() {
    MELDUNG_ZEIGEN("Plattenspeicher nicht ausreichend", kStyleWarning);
}

std::int16_t DATEI_VORHANDEN(const std::string& path) {
    // Only a name under which nothing stands counts as missing, and a folder, which is no
    // file. A file that cannot be read is left to its reader, which reports it rather than
    // replacing it. Nothing is opened, so a FIFO does not hold the caller up.
    struct stat st {};
    // ENOTDIR means a part of the path is a file, so the name is missing; a stat failing for any
    // other reason counts the file as present.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : 1;
    return S_ISDIR(st.st_mode) ? 0 : 1;
}

// On a failure bytes becomes -1 and text is left as it was.
void Common::PLATZ_FREI(const std::string& path, double& bytes, std::string& text) {
    std::error_code ec;
    const auto info = std::filesystem::space(path, ec);
    if (ec) {
        bytes = -1;
        return;
    }
    clock->yield();
    bytes = static_cast<double>(info.available);
    PLATZ_TEXT(bytes, text, dezimalzeichen);
}

// Kilobytes up to 1000, megabytes above. For example 2,048,000 bytes give 2000 KB, which is
// 1.953125 MB, written "1,953 MB" with "," as the separator.
void PLATZ_TEXT(double bytes, std::string& text, std::string_view dezimalzeichen) {
    double v = bytes / 1024;
    const char* unit = " KB";
    if (v >= 1000) {
        v /= 1024;
        unit = " MB";
    }
    text = dreiDezimalen(v, dezimalzeichen) + unit;
}

// The 400-byte buffer takes any double in fixed notation; a failure still yields zero with three
// decimals.
std::string dreiDezimalen(double value, std::string_view dezimalzeichen) {
    // to_chars writes a decimal point whatever the locale; the separator takes its place.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "0" + std::string(dezimalzeichen) + "000";
    std::string s(buf, end);
    if (const auto point = s.find('.'); point != std::string::npos)
        s.replace(point, 1, dezimalzeichen);
    return s;
}

// Waits by calling idle until the clock reaches the end; zero or negative seconds return at once.
void Common::WARTEN(double seconds) {
    const double end = clock->now() + seconds;
    while (clock->now() < end)
        clock->idle();
}

// Reads the text as an integer scaled by ten to the power dezimalen, skipping blanks wherever they
// stand and stopping at the first other character. With 3 decimals "1,5" stops at the comma and
// gives 1000.
ZahlWert ZAHL_WERT(std::string_view text, int dezimalen) {
    constexpr auto kGrenze = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t betrag = 0;
    bool zuGross = false;
    // betrag := betrag * 10 + ziffer, noting a value beyond 64 bits.
    const auto anhaengen = [&](int ziffer) {
        if (zuGross) return;
        if (__builtin_mul_overflow(betrag, 10u, &betrag) ||
            __builtin_add_overflow(betrag, static_cast<std::uint64_t>(ziffer), &betrag) ||
            betrag > kGrenze)
            zuGross = true;
    };
    std::size_t i = 0;
    // The next character that is no blank, or -1 at the end.
    const auto naechstes = [&]() -> int {
        while (i < text.size() && text[i] == ' ')
            ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    bool negativ = false;
    if (const int c = naechstes(); c == '+' || c == '-') {
        negativ = c == '-';
        ++i;
    }
    bool punkt = false;
    int nachkomma = 0;
    int ersteWeg = -1;    // the first digit beyond the units kept
    bool restWeg = false; // a digit other than 0 behind it
    for (int c = naechstes(); c != -1; c = naechstes()) {
        if (c >= '0' && c <= '9') {
            if (!punkt || nachkomma < dezimalen) {
                anhaengen(c - '0');
                if (punkt) ++nachkomma;
            } else if (ersteWeg < 0) {
                ersteWeg = c - '0';
            } else if (c != '0') {
                restWeg = true;
            }
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
        ++i;
    }
    for (; nachkomma < dezimalen; ++nachkomma)
        anhaengen(0);
    // Dropped digits round half to even: "1.2345" keeps 1234 (even, nothing behind the 5), while
    // "1.2355" becomes 1236.
    if (ersteWeg > 5 || (ersteWeg == 5 && (restWeg || betrag % 2 == 1))) {
        if (!zuGross && ++betrag > kGrenze) zuGross = true;
    }
    // A value too large is clamped to the int64 maximum with the flag set; a negative one becomes
    // minus that maximum.
    if (zuGross) betrag = kGrenze;
    const auto wert = static_cast<std::int64_t>(betrag);
    return {negativ ? -wert : wert, zuGross};
}

// The inverse of ZAHL_WERT without trailing zeros: 1500 with 3 decimals gives "1.5". A zero
// integer part is left out, so 500 gives ".5" and 0 gives "0".
std::string zahlText(std::int64_t wert, int dezimalen) {
    const bool negativ = wert < 0;
    std::uint64_t betrag =
        negativ ? 0ULL - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    std::string nachkomma;
    for (int k = 0; k < dezimalen; ++k) {
        nachkomma.insert(nachkomma.begin(), static_cast<char>('0' + betrag % 10));
        betrag /= 10;
    }
    while (!nachkomma.empty() && nachkomma.back() == '0')
        nachkomma.pop_back();
    std::string s = negativ ? "-" : "";
    if (betrag != 0 || nachkomma.empty()) s += std::to_string(betrag);
    if (!nachkomma.empty()) s += "." + nachkomma;
    return s;
}

Betrag betragAusText(std::string_view text) {
    return {ZAHL_WERT(text, 3).wert};
}

// A text in which the reader finds no number passes, since it reads as 0. Otherwise the whole
// trimmed text must be a sign, digits and at most two decimals: "1000.50" passes, while "1.000,50"
// (three digits after the point) and "1 000" fail.
bool betragEindeutig(std::string_view text) {
    // Whether the reader finds a number at all: it skips blanks wherever they stand.
    std::string ohneBlanks;
    for (const char c : text)
        if (c != ' ') ohneBlanks += c;
    const auto ziffer = [](std::string_view s, std::size_t k) {
        return k < s.size() && s[k] >= '0' && s[k] <= '9';
    };
    const auto zahlAb = [&ziffer](std::string_view s) -> std::size_t {
        const std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
        return ziffer(s, i) || (i < s.size() && s[i] == '.' && ziffer(s, i + 1)) ? i : s.size();
    };
    if (zahlAb(ohneBlanks) == ohneBlanks.size()) return true;
    // It does: then the whole text, but for the blanks around it, is that number.
    const std::string_view t = trimBlanksView(text);
    std::size_t i = zahlAb(t);
    // A sign followed by a blank, as in "- 5", is not read as one number.
    if (i == t.size()) return false; // a blank inside, after the sign
    while (ziffer(t, i))
        ++i;
    if (i < t.size() && t[i] == '.') {
        const std::size_t nachkomma = ++i;
        while (ziffer(t, i))
            ++i;
        if (i - nachkomma > 2) return false;
    }
    return i == t.size();
}

std::string betragUnklarMeldung(std::string_view text) {
    return "„" + cp1252ToUtf8(trimBlanksView(text)) +
           "“ ist kein eindeutiger Betrag und wird nicht übernommen. Geben Sie Beträge ohne "
           "Tausenderpunkt und mit höchstens zwei Nachkommastellen ein, zum Beispiel 1000,50.";
}

bool betragAbgelehnt(Common& common, std::string_view text) {
    if (betragEindeutig(text)) return false;
    common.MELDUNG_ZEIGEN(betragUnklarMeldung(text), kStyleWarning);
    return true;
}

// The third decimal is cut, not rounded, and the text is padded with blanks to a width set by the
// size. 1234567 thousandths give "1234.56" (width 7); -500 gives "-.50 ", as a negative keeps no
// zero integer part and gains one place below 10000.
std::string BETRAG_TEXT(Betrag amount) {
    const std::int64_t m = amount.tausendstel;
    const bool negative = m < 0;
    const std::uint64_t a =
        negative ? 0ULL - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    const std::uint64_t whole = a / 1000, hundredths = a % 1000 / 10;
    std::string s = negative ? "-" : "";
    if (whole != 0 || !negative) s += std::to_string(whole);
    s += '.';
    s += static_cast<char>('0' + hundredths / 10);
    s += static_cast<char>('0' + hundredths % 10);
    std::size_t width = whole < 10 ? 4 : whole < 100 ? 5 : whole < 1000 ? 6 : whole < 10000 ? 7 : 9;
    if (negative && whole < 10000) ++width;
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

// Rounds to thousandths half to even and writes the rounded value back into amount. Beyond 9e15
// thousandths it throws the overflow error.
void BETRAG_TEXT(double& amount, std::string& text) {
    const double scaled = amount * 1000;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15) throw Error(kOverflow, "Überlauf");
    const auto m = static_cast<long long>(std::nearbyint(scaled)); // halves to the even number
    amount = static_cast<double>(m) / 1000;
    text = BETRAG_TEXT(Betrag{m});
}

void Common::DATUM_KORREKTUR() {
    // Runs of points collapse to one point; blanks around the text go.
    std::string d;
    for (char c : DATUM_EINGABE) {
        if (c == '.' && !d.empty() && d.back() == '.') continue;
        d += c;
    }
    d = trimBlanks(d);
    // A leading point left after collapsing the runs is dropped.
    if (!d.empty() && d[0] == '.') d.erase(0, 1);

    // A year is typed when a second point is followed by digits.
    std::string typedYear;
    const auto p1 = d.find('.');
    const auto p2 = p1 == std::string::npos ? std::string::npos : d.find('.', p1 + 1);
    if (p2 != std::string::npos) {
        std::string digits;
        for (std::size_t i = p2 + 1; i < d.size() && d[i] >= '0' && d[i] <= '9'; ++i)
            digits += d[i];
        // A one-digit year gets a leading 0, and a longer year keeps its last two digits, so
        // "2024" becomes "24".
        if (digits.size() == 1) {
            typedYear = "0" + digits;
        } else if (digits.size() >= 2) {
            typedYear = digits.substr(digits.size() - 2);
        }
    }

    std::string t = mid(d, 1, 2);
    // A one-digit day such as "5." becomes "05", and d gains the same 0 so that the month again
    // starts at position 4.
    if (leadingValue(t) < 10 && !t.empty() && t.back() == '.') {
        t = std::string("0") + t[0];
        d = "0" + d;
    }
    // The day is held to 01 to 31 and the month to 01 to 12. February's day is capped at 29
    // whatever the year: "31.2.2024" gives "29.02.24".
    if (t == "00") t = "01";
    if (leadingValue(t) > 31) t = "31";

    // A text without a month (a bare day) takes the current month from today's date.
    std::string m = mid(d, 4, 2);
    // A bare day takes positions 4 and 5 of DATUM_HEUTE ("DD.MM.YY"). A one-digit month, as in
    // "5.3", is padded, giving "05.03." and today's year.
    if (m.empty() && DATUM_HEUTE.size() >= 5) m = DATUM_HEUTE.substr(3, 2);
    if ((leadingValue(m) < 10 && !m.empty() && m.back() == '.') || m.size() < 2)
        m = ("0" + m).substr(0, 2);
    if (m == "00") m = "01";
    if (leadingValue(m) > 12) m = "12";
    if (leadingValue(m) == 2 && leadingValue(t) > 29) t = "29";

    std::string y = typedYear;
    if (y.empty()) y = DATUM_HEUTE.size() >= 2 ? DATUM_HEUTE.substr(DATUM_HEUTE.size() - 2) : "";
    DATUM_EINGABE = trimBlanks(t + "." + m + "." + y);
}

// Today as "DD.MM.YY", with the year taken modulo 100 and kept non-negative; the currency follows
// the year.
void Common::DATUM_WAEHRUNG_SETZEN() {
    const CalendarDate today = clock->today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", today.day % 100, today.month % 100,
                  ((today.year % 100) + 100) % 100);
    DATUM_HEUTE = buf;
    DATUM_HEUTE_LAENGE = static_cast<std::int16_t>(DATUM_HEUTE.size());
    WAEHRUNG = today.year < 2002 ? " DM" : " EUR";
}

// Enter (13) is always swallowed. Backspace and the allowed characters pass; any other key becomes
// 0 with a beep.
void Common::TASTEN_FILTER(const std::string& allowed, std::int16_t& key) const {
    if (key == 13) {
        key = 0;
        return;
    }
    const bool passes = key >= 0 && key <= 255 &&
                        (allowed + '\b').find(static_cast<char>(key)) != std::string::npos;
    if (!passes) {
        key = 0;
        sound->beep();
    }
}

// Lowercases the trimmed text and capitalises its first letter and the letter after '(', '>' or
// '['. A word after a blank is capitalised when its first 4 characters (5 unless FromFourLetters)
// hold no blank at either end. With FromFourLetters, "ein apfel" gives "Ein Apfel", but "ein rad
// ab" keeps "rad" small.
void Common::GROSS_KLEIN_SCHREIBUNG(std::string& text, WordCapitals from) {
    if (text.empty()) return;
    ESC_ABBRUCH = 0;
    const std::string lower = toLower(trimBlanks(text));
    std::string s;
    s.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool capital =
            i == 0 || lower[i - 1] == '(' || lower[i - 1] == '>' || lower[i - 1] == '[';
        const auto c = static_cast<unsigned char>(lower[i]);
        s += static_cast<char>(capital ? upperByte(c) : c);
    }
    // p and w are 1-based positions as in the rule's wording.
    std::size_t p = s.find(' ') + 1; // 0 when there is no blank
    while (p != 0 && p < s.size()) {
        std::size_t w = p + 1;
        if (s[w - 1] == '(' || s[w - 1] == '[') w = p + 2;
        const bool w3 = trimBlanks(mid(s, w, 3)).size() == 3;
        const bool w4 = trimBlanks(mid(s, w, 4)).size() == 4;
        const bool w5 = trimBlanks(mid(s, w, 5)).size() == 5;
        if (w3 && w4 && (from == WordCapitals::FromFourLetters || w5))
            s[w - 1] = static_cast<char>(upperByte(static_cast<unsigned char>(s[w - 1])));
        // ESC_ABBRUCH is cleared at the start, and the loop ends early when it reads 1.
        if (ESC_ABBRUCH == 1) break;
        // p is 1-based, so searching from index p starts just past the current blank; npos + 1
        // gives 0 and ends the loop.
        p = s.find(' ', p) + 1; // the next blank after position p
    }
    text = s;
}

// Looks for velo.wav under the data path; any failure to find it or to play it is swallowed.
void Common::KLANG_SPIELEN(const std::string& datenpfad) const {
    try {
        sound->play(findFile(datenpfad, "velo.wav"));
    } catch (...) {
        // The start sound is optional.
    }
}

} // namespace velorin::store
