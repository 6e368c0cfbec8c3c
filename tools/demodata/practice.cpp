/*
 * Supplies the demo practice's data: patient cards with their latest invoice and notes, two fee
 * tables, the invoice head texts, the letterhead and prescription head as RTF documents, and two
 * option sets. The tables are static arrays handed out as spans, so callers read them in place and
 * the spans stay valid for the program's whole run. Both RTF heads start from kopfVorlage's font
 * and colour tables and then get the same empty spacer paragraph put in front. demoOptionen starts
 * from ersteOptionen, so whatever the first options turn on stays on in the demo options.
 */
#include "demodata/practice.hpp"

#include "store/text.hpp"

#include <utility>

namespace velorin::demodata {

using namespace velorin::store;

namespace {

// Each card holds the patient's fields in a fixed order, the head of the latest invoice, its lines
// and a free note; nullptr leaves a field, the invoice or the note empty. The last card gives only
// surname and first name, and everything after them takes Karte's defaults. An invoice line coded
// "_Bemerk1" carries a remark and no amount.
const Karte kKarten[] = {
    {{"Meier", "Hans", "Hauptstraße 5", "80331 München", "AOK Bayern", "12.04.61", "089 1234567",
      "089 7654321", "Dr. Schulz", "P-1001", "Allergie gegen Korbblütler", nullptr, "Reizdarm",
      nullptr, "120.00", "M", "03.02.25"},
     "Rechnung Nr. 123-25 vom 03.02.25",
     {{"01", "Erstanamnese", "60.00"}, {"05", "Beratung", "30.00"}, {"05", "Beratung", "30.00"}},
     "Blähungen nach dem Essen; Pfefferminze und Fenchel als Tee.\nKeine Kamille (Korbblütler)."},
    {{"Meier", "Anna", "Hauptstraße 5", "80331 München", "AOK Bayern", "30.09.64", "089 1234567",
      nullptr, "Dr. Schulz", "P-1002", nullptr, nullptr, "Migräne", nullptr, "0.00", "W", nullptr},
     nullptr,
     {},
     "Migräne seit der Jugend; Melisse und Baldrian am Abend."},
    {{"O'Brien", "Sean", "Lindenallee 12", "50667 Köln", "Techniker Krankenkasse", "01.03.79",
      "0221 998877", nullptr, "Lehrer", "P-1003", nullptr, nullptr, nullptr, nullptr, "0.00", "M",
      nullptr},
     nullptr,
     {},
     "Erkältung im Herbst; Thymian und Salbei zum Gurgeln."},
    {{"Müller", "Jürgen", "Goethestraße 17", "04109 Leipzig", "Barmer", "23.11.55", "0341 445566",
      "0341 112233", "Dr. Öztürk", "P-1004", "Blutverdünner", nullptr, "Bluthochdruck",
      "Schlafstörungen", "23.50", "M", "10.01.25"},
     "Rechnung Nr. 122-25 vom 10.01.25",
     {{"05", "Beratung", "30.00"},
      {"12", "Infusion", "15.50"},
      {"E2", "Pflanzliche Rezeptur", "28.00"}},
     "Weißdorn zur Stärkung des Herzens; kein Johanniskraut wegen des Blutverdünners."},
    {{"Weiß", "Grete", "Schloßstraße 3", "01067 Dresden", "DAK", "07.07.47", "0351 223344", nullptr,
      "Dr. Groß", "P-1005", nullptr, nullptr, "Arthrose", nullptr, "0.00", "W", nullptr},
     nullptr,
     {},
     "Gelenkschmerzen; Brennnessel als Tee, Ringelblume äußerlich."},
    {{"Schäfer", "Lotte", "Am Bächle 8", "79098 Freiburg", "privat", "15.05.88", "0761 556677",
      nullptr, "Architektin", "P-1006", nullptr, nullptr, nullptr, nullptr, "-25.00", "W",
      "20.12.24"},
     "Rechnung Nr. 121-24 vom 20.12.24",
     {{"05", "Beratung", "30.00"}, {"_Bemerk1", "doppelt bezahlt: 25.00 gutgeschrieben", nullptr}},
     "Ashwagandha bei Erschöpfung."},
    {{"Groß", "Käthe", "Mühlweg 21", "97070 Würzburg", "AOK Bayern", "02.02.50", nullptr, nullptr,
      nullptr, "P-1007", nullptr, nullptr, "Magenschleimhautentzündung", nullptr, "0.00", "W",
      nullptr},
     nullptr,
     {},
     "Kamille als Rollkur am Morgen."},
    {{"Becker", "Paul", "Rheinufer 2", "55116 Mainz", "IKK", "19.08.93", "06131 778899", nullptr,
      "Dr. Schulz", "P-1008", nullptr, nullptr, nullptr, nullptr, "80.00", "M", "14.02.25"},
     "Rechnung Nr. 124-25 vom 14.02.25",
     {{"01", "Erstanamnese", "60.00"},
      {"_Bemerk1", "Laborwerte folgen", nullptr},
      {"20", "Laboruntersuchung", "20.00"}},
     nullptr},
    {{"Özdemir", "Elif", "Kaiserstraße 40", "60311 Frankfurt", "Barmer", "11.12.85", nullptr,
      "069 334455", nullptr, "P-1009", nullptr, nullptr, nullptr, nullptr, "0.00", "W", nullptr},
     nullptr,
     {},
     "Kurkuma bei Verdauungsbeschwerden."},
    {{"Krause", "Dieter", nullptr, "10115 Berlin", nullptr, "05.06.58", nullptr, nullptr, nullptr,
      "P-1010", nullptr, nullptr, nullptr, nullptr, nullptr, "M", nullptr},
     nullptr,
     {},
     nullptr},
    {{"Lehmann", "Ilse", "Domplatz 1", "48143 Münster", "DAK", "27.01.42", "0251 667788", nullptr,
      "Dr. Groß", "P-1011", "Herzschrittmacher", nullptr, "Herzschwäche", nullptr, "0.00", "W",
      nullptr},
     nullptr,
     {},
     "Weißdorn seit zwei Jahren."},
    {{"Fuchs", "Jonas"}, nullptr, {}, nullptr},
};

// A private fee table in the same Posten shape as the invoice lines: code, text, amount. The
// "_Bemerk1" remark row has no amount, and no code 05 comes between 04 and 06.
const Posten kPrivat1[] = {
    {"01", "Beratung", "25.00"},
    {"02", "Massage", "20.00"},
    {"03", "Akupunktur", "30.00"},
    {"04", "Schröpfen", "18.50"},
    {"_Bemerk1", "Behandlung nach GebüH", nullptr},
    {"06", "Massage (Teilkörper)", "15.00"},
};
// The practice's own fees use E codes. E3's four-digit amount is the widest value among these
// tables.
const Posten kEigene[] = {
    {"E1", "Erstanamnese ausführlich", "60.00"},
    {"E2", "Pflanzliche Rezeptur", "12.50"},
    {"E3", "Hausbesuch", "1234.50"},
};

// A paragraph of one run.
velorin::store::RtfParagraph absatz(std::string text, velorin::store::RtfCharFormat format,
                                    velorin::store::RtfAlignment ausrichtung,
                                    int abstandDanach = 0) {
    velorin::store::RtfParagraph p;
    p.alignment = ausrichtung;
    p.spaceAfter = abstandDanach;
    p.runs.push_back({format, std::move(text)});
    return p;
}

// The space after the empty first paragraph of both heads, which keeps them clear of the
// sheet's top edge.
constexpr int kKopfAbstand = 340; // 6 mm

// The fonts and colours of both heads, and the formats of their runs: the practice's name
// large and bold in dark green, the lines below it, the small address line.
RtfDocument kopfVorlage() {
    RtfDocument kopf;
    // Runs pick these entries by position: font 0 is Times New Roman, font 1 is Arial, and colour
    // 1 is the dark green. Reordering either list changes every format below.
    kopf.fonts = {{"Times New Roman", "roman", 0}, {"Arial", "swiss", 0}};
    kopf.colors = {{0, 0, 0, true}, {0, 96, 48}};
    return kopf;
}
// kName uses font 0 and colour 1, while kZeile and kKlein use font 1 and keep the default colour.
constexpr RtfCharFormat kName{.font = 0, .size = 32, .bold = true, .color = 1};
constexpr RtfCharFormat kZeile{.font = 1, .size = 18};
constexpr RtfCharFormat kKlein{.font = 1, .size = 16, .italic = true};

} // namespace

// Returns a span over the static array, so nothing is copied.
std::span<const Karte> karten() {
    return kKarten;
}

std::span<const Posten> privat1() {
    return kPrivat1;
}

std::span<const Posten> eigeneGebuehren() {
    return kEigene;
}

std::vector<std::string> rechnungsKoepfe() {
    // The caption text is plain ASCII, so it needs no conversion. padRight pads it to 64
    // characters, and eight blanks follow.
    const std::string zweiter =
        padRight("Privatrechnung\r\nNaturheilpraxis Clara Brandt - Rechnung Nr.", 64) +
        std::string(8, ' ');
    // Two invoice heads: a short one with six blanks after "Rechnung Nr. ", then the padded
    // private-invoice head. Only the parts with umlauts go through utf8ToCp1252, so each returned
    // string ends up entirely in CP1252 bytes.
    return {
        "Rechnung Nr. " + std::string(6, ' ') +
            utf8ToCp1252("\r\n\r\nFür die Behandlung berechne ich Ihnen:\r\n"),
        zweiter + utf8ToCp1252("\r\n\r\nSehr geehrte Patientin, sehr geehrter Patient,\r\nfür "
                               "die Behandlung erlaube ich mir zu berechnen:\r\n"),
    };
}

RtfDocument briefkopf() {
    RtfDocument brief = kopfVorlage();
    brief.paragraphs = {
        absatz("Naturheilpraxis Clara Brandt", kName, RtfAlignment::Center, 60),
        absatz("Heilpraktikerin · Phytotherapie · Ayurveda · Traditionelle Chinesische Medizin",
               kZeile, RtfAlignment::Center, 60),
        absatz("Lindenstraße 14 · 79098 Freiburg · Telefon 0761 123456 · praxis@brandt-freiburg.de",
               kKlein, RtfAlignment::Center, 240),
    };
    // Only the three text paragraphs are indented, because the loop runs before the spacer is
    // inserted. The spacer keeps whatever indent absatz gives it.
    for (RtfParagraph& p : brief.paragraphs)
        p.leftIndent = 1417; // 25 mm
    // The empty first paragraph exists only for its space after (kKopfAbstand), which pushes the
    // head down from the top edge.
    brief.paragraphs.insert(brief.paragraphs.begin(),
                            absatz("", kZeile, RtfAlignment::Left, kKopfAbstand));
    return brief;
}

// A left-aligned prescription head: name, title, then the address lines inside one run separated
// by "\n". Its indent, 1247, is smaller than the letterhead's 1417.
RtfDocument rezeptkopf() {
    RtfDocument rezept = kopfVorlage();
    rezept.paragraphs = {
        absatz("Clara Brandt", kName, RtfAlignment::Left, 0),
        absatz("Heilpraktikerin", kZeile, RtfAlignment::Left, 0),
        absatz("Lindenstraße 14\n79098 Freiburg\nTelefon 0761 123456", kZeile, RtfAlignment::Left,
               360),
    };
    // Indices 0 to 2 still point at the text paragraphs here. Inserting the spacer before this
    // line would shift them and indent the spacer instead of the address.
    rezept.paragraphs[0].leftIndent = rezept.paragraphs[1].leftIndent =
        rezept.paragraphs[2].leftIndent = 1247;
    rezept.paragraphs.insert(rezept.paragraphs.begin(),
                             absatz("", kZeile, RtfAlignment::Left, kKopfAbstand));
    return rezept;
}

velorin::settings::Options ersteOptionen() {
    // Starts from Options' defaults and turns on only the help display.
    velorin::settings::Options optionen;
    optionen.HILFE_ANZEIGEN = 1;
    return optionen;
}

velorin::settings::Options demoOptionen() {
    // Building on ersteOptionen keeps the help flag on. The rest turns on the letterhead on
    // invoices, the payment term, the date on prescriptions, the own prescription head and
    // remembered windows, and sets the top and left margins of several printouts.
    velorin::settings::Options optionen = ersteOptionen();
    optionen.RECHNUNG_BRIEFKOPF = 1;
    optionen.ZAHLUNGSFRIST = 1;
    optionen.REZEPT_RP_DATUM = 1;
    optionen.REZEPTKOPF_EIGEN = 1;
    optionen.FENSTER_MERKEN = 1;
    optionen.RAND_OBEN_PATREZEPT = 45;
    optionen.RAND_LINKS_PATREZEPT = 20;
    optionen.RAND_OBEN_DATEN = 15;
    optionen.RAND_LINKS_DATEN = 17;
    optionen.RAND_OBEN_RECHNUNG = 45;
    optionen.RAND_LINKS_KARTEI = 20;
    optionen.RAND_OBEN_ENTWICKLUNG = 15;
    optionen.RAND_LINKS_ENTWICKLUNG = 10;
    return optionen;
}

} // namespace velorin::demodata
