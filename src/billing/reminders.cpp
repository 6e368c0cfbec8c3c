/*
 * Picks cards from the patient table and prints either one reminder per card or a single list of
 * open items. The free functions read the days box and field 16's invoice date, work out the limit
 * date, format the list's lines, and apply the selection rule to each card. starten runs the busy
 * test and stores the pending card, then runs MAHN_WAHL inside druck.DRUCKLAUF, with MahnZeiger
 * set to the run's kind and reset to 0 afterwards. MAHN_WAHL reads the table once through a
 * Leselauf, adds each picked balance into summe_, and keeps the window's labels current along the
 * way. abbrechen reads MahnZeiger and refuses while a run is going.
 */
#include "billing/reminders.hpp"

#include "print/record_print.hpp"
#include "store/read_run.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <array>
#include <cstdio>

namespace velorin::billing {

namespace spalte = store::karteiSpalten;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

std::int16_t mahnLang(std::string_view text1) {
    // The text's number from ZAHL_WERT, with 0 as its fallback: "30" gives 30, "-5" gives 0,
    // "1500" is capped at 999.
    const std::int64_t tage = store::ZAHL_WERT(text1, 0).wert;
    if (tage <= 0) return 0;
    return static_cast<std::int16_t>(tage > kMahnLangMax ? kMahnLangMax : tage);
}

std::optional<year_month_day> rechnungsDatum(const std::optional<std::string>& feld16,
                                             int heuteJahr) {
    if (!feld16) return std::nullopt;
    const std::string_view t = store::trimBlanksView(*feld16);
    // Day and month of one or two digits, the year of two or four, separated by points.
    int teile[3] = {0, 0, 0};
    std::size_t stellen[3] = {0, 0, 0};
    int n = 0;
    // Each point moves to the next part, so a third point fails at once. Each part stops at 4
    // digits, which keeps teile well inside int. For example, "5.3.24" gives teile {5,3,24} and
    // stellen {1,1,2}.
    for (char c : t) {
        if (c == '.') {
            if (++n > 2) return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            teile[n] = teile[n] * 10 + (c - '0');
            if (++stellen[n] > 4) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // There must be exactly two points, a day and a month of 1 or 2 digits, and a year of 2 or 4
    // digits. "5.3.245" and "05.03." give nothing.
    if (n != 2 || stellen[0] < 1 || stellen[0] > 2 || stellen[1] < 1 || stellen[1] > 2 ||
        (stellen[2] != 2 && stellen[2] != 4))
        return std::nullopt;
    int jahr = teile[2];
    // With heuteJahr 2024, "24" becomes 2024, "44" stays 2044 (not more than 2044), and "50"
    // becomes 1950.
    if (stellen[2] == 2) {
        jahr += 2000;
        if (jahr > heuteJahr + 20) jahr -= 100;
    }
    const year_month_day datum{year{jahr}, month{static_cast<unsigned>(teile[1])},
                               day{static_cast<unsigned>(teile[0])}};
    // ok() refuses dates that do not exist, such as "31.02.2024", "0.5.24" or a month of 13.
    if (!datum.ok()) return std::nullopt;
    return datum;
}

year_month_day MAHN_DATUM(store::CalendarDate heute, std::int16_t MahnLang) {
    const year_month_day h{year{heute.year}, month{static_cast<unsigned>(heute.month)},
                           day{static_cast<unsigned>(heute.day)}};
    // The subtraction is done on sys_days, so it crosses month and year ends by the calendar. For
    // example, 05.03.2024 less 10 days is 24.02.2024, because 2024 has a 29 February.
    return year_month_day{std::chrono::sys_days{h} - std::chrono::days{MahnLang}};
}

std::string datumText(year_month_day datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(datum.day()),
                  static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()));
    return text;
}

bool gemahnt(const MahnKarte& karte, std::int16_t MahnLang, year_month_day grenze,
             bool erinnerung) {
    // A reminder needs a balance above 0. The list takes any balance other than 0, so credits are
    // included.
    if (erinnerung ? karte.betrag <= store::Betrag{} : karte.betrag == store::Betrag{})
        return false;
    if (!karte.name || store::trimBlanksView(*karte.name).empty()) return false;
    // MahnLang 0 ignores the date, so a card without a readable date is picked. With MahnLang
    // above 0, a card without a date is never picked.
    return MahnLang == 0 || (karte.datum && *karte.datum <= grenze);
}

namespace {

// Blanks that end text in column 40 behind vorne characters, none when there is no room.
std::string bisSpalte40(std::size_t vorne, std::size_t text) {
    // With vorne 10 and a text of 6, this gives 24 blanks, so the text ends in column 40. When
    // vorne plus text reaches 40, no blanks are added and the line runs past column 40.
    return std::string(vorne + text < 40 ? 40 - vorne - text : 0, ' ');
}

std::string betragOhneBlanks(store::Betrag betrag) {
    return store::trimBlanks(store::BETRAG_TEXT(betrag));
}

} // namespace

std::string ortsZeile(const std::string& wohnort, store::Betrag betrag, const std::string& WAEHRUNG,
                      const std::optional<year_month_day>& datum) {
    const std::string b = betragOhneBlanks(betrag);
    // The 4 added to the town's size counts the four blanks written before the padding. Without a
    // date, the line ends in "Rechnung vom ".
    return wohnort + "    " + bisSpalte40(wohnort.size() + 4, b.size()) + b + WAEHRUNG +
           "  -  Rechnung vom " + (datum ? datumText(*datum) : std::string());
}

std::string summenZeile(store::Betrag summe, const std::string& WAEHRUNG) {
    const std::string s = betragOhneBlanks(summe);
    const std::string wort = kGesamtsumme;
    return wort + bisSpalte40(wort.size(), s.size()) + s + WAEHRUNG;
}

void Mahnwesen::mahnDatumSetzen() {
    // The limit is worked out from the clock's today on every call, so each run uses the current
    // date.
    MahnDatum = MAHN_DATUM(common.clock->today(), MahnLang);
}

bool Mahnwesen::DRUCK_ABBRUCH_MELD() {
    return common.DRUCK_ABBRUCH_MELD();
}

void Mahnwesen::MAHN_WAHL(print::Druck& druck, const RechnungsWerte& werte) {
    print::Printer& p = druck.printer;
    // MahnZeiger 2 means the list; any other value prints reminders, and gemahnt is told so with
    // !liste.
    const bool liste = MahnZeiger == 2;
    const auto zeile = [&](const std::string& text) {
        p.setCurrentX(options.RAND_LINKS_KARTEI);
        p.print(store::cp1252ToUtf8(text));
    };
    common.clock->yield();
    fenster.setLabel2({});
    // The total and the second label are cleared first, so every run counts from 0.
    summe_ = {};
    mahnDatumSetzen();
    const int heuteJahr = common.clock->today().year;
    bool gewaehlt = false;

    constexpr std::array spalten{
        static_cast<int>(spalte::name),    static_cast<int>(spalte::vorname),
        static_cast<int>(spalte::strasse), static_cast<int>(spalte::wohnort),
        static_cast<int>(spalte::gebdat),  static_cast<int>(spalte::schulden),
        static_cast<int>(spalte::zusatz1), static_cast<int>(spalte::zusatz2),
        static_cast<int>(spalte::textrech)};
    {
        // The walk stores what is pending on the card shown, only reads the cards, and ends with
        // the first card in the card window.
        store::Leselauf lauf(kartei);
        // When the walk cannot begin, the run ends before any label is set, any page is printed or
        // the "none found" beep sounds.
        if (!lauf.beginnen(spalten)) return;
        const auto feld = [&lauf](int s) { return lauf.feld(s); };
        // The events let through at the first card and now and then between; the labels set at
        // the first picked card and at the next picked card after each such moment (a moment
        // that falls on a card not picked waits for it); what a card since changed is shown
        // after the walk.
        bool erste = true;
        bool faellig = false;
        std::optional<std::string> nameOffen; // a name not shown yet
        bool summeOffen = false;              // the total not shown yet
        for (; !kartei.readEof(); kartei.readNext()) {
            // faellig is set at the first card and whenever the clock says progress is due. Only
            // the next picked card uses it up, so label updates go to picked cards only.
            if (erste || common.clock->progressDue()) {
                faellig = true;
                common.clock->yield();
            }
            erste = false;
            const auto& schulden = kartei.readField(spalte::schulden);
            const MahnKarte karte{kartei.readField(spalte::name),
                                  schulden ? store::betragAusText(*schulden) : store::Betrag{},
                                  rechnungsDatum(kartei.readField(spalte::zusatz2), heuteJahr)};
            if (!gemahnt(karte, MahnLang, MahnDatum, !liste)) continue;
            const bool zeigen = faellig;
            faellig = false;

            // While no Esc is pending, the name is kept as not yet shown. After Esc, the continue
            // question decides: "No" ends the walk, "Yes" goes on with this card.
            if (common.ESC_ABBRUCH == 0) {
                nameOffen = karte.name;
                if (zeigen) {
                    fenster.setLabel1(*nameOffen);
                    nameOffen.reset();
                }
            } else if (!DRUCK_ABBRUCH_MELD()) {
                break;
            }
            summe_ += karte.betrag;
            // Records whether the total label now lags behind summe_, so the end of the walk can
            // catch it up.
            summeOffen = !zeigen;
            if (zeigen) fenster.setLabel2(store::BETRAG_TEXT(summe_));
            // This inner erste hides the outer one. It is true only for the first picked card,
            // which begins the list's print job.
            const bool erste = !gewaehlt;
            gewaehlt = true;

            if (!liste) {
                const auto& text = kartei.readField(spalte::textrech);
                const RechnungsKarte rk{*karte.name,           feld(spalte::vorname),
                                        feld(spalte::strasse), feld(spalte::wohnort),
                                        feld(spalte::zusatz1), text ? *text : std::string(),
                                        karte.betrag};
                // Each reminder is its own document. When one fails, its document is killed, the
                // printer is reset and the error is reported, and the walk goes on. The wait after
                // each reminder is kept even after a failure.
                try {
                    DRUCK_MAHN(druck, options, *common.clock, werte, rk, common.WAEHRUNG);
                } catch (const std::exception& e) {
                    // The failed reminder is dropped and reported; the run goes on, still busy.
                    p.killDoc();
                    druck.DRUCKER_ZURUECK();
                    common.FEHLER_MELDUNG(e);
                }
                druck.SPOOLER_WARTEN(kMahnWarten);
                continue;
            }

            // The list's job begins at its first entry.
            if (erste) {
                // The first entry starts the job with a blank print, then sets millimetres,
                // Courier New 10 and the top of the page.
                p.print(" ");
                p.setScaleMode(print::kMillimetres);
                p.font = {"Courier New", 10, false, false};
                p.setCurrentY(0);
            }
            zeile(*karte.name + ", " + feld(spalte::vorname));
            const auto& gebdat = kartei.readField(spalte::gebdat);
            // The birth date line is printed only when it is not blank, so an entry has three or
            // four lines plus a blank line.
            if (gebdat && !store::trimBlanksView(*gebdat).empty()) zeile(*gebdat);
            zeile(feld(spalte::strasse));
            zeile(ortsZeile(feld(spalte::wohnort), karte.betrag, common.WAEHRUNG, karte.datum));
            p.print("");
            if (zeigen) common.clock->yield();
            // After each entry, a Y position at or past kSeitenende starts a new page at its top.
            if (static_cast<float>(p.currentY()) >= print::kSeitenende) {
                p.newPage();
                p.setCurrentY(0);
            }
        }
        // Labels left behind by cards picked between progress moments are shown now, with one
        // yield so they can paint.
        if (nameOffen) fenster.setLabel1(*nameOffen);
        if (summeOffen) fenster.setLabel2(store::BETRAG_TEXT(summe_));
        if (nameOffen || summeOffen) common.clock->yield();
    }

    // Only a list that printed entries gets the total line and the end of the document. The
    // reminder path never began a shared job.
    if (liste && gewaehlt) {
        p.print("");
        zeile(summenZeile(summe_, common.WAEHRUNG));
        druck.DRUCKER_ZURUECK();
        p.endDoc();
    }
    // When no card was picked in either run, the window shows the message and beeps.
    if (!gewaehlt) {
        fenster.setLabel1(kKeineOffenen);
        common.sound->beep();
    }
}

void Mahnwesen::starten(print::Druck& druck, std::int16_t zeiger, const RechnungsWerte& werte) {
    // The abort flag is cleared even when the busy test then refuses the run.
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigtTest()) return;
    // The card shown is dealt with before the printer choice, as its leave question answers
    // (stored or dropped): a card that cannot be stored (its message shown) starts no run.
    if (!kartei.storePending(store::TableBinding::kRead)) return;
    const std::string titel = zeiger == 2 ? "Offene Posten " : "Mahnungen ";
    // MahnZeiger is set only inside the run. It is reset both there and after DRUCKLAUF, so it is
    // 0 afterwards whether or not the body ran.
    druck.DRUCKLAUF(titel + print::titelDatum(common.clock->today()), [&] {
        MahnZeiger = zeiger;
        MAHN_WAHL(druck, werte);
        fenster.text1Fokus();
        MahnZeiger = 0;
    });
    MahnZeiger = 0;
}

void Mahnwesen::erinnerungenDrucken(print::Druck& druck, const RechnungsWerte& werte) {
    starten(druck, 1, werte);
}

void Mahnwesen::listeDrucken(print::Druck& druck) {
    starten(druck, 2, {});
}

bool Mahnwesen::abbrechen() {
    // A run is in progress, so the window stays open and keeps its labels.
    if (MahnZeiger != 0) {
        common.sound->beep();
        return false;
    }
    common.ESC_ABBRUCH = 0;
    fenster.setLabel2({});
    fenster.setLabel1({});
    return true;
}

} // namespace velorin::billing
