#include "demodata/library.hpp"

namespace velorin::demodata {

namespace {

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

const Foto kFotos[] = {{"Matricaria recutita L..bmp", 230, 200, 0},
                       {"Curcuma longa L..bmp", 230, 140, 0},
                       {"Bronchitis.bmp", 0, 90, 160},
                       {"werbung1.bmp", 0, 128, 0},
                       {"werbung2.bmp", 160, 0, 0}};

} // namespace

std::span<const Satz> phytoDrogen() {
    return kPhytoDrogen;
}

std::span<const Satz> ayurvedaDrogen() {
    return kAyurvedaDrogen;
}

std::span<const Satz> homEinzelmittel() {
    return kHomEinzelmittel;
}

std::span<const Satz> tcmDrogen() {
    return kTcmDrogen;
}

std::span<const Satz> phytoRezepturen() {
    return kPhytoRezepturen;
}

std::span<const Satz> ayurvedaRezepturen() {
    return kAyurvedaRezepturen;
}

std::span<const Satz> homKomplexe() {
    return kHomKomplexe;
}

std::span<const Satz> tcmRezepturen() {
    return kTcmRezepturen;
}

std::span<const Satz> fertigarzneien() {
    return kFertigarzneien;
}

std::span<const Satz> krankheitsbilder() {
    return kKrankheitsbilder;
}

std::span<const Satz> drogenLieferung() {
    return kDrogenLieferung;
}

std::span<const Satz> rezepturenLieferung() {
    return kRezepturenLieferung;
}

std::span<const Satz> homEinzelmittelLieferung() {
    return kHomEinzelmittelLieferung;
}

std::span<const Satz> homKomplexeLieferung() {
    return kHomKomplexeLieferung;
}

std::span<const Satz> tcmDrogenLieferung() {
    return kTcmDrogenLieferung;
}

std::span<const Satz> tcmRezepturenLieferung() {
    return kTcmRezepturenLieferung;
}

std::span<const Foto> fotos() {
    return kFotos;
}

} // namespace velorin::demodata
