// DRUCK_SERIENBRIEF: one letter, a print job of its own, to each card the statistics select.
#include "print/record_print.hpp"
#include "print/salutation.hpp"
#include "store/read_run.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "texts/statistics.hpp"
#include "texts/text_print.hpp"

#include <array>

namespace velorin::texts {

namespace spalte = store::karteiSpalten;

// When the normalised entry is empty, the method returns before anything is printed, and zahl and
// summe keep their old values.
void Statistik::DRUCK_SERIENBRIEF(print::Druck& druck, const EditorTexte& texte) {
    if (eintragNormiert(fenster.text1()).empty()) return;
    const std::string E = eintragUebernehmen();
    print::Printer& p = druck.printer;
    // zahl counts the letters printed and is shown after each card. Both counters start again at 0
    // for each run.
    zahl = 0;
    summe = 0;
    constexpr std::array spalten{
        static_cast<int>(spalte::name),    static_cast<int>(spalte::vorname),
        static_cast<int>(spalte::strasse), static_cast<int>(spalte::wohnort),
        static_cast<int>(spalte::medikam), static_cast<int>(spalte::schulden),
        static_cast<int>(spalte::zusatz1)};
    // Calls the lambda once for each card the statistics select. The lambda returns true after
    // printing a letter, and false when a stop is not confirmed.
    durchlaufen(spalten, E, [&](const store::Leselauf& lauf) {
        druck.SPOOLER_WARTEN(kBriefWarten);
        // Stopped: "Nein" gives this card no letter, "Ja" prints it at once.
        const bool angehalten = common.ESC_ABBRUCH != 0;
        if (angehalten && !DRUCK_ABBRUCH_MELD()) return false;
        ++zahl;
        zahlZeigen();
        // When the stop question was already answered, the letter is printed without a second
        // wait.
        if (!angehalten) druck.SPOOLER_WARTEN(kBriefWarten);

        if (options.RECHNUNG_BRIEFKOPF == 1) {
            druck.DRUCK_RAND();
            p.setCurrentY(0);
            druck.RTF_DRUCK(texte.briefkopf(), druck.DRUCK_OFFSET_X, 0, 0, 0);
        } else {
            p.print("");
        }
        p.setScaleMode(print::kMillimetres);
        p.font.name = "Arial";
        p.font.size = 10;
        p.setCurrentY(0);
        p.setCurrentY(options.RAND_OBEN_RECHNUNG);
        const std::string name = lauf.feld(spalte::name);
        // Read directly from the binding rather than through lauf.feld, so a NULL gives an empty
        // text instead of a blank. That text decides both the address salutation and the greeting
        // line.
        const std::string geschlecht = kartei.readField(spalte::zusatz1).value_or("");
        const bool frau = print::weiblich(geschlecht);
        zeile(p, print::anrede(geschlecht));
        zeile(p, lauf.feld(spalte::vorname) + " " + name);
        zeile(p, lauf.feld(spalte::strasse));
        zeile(p, "");
        zeile(p, lauf.feld(spalte::wohnort));
        for (int i = 0; i < 5; ++i)
            zeile(p, "");
        zeile(p, (frau ? "Sehr geehrte Frau " : "Sehr geehrter Herr ") + name + ",");
        zeile(p, "");
        try {
            TEXT_FORMAT(p, options, *common.clock, texte.serienbrieftext(),
                        texte.serienbriefRand());
        } catch (const std::exception& e) {
            // The message is shown; the letter is ended and the run goes on, still busy.
            common.FEHLER_MELDUNG(e);
        }
        // Each letter is its own print job, ended here even after TEXT_FORMAT has failed.
        p.endDoc();
        return true;
    });
    // After the last card, the print position is reset and the printer is restored.
    p.setCurrentY(0);
    p.setCurrentX(0);
    druck.DRUCKER_ZURUECK();
    p.endDoc(); // with no job open: nothing
}

} // namespace velorin::texts
