// Writes a small demo library into a folder: the drugs and recipes of every database set, the
// finished medicines and the diseases. Each record is typed into an in-memory card and saved
// with the record store's own save command, so the files are exactly what the program writes.
// Then the keyword files of every set are built from them as the keyword rebuild builds them,
// and the settings files of a first start are written with the interactive help switched on.
// The patient cards are typed in through the table binding the program uses, and the seven fee
// schedules and the invoice heads are created empty. Beside the library lie delivered update
// pairs of drugs and recipes for every set, written the same way, for the maintenance window.
//
//     velorin_demodata <folder>
//
// Without a folder, or with an argument that begins with "-", it prints the usage line on
// stderr, writes nothing and ends with exit code 2.
//
// The run holds the data folder's run lock, as the program does, while it writes. A folder that
// a running program holds, or that already holds a file the run would replace (under any
// spelling of case), is refused: the message on stderr names the file, nothing is written and
// the exit code is 3. A settings file (*.DEF) or a photo the folder holds is no reason to refuse:
// it is kept and only the missing ones are added. Any message or beep of the store during the
// run means it refused a record or a file: the run then fails with exit code 1.
#include "app/program.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "maintenance/database_swap.hpp"
#include "search/keyword_builder.hpp"
#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/rtf.hpp"
#include "store/run_lock.hpp"
#include "store/services.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velorin::store;

// ---------------------------------------------------------------------------------------------
// Tables

// A run of fields that one column of a table fills.
struct Bereich {
    int erstes;
    int letztes;
};

// Where the columns of a table go for one kind of record: up to ten columns of short fields,
// the synonyms and the long text.
struct Maske {
    Bereich spalten[10];
    int synonymFeld;
    int textFeld;
    bool krankheit;
};

// One record. Column texts are UTF-8; a "|" starts a new field within the column's run, and a
// text longer than a field wraps after a comma or blank. A name beginning with "*" is saved
// and then marked deleted; "{URHEBER}" stands for the maker's tag.
struct Satz {
    const char* spalten[10];
    const char* synonyme;
    const char* text;
};

// PHYTO and AYURVEDA drugs: name, parent plant, Latin drug name, family, energetics,
// contraindications, application, effect, constituents, preparation.
constexpr Maske kDrogenMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 15}, {16, 18}, {21, 23}, {25, 25}},
    26,
    27,
    false};

// TCM drugs: name, parent plant, Latin drug name, family, energetics, contraindications,
// effect, application, combinations, dosage.
constexpr Maske kTcmMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}, {9, 12}, {13, 19}, {20, 24}, {25, 25}},
    26,
    27,
    false};

// HOM single remedies: German name, scientific name, remedy name, substance used, keynotes,
// causation, side and times, modalities, clinical indications, antidotes.
constexpr Maske kHomMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 8}, {9, 12}, {13, 19}, {25, 25}},
    26,
    27,
    false};

// Recipes and complexes: name, dosage form, author, patient information, dosage,
// contraindications, recipe lines, application, preparation or effect.
constexpr Maske kRezepturMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 18}, {19, 21}, {22, 25}, {0, 0}},
    26,
    27,
    false};

// Finished medicines: name, dosage form, manufacturer, pack sizes, dosage, contraindications,
// composition, effect, application.
constexpr Maske kArzneiMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 15}, {16, 18}, {19, 25}, {0, 0}},
    26,
    27,
    false};

// Diseases: name, Latin name, category, areas concerned, symptoms, causes, cave; the synonyms
// in field 2 and the therapy as the long text.
constexpr Maske kKrankheitMaske{
    {{1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 9}, {10, 11}, {0, 0}, {0, 0}, {0, 0}},
    2,
    12,
    true};

const Satz kPhytoDrogen[] = {
    {{"Kamille", "Matricaria recutita L.", "Matricariae flos", "Asteraceae",
      "bitter, aromatisch, leicht wärmend", "Überempfindlichkeit gegen Korbblütler",
      "Magenbeschwerden, Blähungen, Magenschleimhautentzündung, krampfartige "
      "Magen-Darm-Beschwerden, Entzündung der Mundschleimhaut, Zahnfleischentzündung, "
      "Hautentzündungen, Wundheilungsstörungen, Erkältung",
      "entzündungshemmend, krampflösend, wundheilungsfördernd, blähungstreibend",
      "ätherisches Öl mit Bisabolol und Chamazulen, Flavonoide (Apigenin), Schleimstoffe",
      "Tee: 1 EL Blüten mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Echte Kamille, Feldkamille, Mägdeblume",
     "Die Kamille gehört zu den ältesten Heilpflanzen Europas. Verwendet werden die "
     "getrockneten Blütenköpfchen.\n\n>krampfartige Bauchschmerzen<\n>Völlegefühl und Blähungen "
     "nach dem Essen<\n>gerötete, schmerzhafte Mundschleimhaut<\n\nÄußerlich als Spülung, Bad "
     "oder Dampfinhalation."},
    {{"Pfefferminze", "Mentha x piperita L.", "Menthae piperitae folium", "Lamiaceae",
      "scharf, kühlend", "Verschluss der Gallenwege, Gallensteine; das Öl nicht bei Kleinkindern",
      "Verdauungsbeschwerden, Blähungen, Übelkeit, Reizdarm, Gallenbeschwerden, "
      "Spannungskopfschmerz, Erkältung",
      "krampflösend, galletreibend, blähungstreibend, kühlend",
      "ätherisches Öl mit Menthol und Menthon, Gerbstoffe, Flavonoide",
      "Tee: 1 EL Blätter auf 150 ml, 5 bis 10 Min. ziehen lassen; 3 bis 4 Tassen täglich"},
     "Englische Minze, Edelminze",
     "Die Pfefferminze ist eine Kreuzung aus Wasserminze und Grüner Minze.\n\n>krampfartige "
     "Beschwerden im Oberbauch<\n>Übelkeit mit Druck im Magen<\n>Kopfschmerz an Stirn und "
     "Schläfen<"},
    {{"Salbei", "Salvia officinalis L.", "Salviae officinalis folium", "Lamiaceae",
      "bitter, herb, trocknend",
      "Schwangerschaft, Stillzeit; keine längere Einnahme hoher Dosen (Thujon)",
      "Entzündung der Mundschleimhaut, Zahnfleischentzündung, Halsschmerzen, "
      "Rachenentzündung, übermäßiges Schwitzen, Hitzewallungen, Verdauungsbeschwerden",
      "antiseptisch, adstringierend, schweißhemmend, entzündungshemmend",
      "ätherisches Öl (Thujon, Cineol, Campher), Rosmarinsäure, Gerbstoffe, Bitterstoffe",
      "Gurgeln: 2 bis 3 g Blätter auf 100 ml Wasser; Tee: 1 TL auf 150 ml"},
     "Echter Salbei, Gartensalbei, Königssalbei",
     "Salbei wächst wild im Mittelmeerraum und wird bei uns im Garten gezogen.\n\n>nächtliches "
     "Schwitzen<\n>Halsschmerzen beim Schlucken<\n>Hitzewallungen in den Wechseljahren<"},
    {{"Ringelblume", "Calendula officinalis L.", "Calendulae flos", "Asteraceae", "bitter, neutral",
      "Überempfindlichkeit gegen Korbblütler",
      "Wundheilungsstörungen, Quetschungen, Unterschenkelgeschwür, Entzündung der "
      "Mundschleimhaut, Ekzeme, leichte Verbrennungen",
      "wundheilungsfördernd, entzündungshemmend, granulationsfördernd",
      "Triterpensaponine, Carotinoide, Flavonoide, ätherisches Öl",
      "Salbe; Tinktur 1:10 verdünnt; Umschläge mit Tee (2 TL auf 150 ml)"},
     "Calendula, Butterblume, Goldblume",
     "Die Ringelblume ist das klassische Wundheilmittel der Volksmedizin.\n\n>schlecht "
     "heilende Wunden<\n>nässende, entzündete Hautstellen<"},
    {{"Baldrian", "Valeriana officinalis L.", "Valerianae radix", "Valerianaceae", "bitter, warm",
      "keine bekannt; Vorsicht im Straßenverkehr",
      "Schlafstörungen, Einschlafstörungen, nervöse Unruhe, Angstzustände, Prüfungsangst, "
      "nervöse Herzbeschwerden, Reizbarkeit",
      "beruhigend, schlaffördernd, krampflösend",
      "Valerensäuren, Valepotriate, ätherisches Öl, Lignane",
      "Tee: 1 TL Wurzel auf 150 ml, 10 bis 15 Min.; eine Stunde vor dem Schlafengehen"},
     "Katzenkraut, Stinkwurz, Dreifuß",
     "Die Wirkung des Baldrians setzt erst nach zwei bis drei Wochen regelmäßiger Einnahme "
     "voll ein.\n\n>Einschlafstörungen durch Grübeln<\n>innere Unruhe am Abend<\n>Herzklopfen "
     "bei Aufregung<"},
    {{"Johanniskraut", "Hypericum perforatum L.", "Hyperici herba", "Hypericaceae",
      "bitter, herb, kühlend",
      "Lichtempfindlichkeit; Wechselwirkungen mit Ciclosporin, der Pille, Gerinnungshemmern",
      "leichte depressive Verstimmung, nervöse Unruhe, Angstzustände, "
      "Wechseljahresbeschwerden, Nervenschmerzen, Wundheilungsstörungen, Prellungen",
      "stimmungsaufhellend, beruhigend, wundheilungsfördernd",
      "Hypericin, Hyperforin, Flavonoide, Gerbstoffe",
      "Tee: 2 TL auf 150 ml, 2 bis 3 Tassen täglich über 4 bis 6 Wochen; Rotöl äußerlich"},
     "Tüpfel-Johanniskraut, Herrgottsblut, Hartheu",
     "Hält man ein Blatt gegen das Licht, sieht man die durchscheinenden Öldrüsen.\n\n"
     ">gedrückte Stimmung in der dunklen Jahreszeit<\n>Nervenschmerzen nach Verletzung<"},
    {{"Brennnessel", "Urtica dioica L.", "Urticae herba", "Urticaceae", "herb, kühlend, trocknend",
      "Ödeme bei eingeschränkter Herz- oder Nierenfunktion",
      "Harnwegsinfekte, Nierengrieß, rheumatische Beschwerden, Gicht, Frühjahrsmüdigkeit, "
      "Prostatavergrößerung",
      "harntreibend, entzündungshemmend, blutreinigend, mineralstoffreich",
      "Flavonoide, Kieselsäure, Kalium- und Calciumsalze, Chlorophyll, Vitamin C",
      "Tee: 3 bis 4 TL auf 150 ml, mehrmals täglich; dazu reichlich trinken"},
     "Große Brennnessel, Nessel",
     "Zur Durchspülungstherapie wird das Kraut verwendet, bei Prostatabeschwerden die "
     "Wurzel.\n\n>Gelenkschmerzen bei Wetterwechsel<\n>brennendes Wasserlassen<"},
    {{"Weißdorn", "Crataegus monogyna Jacq.", "Crataegi folium cum flore", "Rosaceae",
      "sauer, süß, leicht kühlend", "keine bekannt; Herzbeschwerden ärztlich abklären",
      "nachlassende Herzleistung, Altersherz, nervöse Herzbeschwerden, leichte "
      "Herzrhythmusstörungen, leichter Bluthochdruck",
      "herzstärkend, durchblutungsfördernd, beruhigend",
      "oligomere Procyanidine, Flavonoide (Vitexin, Hyperosid), Triterpensäuren",
      "Tee: 1 TL auf 150 ml, 3 bis 4 Tassen täglich über mehrere Wochen"},
     "Hagedorn, Mehlbeere, Heckendorn",
     "Weißdorn ist das wichtigste pflanzliche Herzmittel.\n\n>Herzklopfen bei Aufregung<\n"
     ">Druckgefühl in der Herzgegend<\n>Leistungsabfall im Alter<"},
    {{"Fenchel", "Foeniculum vulgare Mill.", "Foeniculi fructus", "Apiaceae", "süß, warm",
      "Überempfindlichkeit gegen Doldenblütler; das Öl nicht in der Schwangerschaft",
      "Blähungen, Völlegefühl, krampfartige Magen-Darm-Beschwerden, Dreimonatskoliken, "
      "Husten, Bronchitis",
      "blähungstreibend, krampflösend, schleimlösend",
      "ätherisches Öl (Anethol, Fenchon), fettes Öl, Flavonoide",
      "Tee: 1 TL frisch angestoßene Früchte auf 150 ml, 10 Min. ziehen lassen"},
     "Gewürzfenchel, Bitterfenchel",
     "Fencheltee ist auch für Säuglinge und Kleinkinder geeignet.\n\n>Blähungskoliken bei "
     "Säuglingen<\n>festsitzender Husten mit zähem Schleim<"},
    {{"Melisse", "Melissa officinalis L.", "Melissae folium", "Lamiaceae", "sauer, kühlend",
      "keine bekannt; hohe Dosen nicht bei Schilddrüsenunterfunktion",
      "nervöse Einschlafstörungen, nervöse Magen-Darm-Beschwerden, Unruhe, Lippenherpes, "
      "Blähungen",
      "beruhigend, krampflösend, antiviral, blähungstreibend",
      "ätherisches Öl (Citral, Citronellal), Rosmarinsäure, Flavonoide",
      "Tee: 1 bis 2 TL auf 150 ml, 10 Min. zugedeckt ziehen lassen"},
     "Zitronenmelisse, Herztrost, Bienenkraut",
     "Die Melisse duftet beim Zerreiben der Blätter nach Zitrone.\n\n>nervöser Magen bei "
     "Stress<\n>Lippenbläschen<"},
    {{"Thymian", "Thymus vulgaris L.", "Thymi herba", "Lamiaceae", "scharf, warm, trocknend",
      "keine bekannt",
      "Husten, Bronchitis, Keuchhusten, Erkältung, Entzündung der Mundschleimhaut, Blähungen",
      "schleimlösend, krampflösend, antibakteriell",
      "ätherisches Öl (Thymol, Carvacrol), Gerbstoffe, Flavonoide",
      "Tee: 1 TL auf 150 ml, mehrmals täglich; Inhalation mit dem Aufguss"},
     "Gartenthymian, Römischer Quendel",
     ">krampfartiger Reizhusten in der Nacht<\n>zäher Schleim, der sich schwer löst<"},
    {{"Löwenzahn", "Taraxacum officinale Weber", "Taraxaci radix cum herba", "Asteraceae",
      "bitter, kühlend", "Verschluss der Gallenwege, Darmverschluss",
      "Appetitlosigkeit, Verdauungsbeschwerden, Völlegefühl, Gallenbeschwerden, "
      "Harnwegsinfekte, rheumatische Beschwerden",
      "galletreibend, harntreibend, appetitanregend",
      "Bitterstoffe (Taraxacin), Inulin, Triterpene, Kaliumsalze",
      "Tee: 1 EL auf 150 ml, 15 Min. ziehen lassen; als Frühjahrskur 4 bis 6 Wochen"},
     "Kuhblume, Pusteblume, Milchstöckel",
     ">Druckgefühl unter dem rechten Rippenbogen<\n>Widerwillen gegen fette Speisen<"},
    {{"*Huflattich", "Tussilago farfara L.", "Farfarae folium", "Asteraceae", "süß, kühlend",
      "Schwangerschaft, Stillzeit; enthält Pyrrolizidinalkaloide", "Husten, Heiserkeit, Bronchitis",
      "reizmildernd, schleimlösend", "Schleimstoffe, Gerbstoffe, Pyrrolizidinalkaloide",
      "zur inneren Anwendung nicht mehr empfohlen"},
     "Brandlattich, Eselslattich",
     "Ausgesondert: wegen der Pyrrolizidinalkaloide nicht mehr zur inneren Anwendung."},
};

const Satz kAyurvedaDrogen[] = {
    {{"Ashwagandha", "Withania somnifera (L.) Dunal", "Withaniae radix", "Solanaceae",
      "V-P+K- Rasa: bitter, herb; Virya: erhitzend; Vipaka: süß; senkt Vata und Kapha",
      "Schwangerschaft; Schilddrüsenüberfunktion",
      "Erschöpfung, Stress, Schlafstörungen, Rekonvaleszenz, nervöse Unruhe, Muskelschwäche, "
      "nachlassende Libido",
      "stärkend (Rasayana), beruhigend, adaptogen", "Withanolide, Alkaloide, Saponine, Eisen",
      "Churna: 3 bis 6 g täglich in warmer Milch"},
     "Schlafbeere, Winterkirsche, Indischer Ginseng",
     "Eines der wichtigsten Rasayanas des Ayurveda.\n\n>Erschöpfung nach langer Krankheit<\n"
     ">Schlaflosigkeit durch Überreizung<"},
    {{"Kurkuma", "Curcuma longa L.", "Curcumae longae rhizoma", "Zingiberaceae",
      "V-P+K- Rasa: bitter, scharf; Virya: erhitzend; Vipaka: scharf; senkt Kapha, Vata",
      "Verschluss der Gallenwege, Gallensteine",
      "Verdauungsbeschwerden, Völlegefühl, Blähungen, Gelenkentzündungen, Hautunreinheiten, "
      "Wundheilungsstörungen",
      "entzündungshemmend, galletreibend, antioxidativ, blutreinigend",
      "Curcuminoide, ätherisches Öl (Turmeron), Stärke",
      "1,5 bis 3 g Pulver täglich mit etwas Fett und schwarzem Pfeffer; Paste äußerlich"},
     "Gelbwurz, Haridra, Safranwurz",
     ">Steifigkeit der Gelenke am Morgen<\n>Völlegefühl nach fettem Essen<"},
    {{"Amalaki", "Phyllanthus emblica L.", "Emblicae fructus", "Phyllanthaceae",
      "V-P-K- Rasa: alle außer salzig; Virya: kühlend; Vipaka: süß; senkt vor allem Pitta",
      "Durchfall",
      "Übersäuerung des Magens, Sodbrennen, Verstopfung, Infektanfälligkeit, Haarausfall, "
      "Augenentzündungen, Erschöpfung",
      "verjüngend (Rasayana), kühlend, abführend, immunstärkend",
      "Vitamin C, Gerbstoffe (Emblicanin), Flavonoide",
      "Churna: 3 bis 6 g täglich; Bestandteil von Triphala und Chyavanprash"},
     "Amla, Indische Stachelbeere",
     ">Brennen im Magen nach scharfem Essen<\n>frühes Ergrauen der Haare<"},
    {{"Haritaki", "Terminalia chebula Retz.", "Chebulae fructus", "Combretaceae",
      "V-P+K= Rasa: alle außer salzig; Virya: erhitzend; Vipaka: süß; senkt Vata",
      "Schwangerschaft, große Erschöpfung, Austrocknung",
      "Verstopfung, Blähungen, Hämorrhoiden, Husten, Heiserkeit, Appetitlosigkeit",
      "abführend, verdauungsfördernd, verjüngend, adstringierend",
      "Gerbstoffe (Chebulinsäure), Anthrachinone, Flavonoide",
      "Churna: 3 bis 5 g abends mit warmem Wasser"},
     "Myrobalane, Chebulische Myrobalane",
     ">harter, trockener Stuhl<\n>Blähungen mit Kollern im Bauch<"},
    {{"Brahmi", "Bacopa monnieri (L.) Wettst.", "Bacopae herba", "Plantaginaceae",
      "V-P-K= Rasa: bitter, herb; Virya: kühlend; Vipaka: süß; senkt Vata und Pitta",
      "keine bekannt; Vorsicht bei Schilddrüsenmedikamenten",
      "Konzentrationsschwäche, Vergesslichkeit, nervöse Unruhe, Schlafstörungen, Erschöpfung",
      "nervenstärkend, beruhigend, gedächtnisfördernd",
      "Bacoside (Triterpensaponine), Alkaloide, Flavonoide",
      "Churna: 1 bis 3 g täglich oder als Brahmi-Ghee"},
     "Kleines Fettblatt, Wasserysop",
     ">Vergesslichkeit bei Überarbeitung<"},
    {{"Tulsi", "Ocimum tenuiflorum L.", "Ocimi sancti herba", "Lamiaceae",
      "V-P+K- Rasa: scharf, bitter; Virya: erhitzend; Vipaka: scharf; senkt Kapha, Vata",
      "Schwangerschaft, Kinderwunsch",
      "Erkältung, Husten, Fieber, Bronchitis, Stress, Verdauungsbeschwerden",
      "schweißtreibend, schleimlösend, adaptogen, antibakteriell",
      "ätherisches Öl (Eugenol), Ursolsäure, Flavonoide",
      "Tee: 1 TL auf 200 ml, 5 bis 10 Min.; Saft der frischen Blätter mit Honig"},
     "Heiliges Basilikum, Indisches Basilikum",
     ">Fieber mit Frösteln und Gliederschmerzen<\n>verschleimte Nase am Morgen<"},
    {{"Shatavari", "Asparagus racemosus Willd.", "Asparagi racemosi radix", "Asparagaceae",
      "V-P-K+ Rasa: süß, bitter; Virya: kühlend; Vipaka: süß; senkt Vata und Pitta",
      "Verschleimung, Kapha-Überschuss, Verdauungsschwäche",
      "Erschöpfung, Wechseljahresbeschwerden, Sodbrennen, Übersäuerung des Magens, "
      "Stillschwierigkeiten",
      "stärkend (Rasayana), kühlend, befeuchtend, milchbildend",
      "Steroidsaponine (Shatavarine), Schleimstoffe, Flavonoide",
      "Churna: 3 bis 6 g täglich in warmer Milch"},
     "Indischer Spargel, Wilder Spargel",
     "Die süße, kühlende Wurzel nährt und befeuchtet; sie steigert darum Kapha.\n\n>Brennen im "
     "Magen mit Unruhe<\n>trockene Schleimhäute<"},
    {{"Neem", "Azadirachta indica A. Juss.", "Azadirachtae folium", "Meliaceae",
      "P-K-V+ Rasa: bitter, herb; Virya: kühlend; Vipaka: scharf; senkt Pitta und Kapha",
      "Schwangerschaft, Kinderwunsch, Kleinkinder; nicht über längere Zeit",
      "Hautunreinheiten, Ekzeme, Juckreiz, Zahnfleischentzündung, Fieber, Wurmbefall",
      "blutreinigend, entzündungshemmend, antibakteriell, fiebersenkend",
      "Limonoide (Nimbin, Azadirachtin), Flavonoide, Gerbstoffe",
      "Churna: 1 bis 2 g täglich über höchstens vier Wochen; Paste und Öl äußerlich"},
     "Niembaum, Indischer Flieder",
     "Der Neem gilt als die bitterste Pflanze des Ayurveda; er kühlt und trocknet und steigert "
     "darum Vata.\n\n>juckende, gerötete Haut mit Pusteln<\n>entzündetes, blutendes "
     "Zahnfleisch<"},
};

const Satz kHomEinzelmittel[] = {
    {{"Bergwohlverleih", "Arnica montana L.", "Arnica montana", "ganze frische Pflanze",
      "Zerschlagenheit, das Bett fühlt sich zu hart an",
      "Verletzung, Sturz, Überanstrengung, Operation", "abends und nachts schlimmer",
      "< Berührung, Bewegung, feuchte Kälte; > Liegen mit tiefem Kopf",
      "Prellungen, Verstauchungen, Blutergüsse, Muskelkater, Zustand nach Operationen, "
      "Zahnextraktion, Schock nach Unfall",
      "Camphora, Ignatia"},
     "Arnika, Fallkraut",
     ">Zerschlagenheitsgefühl am ganzen Körper<\n>will nicht berührt werden<\n>sagt, ihm "
     "fehle nichts<"},
    {{"Tollkirsche", "Atropa belladonna L.", "Belladonna", "ganze blühende Pflanze",
      "plötzlicher Beginn, Hitze, Röte, Klopfen", "Kälte am Kopf, Haareschneiden, Sonne",
      "rechts; 15 Uhr und nachts",
      "< Berührung, Erschütterung, Licht, Lärm, Zugluft; > Ruhe, halb aufrecht sitzen",
      "hohes Fieber, Mittelohrentzündung, Halsentzündung, pochende Kopfschmerzen, "
      "Sonnenstich, Brustdrüsenentzündung",
      "Camphora, Coffea, Opium"},
     "Belladonna, Schlafkirsche, Wolfskirsche",
     ">hochroter, heißer Kopf bei kalten Füßen<\n>klopfende Kopfschmerzen<\n>weite Pupillen<"},
    {{"Brechnuss", "Strychnos nux-vomica L.", "Nux vomica", "getrocknete reife Samen",
      "Überreizung, Ärger, Reizbarkeit, fröstelt leicht",
      "Alkohol, Kaffee, geistige Überanstrengung, Ärger, üppiges Essen, Schlafmangel",
      "morgens, nach dem Essen; erwacht um 3 Uhr",
      "< morgens, Kälte, Zugluft, Lärm, nach dem Essen; > Wärme, Ruhe, abends",
      "Magenbeschwerden, Sodbrennen, Verstopfung mit erfolglosem Drang, Kater, "
      "Schlafstörungen, Fließschnupfen tagsüber",
      "Coffea, Ignatia"},
     "Krähenauge",
     ">erfolgloser Stuhldrang<\n>erwacht um 3 Uhr und grübelt<\n"
     ">überempfindlich gegen Lärm und Licht<"},
    {{"Küchenschelle", "Pulsatilla pratensis (L.) Mill.", "Pulsatilla", "frische blühende Pflanze",
      "Wechselhaftigkeit, Weinerlichkeit, Verlangen nach Trost, durstlos",
      "fette Speisen, nasse Füße, Kummer, Hormonumstellung", "rechts; abends",
      "< Wärme, warme Räume, fette Speisen, abends; > frische Luft, langsame Bewegung, Trost",
      "Schnupfen mit gelb-grünem Schleim, Mittelohrentzündung, Bindehautentzündung, "
      "Regelstörungen, Blasenentzündung, Verdauungsbeschwerden nach fettem Essen",
      "Chamomilla, Coffea, Ignatia"},
     "Wiesen-Küchenschelle, Kuhschelle",
     ">wechselhafte Beschwerden<\n>Durstlosigkeit trotz trockenem Mund<\n>weint leicht und "
     "will getröstet werden<"},
    {{"Echte Kamille", "Matricaria recutita L.", "Chamomilla", "ganze blühende Pflanze",
      "Überempfindlichkeit gegen Schmerz, Ungeduld, Zorn", "Ärger, Zahnung, Kaffee",
      "abends bis Mitternacht", "< Wärme, Zorn, nachts, Kaffee; > Getragenwerden, Fahren",
      "Zahnungsbeschwerden, Koliken bei Säuglingen, Ohrenschmerzen, Regelschmerzen, "
      "Schlaflosigkeit bei Kindern",
      "Aconitum, Pulsatilla"},
     "Chamomilla vulgaris",
     ">Kind will getragen werden und ist nicht zufrieden<\n>eine Wange rot, die andere "
     "blass<\n>Schmerzen erscheinen unerträglich<"},
    {{"Blauer Eisenhut", "Aconitum napellus L.", "Aconitum napellus", "ganze Pflanze zur Blüte",
      "plötzlicher heftiger Beginn, Angst, Unruhe", "kalter trockener Wind, Schreck, Schock",
      "abends, um Mitternacht", "< kalter Wind, nachts, warmes Zimmer; > frische Luft, Ruhe",
      "beginnender fieberhafter Infekt, Panikattacken, Kruppanfall, Schockzustand, "
      "Herzklopfen mit Angst",
      "Acidum aceticum, Nux vomica"},
     "Sturmhut, Aconit",
     ">plötzliches hohes Fieber nach kaltem Wind<\n>Todesangst mit großer Unruhe<"},
    {{"Honigbiene", "Apis mellifica L.", "Apis mellifica", "ganze Honigbiene",
      "Schwellung, stechende und brennende Schmerzen, durstlos", "Insektenstiche, Eifersucht",
      "rechts; nachmittags",
      "< Wärme, Berührung, Druck, nachmittags; > Kälte, kalte Umschläge, frische Luft",
      "Insektenstiche, Nesselsucht, Ödeme, Halsentzündung mit Schwellung, Gelenkergüsse, "
      "Bindehautentzündung",
      "Lachesis, Natrium muriaticum"},
     "Apis",
     ">rosige, glänzende Schwellung<\n>stechende, brennende Schmerzen, besser durch "
     "Kälte<"},
    {{"Zaunrübe", "Bryonia alba L.", "Bryonia", "frische Wurzel vor der Blüte",
      "jede Bewegung verschlimmert, großer Durst", "Kälte nach Überhitzung, Ärger",
      "rechts; 21 Uhr",
      "< geringste Bewegung, Wärme, morgens; > Druck, Liegen auf der schmerzhaften Seite, Ruhe",
      "trockener Husten, Rippenfellentzündung, Gelenkschmerzen, Verstopfung mit trockenem "
      "Stuhl, Kopfschmerzen bei Bewegung",
      "Aconitum, Chamomilla, Nux vomica"},
     "Weiße Zaunrübe, Gichtrübe",
     ">trockener Husten mit Stechen in der Brust<\n>großer Durst auf kalte Getränke<"},
    {{"Ignatiusbohne", "Strychnos ignatii Bergius", "Ignatia amara", "getrocknete Samen",
      "widersprüchliche Symptome, Seufzen, Kloßgefühl", "Kummer, Enttäuschung, Heimweh, Schreck",
      "morgens und abends", "< Kummer, Trost, Kaffee, Tabakrauch; > Ablenkung, Essen, Wärme",
      "Folgen von Kummer, Schlafstörungen nach Trauerfall, Kloßgefühl im Hals, nervöse "
      "Kopfschmerzen, Weinkrämpfe",
      "Chamomilla, Cocculus, Pulsatilla"},
     "Ignatia",
     ">Kloßgefühl im Hals<\n>häufiges Seufzen<"},
    {{"Gelber Jasmin", "Gelsemium sempervirens (L.)", "Gelsemium sempervirens",
      "frischer Wurzelstock", "Schwäche, Zittern, Benommenheit, durstlos",
      "Erwartungsangst, schlechte Nachrichten, feuchtwarmes Wetter", "vormittags 10 Uhr",
      "< Aufregung, Erwartung, feuchtes Wetter; > Wasserlassen, Schwitzen, frische Luft",
      "Grippe mit Schwäche, Prüfungsangst, Lampenfieber, Kopfschmerzen vom Nacken "
      "aufsteigend, Durchfall vor Ereignissen",
      "China, Coffea"},
     "Gelsemium, Carolina-Jasmin",
     ">schwere Augenlider und Zittern vor Prüfungen<\n>Durchfall vor Aufregungen<"},
    {{"Schwefel", "Sulfur (S)", "Sulfur", "sublimierter Schwefel",
      "Brennen, Jucken, Hitze, Unordnung", "unterdrückte Hautausschläge", "links; 11 Uhr",
      "< Bettwärme, Waschen, Stehen, 11 Uhr; > trockenes warmes Wetter, Bewegung",
      "chronische Hautausschläge, Ekzeme mit Jucken, Durchfall am frühen Morgen, "
      "Hämorrhoiden, Hitzewallungen",
      "Aconitum, Camphora, Mercurius"},
     "Schwefelblüte, Sulphur",
     ">Brennen der Fußsohlen nachts im Bett<\n>Hunger gegen 11 Uhr vormittags<"},
    {{"Küchenzwiebel", "Allium cepa L.", "Allium cepa", "frische Zwiebel",
      "scharfer Fließschnupfen, milder Tränenfluss", "kalter feuchter Wind, nasse Füße",
      "von links nach rechts; abends", "< warme Räume, abends; > frische Luft, Kälte",
      "Fließschnupfen, Heuschnupfen, Kehlkopfentzündung, Nervenschmerzen nach Verletzung",
      "Arnica, Chamomilla, Nux vomica"},
     "Speisezwiebel",
     ">wundmachendes Nasensekret, milde Tränen<"},
    {{"*Gefleckter Schierling", "Conium maculatum L.", "Conium maculatum",
      "frisches blühendes Kraut", "aufsteigende Schwäche, Schwindel beim Umdrehen im Bett",
      "Unterdrückung, Alter, Verletzung der Drüsen", "nachts", "< Liegen, Umdrehen im Bett",
      "Schwindel im Alter, Drüsenverhärtungen", "Coffea, Nitricum acidum"},
     "Conium",
     "Doppelt angelegt; ersetzt durch den Eintrag Conium maculatum."},
};

const Satz kTcmDrogen[] = {
    {{"Dang Gui", "Angelica sinensis (Oliv.) Diels", "Angelicae sinensis radix", "Apiaceae",
      "warm; süß, scharf; Leber, Herz, Milz",
      "Durchfall bei Milz-Schwäche, Feuchtigkeit; Vorsicht in der Frühschwangerschaft",
      "nährt das Blut, bewegt das Blut, reguliert die Menstruation, befeuchtet den Darm",
      "Blutmangel, Menstruationsstörungen, schmerzhafte Regel, Ausbleiben der Regel, "
      "Verstopfung bei Blutmangel, Schwindel, Herzklopfen",
      "mit Huang Qi bei Qi- und Blutmangel (Dang Gui Bu Xue Tang)|mit Bai Shao, Chuan Xiong "
      "und Shu Di Huang (Si Wu Tang)",
      "6 bis 12 g im Dekokt"},
     "Chinesische Engelwurz, Dong Quai",
     "Die wichtigste Droge zum Nähren des Blutes.\n\n>blasses Gesicht und blasse Lippen<\n"
     ">Schwindel beim Aufstehen<"},
    {{"Huang Qi", "Astragalus mongholicus Bunge", "Astragali radix", "Fabaceae",
      "leicht warm; süß; Milz, Lunge",
      "Fülle-Zustände, Hitze durch Yin-Mangel, akute Infekte mit Fieber",
      "stärkt das Qi, hebt das Yang, festigt die Oberfläche, fördert die Harnausscheidung",
      "Infektanfälligkeit, Erschöpfung, spontanes Schwitzen, Organsenkung, Ödeme, schlecht "
      "heilende Wunden",
      "mit Bai Zhu und Fang Feng zur Festigung der Oberfläche (Yu Ping Feng San)",
      "9 bis 30 g im Dekokt"},
     "Tragant, Astragalus",
     ">schwitzt schon bei geringer Anstrengung<\n>erkältet sich ständig<"},
    {{"Gan Cao", "Glycyrrhiza uralensis Fisch.", "Glycyrrhizae radix", "Fabaceae",
      "neutral; süß; alle zwölf Leitbahnen",
      "Ödeme, Bluthochdruck, Kaliummangel; nicht über längere Zeit in hoher Dosis",
      "stärkt das Qi der Milz, befeuchtet die Lunge, lindert Krämpfe, harmonisiert die "
      "Rezeptur",
      "Husten, Halsschmerzen, Magenschmerzen, krampfartige Bauchschmerzen, Erschöpfung",
      "in vielen Rezepturen zur Harmonisierung der Wirkungen", "2 bis 10 g im Dekokt"},
     "Süßholzwurzel, Lakritzwurzel",
     ">krampfartige Schmerzen im Oberbauch<"},
    {{"Ren Shen", "Panax ginseng C. A. Mey.", "Ginseng radix", "Araliaceae",
      "leicht warm; süß, leicht bitter; Milz, Lunge, Herz",
      "Fülle-Zustände, Hitze, Bluthochdruck; nicht mit Li Lu kombinieren",
      "stärkt das Ursprungs-Qi kräftig, stärkt Milz und Lunge, beruhigt den Geist",
      "große Erschöpfung, Kurzatmigkeit, Appetitlosigkeit, Herzklopfen, Schlafstörungen, "
      "Vergesslichkeit",
      "mit Bai Zhu, Fu Ling und Gan Cao (Si Jun Zi Tang)", "3 bis 9 g, getrennt gekocht"},
     "Ginseng, Kraftwurz",
     ">Kurzatmigkeit bei geringer Belastung<\n>kalte Hände und Füße<"},
    {{"Bai Zhu", "Atractylodes macrocephala Koidz.", "Atractylodis macrocephalae rhiz.",
      "Asteraceae", "warm; bitter, süß; Milz, Magen",
      "Hitze durch Yin-Mangel, Durst durch Säftemangel",
      "stärkt die Milz, trocknet Feuchtigkeit, festigt die Oberfläche, beruhigt den Fötus",
      "Appetitlosigkeit, breiige Stühle, Müdigkeit nach dem Essen, Ödeme, spontanes Schwitzen",
      "mit Huang Qi und Fang Feng (Yu Ping Feng San)", "6 bis 12 g im Dekokt"},
     "Großköpfige Atractylodes",
     ">Müdigkeit nach dem Essen<\n>breiige Stühle<"},
    {{"Fu Ling", "Wolfiporia cocos (Schwein.) Ryv.", "Poria", "Polyporaceae",
      "neutral; süß, fad; Herz, Milz, Niere", "häufiges Wasserlassen bei Yang-Mangel der Niere",
      "leitet Feuchtigkeit aus, stärkt die Milz, beruhigt den Geist",
      "Ödeme, spärlicher Urin, Durchfall, Appetitlosigkeit, Herzklopfen, Schlaflosigkeit",
      "mit Bai Zhu zur Stärkung der Milz", "9 bis 15 g im Dekokt"},
     "Poria, Kokospilz",
     ">Schwere und Schwellung der Beine<"},
    {{"Chai Hu", "Bupleurum chinense DC.", "Bupleuri radix", "Apiaceae",
      "leicht kühl; bitter, scharf; Leber, Gallenblase",
      "aufsteigendes Leber-Yang, Yin-Mangel mit Hitze",
      "löst die Oberfläche, senkt Fieber, entspannt die Leber, hebt das Yang",
      "Wechselfieber, Reizbarkeit, Spannung im Brustkorb, Regelstörungen, prämenstruelles "
      "Syndrom, Organsenkung",
      "mit Dang Gui und Bai Shao (Xiao Yao San)", "3 bis 9 g im Dekokt"},
     "Hasenohr, Bupleurum",
     ">Spannungsgefühl unter den Rippen<\n>Stimmungsschwankungen vor der Regel<"},
    {{"Bai Shao", "Paeonia lactiflora Pall.", "Paeoniae radix alba", "Paeoniaceae",
      "leicht kühl; bitter, sauer; Leber, Milz", "Kälte und Leere von Milz und Magen mit Durchfall",
      "nährt das Blut, besänftigt die Leber, lindert Schmerzen, hält das Yin",
      "Menstruationsstörungen, Krämpfe in Bauch und Waden, Kopfschmerzen, Reizbarkeit, "
      "nächtliches Schwitzen",
      "mit Gan Cao bei Krämpfen (Shao Yao Gan Cao Tang)", "6 bis 15 g im Dekokt"},
     "Weiße Pfingstrosenwurzel",
     ">Wadenkrämpfe in der Nacht<"},
    {{"Chuan Xiong", "Ligusticum chuanxiong Hort.", "Chuanxiong rhizoma", "Apiaceae",
      "warm; scharf; Leber, Gallenblase, Perikard",
      "starke Regelblutung, Yin-Mangel mit Hitze, Schwangerschaft",
      "bewegt Blut und Qi, vertreibt Wind, lindert Schmerzen",
      "Kopfschmerzen, schmerzhafte Regel, Ausbleiben der Regel, Gelenkschmerzen, "
      "Brustschmerzen",
      "mit Dang Gui, Bai Shao und Shu Di Huang (Si Wu Tang)", "3 bis 9 g im Dekokt"},
     "Szechuan-Liebstöckel",
     ">stechende Kopfschmerzen<"},
    {{"Gui Zhi", "Cinnamomum cassia (L.) J. Presl", "Cinnamomi ramulus", "Lauraceae",
      "warm; scharf, süß; Herz, Lunge, Blase",
      "Hitze-Erkrankungen, Yin-Mangel mit Hitze, starke Blutungen",
      "öffnet die Oberfläche, wärmt die Leitbahnen, unterstützt das Yang",
      "Erkältung durch Wind-Kälte mit Schwitzen, Gelenkschmerzen bei Kälte, Herzklopfen, "
      "Ödeme",
      "mit Bai Shao zur Harmonisierung von Abwehr und Nähr-Qi (Gui Zhi Tang)",
      "3 bis 9 g im Dekokt"},
     "Zimtzweig, Kassiazimt",
     ">Frösteln mit leichtem Schwitzen<"},
    {{"Shu Di Huang", "Rehmannia glutinosa Libosch.", "Rehmanniae radix praeparata",
      "Orobanchaceae", "leicht warm; süß; Leber, Niere, Herz",
      "Milz-Schwäche mit Völlegefühl und Durchfall, viel Schleim",
      "nährt das Blut, stärkt Yin und Essenz der Niere",
      "Blutmangel, Schwindel, Herzklopfen, Schlaflosigkeit, Nachtschweiß, Ohrensausen, "
      "Kreuzschmerzen",
      "mit Shan Zhu Yu und Shan Yao (Liu Wei Di Huang Wan)", "9 bis 30 g im Dekokt"},
     "Präparierte Rehmannia",
     ">Ohrensausen und Schwäche im Kreuz<"},
    {{"Fang Feng", "Saposhnikovia divaricata", "Saposhnikoviae radix", "Apiaceae",
      "leicht warm; scharf, süß; Blase, Leber, Milz",
      "Blutmangel mit Krämpfen, Yin-Mangel mit Hitze",
      "vertreibt Wind, leitet Feuchtigkeit aus, lindert Krämpfe",
      "Erkältung mit Kopf- und Gliederschmerzen, juckende Hautausschläge, Gelenkschmerzen",
      "mit Huang Qi und Bai Zhu (Yu Ping Feng San)", "3 bis 9 g im Dekokt"},
     "Windschutzwurzel",
     ">Nackensteifigkeit im Wind<"},
    {{"*Ma Huang", "Ephedra sinica Stapf", "Ephedrae herba", "Ephedraceae",
      "warm; scharf, leicht bitter; Lunge, Blase",
      "Bluthochdruck, Herzerkrankungen, Schlaflosigkeit; unterliegt Beschränkungen",
      "öffnet die Oberfläche, lässt schwitzen, lässt das Lungen-Qi absteigen",
      "Erkältung durch Wind-Kälte ohne Schwitzen, Asthma, Ödeme", "mit Gui Zhi (Ma Huang Tang)",
      "2 bis 9 g im Dekokt"},
     "Meerträubel, Ephedra",
     "Ausgesondert: die Droge darf in der Praxis nicht mehr abgegeben werden."},
};

const Satz kPhytoRezepturen[] = {
    {{"Magen-Darm-Tee", "Teemischung", "Klosterrezeptur", "nach den Mahlzeiten trinken",
      "3-mal täglich 1 Tasse", "Überempfindlichkeit gegen Korbblütler",
      "Kamillenblüten 30,0|Pfefferminzblätter 30,0|Fenchelfrüchte, angestoßen 20,0|"
      "Melissenblätter 20,0",
      "Magenbeschwerden, Blähungen, Völlegefühl, krampfartige Magen-Darm-Beschwerden",
      "1 EL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Magentee, Verdauungstee",
     "Bewährte Mischung bei nervösem Magen.\n\n>Druck und Krämpfe nach dem Essen<"},
    {{"Beruhigungstee", "Teemischung", "Volksmedizin", "am Abend trinken",
      "1 bis 2 Tassen eine Stunde vor dem Schlafengehen", "keine bekannt",
      "Baldrianwurzel 40,0|Melissenblätter 30,0|Hopfenzapfen 20,0|Lavendelblüten 10,0",
      "Schlafstörungen, nervöse Unruhe, Reizbarkeit",
      "2 TL der Mischung mit 150 ml kochendem Wasser übergießen, 15 Min. ziehen lassen"},
     "Schlaftee, Nerventee",
     ">kann abends nicht abschalten<"},
    {{"Husten- und Bronchialtee", "Teemischung", "traditionelle Rezeptur",
      "heiß und schluckweise trinken", "3- bis 4-mal täglich 1 Tasse", "Bluthochdruck (Süßholz)",
      "Thymiankraut 40,0|Spitzwegerichkraut 30,0|Fenchelfrüchte, angestoßen 20,0|"
      "Süßholzwurzel 10,0",
      "Husten, Bronchitis, Erkältung, zäher Schleim",
      "1 EL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Brusttee, Hustentee",
     ">festsitzender Husten mit zähem Auswurf<"},
    {{"Blasen- und Nierentee", "Teemischung", "traditionelle Rezeptur", "dazu reichlich trinken",
      "4-mal täglich 1 Tasse", "Ödeme bei eingeschränkter Herz- oder Nierenfunktion",
      "Brennnesselkraut 30,0|Birkenblätter 30,0|Goldrutenkraut 25,0|Orthosiphonblätter 15,0",
      "Harnwegsinfekte, Blasenentzündung, Nierengrieß",
      "2 TL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Nierentee",
     ">Brennen beim Wasserlassen<"},
    {{"Herz-Kreislauf-Tee", "Teemischung", "Dr. Henrike Lindner", "über Wochen einnehmen",
      "3-mal täglich 1 Tasse", "Herzbeschwerden ärztlich abklären",
      "Weißdornblätter mit Blüten 50,0|Melissenblätter 20,0|Rosmarinblätter 15,0|"
      "Mistelkraut 15,0",
      "nervöse Herzbeschwerden, Altersherz, niedriger Blutdruck",
      "1 EL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Herztee",
     ">Herzklopfen bei Aufregung<"},
    {{"Salbei-Gurgelmischung", "Tinkturmischung", "Dr. Henrike Lindner",
      "nicht schlucken, nur gurgeln", "3-mal täglich 20 Tropfen auf ein Glas Wasser",
      "Schwangerschaft", "Salbeitinktur 40,0|Kamillentinktur 30,0|Myrrhentinktur 30,0",
      "Entzündung der Mundschleimhaut, Zahnfleischentzündung, Halsschmerzen",
      "Tinkturen zu gleichen Teilen mischen, vor Gebrauch schütteln"},
     "Gurgelwasser",
     ">wundes Zahnfleisch<"},
    {{"Ringelblumen-Wundsalbe", "Salbe", "Klosterrezeptur", "nur äußerlich anwenden",
      "2-mal täglich dünn auftragen", "Überempfindlichkeit gegen Korbblütler",
      "Ringelblumenblüten-Extrakt 10,0|Johanniskrautöl 10,0|Wollwachs 30,0|Vaseline ad 100,0",
      "Wundheilungsstörungen, Schürfwunden, rissige Haut",
      "Extrakt und Öl in die geschmolzene Grundlage einrühren, kalt rühren"},
     "Calendulasalbe",
     ">rissige, schlecht heilende Haut<"},
    {{"Erkältungstee Standard", "Teemischung", "Werkrezeptur {URHEBER}",
      "heiß trinken und warm zudecken", "3-mal täglich 1 Tasse", "keine bekannt",
      "Lindenblüten 30,0|Holunderblüten 30,0|Thymiankraut 20,0|Hagebuttenschalen 20,0",
      "Erkältung, Fieber, Husten, grippaler Infekt",
      "1 EL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Grippetee, Schwitztee",
     ">Frösteln zu Beginn einer Erkältung<"},
    {{"*Abführtee", "Teemischung", "Volksmedizin", "nur kurzzeitig anwenden", "abends 1 Tasse",
      "Darmverschluss, Schwangerschaft, Kinder unter 12 Jahren",
      "Sennesblätter 40,0|Faulbaumrinde 30,0|Pfefferminzblätter 30,0", "Verstopfung",
      "1 TL mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "",
     "Ausgesondert: durch Flohsamenschalen und Leinsamen ersetzt."},
};

const Satz kAyurvedaRezepturen[] = {
    {{"Triphala", "Churna (Pulver)", "klassische Ayurveda-Rezeptur", "abends vor dem Schlafen",
      "3 bis 5 g mit warmem Wasser", "Schwangerschaft, Durchfall",
      "Amalaki 1 Teil|Haritaki 1 Teil|Bibhitaki 1 Teil",
      "Verstopfung, Verdauungsschwäche, Augenbeschwerden, Entgiftung",
      "die drei Fruchtpulver zu gleichen Teilen mischen"},
     "Drei Früchte",
     ">träge Verdauung mit Völlegefühl<"},
    {{"Chyavanprash", "Avaleha (Fruchtmus)", "Charaka Samhita", "über Wochen einnehmen",
      "morgens 1 bis 2 TL in warmer Milch", "Diabetes (Zuckergehalt)",
      "Amalaki-Mus 500,0|Ashwagandha 20,0|Shatavari 20,0|Pippali 10,0|Ghee 60,0|Honig 100,0|"
      "Rohrzucker 200,0",
      "Infektanfälligkeit, Erschöpfung, Rekonvaleszenz, chronischer Husten",
      "Amalaki in Ghee rösten, mit Zucker einkochen, Pulver und Honig kalt einrühren"},
     "Chyawanprash",
     ">Erschöpfung nach langer Krankheit<"},
    {{"Trikatu", "Churna (Pulver)", "klassische Ayurveda-Rezeptur", "vor dem Essen",
      "2-mal täglich 1 g mit Honig", "Magengeschwür, Sodbrennen, Pitta-Überschuss",
      "Ingwer, getrocknet 1 Teil|Schwarzer Pfeffer 1 Teil|Pippali (Langer Pfeffer) 1 Teil",
      "Verdauungsschwäche, Appetitlosigkeit, Verschleimung, Übergewicht",
      "die drei Pulver zu gleichen Teilen mischen"},
     "Drei Scharfe",
     ">Schweregefühl und Verschleimung am Morgen<"},
    {{"Sitopaladi Churna", "Churna (Pulver)", "Sharngadhara Samhita", "mit Honig einnehmen",
      "3-mal täglich 3 g", "Diabetes",
      "Kandiszucker 16 Teile|Bambusmanna 8 Teile|Pippali 4 Teile|Kardamom 2 Teile|"
      "Zimtrinde 1 Teil",
      "Husten, Bronchitis, Erkältung, Fieber", "fein pulvern und mischen"},
     "",
     ">trockener Husten mit Brennen in der Brust<"},
    {{"Goldene Milch", "Getränk", "Hausrezept", "abends warm trinken", "1 Tasse täglich",
      "Gallensteine",
      "Kurkuma 1 TL|Ingwer 1/2 TL|Zimt 1/2 TL|Schwarzer Pfeffer 1 Prise|Milch 250 ml",
      "Gelenkbeschwerden, Schlafstörungen, Erkältung",
      "Gewürze in der Milch 5 Min. leise köcheln lassen, mit Honig süßen"},
     "Kurkuma-Milch, Haldi Doodh",
     ">steife Gelenke am Morgen<"},
};

const Satz kHomKomplexe[] = {
    {{"Erkältungskomplex", "Globuli", "Praxis Dr. Lindner", "bei den ersten Anzeichen",
      "3-mal täglich 5 Globuli; akut halbstündlich", "Überempfindlichkeit gegen Korbblütler",
      "Aconitum D6 10,0|Belladonna D6 10,0|Echinacea D2 10,0|Bryonia D4 10,0",
      "beginnende Erkältung, grippaler Infekt, Fieber, Gliederschmerzen",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "Grippekomplex",
     ">Fieber nach kaltem Wind<"},
    {{"Verletzungskomplex", "Tabletten", "Praxis Dr. Lindner", "nach Verletzungen sofort",
      "3-mal täglich 1 Tablette lutschen", "keine bekannt",
      "Arnica D6 25,0|Hypericum D6 25,0|Ruta D6 25,0|Bellis perennis D6 25,0",
      "Prellungen, Verstauchungen, Blutergüsse, Nervenverletzungen, Zustand nach Operationen",
      "Verreibungen mischen und tablettieren"},
     "Traumakomplex",
     ">Zerschlagenheit nach Sturz<"},
    {{"Schlafkomplex", "Dilution", "Praxis Dr. Lindner", "abends einnehmen",
      "1 Stunde vor dem Schlafen 10 Tropfen", "Alkoholkranke (Alkoholgehalt)",
      "Coffea D12 10,0|Passiflora D2 10,0|Avena sativa D2 10,0|Zincum valerianicum D6 10,0",
      "Einschlafstörungen, nervöse Unruhe, Grübeln", "Dilutionen zu gleichen Teilen mischen"},
     "Nervenkomplex",
     ">Gedankenandrang im Bett<"},
    {{"Magen-Darm-Komplex", "Dilution", "Naturapharm Elbtal", "vor dem Essen",
      "3-mal täglich 10 Tropfen", "Alkoholkranke (Alkoholgehalt)",
      "Nux vomica D6 10,0|Carbo vegetabilis D6 10,0|Lycopodium D6 10,0|"
      "Chamomilla D6 10,0",
      "Völlegefühl, Blähungen, Sodbrennen, Magenbeschwerden",
      "Dilutionen zu gleichen Teilen mischen"},
     "Verdauungskomplex",
     ">Blähungen nach dem Essen, besser durch Aufstoßen<"},
    {{"Heuschnupfenkomplex", "Globuli", "Naturapharm Elbtal", "ab Beginn des Pollenflugs",
      "3-mal täglich 5 Globuli", "keine bekannt",
      "Allium cepa D6 10,0|Euphrasia D3 10,0|Sabadilla D4 10,0|Galphimia glauca D4 10,0",
      "Heuschnupfen, Fließschnupfen, Bindehautentzündung, Niesreiz",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "Pollenkomplex",
     ">Niesanfälle mit Augenjucken<"},
    {{"Zahnungskomplex", "Globuli", "Praxis Dr. Lindner", "für Säuglinge und Kleinkinder",
      "3-mal täglich 3 Globuli", "keine bekannt",
      "Chamomilla D6 10,0|Calcium phosphoricum D6 10,0|Belladonna D6 10,0",
      "Zahnungsbeschwerden, Unruhe, Wangenrötung",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "",
     ">eine Wange rot, eine Wange blass<"},
    {{"Prüfungskomplex", "Globuli", "Werkrezeptur {URHEBER}", "vor Prüfungen",
      "am Vortag und am Prüfungstag 3-mal 5 Globuli", "keine bekannt",
      "Gelsemium D6 10,0|Argentum nitricum D6 10,0|Ignatia D6 10,0",
      "Prüfungsangst, Lampenfieber, Durchfall vor Ereignissen",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "Lampenfieberkomplex",
     ">Zittern und Durchfall vor Prüfungen<"},
    {{"Venenkomplex", "Dilution", "Naturapharm Elbtal", "über Wochen einnehmen",
      "3-mal täglich 15 Tropfen", "Alkoholkranke (Alkoholgehalt)",
      "Hamamelis D3 10,0|Aesculus D3 10,0|Pulsatilla D4 10,0|Calcium fluoratum D6 10,0",
      "Krampfadern, schwere Beine, Hämorrhoiden", "Dilutionen zu gleichen Teilen mischen"},
     "",
     ">schwere, müde Beine am Abend<"},
    {{"*Hustenkomplex alt", "Dilution", "Praxis Dr. Lindner", "", "3-mal täglich 10 Tropfen",
      "keine bekannt", "Drosera D3 10,0|Ipecacuanha D4 10,0|Bryonia D4 10,0",
      "Reizhusten, Keuchhusten", "Dilutionen zu gleichen Teilen mischen"},
     "",
     "Ausgesondert: ersetzt durch die neue Hustenmischung."},
};

const Satz kTcmRezepturen[] = {
    {{"Si Jun Zi Tang", "Dekokt", "He Ji Ju Fang (Song-Zeit)", "vor den Mahlzeiten warm",
      "täglich 1 Dosis in 2 Portionen", "Fülle-Zustände, hohes Fieber",
      "Ren Shen 9 g|Bai Zhu 9 g|Fu Ling 9 g|Zhi Gan Cao 6 g",
      "Qi-Mangel von Milz und Magen, Appetitlosigkeit, breiige Stühle, Müdigkeit",
      "stärkt das Qi, stärkt die Milz"},
     "Vier-Edle-Dekokt",
     ">blasses Gesicht, leise Stimme, Müdigkeit<"},
    {{"Dang Gui Bu Xue Tang", "Dekokt", "Nei Wai Shang Bian Huo Lun", "warm trinken",
      "täglich 1 Dosis", "Yin-Mangel mit Hitze", "Huang Qi 30 g|Dang Gui 6 g",
      "Blutmangel nach Blutverlust, Erschöpfung, Fieber durch Blutmangel, schlecht heilende "
      "Wunden",
      "stärkt das Qi, um Blut zu bilden"},
     "",
     ">Erschöpfung nach Geburt oder Blutverlust<"},
    {{"Xiao Yao San", "Pulver oder Dekokt", "He Ji Ju Fang (Song-Zeit)",
      "über mehrere Zyklen einnehmen", "2-mal täglich 6 bis 9 g", "Yin-Mangel mit Hitze",
      "Chai Hu 9 g|Dang Gui 9 g|Bai Shao 9 g|Bai Zhu 9 g|Fu Ling 9 g|Zhi Gan Cao 4,5 g|"
      "Sheng Jiang 3 g|Bo He 3 g",
      "Leber-Qi-Stagnation, prämenstruelles Syndrom, Reizbarkeit, unregelmäßige Regel, "
      "Spannung im Brustkorb",
      "entspannt die Leber, stärkt die Milz, nährt das Blut"},
     "Umherstreifen-Pulver",
     ">Brustspannen und Gereiztheit vor der Regel<"},
    {{"Gui Zhi Tang", "Dekokt", "Shang Han Lun", "warm trinken, danach warme Suppe",
      "bis zu leichtem Schwitzen", "Wind-Hitze, Fieber ohne Frösteln",
      "Gui Zhi 9 g|Bai Shao 9 g|Sheng Jiang 9 g|Da Zao 4 Stück|Zhi Gan Cao 6 g",
      "Erkältung durch Wind-Kälte mit Schwitzen, Frösteln, Kopfschmerzen",
      "löst die Oberfläche, harmonisiert Abwehr- und Nähr-Qi"},
     "Zimtzweig-Dekokt",
     ">Abneigung gegen Wind mit leichtem Schwitzen<"},
    {{"Yu Ping Feng San", "Pulver", "Dan Xi Xin Fa", "über den Winter einnehmen",
      "2-mal täglich 6 bis 9 g", "Nachtschweiß durch Yin-Mangel",
      "Huang Qi 18 g|Bai Zhu 12 g|Fang Feng 6 g",
      "Infektanfälligkeit, spontanes Schwitzen, häufige Erkältungen, Heuschnupfen",
      "stärkt das Qi, festigt die Oberfläche"},
     "Jadewindschirm-Pulver",
     ">erkältet sich bei jedem Luftzug<"},
    {{"Si Wu Tang", "Dekokt", "He Ji Ju Fang (Song-Zeit)", "nach der Regel einnehmen",
      "täglich 1 Dosis", "Milz-Schwäche mit Durchfall",
      "Shu Di Huang 12 g|Dang Gui 9 g|Bai Shao 9 g|Chuan Xiong 6 g",
      "Blutmangel, Regelstörungen, Schwindel, trockene Haut, blasse Nägel",
      "nährt und bewegt das Blut"},
     "Vier-Substanzen-Dekokt",
     ">blasse Lippen und Nägel<"},
    {{"Liu Wei Di Huang Wan", "Pillen", "Werkrezeptur {URHEBER}", "über Monate einnehmen",
      "2-mal täglich 8 Pillen", "Milz-Schwäche mit Durchfall, Kälte",
      "Shu Di Huang 24 g|Shan Zhu Yu 12 g|Shan Yao 12 g|Ze Xie 9 g|Mu Dan Pi 9 g|Fu Ling 9 g",
      "Nieren-Yin-Mangel, Nachtschweiß, Ohrensausen, Kreuzschmerzen, Hitzewallungen",
      "nährt das Yin von Niere und Leber"},
     "Sechs-Geschmäcker-Pillen",
     ">Hitze an Handflächen und Fußsohlen am Abend<"},
    {{"Bu Zhong Yi Qi Tang", "Dekokt", "Pi Wei Lun (Li Dongyuan)", "vor den Mahlzeiten",
      "täglich 1 Dosis", "Yin-Mangel mit Hitze, aufsteigendes Leber-Yang",
      "Huang Qi 15 g|Ren Shen 9 g|Bai Zhu 9 g|Zhi Gan Cao 6 g|Dang Gui 6 g|Chen Pi 6 g|"
      "Sheng Ma 3 g|Chai Hu 3 g",
      "Organsenkung, chronischer Durchfall, Erschöpfung, Fieber durch Qi-Mangel",
      "stärkt die Mitte, hebt das Yang"},
     "",
     ">Schweregefühl und Senkungsbeschwerden<"},
    {{"*Ma Huang Tang", "Dekokt", "Shang Han Lun", "", "nur kurz bis zum Schwitzen",
      "Bluthochdruck, Herzerkrankungen", "Ma Huang 9 g|Gui Zhi 6 g|Xing Ren 9 g|Zhi Gan Cao 3 g",
      "Erkältung durch Wind-Kälte ohne Schwitzen, Asthma", "öffnet die Oberfläche"},
     "",
     "Ausgesondert: enthält Ma Huang."},
};

// The delivered update pairs (".UPM"/".UPI") of drugs and recipes of every set: each brings
// a revised record of a name the library holds, a record the library lacks and a deletion (a
// record saved under its name and then marked deleted, "*" before the name), so that the
// maintenance window's swap, merge and record export have a delivery to work on.
const Satz kDrogenLieferung[] = {
    {{"Kamille", "Matricaria recutita L.", "Matricariae flos", "Asteraceae",
      "bitter, aromatisch, leicht wärmend",
      "Überempfindlichkeit gegen Korbblütler; nicht am Auge anwenden",
      "Magenbeschwerden, Blähungen, Magenschleimhautentzündung, krampfartige "
      "Magen-Darm-Beschwerden, Entzündung der Mundschleimhaut, Zahnfleischentzündung, "
      "Hautentzündungen, Wundheilungsstörungen, Erkältung, Nebenhöhlenentzündung",
      "entzündungshemmend, krampflösend, wundheilungsfördernd, blähungstreibend",
      "ätherisches Öl mit Bisabolol und Chamazulen, Flavonoide (Apigenin), Schleimstoffe",
      "Tee: 1 EL Blüten auf 150 ml kochendes Wasser, 10 Min. bedeckt ziehen lassen"},
     "Echte Kamille, Feldkamille, Mägdeblume",
     "Überarbeitet: Dampfinhalation bei Nebenhöhlenentzündung, Hinweis zur Anwendung am "
     "Auge.\n\n>krampfartige Bauchschmerzen<\n>Völlegefühl und Blähungen nach dem Essen<\n"
     ">verstopfte Nase mit Druck über den Augen<"},
    {{"Guduchi", "Tinospora cordifolia Miers", "Tinosporae caulis", "Menispermaceae",
      "V-P-K- Rasa: bitter, herb; Virya: erhitzend; Vipaka: süß; senkt alle drei Doshas",
      "Schwangerschaft; Vorsicht bei Diabetesmitteln",
      "Fieber, Infektanfälligkeit, Gelenkentzündungen, Hautunreinheiten, Erschöpfung",
      "immunstärkend, fiebersenkend, verjüngend (Rasayana), entzündungshemmend",
      "Bitterstoffe (Diterpenlactone), Alkaloide (Berberin), Glykoside",
      "Churna: 3 bis 6 g täglich; Saft des frischen Stängels"},
     "Amrita, Herzblättriger Mondsame",
     "Neu in der Lieferung.\n\n>Fieber, das immer wiederkehrt<\n>Gelenke heiß und "
     "geschwollen<"},
    {{"*Löwenzahn", "Taraxacum officinale F. H. Wigg.", "Taraxaci radix cum herba", "Asteraceae",
      "bitter, kühlend", "Verschluss der Gallenwege", "Verdauungsbeschwerden",
      "galletreibend, harntreibend", "Bitterstoffe, Inulin", "Tee: 1 TL auf 150 ml"},
     "Kuhblume, Pusteblume",
     "In der Lieferung gelöscht."},
};

const Satz kRezepturenLieferung[] = {
    {{"Magen-Darm-Tee", "Teemischung", "Klosterrezeptur", "nach den Mahlzeiten trinken",
      "3-mal täglich 1 Tasse", "Überempfindlichkeit gegen Korbblütler",
      "Kamillenblüten 30,0|Pfefferminzblätter 25,0|Fenchelfrüchte, angestoßen 25,0|"
      "Melissenblätter 20,0",
      "Magenbeschwerden, Blähungen, Völlegefühl, krampfartige Magen-Darm-Beschwerden",
      "1 EL der Mischung mit 150 ml kochendem Wasser übergießen, 10 Min. ziehen lassen"},
     "Magentee, Verdauungstee",
     "Überarbeitet: mehr Fenchel, weniger Pfefferminze.\n\n>Druck und Krämpfe nach dem "
     "Essen<"},
    {{"Ashwagandha-Milch", "Getränk", "klassische Ayurveda-Rezeptur", "abends trinken",
      "1 Tasse vor dem Schlafengehen", "Schwangerschaft; Schilddrüsenüberfunktion",
      "Ashwagandha 3,0|Milch 200,0|Kardamom 0,5|Honig 5,0",
      "Erschöpfung, Schlafstörungen, nervöse Unruhe",
      "Pulver in der Milch aufkochen, etwas abkühlen lassen, Honig einrühren"},
     "Schlafmilch",
     "Neu in der Lieferung.\n\n>erschöpft und doch unruhig am Abend<"},
    {{"*Salbei-Gurgelmischung", "Teemischung", "Volksmedizin", "gurgeln", "3-mal täglich",
      "keine bekannt", "Salbeiblätter 50,0|Kamillenblüten 50,0", "Halsschmerzen",
      "1 EL auf 150 ml"},
     "",
     "In der Lieferung gelöscht."},
};

const Satz kHomEinzelmittelLieferung[] = {
    {{"Bergwohlverleih", "Arnica montana L.", "Arnica montana", "ganze frische Pflanze",
      "Zerschlagenheit, das Bett fühlt sich zu hart an",
      "Verletzung, Sturz, Überanstrengung, Operation, Zahnbehandlung",
      "abends und nachts schlimmer",
      "< Berührung, Bewegung, feuchte Kälte; > Liegen mit tiefem Kopf",
      "Prellungen, Verstauchungen, Blutergüsse, Muskelkater, Zustand nach Operationen, "
      "Zahnextraktion, Schock nach Unfall, Nasenbluten nach Verletzung",
      "Camphora, Ignatia"},
     "Arnika, Fallkraut",
     "Überarbeitet: Zahnbehandlung und Nasenbluten ergänzt.\n\n>Zerschlagenheitsgefühl am "
     "ganzen Körper<\n>will nicht berührt werden<"},
    {{"Ringelblume", "Calendula officinalis L.", "Calendula", "blühendes Kraut",
      "Wunden, die schlecht heilen und stark schmerzen", "Schnitt, Riss, Operation",
      "morgens schlimmer", "< feuchtes Wetter, Zugluft; > Ruhe, Wärme",
      "Risswunden, Schnittwunden, Zustand nach Operationen, Dammriss", "Arnica"},
     "Calendula",
     "Neu in der Lieferung.\n\n>Schmerz der Wunde größer als die Verletzung<"},
    {{"*Küchenzwiebel", "Allium cepa L.", "Allium cepa", "frische Zwiebel", "Fließschnupfen",
      "Kälte", "links", "< warmes Zimmer; > frische Luft", "Heuschnupfen", "Arnica"},
     "Zwiebel",
     "In der Lieferung gelöscht."},
};

const Satz kHomKomplexeLieferung[] = {
    {{"Erkältungskomplex", "Globuli", "Praxis Dr. Lindner", "bei den ersten Anzeichen",
      "3-mal täglich 5 Globuli; akut stündlich", "Überempfindlichkeit gegen Korbblütler",
      "Aconitum D6 10,0|Belladonna D6 10,0|Echinacea D2 10,0|Bryonia D4 10,0|Ferrum "
      "phosphoricum D12 10,0",
      "beginnende Erkältung, grippaler Infekt, Fieber, Gliederschmerzen",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "Grippekomplex",
     "Überarbeitet: Ferrum phosphoricum ergänzt.\n\n>Fieber nach kaltem Wind<"},
    {{"Reisekomplex", "Globuli", "Praxis Dr. Lindner", "vor und während der Reise",
      "halbstündlich 3 Globuli", "keine bekannt",
      "Cocculus D6 10,0|Tabacum D6 10,0|Petroleum D8 10,0",
      "Reisekrankheit, Übelkeit, Schwindel beim Fahren",
      "zu gleichen Teilen mischen, Globuli mit der Mischung tränken"},
     "Reiseübelkeitskomplex",
     "Neu in der Lieferung.\n\n>Übelkeit beim Blick aus dem fahrenden Wagen<"},
    {{"*Zahnungskomplex", "Globuli", "Praxis Dr. Lindner", "für Säuglinge",
      "3-mal täglich 3 Globuli", "keine bekannt", "Chamomilla D6 10,0", "Zahnungsbeschwerden",
      "Globuli tränken"},
     "",
     "In der Lieferung gelöscht."},
};

const Satz kTcmDrogenLieferung[] = {
    {{"Gan Cao", "Glycyrrhiza uralensis Fisch.", "Glycyrrhizae radix", "Fabaceae",
      "neutral; süß; alle zwölf Leitbahnen",
      "Ödeme, Bluthochdruck, Kaliummangel, Schwangerschaft; nicht über längere Zeit",
      "stärkt das Qi der Milz, befeuchtet die Lunge, lindert Krämpfe, harmonisiert die "
      "Rezeptur",
      "Husten, Halsschmerzen, Magenschmerzen, krampfartige Bauchschmerzen, Erschöpfung",
      "in vielen Rezepturen zur Harmonisierung der Wirkungen", "2 bis 6 g im Dekokt"},
     "Süßholzwurzel, Lakritzwurzel",
     "Überarbeitet: Schwangerschaft als Gegenanzeige, geringere Dosis.\n\n>krampfartige "
     "Schmerzen im Oberbauch<"},
    {{"Dang Shen", "Codonopsis pilosula Nannf.", "Codonopsis radix", "Campanulaceae",
      "neutral; süß; Milz, Lunge", "Fülle-Zustände, Hitze",
      "stärkt das Qi von Milz und Lunge, nährt das Blut",
      "Müdigkeit, Appetitlosigkeit, breiige Stühle, Kurzatmigkeit, Infektanfälligkeit",
      "mit Bai Zhu und Fu Ling an Stelle von Ren Shen", "9 bis 30 g im Dekokt"},
     "Glockenwinde",
     "Neu in der Lieferung.\n\n>Müdigkeit nach dem Essen<"},
    {{"*Fang Feng", "Saposhnikovia divaricata", "Saposhnikoviae radix", "Apiaceae",
      "leicht warm; scharf, süß; Blase, Leber", "Blutmangel", "vertreibt Wind", "Erkältung",
      "mit Huang Qi", "3 bis 9 g im Dekokt"},
     "Windschutzwurzel",
     "In der Lieferung gelöscht."},
};

const Satz kTcmRezepturenLieferung[] = {
    {{"Xiao Yao San", "Pulver", "He Ji Ju Fang (Song-Zeit)", "vor den Mahlzeiten",
      "2-mal täglich 6 g", "Yin-Mangel mit Hitze, Schwangerschaft",
      "Chai Hu 9 g|Dang Gui 9 g|Bai Shao 9 g|Bai Zhu 9 g|Fu Ling 9 g|Zhi Gan Cao 4,5 g|"
      "Bo He 3 g|Sheng Jiang 3 g",
      "Leber-Qi-Stagnation, prämenstruelle Beschwerden, Reizbarkeit, Verdauungsbeschwerden",
      "bewegt das Leber-Qi, stärkt die Milz, nährt das Blut"},
     "Umherstreifen-Pulver",
     "Überarbeitet: Schwangerschaft als Gegenanzeige.\n\n>Brustspannen und Gereiztheit vor "
     "der Regel<"},
    {{"Gui Pi Tang", "Dekokt", "Ji Sheng Fang", "abends warm trinken", "täglich 1 Dosis",
      "Hitze, Fülle-Zustände",
      "Huang Qi 12 g|Dang Shen 9 g|Bai Zhu 9 g|Fu Ling 9 g|Long Yan Rou 9 g|Suan Zao Ren 9 g|"
      "Dang Gui 6 g|Zhi Gan Cao 3 g",
      "Schlafstörungen, Herzklopfen, Vergesslichkeit, Müdigkeit, Blutmangel",
      "stärkt Milz und Herz, nährt das Blut, beruhigt den Geist"},
     "Dekokt zur Rückkehr zur Milz",
     "Neu in der Lieferung.\n\n>grübelt nachts und schläft schlecht ein<"},
    {{"*Yu Ping Feng San", "Pulver", "Dan Xi Xin Fa", "über den Winter", "2-mal täglich 6 g",
      "Nachtschweiß", "Huang Qi 18 g|Bai Zhu 12 g|Fang Feng 6 g", "Infektanfälligkeit",
      "festigt die Oberfläche"},
     "Jadewindschirm-Pulver",
     "In der Lieferung gelöscht."},
};

const Satz kFertigarzneien[] = {
    {{"Gastrolind Tropfen", "Tropfen", "Kräuterwerk Lindenau", "20 ml, 50 ml, 100 ml",
      "3-mal täglich 20 Tropfen vor den Mahlzeiten",
      "Überempfindlichkeit gegen Korbblütler; Schwangerschaft",
      "100 g enthalten: Kamillenblüten-Fluidextrakt 20 g|Pfefferminzblätter-Tinktur 15 g|"
      "Kümmel-Tinktur 10 g|Alkoholgehalt 31 Vol.-%",
      "krampflösend, blähungstreibend, entzündungshemmend",
      "funktionelle Magen-Darm-Beschwerden, Blähungen, Völlegefühl, Reizmagen"},
     "",
     ">Krämpfe und Druck im Oberbauch<"},
    {{"Valerin Nacht Dragees", "Dragees", "Phytowerk Sonnfeld", "30, 60, 100 Stück",
      "1 bis 2 Dragees eine halbe Stunde vor dem Schlafen", "Kinder unter 12 Jahren",
      "1 Dragee enthält: Baldrianwurzel-Trockenextrakt 250 mg|Hopfenzapfen-Trockenextrakt 60 mg",
      "beruhigend, schlaffördernd", "Einschlafstörungen, nervöse Unruhe"},
     "",
     ">Einschlafstörungen durch Grübeln<"},
    {{"Hyperilux 425 mg Kapseln", "Hartkapseln", "Naturapharm Elbtal", "30, 60, 100 Kapseln",
      "1-mal täglich 1 Kapsel", "Lichtempfindlichkeit; nicht mit Ciclosporin, Indinavir, der Pille",
      "1 Kapsel enthält: Johanniskraut-Trockenextrakt 425 mg", "stimmungsaufhellend",
      "leichte depressive Verstimmung, nervöse Unruhe"},
     "",
     ">gedrückte Stimmung, Antriebslosigkeit<"},
    {{"Cardiolind Weißdorn Tropfen", "Tropfen", "Kräuterwerk Lindenau", "50 ml, 100 ml",
      "3-mal täglich 20 Tropfen", "keine bekannt",
      "100 g enthalten: Weißdornblätter mit Blüten-Fluidextrakt 100 g|"
      "Alkoholgehalt 45 Vol.-%",
      "herzstärkend, durchblutungsfördernd", "nachlassende Herzleistung, Altersherz"},
     "",
     ">Leistungsabfall und Herzklopfen<"},
    {{"Bronchoflor Hustensaft", "Sirup", "Phytowerk Sonnfeld", "100 ml, 200 ml",
      "3-mal täglich 5 ml", "Fructoseunverträglichkeit",
      "100 ml enthalten: Thymiankraut-Fluidextrakt 10 g|Efeublätter-Trockenextrakt 0,7 g",
      "schleimlösend, krampflösend", "Husten, Bronchitis, Erkältung"},
     "",
     ">festsitzender Husten<"},
    {{"Calendan Wundsalbe", "Salbe", "Naturapharm Elbtal", "25 g, 50 g, 100 g",
      "2-mal täglich dünn auftragen", "Überempfindlichkeit gegen Korbblütler",
      "100 g enthalten: Ringelblumenblüten-Extrakt 10 g", "wundheilungsfördernd",
      "Wunden, Schürfwunden, Unterschenkelgeschwür, rissige Haut"},
     "",
     ">schlecht heilende Wunden<"},
    {{"Urtivita Blasentee", "Filterbeutel", "Kräuterwerk Lindenau", "20 Filterbeutel",
      "3- bis 4-mal täglich 1 Beutel", "Ödeme bei Herz- oder Nierenschwäche",
      "1 Beutel enthält: Brennnesselkraut 0,8 g|Birkenblätter 0,6 g|Goldrutenkraut 0,6 g",
      "harntreibend, entzündungshemmend", "Blasenentzündung, Harnwegsinfekte, Nierengrieß"},
     "",
     ">häufiger Harndrang<"},
    {{"Curcumin Plus Kapseln", "Kapseln", "Ayurveda Manufaktur Rhön", "60, 120 Kapseln",
      "2-mal täglich 1 Kapsel zum Essen", "Gallensteine",
      "1 Kapsel enthält: Kurkuma-Extrakt 400 mg|Schwarzer Pfeffer-Extrakt 5 mg",
      "entzündungshemmend, galletreibend", "Verdauungsbeschwerden, Völlegefühl, Gelenkbeschwerden"},
     "",
     ">Steifigkeit der Gelenke am Morgen<"},
    {{"Arnilind Gel", "Gel", "Kräuterwerk Lindenau", "50 g, 100 g",
      "mehrmals täglich dünn auftragen", "offene Wunden, Überempfindlichkeit gegen Arnika",
      "100 g enthalten: Arnikablüten-Tinktur 50 g", "abschwellend, schmerzlindernd",
      "Prellungen, Verstauchungen, Blutergüsse, Muskelschmerzen"},
     "",
     ">blaue Flecken nach Stoß<"},
    {{"*Nervotin Tropfen", "Tropfen", "Phytowerk Sonnfeld", "50 ml", "3-mal täglich 20 Tropfen",
      "Alkoholkranke", "100 g enthalten: Baldrian-Tinktur 50 g|Melissen-Tinktur 50 g", "beruhigend",
      "nervöse Unruhe"},
     "",
     "Außer Handel."},
};

const Satz kKrankheitsbilder[] = {
    {{"Erkältung", "Rhinopharyngitis acuta", "Infektionskrankheiten",
      "Nase, Rachen, Bronchien, Allgemeinbefinden",
      "Schnupfen, Halsschmerzen, Husten, Frösteln, leichtes Fieber, Gliederschmerzen, "
      "Abgeschlagenheit",
      "Virusinfektion, Unterkühlung, geschwächte Abwehr",
      "Fieber über 39 °C, Atemnot oder Beschwerden länger als zehn Tage: ärztlich abklären"},
     "Grippaler Infekt, Schnupfen",
     "Phytotherapie: Lindenblüten- und Holunderblütentee zum Schwitzen, Thymian bei Husten, "
     "Kamillendampf zur Inhalation.\nHomöopathie: Aconitum im Beginn nach kaltem Wind, "
     "Belladonna bei plötzlichem hohem Fieber, Gelsemium bei Schwäche und Zittern.\n"
     "Ayurveda: Tulsi-Ingwer-Tee, Sitopaladi Churna.\nTCM: Gui Zhi Tang bei Wind-Kälte mit "
     "Schwitzen; vorbeugend Yu Ping Feng San.\nAllgemein: Bettruhe, reichlich trinken, "
     "Wärme."},
    {{"Gastritis", "Gastritis", "Verdauungssystem", "Magen, Zwölffingerdarm",
      "Druck und Brennen im Oberbauch, Übelkeit, Aufstoßen, Appetitlosigkeit, Völlegefühl",
      "Stress, Alkohol, Nikotin, Schmerzmittel, Helicobacter pylori",
      "Teerstuhl, Bluterbrechen, Gewichtsverlust: sofort ärztlich abklären"},
     "Magenschleimhautentzündung",
     "Phytotherapie: Kamillen-Rollkur morgens nüchtern, Süßholzwurzel, Leinsamenschleim.\n"
     "Homöopathie: Nux vomica nach Ärger und Genussmitteln.\nAyurveda: Amalaki bei Brennen "
     "(Pitta).\nAllgemein: kleine Mahlzeiten, keine scharfen Gewürze, Kaffee und Alkohol "
     "meiden."},
    {{"Schlafstörungen", "Insomnia", "Nervensystem", "Psyche, Nervensystem",
      "Einschlafstörungen, Durchschlafstörungen, frühes Erwachen, Tagesmüdigkeit, "
      "Konzentrationsschwäche",
      "Stress, Sorgen, Schichtarbeit, Koffein, Alkohol, Schmerzen, Depression",
      "Abhängigkeit von Schlafmitteln; nächtliche Atemaussetzer ausschließen"},
     "Insomnie, Schlaflosigkeit",
     "Phytotherapie: Baldrian, Melisse, Hopfen, Passionsblume, über Wochen.\nHomöopathie: "
     "Coffea bei Gedankenandrang, Ignatia nach Kummer, Nux vomica bei Erwachen um 3 Uhr.\n"
     "Ayurveda: Ashwagandha in warmer Milch, Brahmi.\nAllgemein: feste Schlafenszeiten, "
     "kein Bildschirm vor dem Schlafen."},
    {{"Migräne", "Hemicrania", "Nervensystem", "Kopf, Augen, Verdauung",
      "einseitiger pulsierender Kopfschmerz, Übelkeit, Erbrechen, Licht- und "
      "Lärmempfindlichkeit, Aura mit Sehstörungen",
      "Veranlagung, Hormonschwankungen, Stress, Schlafmangel, bestimmte Nahrungsmittel",
      "plötzlich heftigster Kopfschmerz, Lähmungen, Sprachstörungen: Notfall"},
     "Hemikranie",
     "Phytotherapie: Mutterkraut zur Vorbeugung, Pfefferminzöl auf Stirn und Schläfen.\n"
     "Homöopathie: Belladonna bei klopfendem Schmerz, Gelsemium bei Schmerz vom Nacken "
     "aufsteigend.\nTCM: Chuan Xiong bei stechendem Kopfschmerz.\nAllgemein: "
     "Kopfschmerztagebuch, Auslöser meiden, Entspannungsverfahren."},
    {{"Blasenentzündung", "Cystitis", "Urogenitalsystem", "Blase, Harnröhre",
      "häufiger Harndrang, Brennen beim Wasserlassen, Schmerzen über dem Schambein, "
      "trüber Urin",
      "bakterielle Infektion, Unterkühlung, geringe Trinkmenge",
      "Fieber, Flankenschmerzen, Blut im Urin, Schwangerschaft, Männer, Kinder: ärztlich "
      "abklären"},
     "Zystitis, Harnwegsinfekt",
     "Phytotherapie: Durchspülung mit Brennnessel, Birke und Goldrute, reichlich "
     "trinken.\nHomöopathie: Cantharis bei heftigem Brennen, Apis bei stechendem Schmerz.\n"
     "Allgemein: Wärme, warme Füße, Blase regelmäßig entleeren."},
    {{"Bronchitis", "Bronchitis acuta", "Atemwege", "Bronchien, Luftröhre",
      "Husten, zunächst trocken, dann mit Auswurf, Brustschmerzen beim Husten, leichtes "
      "Fieber",
      "Virusinfektion nach Erkältung, Rauchen, Staub",
      "Atemnot, hohes Fieber, blutiger Auswurf: ärztlich abklären"},
     "Luftröhrenentzündung",
     "Phytotherapie: Thymian, Spitzwegerich, Efeu, Fenchel; Inhalation mit "
     "Kamillendampf.\nHomöopathie: Bryonia bei trockenem Husten mit Stechen.\nAyurveda: "
     "Sitopaladi Churna mit Honig.\nAllgemein: reichlich trinken, nicht rauchen."},
    {{"Prellung", "Contusio", "Verletzungen", "Haut, Muskeln, Gelenke",
      "Schwellung, Druckschmerz, Bluterguss, Bewegungseinschränkung", "Stoß, Sturz, Schlag",
      "Verdacht auf Knochenbruch, starke Schwellung eines Gelenks: Röntgen"},
     "Kontusion, Bluterguss",
     "Sofort: kühlen, hochlagern, ruhigstellen.\nPhytotherapie: Arnika-Umschläge, "
     "Beinwellsalbe.\nHomöopathie: Arnica montana D6, danach Ruta oder Bellis perennis."},
    {{"Reizdarm", "Colon irritabile", "Verdauungssystem", "Darm, Psyche",
      "wechselnde Stuhlgewohnheiten, Bauchschmerzen, Blähungen, Völlegefühl, Besserung nach "
      "dem Stuhlgang",
      "Stress, Ernährung, gestörte Darmflora, nach Infekten",
      "Blut im Stuhl, Gewichtsverlust, nächtlicher Durchfall, Beginn nach dem 50. "
      "Lebensjahr: Darmspiegelung"},
     "Reizdarmsyndrom",
     "Phytotherapie: Pfefferminzöl-Kapseln, Kümmel, Fenchel, Kamille; "
     "Flohsamenschalen.\nHomöopathie: Nux vomica, Lycopodium, Argentum nitricum.\nAyurveda: "
     "Triphala bei Verstopfung.\nAllgemein: regelmäßige Mahlzeiten, Entspannung."},
    {{"Bluthochdruck", "Hypertonia arterialis", "Herz-Kreislauf-System", "Herz, Gefäße, Nieren",
      "oft beschwerdefrei, Kopfschmerzen am Morgen, Schwindel, Ohrensausen, Nasenbluten",
      "Übergewicht, Salz, Bewegungsmangel, Stress, Veranlagung, Nierenerkrankungen",
      "Werte über 180/110 mit Beschwerden: Notfall; Medikamente nicht eigenmächtig absetzen"},
     "Hypertonie",
     "Phytotherapie: Weißdorn, Mistel, Knoblauch, Olivenblätter als Ergänzung.\nAllgemein: "
     "Ausdauersport, salzarme Kost, Gewicht reduzieren, Blutdruck regelmäßig messen."},
    {{"Wechseljahresbeschwerden", "Climacterium", "Frauenheilkunde", "Hormonsystem, Psyche",
      "Hitzewallungen, Schweißausbrüche, Schlafstörungen, Stimmungsschwankungen, "
      "Herzklopfen",
      "nachlassende Funktion der Eierstöcke",
      "Blutungen nach der Menopause: gynäkologisch abklären"},
     "Klimakterium",
     "Phytotherapie: Traubensilberkerze, Salbei gegen Schweiß, Johanniskraut, Rotklee.\n"
     "Homöopathie: Lachesis, Sepia, Pulsatilla nach dem Arzneimittelbild.\nTCM: Liu Wei Di "
     "Huang Wan bei Hitze an Händen und Füßen."},
    {{"Neurodermitis", "Dermatitis atopica", "Hautkrankheiten", "Haut, Immunsystem",
      "Juckreiz, trockene Haut, Ekzeme in Armbeugen und Kniekehlen, Schlafstörungen durch "
      "Juckreiz",
      "Veranlagung, Allergien, Stress, trockene Heizungsluft",
      "Infektion der Ekzeme mit Eiter oder Bläschen: ärztlich behandeln"},
     "Atopisches Ekzem",
     "Phytotherapie: Nachtkerzenöl, Borretschöl, Ringelblumensalbe, Kamillenbäder.\n"
     "Homöopathie: Sulfur nach dem Arzneimittelbild.\nAllgemein: rückfettende Pflege, "
     "Baumwollkleidung, Auslöser meiden."},
    {{"*Grippe alt", "Influenza", "Infektionskrankheiten", "Atemwege, Allgemeinbefinden",
      "hohes Fieber, Kopf- und Gliederschmerzen, trockener Husten", "Influenzaviren",
      "Risikogruppen: ärztlich behandeln"},
     "Influenza",
     "Doppelt angelegt; siehe Erkältung."},
};

// ---------------------------------------------------------------------------------------------
// Writing

// Services of a program without windows: messages and beeps go to stderr and are counted,
// since any of them means the store refused something; the date is fixed so that every run
// writes the same bytes, and each yield moves the clock a second on, so that the pauses of the
// keyword builders pass at once.
class Konsole : public MessageSink, public Sound, public Clock {
  public:
    int show(const std::string& text, int, const std::string& title) override {
        std::cerr << "velorin_demodata:" << title << ": " << text << '\n';
        ++meldungen;
        return kOk;
    }
    void beep() override {
        std::cerr << "velorin_demodata: Signalton\n";
        ++meldungen;
    }
    void play(const std::string&) override {}
    double now() override { return sekunden; }
    CalendarDate today() override { return {2025, 3, 14}; }
    void yield() override { sekunden += 1; }

    int meldungen = 0;
    double sekunden = 0;
};

std::runtime_error fehler(std::string_view name, const std::string& was) {
    return std::runtime_error(cp1252ToUtf8(name) + ": " + was);
}

// Puts a column text into the fields of its run: each "|" starts a new field, and a text too
// long for a field goes on in the next, broken after a comma or else at a blank.
void verteilen(std::string_view text, Bereich bereich, Felder& feld, bool krankheit) {
    int k = bereich.erstes;
    for (std::size_t anfang = 0; anfang <= text.size();) {
        const std::size_t ende = std::min(text.find('|', anfang), text.size());
        std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        do {
            if (k > bereich.letztes)
                throw std::runtime_error(
                    "\"" + cp1252ToUtf8(text) + "\" passt nicht in die Felder " +
                    std::to_string(bereich.erstes) + " bis " + std::to_string(bereich.letztes));
            const std::size_t breite = (krankheit ? krankheitFeld(k) : bibFeld(k)).width;
            std::size_t schnitt = zeile.size();
            if (schnitt > breite) {
                schnitt = zeile.rfind(", ", breite - 1);
                schnitt =
                    schnitt != std::string_view::npos ? schnitt + 1 : zeile.rfind(' ', breite);
                if (schnitt == std::string_view::npos || schnitt == 0)
                    throw std::runtime_error("\"" + cp1252ToUtf8(zeile) + "\" ist zu lang");
            }
            feld[k++] = std::string(zeile.substr(0, schnitt));
            zeile.remove_prefix(std::min(zeile.find_first_not_of(' ', schnitt), zeile.size()));
        } while (!zeile.empty());
    }
}

// The fields of a table record as the card would hold them, in Windows-1252.
Felder felderAus(const Satz& satz, const Maske& maske, const std::string& marke) {
    Felder feld;
    auto text = [&](const char* utf8) {
        std::string s = utf8ToCp1252(utf8);
        for (std::size_t p; (p = s.find("{URHEBER}")) != std::string::npos;)
            s.replace(p, 9, marke);
        return s;
    };
    for (int i = 0; i < 10; ++i) {
        if (satz.spalten[i] != nullptr && maske.spalten[i].erstes > 0)
            verteilen(text(satz.spalten[i]), maske.spalten[i], feld, maske.krankheit);
    }
    verteilen(text(satz.synonyme), {maske.synonymFeld, maske.synonymFeld}, feld, maske.krankheit);
    feld[maske.textFeld] = toCrLf(text(satz.text));
    if (feld[1].starts_with('*')) feld[1].erase(0, 1);
    return feld;
}

// Which pair of a kind datenbankSchreiben writes: the current one, or the delivered update pair
// of the set that the maintenance window's swap, merge and record export read.
enum class Paar { Aktuell, Lieferung };

// Saves the tables into the database of one kind, record by record as the card's save command
// does, then marks the records deleted whose table name begins with "*". The set flags only
// choose the file names.
void datenbankSchreiben(Common& common, const std::string& ordner, std::int16_t tcmOption,
                        std::int16_t dbFamilie, Kind dbArt, const Maske& maske,
                        std::initializer_list<std::span<const Satz>> tabellen,
                        Paar paar = Paar::Aktuell) {
    Database db;
    MemoryCard card;
    MemoryPicker picker;
    // A new library, written again by running the tool again: its saves need no rollback.
    RecordStore store(common, db, card, picker, velorin::store::Speicherung::OhneRuecknahme);
    db.DATENPFAD_SETZEN(ordner);
    db.TCM_OPTION = tcmOption;
    db.NUT_OPTION = 0;
    db.DB_FAMILIE = dbFamilie;
    db.DATEINAMEN_SETZEN();
    db.DB_ART = dbArt;
    db.DATEIPFADE_SETZEN();
    std::string datei = db.datenDateiName(dbArt), index = db.indexDateiName(dbArt);
    if (paar == Paar::Lieferung) {
        // The store writes wherever the kind's paths point: here to the pair the swap takes in.
        const velorin::maintenance::Tausch tausch = velorin::maintenance::tauschRoutine(dbArt, db);
        datei = tausch.updDatei;
        index = tausch.updIndex;
        db.DATEN_DATEI = db.pfad(datei);
        db.INDEX_DATEI = db.pfad(index);
    }
    // The new database, empty: saving a record writes only into files that exist.
    RandomAccessFile(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::Create);
    RandomAccessFile(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Create);
    store.URHEBER_MARKE_BILDEN();
    store.INDEX_LESEN();

    const bool krankheit = dbArt == kKrankheiten;
    std::vector<std::int16_t> zuLoeschen;
    std::int16_t erwartet = 2; // the folder held no database: records are appended in order
    for (const auto& tabelle : tabellen) {
        for (const Satz& satz : tabelle) {
            const std::string name = trimBlanks(utf8ToCp1252(satz.spalten[0]));
            Felder feld;
            try {
                feld = felderAus(satz, maske, db.URHEBER_MARKE);
            } catch (const std::runtime_error& e) {
                throw fehler(name, e.what());
            }
            // The card's new-record command, then the boxes typed in, then the save command.
            store.FELDER_LOESCHEN();
            if (krankheit) {
                store.KRANKHEIT_IN_MASKE();
                for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
                    db.diseaseCard.feldSetzen(k, feld[k]);
            } else {
                store.FELDER_IN_MASKE();
                for (int k = 1; k <= BIB_FELDER; ++k)
                    db.recordCard.feldSetzen(k, feld[k]);
            }
            db.NEUER_SATZ = 1;
            db.SUCH_NAME = trimBlanks(feld[1]);
            store.SPEICHERPLATZ_FINDEN();
            if (db.SATZ_NR != erwartet || trimBlanks(db.NAMEN1[erwartet]) != trimBlanks(feld[1]))
                throw fehler(name, "nicht als Datensatz " + std::to_string(erwartet) +
                                       " gespeichert (doppelter Name?)");
            if (name.starts_with('*')) zuLoeschen.push_back(erwartet);
            ++erwartet;
        }
    }
    // The card's delete-mark command on each record read back.
    for (const std::int16_t n : zuLoeschen) {
        db.SATZ_NR = n;
        store.DATENSATZ_HOLEN();
        store.LOESCHMARKE_SETZEN();
        store.SPEICHERN_WAHL();
        if (!db.NAMEN1[n].starts_with('*')) throw fehler(db.FELD[1], "nicht zum Löschen markiert");
    }
    std::cout << datei << ", " << index << ": " << erwartet - 2 << " Datensätze, davon "
              << zuLoeschen.size() << " gelöscht\n";
}

// The progress line of a program without windows: shows nothing.
class OhneFortschritt : public velorin::search::FortschrittszeilenFenster {
  public:
    void label2Text(const std::string&) override {}
    void label2Sichtbar(bool) override {}
    void label2Zentriert(bool) override {}
    void setBusy(bool) override {}
};

// The options of a first start (all 0, as when no option file has been read), but with the
// interactive help on, so that a new user sees the hints in the status lines.
velorin::settings::Options ersteOptionen() {
    velorin::settings::Options optionen;
    optionen.HILFE_ANZEIGEN = 1;
    return optionen;
}

// Builds the six keyword files of each set the program offers with the keyword rebuild, on
// the options of a first start. PHYTO and AYURVEDA share their files, so the second of them
// writes the same bytes again.
void stichwortDateienSchreiben(Common& common, const std::string& pfad) {
    using namespace velorin::search;
    const std::int16_t saetze[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}}; // TCM_OPTION, DB_FAMILIE
    const velorin::settings::Options optionen = ersteOptionen();
    WorkLines zeilen;
    OhneFortschritt fortschritt;
    for (const auto& satz : saetze) {
        Database db;
        db.DATENPFAD_SETZEN(pfad);
        db.TCM_OPTION = satz[0];
        db.NUT_OPTION = 0;
        db.DB_FAMILIE = satz[1];
        db.DATEINAMEN_SETZEN();
        StichwortlistenZustand zustand;
        Speicherstichwortlisten listen;
        KeywordBuilder(common, db, optionen, zeilen, {zustand, listen}, fortschritt).SUCH_INDEX();
        for (const std::int16_t dbArt : {kArzneimittel, kRezepturen, kDrogen}) {
            for (const Stichwortart art : {Stichwortart::Indikation, Stichwortart::Symptom}) {
                const char* name = stichwortDateiName(db, dbArt, art);
                std::cout << name << ": " << stichworteLesen(db.pfad(name), art).size()
                          << " Stichwörter\n";
            }
        }
    }
}

// The demo practice's print margins in millimetres: every document clear of the sheet's edges,
// the prescription and the invoice below the demo headers. The left margins of the record prints
// and the recipe list print are as wide as their longest rows leave room for inside a printable
// area 1/6 inch inside an A4 sheet: a disease's 82-character row 28 mm right of the labels in
// Courier New 9 ends 4.2 + 17 + 28 + 156.2 = 205.4 mm from the sheet's left edge, the list's
// rule of 90 dashes in Courier New 10 4.2 + 10 + 190.5 = 204.7 mm, of 205.8 mm there are.
// The documents are those a practice hands out: invoices under the demo letterhead with the
// payment term and thanks, prescriptions under the demo header with "Rp." and the date; and the
// windows are found again where the user left them.
velorin::settings::Options demoOptionen() {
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

// The settings files, by the program's own writers: the option files of both families, with
// the options of a first start and the demo practice's margins and documents, and the family
// file naming the AYURVEDA/TCM family that a start without settings files opens. No
// name-language file: without one a start shows the German names, as it does with one while
// the option that keeps them is off. A writer that fails reports through the store's messages.
void einstellungenSchreiben(Common& common, const std::string& pfad) {
    using namespace velorin::settings;
    Database db; // TCM_OPTION 1 and NUT_OPTION 0, as the start sets them before reading
    db.DATENPFAD_SETZEN(pfad);
    const std::int16_t familie = db.TCM_OPTION;
    const Options optionen = demoOptionen();
    for (const std::int16_t tcmOption : {0, 1}) {
        db.TCM_OPTION = tcmOption;
        USER_DEF_SCHREIBEN(db, optionen, common);
    }
    db.TCM_OPTION = familie;
    TCM_HOM_SCHREIBEN(db, common, velorin::app::programmTitel());
}

// One line of an invoice text: fee number, description and price as the fee list shows them.
struct Posten {
    const char* nr;
    const char* text;
    const char* preis; // nullptr for a remark
};

// One patient card: the columns up to the date of the last invoice in their order (UTF-8),
// nullptr for a column never typed in; the invoice text as its first line and its fee lines;
// the notes.
struct Karte {
    const char* spalten[17];
    const char* rechnung;
    Posten posten[3];
    const char* notizen;
};

// A dozen cards: namesakes, an apostrophe, umlauts and "ß", notes that name drugs of the demo
// library, open balances with their invoice text and date (one invoice of 73.50 part-paid with
// 50.00), a credit, and cards with few columns.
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

// A fee line as the fee list lays it out.
std::string gebuehrenZeile(const Posten& posten) {
    return velorin::billing::gebuehrenZeile(utf8ToCp1252(posten.nr), utf8ToCp1252(posten.text),
                                            posten.preis ? posten.preis : "");
}

// The fee schedules: "Privat 1" with a remark, "Eigene Gebühren" with a few; the others empty.
// Each fee has a number of its own, which is what the invoice picks it by.
const Posten kPrivat1[] = {
    {"01", "Beratung", "25.00"},
    {"02", "Massage", "20.00"},
    {"03", "Akupunktur", "30.00"},
    {"04", "Schröpfen", "18.50"},
    {"_Bemerk1", "Behandlung nach GebüH", nullptr},
    {"06", "Massage (Teilkörper)", "15.00"},
};
const Posten kEigene[] = {
    {"E1", "Erstanamnese ausführlich", "60.00"},
    {"E2", "Pflanzliche Rezeptur", "12.50"},
    {"E3", "Hausbesuch", "1234.50"},
};

// The invoice heads: the first "Rechnung Nr. " with room for the number text at offsets 13 to
// 18, where "RECHNR.MED" points, so that a booked invoice begins as the demo's own ("Rechnung
// Nr. 125-26 vom 12.12.26", the booking adding the date); it is shorter than 64 characters, so
// that "&RechnDatum" appends the date to it. The second with room at offsets 64 to 71 (a line
// break counting two).
std::vector<std::string> rechnungsKoepfe() {
    const std::string zweiter =
        padRight("Privatrechnung\r\nNaturheilpraxis Clara Brandt - Rechnung Nr.", 64) +
        std::string(8, ' ');
    return {
        "Rechnung Nr. " + std::string(6, ' ') +
            utf8ToCp1252("\r\n\r\nFür die Behandlung berechne ich Ihnen:\r\n"),
        zweiter + utf8ToCp1252("\r\n\r\nSehr geehrte Patientin, sehr geehrter Patient,\r\nfür "
                               "die Behandlung erlaube ich mir zu berechnen:\r\n"),
    };
}

// The patient file with the demo cards, each typed in at the end and stored as the patient
// card's "&Speichern" stores a new card; then the fee schedules, the invoice heads and the
// two number files.
void tabellenSchreiben(Common& common, const std::string& pfad) {
    TableFileLog protokoll;
    TableBinding tabelle(common, protokoll);
    if (!tabelle.open(pfad + kPatientenDatei, kKartei, TableBinding::Sharing::Exclusive))
        throw std::runtime_error(std::string(kPatientenDatei) + " nicht angelegt");
    tabelle.writeGroup([&] {
        for (const Karte& karte : kKarten) {
            tabelle.addNew();
            for (int i = 0; i < 17; ++i)
                if (karte.spalten[i]) tabelle.setValue(i, utf8ToCp1252(karte.spalten[i]));
            if (karte.rechnung) {
                // As booking writes it: the head, the lines, the closing rule and the total.
                std::vector<std::string> zeilen;
                for (const Posten& posten : karte.posten)
                    if (posten.nr) zeilen.push_back(gebuehrenZeile(posten));
                const std::string kopf = utf8ToCp1252(karte.rechnung) + "\r\n\r\n";
                tabelle.setValue(karteiSpalten::textrech,
                                 velorin::billing::rechnungZusammenstellen(
                                     kopf, zeilen, 0, "", [](const std::string&) { return false; })
                                     .text);
            }
            if (karte.notizen)
                tabelle.setValue(karteiSpalten::textkart, toCrLf(utf8ToCp1252(karte.notizen)));
            tabelle.update();
        }
    });
    std::cout << kPatientenDatei << ": " << tabelle.recordCount() << " Karten\n";
    tabelle.close();
    for (const char* datei : kGebuehrenDateien) {
        if (!tabelle.open(pfad + datei, kHpgeburen, TableBinding::Sharing::Shared))
            throw std::runtime_error(std::string(datei) + " nicht angelegt");
        std::span<const Posten> posten;
        if (datei == kGebuehrenDateien[0]) posten = kPrivat1;
        if (datei == kGebuehrenDateien[1]) posten = kEigene;
        for (const Posten& g : posten) {
            tabelle.addNew();
            tabelle.setValue(hpgeburenSpalten::gebhnr, utf8ToCp1252(g.nr));
            tabelle.setValue(hpgeburenSpalten::gebtext, utf8ToCp1252(g.text));
            if (g.preis) tabelle.setValue(hpgeburenSpalten::gbhpreis, g.preis);
            tabelle.update();
        }
    }
    if (!tabelle.open(pfad + kKopfDatei, kRechkopf, TableBinding::Sharing::Shared))
        throw std::runtime_error(std::string(kKopfDatei) + " nicht angelegt");
    for (const std::string& kopf : rechnungsKoepfe()) {
        tabelle.addNew();
        tabelle.setValue(rechkopfSpalten::rechkopftext, kopf);
        tabelle.update();
    }
    tabelle.close();
    // The last invoice number with its place in the first head, and the tax number line.
    writeFileReplacing(pfad + velorin::billing::kRechNrDatei,
                       velorin::billing::rechNrZeile(124, 13));
    writeFileReplacing(pfad + velorin::billing::kSteuerNrDatei,
                       velorin::billing::steuerNrZeile("Steuernummer 123/456/78901"));
}

// True for a settings file: the options, name languages, family, window sizes and positions.
bool istEinstellungsDatei(const std::string& name) {
    return toUpper(name).ends_with(".DEF");
}

// Every file the run puts at the top of the data folder: the library, its keyword files and
// delivered update pairs, the settings, the tables and number files, the heads and texts. The
// move takes no file that is not listed here, so the refusal below cannot miss one.
constexpr const char* kDemoDateien[] = {
    "DATV1.MED",        "DATV1.IND",        "DATV2.MED",        "DATV2.IND",        "DATV1.HOM",
    "DATV1.HOI",        "DATV2.HOM",        "DATV2.HOI",        "DATV1.TCM",        "DATV1.TCI",
    "DATV2.TCM",        "DATV2.TCI",        "DATV3.MED",        "DATV3.IND",        "DATV4.MED",
    "DATV4.IND",        "DATV1.UPM",        "DATV1.UPI",        "DATV2.UPM",        "DATV2.UPI",
    "HOM1.UPM",         "HOM1.UPI",         "HOM2.UPM",         "HOM2.UPI",         "TCM1.UPM",
    "TCM1.UPI",         "TCM2.UPM",         "TCM2.UPI",         "ARZ_INDK.MED",     "ARZ_SYMP.MED",
    "AYU_INDK.MED",     "AYU_SYMP.MED",     "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED", "HOM_INDK.MED",
    "HOM_SYMP.MED",     "REZ_HOM_INDK.MED", "REZ_HOM_SYMP.MED", "TCM_INDK.MED",     "TCM_SYMP.MED",
    "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED", "TCM_HOM.DEF",      "USER_HOM.DEF",     "USER_TCM.DEF",
    "VELPAT.sqlite",    "GEBUR1.sqlite",    "GEBUR2.sqlite",    "GEBUR3.sqlite",    "GEBUR4.sqlite",
    "GEBUR5.sqlite",    "GEBUR6.sqlite",    "GEBUR7.sqlite",    "RECHKOPF.sqlite",  "RECHNR.MED",
    "STEUNR.MED",       "BRKOPF.MED",       "REZKOPF.MED",      "VLHILF.MED",       "UPHILF.MED",
    "GLWTXT.MED",
};

// The run is refused: the folder is in use or holds a file the run would replace.
struct Verweigert : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The name under which the folder holds a file the run would replace, found under any spelling
// of case; empty when it holds none. Settings files are kept, so they are none of these.
std::string ersterBelegterName(const Database& ziel) {
    for (const char* name : kDemoDateien) {
        if (istEinstellungsDatei(name)) continue;
        const std::filesystem::path pfad = ziel.pfad(name);
        if (std::filesystem::exists(std::filesystem::symlink_status(pfad)))
            return pfad.filename().string();
    }
    return {};
}

// Refuses a folder that holds a file the run would replace.
void belegteDateiVerweigern(const Database& ziel, const std::filesystem::path& ordner) {
    const std::string belegt = ersterBelegterName(ziel);
    if (!belegt.empty())
        throw Verweigert(ordner.string() + " enthält schon " + belegt + "; nichts geschrieben.");
}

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

// The demo practice's letterhead and prescription header, rich text as their editors write
// it: the practice's name large and bold in dark green, the address line small below it; the
// letterhead indented 25 mm, as "&AutoRand" does with a left margin of 25 mm, the header 22 mm.
// Both print from the sheet's top edge: an empty first paragraph with space after it keeps
// them clear of it.
void koepfeSchreiben(const std::string& pfad) {
    using namespace velorin::store;
    constexpr int kKopfAbstand = 340; // 6 mm
    RtfDocument kopf;
    kopf.fonts = {{"Times New Roman", "roman", 0}, {"Arial", "swiss", 0}};
    kopf.colors = {{0, 0, 0, true}, {0, 96, 48}};
    const RtfCharFormat name{.font = 0, .size = 32, .bold = true, .color = 1};
    const RtfCharFormat zeile{.font = 1, .size = 18};
    const RtfCharFormat klein{.font = 1, .size = 16, .italic = true};
    RtfDocument brief = kopf;
    brief.paragraphs = {
        absatz("Naturheilpraxis Clara Brandt", name, RtfAlignment::Center, 60),
        absatz("Heilpraktikerin · Phytotherapie · Ayurveda · Traditionelle Chinesische Medizin",
               zeile, RtfAlignment::Center, 60),
        absatz("Lindenstraße 14 · 79098 Freiburg · Telefon 0761 123456 · praxis@brandt-freiburg.de",
               klein, RtfAlignment::Center, 240),
    };
    for (RtfParagraph& p : brief.paragraphs)
        p.leftIndent = 1417; // 25 mm
    brief.paragraphs.insert(brief.paragraphs.begin(),
                            absatz("", zeile, RtfAlignment::Left, kKopfAbstand));
    writeFileReplacing(pfad + "/BRKOPF.MED", writeRtf(brief));

    RtfDocument rezept = kopf;
    rezept.paragraphs = {
        absatz("Clara Brandt", name, RtfAlignment::Left, 0),
        absatz("Heilpraktikerin", zeile, RtfAlignment::Left, 0),
        absatz("Lindenstraße 14\n79098 Freiburg\nTelefon 0761 123456", zeile, RtfAlignment::Left,
               360),
    };
    rezept.paragraphs[0].leftIndent = rezept.paragraphs[1].leftIndent =
        rezept.paragraphs[2].leftIndent = 1247;
    rezept.paragraphs.insert(rezept.paragraphs.begin(),
                             absatz("", zeile, RtfAlignment::Left, kKopfAbstand));
    writeFileReplacing(pfad + "/REZKOPF.MED", writeRtf(rezept));
}

// The help texts of the help window: the program help and the help of the update window,
// plain text in the Western European code page with CR LF, each several printed pages long.
// A paragraph is one line; the window and the text printer wrap it.
constexpr const char* kProgrammHilfe[] = {
    "VELORIN - HILFE ZUM PROGRAMM",
    "============================",
    "",
    "Dieser Text steht im Multifunktionaltext-Fenster. Sie können ihn ändern, ergänzen und mit "
    "[Speichern] sichern; so dient das Fenster zugleich als Notizblock für Ihre Praxis. Mit "
    "[Drucken] geben Sie den Text auf dem Drucker aus, 75 Zeichen je Zeile.",
    "",
    "1. ÜBERBLICK",
    "------------",
    "Velorin verbindet ein Repertorium der Pflanzenheilkunde mit der Verwaltung Ihrer Praxis. "
    "Die Bibliothek enthält Drogen, Rezepturen, Fertigarzneimittel und Krankheiten. Drogen und "
    "Rezepturen gibt es in mehreren Datenbanken: PHYTO und HOM bilden die eine Familie, "
    "AYURVEDA und TCM die andere. Eine Familie ist jeweils aktiv; im Setup wechseln Sie sie.",
    "Die Praxisverwaltung führt die Patientenkartei mit Behandlungsnotizen, sieben "
    "Gebührenordnungen, Rechnungen, Mahnungen, Serienbriefe und eine kleine Statistik.",
    "",
    "2. DAS HAUPTMENÜ",
    "----------------",
    "Drogen, Rezepturen, Arzneimittel und Krankheiten öffnen die Auswahl nach Namen "
    "([Bearbeiten]) oder eine leere Karteikarte für einen neuen Datensatz ([Anlegen]).",
    "Repertorium öffnet die Suchmaske mit sechzehn Suchfeldern und die Liste der Indikationen "
    "und Symptome.",
    "Kartei öffnet die Patientenkartei.",
    "Toolbox enthält die Werkzeuge: Sortieren der Datenbanken, Indikationen aktualisieren, "
    "Index-Reorganisation, Fenstergrößen, Multifunktionaltext, Datensicherung, Serienbrieftext, "
    "PrintManager, Alkohol-Mixer, Mahnwesen, Rezeptkopf, Briefkopf, Convert, Statistik, Setup "
    "und Info.",
    "Quit beendet das Programm. Vorher fragt Velorin, ob die Datenbanken gesichert werden "
    "sollen.",
    "",
    "3. TASTEN, DIE ÜBERALL GELTEN",
    "-----------------------------",
    "F1   zeigt dieses Fenster.",
    "F3   gibt dem Fenster seine Standardgröße und wechselt zwischen fester und dehnbarer "
    "Schrift.",
    "Esc  bricht lange Vorgänge ab (Suche, Stichwortlisten, Mahnungen, Serienbriefe) und "
    "schließt dieses Fenster.",
    "In einzelnen Fenstern gilt außerdem:",
    "F4   zeigt auf einer Karteikarte der Bibliothek (Drogen, Rezepturen, Arzneimittel, "
    "Krankheiten) die Liste der Indikationen und Symptome. Im blauen Mengenfeld der Liste "
    "(Abschnitt 6) löscht F4 doppelte Namen.",
    "",
    "4. DIE KARTEIKARTE",
    "------------------",
    "Jeder Datensatz steht auf einer Karteikarte mit zwei Seiten. Seite 1 zeigt die Felder "
    "der Stammdaten, Seite 2 den langen Text. Mit [Speichern] sichern Sie Änderungen, mit "
    "[Overwrite] überschreiben Sie einen gleichnamigen Datensatz, mit [Entfernen] markieren "
    "Sie einen Datensatz als gelöscht. Geschützte Rezepturen des Herstellers lassen sich "
    "nicht ändern.",
    "Die Felder der Karte hängen von der Datenbank ab: eine Droge der PHYTO-Datenbank hat "
    "andere Felder als ein Einzelmittel der HOM-Datenbank oder eine Droge der TCM-Datenbank.",
    "[PatRezept] druckt die Karte einer Rezeptur oder eines Fertigarzneimittels als Rezept für "
    "Ihren Patienten, auch mit noch nicht gespeicherten Änderungen. Der Knopf steht auf beiden "
    "Seiten der Karte, dort, wo bei Drogen der Knopf zum Wechsel der Datenbank steht (etwa [HOM] "
    "oder [TCM]). Velorin fragt zuerst \"Rezeptur mit Patientennamen drucken?\". Mit Ja öffnet "
    "sich die Patientenkartei: blättern Sie zum Patienten und klicken Sie [Übernehmen]; "
    "[Abbrechen] druckt das Rezept ohne Namen. Danach folgt die Druckerwahl. Das Rezept beginnt, "
    "wenn das Setup es vorsieht, mit Ihrem Rezeptkopf und der Zeile \"Rp.\" mit dem heutigen "
    "Datum; es folgen bei einer Rezeptur ihre Zeilen, bei einem Fertigarzneimittel Name und "
    "Darreichungsform, dann die Dosierung, die Patienten-Info (beim Fertigarzneimittel die "
    "Packungsgrößen) und Name und Anschrift des Patienten. Mit \"PatRezept immer mit PatNamen "
    "drucken\" im Setup entfällt die Frage, und die Patientenkartei öffnet sich jedes Mal.",
    "",
    "5. SUCHEN UND REPERTORISIEREN",
    "-----------------------------",
    "In der Suchmaske tragen Sie bis zu sechzehn Begriffe ein. Die schrittweise Suche zeigt "
    "einen Treffer nach dem anderen auf der Karteikarte; die Schnellsuche sammelt alle "
    "Treffer in der Merkliste. Beim Repertorisieren markieren Sie Indikationen und Symptome "
    "in der Liste; jedes Mittel, das zu einem markierten Eintrag passt, erscheint in der "
    "Merkliste, und zwar einmal je Symptom.",
    "Groß- und Kleinschreibung spielt beim Suchen keine Rolle. Umlaute werden wie geschrieben "
    "gesucht: \"Gänseblümchen\" findet nicht \"Gaenseblümchen\".",
    "",
    "6. REZEPTUREN ZUSAMMENSTELLEN",
    "-----------------------------",
    "[Bearbeiten] in der Suchmaske öffnet die Liste. Sie zeigt die Merkliste nach Namen sortiert. "
    "Tragen Sie zu jeder Droge die Menge ein; Velorin summiert die Mengen, meldet doppelte "
    "Einträge und berechnet die ayurvedische Energetik der Mischung.",
    "Die Menge der markierten Zeile tippen Sie in das blaue Mengenfeld am linken Rand des "
    "Fensters; die Eingabetaste oder Pfeil nach unten führt zur nächsten Zeile. F5 löscht dort die "
    "markierte Zeile ohne Rückfrage, [F5 Löschen] fragt vorher. F4 löscht doppelte Namen: von zwei "
    "gleichen Namen untereinander bleibt der erste mit seiner Menge stehen; steht ein Name dreimal "
    "da, drücken Sie F4 zweimal. Doppelte Namen bringt vor allem das Repertorisieren, das jedes "
    "Mittel einmal je Symptom in die Merkliste schreibt.",
    "[Archivieren] macht aus einer Drogenliste eine neue Rezeptur. Suchen Sie in den Drogen, "
    "öffnen Sie die Liste mit [Bearbeiten], tragen Sie die Mengen ein und klicken Sie "
    "[Archivieren]: Velorin wechselt zu den Rezepturen und zeigt Seite 1 einer neuen Karteikarte. "
    "Die Drogen stehen mit ihren Mengen untereinander in den Rezepturzeilen, ab der zwölften in "
    "einer zweiten Spalte, und unten steht \"M.f.spec.\" mit der Summe. Sie erscheinen mit ihrem "
    "zweiten Namen (etwa Withaniae radix für Ashwagandha); solange die Rezeptur nicht gespeichert "
    "ist, zeigt F6 die ersten Namen und F7 wieder die zweiten, [< dt-lat >] wechselt zwischen "
    "beiden. Tippen Sie den Namen der Rezeptur in das erste Feld, in dem der Cursor steht, und "
    "sichern Sie sie mit [Speichern]. Die Liste bleibt dabei, wie sie war. Listen von Rezepturen, "
    "Komplexmitteln oder Arzneimitteln lassen sich nicht archivieren; das sagt die Statuszeile mit "
    "einem Warnton.",
    "",
    "7. DIE PATIENTENKARTEI",
    "----------------------",
    "Kartei im Hauptmenü öffnet die Karteikarte Ihrer Patienten: Name, Anschrift, "
    "Krankenkasse, Geburtsdatum, Telefon, Patientennummer, Cave und Dauerdiagnose, darunter "
    "die Behandlungsnotizen. [Neuer Patient] legt eine leere Karte an, [Speichern] sichert sie, "
    "[Löschen] entfernt sie nach einer Sicherheitsabfrage. [PatientenListe] zeigt die Namen "
    "aller Patienten. [ErsterName], [NächsterName] und [LetzterName] blättern unter den "
    "Patienten desselben Nachnamens (etwa von Hans Meier zu Anna Meier); einen anderen "
    "Patienten wählen Sie in der [PatientenListe].",
    "Die Notizen werden gespeichert, sobald Sie das Notizfeld verlassen, und nur sie; die "
    "übrigen Felder der Karte speichern [Speichern] oder das Verlassen mit \"Ja\".",
    "Markieren Sie ein Wort in den Notizen, etwa den Namen einer Droge, und wählen Sie mit der "
    "rechten Maustaste die Vollinformation: Velorin zeigt den passenden Datensatz der "
    "Bibliothek; PatientenFotos im selben Menü zeigt die Fotos aus dem Ordner PatientenPhotos. "
    "[Drucken] gibt die Karteikarte mit ihren Notizen aus.",
    "",
    "8. GEBÜHREN UND RECHNUNGEN",
    "--------------------------",
    "Rechnungen schreiben Sie von der Karteikarte des Patienten aus. Klicken Sie dort oben rechts "
    "auf [Rechnung]: die Karte zeigt statt der Notizen die Rechnung des Patienten, der Knopf heißt "
    "nun [Karteikarte], und links über [Neuer Patient] erscheint der grüne Knopf [Rechnung & "
    "Gebühren]. Er öffnet das Fenster \"Rechnung & Gebühren\", das Gebührenfenster. [Karteikarte] "
    "schaltet zurück zu den Notizen.",
    "Rechts im Gebührenfenster wählen Sie eine der sieben Gebührenordnungen (Privat 1 und 2, "
    "Eigene Gebühren, Beihilfe 1 und 2, Gebühren minimal und maximal); [GebührenListe] zeigt ihre "
    "Gebühren. Mit [Neue Gebühr] und [Speichern] pflegen Sie die Liste; eine Gebührennummer unter "
    "10 erhält eine führende Null, ein Preis immer zwei Nachkommastellen. Nummern, die mit _ "
    "beginnen (_Bemerk1), sind Bemerkungen ohne Preis.",
    "Ein Doppelklick übernimmt eine Gebühr in die Rechnungsliste, sobald der Schalter "
    "[Gebühren-Übertrag] grün ist (ein Klick schaltet ihn von Rot auf Grün); an eine markierte "
    "Zeile hängen Sie mit [Datum übertragen] das Behandlungsdatum aus dem Datumsblock an (Tag, "
    "Monat und Jahr anklicken oder das Datum in das Feld darunter tippen, etwa 3.12.26, auch mit "
    "vierstelliger Jahreszahl; ein Datum, das sich nicht lesen lässt, wird nicht übertragen). "
    "[Neue Rech] schreibt die Rechnung mit Rechnungskopf, Rechnungsnummer, "
    "Abschlusslinie und "
    "Rechnungsbetrag auf die Karteikarte und trägt den Betrag als offenen Posten ein; steht dort "
    "schon ein offener Betrag oder ein Guthaben, fragt Velorin, ob er verrechnet werden soll. "
    "[Ergänzen] fügt weitere Gebühren an die bestehende Rechnung an; hat der Patient schon einen "
    "Teil bezahlt, fragt Velorin, ob dieses Guthaben abgezogen werden soll, und \"Ja\" ist "
    "vorgewählt: die Zahlung bleibt auch mit der Eingabetaste angerechnet. Die letzte "
    "Rechnungsnummer "
    "und die Steuernummer, die unter jeder Rechnung steht, stellen Sie im Fenster der "
    "Rechnungsnummer ein.",
    "Das Rechnungsdatum steht im blauen Feld rechts neben [RechnDatum], in der Zeile über dem "
    "Rechnungskopf. Beim Öffnen des Gebührenfensters steht dort das heutige Datum; ein anderes "
    "tippen Sie ein, auch mit vierstelliger Jahreszahl (Velorin bringt jedes Datum in die Form "
    "TT.MM.JJ), und ein Doppelklick in das leere Feld setzt wieder das heutige ein. [Neue Rech] "
    "datiert die Rechnung mit diesem Datum: es folgt im Rechnungskopf der Rechnungsnummer "
    "(\"Rechnung Nr. 125-26 vom 14.12.26\") und steht auf der Karteikarte als Datum der letzten "
    "Rechnung, nach dem sich das Mahnwesen richtet. [Ergänzen] behält das Datum der ergänzten "
    "Rechnung, solange Sie im Feld kein anderes eintragen. [RechnDatum] schreibt das Datum an eine "
    "feste Stelle des Rechnungskopfs darunter: vom 65. Zeichen an ersetzt es 8 Zeichen (ein "
    "Zeilenumbruch zählt als zwei Zeichen), an einen kürzeren Kopf wird es angehängt; ein Datum an "
    "dieser Stelle ersetzt [Neue Rech] durch das Rechnungsdatum.",
    "Solange die Karteikarte die Rechnung zeigt, gibt [Drucken] die Rechnung aus, auf Wunsch mit "
    "Ihrem Briefkopf, dem Zahlungsziel von 14 Tagen und einem Dank (Setup).",
    "",
    "9. ZAHLUNGEN UND MAHNUNGEN",
    "--------------------------",
    "Das Feld des offenen Betrags auf der Karteikarte zeigt, was der Patient schuldet; ein "
    "Guthaben steht dort mit Minuszeichen. "
    "[Zahlung] öffnet das Zahlungsfeld daneben: tragen Sie den gezahlten Betrag ein und "
    "bestätigen Sie mit der Eingabetaste oder [OffnPost]; Velorin zieht ihn vom offenen Betrag "
    "ab. Die Zahlung ist damit sofort in der Patientenkartei gespeichert, wie eine gebuchte "
    "Rechnung: die Frage \"Daten vor Verlassen speichern?\" betrifft sie nicht mehr, und auch "
    "\"Nein\" nimmt sie nicht zurück. Eine neue Karteikarte mit Namen wird dabei mitgespeichert; "
    "andere Änderungen der Karte speichern erst [Speichern], das Verlassen mit \"Ja\" oder der "
    "Wechsel zu einer anderen Karte. Ein Betrag, der nicht in das Feld passt, wird abgelehnt.",
    "Mahnwesen in der Toolbox geht alle Karten durch. Im blauen Feld geben Sie an, wie viele "
    "Tage die letzte Rechnung mindestens alt sein muss; 0 Tage nimmt alle offenen Posten. "
    "[Zahlungserinnerungen] druckt für jeden Patienten, der noch etwas schuldet, eine Kopie "
    "seiner Rechnung als Zahlungserinnerung; nach einer Teilzahlung stehen unter dem "
    "Rechnungsbetrag der bereits bezahlte und der noch offene Betrag. Wer ein Guthaben hat, "
    "erhält keine Erinnerung. [Liste offener Posten] druckt eine Liste aller offenen Beträge, "
    "Guthaben eingeschlossen, mit der Gesamtsumme. Esc hält den Druck an.",
    "",
    "10. STATISTIK UND SERIENBRIEFE",
    "------------------------------",
    "Statistik in der Toolbox wählt Patienten nach ihrer Patientennummer: tippen Sie die Nummer "
    "oder einen Teil davon ein, etwa P-10 für alle Nummern, die P-10 enthalten. [Nur zählen] "
    "zeigt die Zahl der Patienten und die Summe ihrer Außenstände, [Statistik drucken] gibt sie "
    "als Liste aus.",
    "[Serienbriefe drucken] schreibt jedem gewählten Patienten einen Brief: Briefkopf, "
    "Anschrift, Anrede und den Serienbrieftext, den Sie in der Toolbox unter Serienbrieftext "
    "verfassen. Jeder Brief ist ein eigener Druck; Esc hält den Lauf an.",
    "",
    "11. DRUCKEN",
    "-----------",
    "Jeder Druck beginnt mit der Druckerwahl. Wählen Sie einen Drucker aus der Liste oder "
    "die Zeile \"PDF-Datei\", um den Druck als Datei abzulegen. Die Ränder der Drucke "
    "(Rezept, Rechnung, Karteikarte und Datensätze, Rezepturliste) werden im Setup in "
    "Millimetern eingestellt.",
    "Briefkopf und Rezeptkopf in der Toolbox gestalten den Kopf Ihrer Rechnungen, Mahnungen und "
    "Serienbriefe und den Kopf Ihrer Rezepte: Schrift und Farbe des markierten Textes, der "
    "linke Einzug aus dem Setup ([AutoRand]) oder von Hand ([RandManuell]). [TestDruck] zeigt "
    "den Kopf so, wie er gedruckt wird. Ob Rechnungen mit Briefkopf und Rezepte mit eigenem "
    "Rezeptkopf gedruckt werden, legen Sie im Setup fest.",
    "",
    "12. PFLEGE DER DATENBANKEN",
    "--------------------------",
    "Die Toolbox hält die Bibliothek in Ordnung. Sortieren ordnet eine Datenbank nach Namen, "
    "Index-Reorganisation baut ihr Namensverzeichnis neu auf, Indikationen aktualisieren "
    "erstellt die Listen der Indikationen und Symptome neu, nachdem Sie Datensätze geändert "
    "haben. Convert übernimmt Datenbanken älterer Ausgaben und spielt gelieferte Updates ein; "
    "seine eigene Hilfe erklärt die Schritte. Sichern Sie vor jedem dieser Schritte Ihre Daten.",
    "Die Demo-Bibliothek bringt für Drogen und Rezepturen jeder Datenbank eine Lieferung mit "
    "(DATV1.UPM, HOM1.UPM, TCM1.UPM und die Rezepturen DATV2.UPM, HOM2.UPM, TCM2.UPM): je einen "
    "überarbeiteten Datensatz (etwa Kamille), einen neuen (etwa Guduchi) und einen in der "
    "Lieferung gelöschten (etwa Löwenzahn). An ihnen können Sie Tauschen und Aktualisieren in "
    "Convert ausprobieren.",
    "",
    "13. DIESES FENSTER",
    "------------------",
    "Tippen Sie einen Begriff in das blaue Feld oder markieren Sie ein Wort im Text und "
    "klicken Sie auf [BegriffSuche]: der nächste Fund wird rot markiert. Jeder weitere Klick "
    "springt zum nächsten Fund; nach dem letzten beginnt die Suche wieder oben. [SkipColor] "
    "hebt alle Markierungen auf.",
    "Ein Rechtsklick in den Text öffnet das Menü \"Bearbeiten\" mit Kopieren und Einfügen.",
    "Beim Tippen wird der umgekehrte Schrägstrich (\\) zum Zeichen ø, wie in \"Ørsted\" oder "
    "\"Søren\". Ein Bindestrich nach einem Wort erhält ein Leerzeichen dahinter. Ist im Setup "
    "\"Hinter Komma oder Punkt automatisch Leerzeichen\" gewählt, folgt auch jedem Komma, "
    "Punkt, Ausrufe- und Fragezeichen, Doppelpunkt und Semikolon ein Leerzeichen.",
    "[Abbrechen] oder Esc schließt das Fenster. Geänderter Text bleibt erhalten, bis Sie das "
    "Programm beenden; dann fragt Velorin, ob er gespeichert werden soll.",
    "",
    "14. DATENSICHERUNG",
    "------------------",
    "Beim Beenden bietet Velorin an, die Datenbanken, Einstellungen und Texte in den Ordner "
    "VEVOZER zu kopieren. Prüfen Sie regelmäßig, ob die Sicherung vollständig ist, und "
    "bewahren Sie eine Kopie außer Haus auf.",
    "",
    "15. HÄUFIGE FRAGEN",
    "------------------",
    "Warum erhält ein Patient keine Zahlungserinnerung? - Er schuldet nichts: sein Betrag ist "
    "0.00 oder ein Guthaben, oder seine letzte Rechnung ist jünger als die eingestellten Tage.",
    "Warum finde ich einen Datensatz nicht? - Prüfen Sie, ob die richtige Datenbank aktiv ist "
    "(PHYTO, HOM, AYURVEDA oder TCM), und rufen Sie gegebenenfalls "
    "Toolbox > Index-Reorganisation auf.",
    "Wie groß darf ein Text werden? - Die Langtexte der Karteikarte fassen gut 30000 Zeichen; "
    "dieser Text ist nur durch den Speicher begrenzt, gedruckt werden höchstens 3000 Zeilen.",
    "Wo liegen meine Daten? - Alle Dateien liegen im Programmordner; Fotos in den Unterordnern "
    "VelPhoto und PatientenPhotos.",
    "",
    "16. GLOSSAR",
    "-----------",
    "Droge: getrockneter Pflanzenteil, der als Heilmittel dient.",
    "Rezeptur: Mischung mehrerer Drogen mit Mengenangaben, etwa eine Teemischung.",
    "Komplexmittel: homöopathisches Fertigpräparat aus mehreren Einzelmitteln.",
    "Energetik: Wirkung einer Droge nach Geschmack (Rasa), Wirkung (Virya) und Nachwirkung "
    "(Vipaka) der ayurvedischen Lehre. Das Kürzel davor, etwa V-P+K-, sagt, ob die Droge Vata, "
    "Pitta und Kapha senkt (-), steigert (+) oder ausgleicht (=); aus ihm berechnet die "
    "Rezepturliste die Energetik der Mischung.",
    "Repertorisieren: Auffinden aller Mittel, die zu einer Reihe von Symptomen passen.",
    "Merkliste: die Treffer der letzten Suche, in der Liste nach Namen sortiert.",
    "",
    "Viel Freude mit Velorin wünscht Ihnen Ihr Velorin-Team.",
};

constexpr const char* kUpdateHilfe[] = {
    "VELORIN - HILFE ZU CONVERT & UPDATE",
    "===================================",
    "",
    "Mit diesem Fenster halten Sie die Bibliothek aktuell. Sichern Sie vor jedem Schritt Ihre "
    "Daten (Toolbox > Datensicherung): Tausch und Übernahme ändern Ihre Datenbanken.",
    "",
    "1. DATENBANKEN PRÜFEN",
    "---------------------",
    "[Prüfen] sucht Datenbanken älterer Formate im Programmordner und bietet an, sie in das "
    "aktuelle Format umzustellen. Die alten Dateien bleiben unter neuem Namen erhalten.",
    "",
    "2. TAUSCHEN",
    "-----------",
    "Eine gelieferte Update-Datenbank (Endung .UPM mit Index .UPI) kann Ihre aktuelle "
    "Datenbank ersetzen. Dabei wird Ihre bisherige Datenbank aufbewahrt; ein zweiter Tausch "
    "stellt sie wieder her. Der Status zeigt, welche Datenbank eingetauscht ist.",
    "",
    "3. ERGÄNZEN UND AKTUALISIEREN",
    "-----------------------------",
    "Beim Ergänzen übernimmt Velorin nur die Datensätze der Lieferung, deren Namen in Ihrer "
    "Datenbank fehlen. Beim Aktualisieren werden auch gleichnamige Datensätze überschrieben; "
    "auf Wunsch fragt Velorin vor jedem Datensatz. Eigene Datensätze mit anderem Namen "
    "bleiben immer erhalten.",
    "Esc hält die Übernahme an. Bereits übernommene Datensätze bleiben übernommen.",
    "",
    "4. SORTIEREN UND INDEX",
    "----------------------",
    "Nach vielen Änderungen lohnt es sich, die Datenbanken zu sortieren (Toolbox > Sortieren "
    "der Datenbanken) und den Index neu aufzubauen (Toolbox > Index-Reorganisation). Beide "
    "Vorgänge lassen sich nicht abbrechen und dauern bei großen Datenbanken einige Minuten.",
    "",
    "5. STATUS",
    "---------",
    "Die Statuszeile zeigt für jede Datenbank, ob sie eingetauscht, aktualisiert oder ergänzt "
    "wurde, jeweils mit Datum. [Zurücksetzen] löscht diese Angaben, ändert aber keine "
    "Datenbank.",
    "",
    "6. SCHRITT FÜR SCHRITT",
    "----------------------",
    "1. Datensicherung ausführen (Toolbox > Datensicherung).",
    "2. Die gelieferten Dateien (.UPM und .UPI) in den Programmordner kopieren.",
    "3. Toolbox > Convert wählen; das Hauptfenster tritt zurück.",
    "4. Mit [Prüfen] feststellen, ob ältere Formate umzustellen sind.",
    "5. Ergänzen oder Aktualisieren wählen und die Datenbank anklicken.",
    "6. Den Status kontrollieren und das Fenster mit [Abbrechen] schließen.",
    "7. Im Hauptmenü die Stichwortlisten aktualisieren (Toolbox > Indikationen "
    "aktualisieren), damit die Suche die neuen Datensätze findet.",
    "",
    "7. HINWEISE",
    "-----------",
    "Schließen Sie vor einem Update alle Karteikarten. Während eines Laufs sind die übrigen "
    "Befehle gesperrt; ein Warnton zeigt das an.",
    "Die Namen der Lieferung müssen zu Ihrer Datenbankfamilie passen: PHYTO und HOM, oder "
    "AYURVEDA und TCM. Eine Lieferung der falschen Familie wird nicht übernommen.",
    "Bei Fragen zum Update wenden Sie sich an Ihren Händler, etwa an Herrn Søren Ødegård im "
    "Vertrieb Nord.",
};

// Joins the lines with CR LF and writes them in the Western European code page.
void hilfeSchreiben(const std::string& pfad, std::span<const char* const> zeilen) {
    std::string text;
    for (const char* zeile : zeilen)
        text += std::string(zeile) + "\r\n";
    writeFileReplacing(pfad, utf8ToCp1252(text));
}

// The serial-letter text: a greeting letter to the practice's patients, longer than one
// printed page at 90 characters to the line.
constexpr const char* kSerienbrief[] = {
    "zum neuen Jahr wünschen wir Ihnen und Ihrer Familie Gesundheit, Zuversicht und viele "
    "ruhige Stunden. Wir danken Ihnen herzlich für das Vertrauen, das Sie unserer Praxis im "
    "vergangenen Jahr geschenkt haben.",
    "",
};

// Joins the letter's paragraphs: the greeting, then the year's notes of the practice, each
// a paragraph of its own, and the closing lines.
std::string serienbrief() {
    std::string text;
    for (const char* zeile : kSerienbrief)
        text += std::string(zeile) + "\r\n";
    const char* themen[] = {
        "Sprechzeiten",   "Teemischungen", "Ayurveda-Kurse", "Kräuterwanderungen",
        "Vorsorge",       "Ernährung",     "Bewegung",       "Schlaf",
        "Hausapotheke",   "Wintertees",    "Frühjahrskur",   "Räucherwerk",
        "Ölmassagen",     "Fußbäder",      "Wickel",         "Pflanzenporträts",
        "Vorträge",       "Ferienzeiten",  "Rezeptabholung", "Terminvergabe",
        "Erkältungszeit", "Stressabbau",   "Verdauung",      "Abwehrkräfte",
    };
    int nr = 1;
    for (const char* thema : themen) {
        text += std::to_string(nr++) + ". " + thema +
                ": Auch in diesem Jahr möchten wir Sie "
                "über Neuigkeiten aus unserer Praxis informieren. Sprechen Sie uns gern bei "
                "Ihrem nächsten Besuch an; wir nehmen uns Zeit für Ihre Fragen rund um " +
                thema + " und beraten Sie persönlich.\r\n\r\n";
    }
    text += "Mit herzlichen Grüßen\r\n\r\nIhre Clara Brandt und das Praxisteam mit Søren Ødegård "
            "am Empfang\r\n";
    return utf8ToCp1252(text);
}

void hilfeTexteSchreiben(const std::string& pfad) {
    hilfeSchreiben(pfad + "/VLHILF.MED", kProgrammHilfe);
    hilfeSchreiben(pfad + "/UPHILF.MED", kUpdateHilfe);
    writeFileReplacing(pfad + "/GLWTXT.MED", serienbrief());
}

// ---------------------------------------------------------------------------------------------
// Record photos

// A small 24-bit BMP of w x h pixels: a frame in the colour r/g/b around a white inside.
std::string bmp(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    const int zeile = (w * 3 + 3) / 4 * 4;
    const std::uint32_t groesse = 54 + static_cast<std::uint32_t>(zeile * h);
    std::string d(groesse, '\0');
    const auto setzen = [&d](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    setzen(2, groesse, 4);
    setzen(10, 54, 4);
    setzen(14, 40, 4);
    setzen(18, static_cast<std::uint32_t>(w), 4);
    setzen(22, static_cast<std::uint32_t>(h), 4);
    setzen(26, 1, 2);
    setzen(28, 24, 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool rand = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            const std::size_t at = 54 + static_cast<std::size_t>(y * zeile + x * 3);
            d[at] = static_cast<char>(rand ? b : 255);
            d[at + 1] = static_cast<char>(rand ? g : 255);
            d[at + 2] = static_cast<char>(rand ? r : 255);
        }
    }
    return d;
}

// A few photos of the library, named as the cards look them up (a drug by field 2, a disease
// by field 1), and the placeholders of both families, in "VelPhoto".
void fotosSchreiben(const std::string& pfad) {
    const std::string ordner = pfad + "/VelPhoto/";
    std::filesystem::create_directories(ordner);
    struct Foto {
        const char* name;
        unsigned char r, g, b;
    };
    const Foto fotos[] = {{"Matricaria recutita L..bmp", 230, 200, 0},
                          {"Curcuma longa L..bmp", 230, 140, 0},
                          {"Bronchitis.bmp", 0, 90, 160},
                          {"werbung1.bmp", 0, 128, 0},
                          {"werbung2.bmp", 160, 0, 0}};
    for (const Foto& f : fotos)
        writeFileReplacing(ordner + f.name, bmp(160, 120, f.r, f.g, f.b));
}

// The whole library: PHYTO and AYURVEDA share the files of kinds 1 and 2, HOM and TCM have
// their own, and kinds 3 and 4 serve every set.
void bibliothekSchreiben(Common& common, const std::string& pfad) {
    datenbankSchreiben(common, pfad, 0, 0, kDrogen, kDrogenMaske, {kPhytoDrogen, kAyurvedaDrogen});
    datenbankSchreiben(common, pfad, 0, 0, kRezepturen, kRezepturMaske,
                       {kPhytoRezepturen, kAyurvedaRezepturen});
    datenbankSchreiben(common, pfad, 0, 1, kDrogen, kHomMaske, {kHomEinzelmittel});
    datenbankSchreiben(common, pfad, 0, 1, kRezepturen, kRezepturMaske, {kHomKomplexe});
    datenbankSchreiben(common, pfad, 1, 1, kDrogen, kTcmMaske, {kTcmDrogen});
    datenbankSchreiben(common, pfad, 1, 1, kRezepturen, kRezepturMaske, {kTcmRezepturen});
    datenbankSchreiben(common, pfad, 0, 0, kArzneimittel, kArzneiMaske, {kFertigarzneien});
    datenbankSchreiben(common, pfad, 0, 0, kKrankheiten, kKrankheitMaske, {kKrankheitsbilder});
    // The delivered update pairs of drugs and recipes: PHYTO and AYURVEDA share theirs.
    const Paar l = Paar::Lieferung;
    datenbankSchreiben(common, pfad, 0, 0, kDrogen, kDrogenMaske, {kDrogenLieferung}, l);
    datenbankSchreiben(common, pfad, 0, 0, kRezepturen, kRezepturMaske, {kRezepturenLieferung}, l);
    datenbankSchreiben(common, pfad, 0, 1, kDrogen, kHomMaske, {kHomEinzelmittelLieferung}, l);
    datenbankSchreiben(common, pfad, 0, 1, kRezepturen, kRezepturMaske, {kHomKomplexeLieferung}, l);
    datenbankSchreiben(common, pfad, 1, 1, kDrogen, kTcmMaske, {kTcmDrogenLieferung}, l);
    datenbankSchreiben(common, pfad, 1, 1, kRezepturen, kRezepturMaske, {kTcmRezepturenLieferung},
                       l);
    stichwortDateienSchreiben(common, pfad);
    einstellungenSchreiben(common, pfad);
    tabellenSchreiben(common, pfad + "/");
    koepfeSchreiben(pfad);
    hilfeTexteSchreiben(pfad);
    fotosSchreiben(pfad);
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // One folder; an option such as "--help" is no folder name, and nothing is written for it.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "Aufruf: velorin_demodata <Ordner>\n";
        return 2;
    }
    const fs::path ordner = argv[1];
    // The files are written in a work folder inside the target and moved over when all are
    // complete, so a failed run leaves no half library behind.
    const fs::path arbeit = ordner / ".velorin_demodata";
    bool arbeitAngelegt = false;
    try {
        fs::create_directories(ordner);
        Database ziel;
        ziel.DATENPFAD_SETZEN(ordner.string());
        // Before the lock, whose file a start makes too: a refused folder gets nothing at all.
        belegteDateiVerweigern(ziel, ordner);
        const RunLock sperre(ordner.string());
        if (sperre.state() == RunLock::State::Taken)
            throw Verweigert(ordner.string() + " wird von einem laufenden Velorin benutzt (" +
                             kLaufSperreName + "); nichts geschrieben.");
        // Under the lock no start can come between; a file made before it is still refused.
        belegteDateiVerweigern(ziel, ordner);
        fs::remove_all(arbeit);
        fs::create_directory(arbeit);
        arbeitAngelegt = true;

        Konsole konsole;
        Common common(konsole, konsole, konsole);
        common.DATUM_WAEHRUNG_SETZEN();
        bibliothekSchreiben(common, arbeit.string());
        if (konsole.meldungen > 0)
            throw std::runtime_error("der Datenspeicher hat " + std::to_string(konsole.meldungen) +
                                     " Meldung(en) gegeben");
        for (const auto& datei : fs::directory_iterator(arbeit)) {
            const std::string name = datei.path().filename().string();
            if (!datei.is_directory() &&
                std::ranges::find(kDemoDateien, name) == std::end(kDemoDateien))
                throw std::runtime_error(name + " fehlt in der Liste der Dateien des Laufs");
        }

        // The user's own settings stay: a settings file the folder holds under any spelling of
        // case is kept, and the demo's copy dropped.
        for (const auto& datei : fs::directory_iterator(arbeit)) {
            const std::string name = datei.path().filename().string();
            if (datei.is_directory()) {
                // A folder joins one the data folder may hold under another spelling; a file
                // already there stays as it is.
                const std::string zielOrdner = ziel.pfad(name);
                fs::create_directories(zielOrdner);
                for (const auto& bild : fs::directory_iterator(datei.path())) {
                    const fs::path z = findFile(zielOrdner + "/", bild.path().filename().string());
                    if (!fs::exists(fs::symlink_status(z))) fs::rename(bild.path(), z);
                }
                continue;
            }
            if (istEinstellungsDatei(name) && fs::exists(fs::symlink_status(ziel.pfad(name)))) {
                std::cout << name << ": schon vorhanden, bleibt wie es ist\n";
                continue;
            }
            fs::rename(datei.path(), ordner / name);
        }
        fs::remove_all(arbeit);
    } catch (const Verweigert& e) {
        std::error_code ignoriert;
        if (arbeitAngelegt) fs::remove_all(arbeit, ignoriert);
        std::cerr << "velorin_demodata: " << e.what() << '\n';
        return 3;
    } catch (const std::exception& e) {
        std::error_code ignoriert;
        if (arbeitAngelegt) fs::remove_all(arbeit, ignoriert);
        std::cerr << "velorin_demodata: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
