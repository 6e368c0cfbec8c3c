/*
 * Holds the demo's help texts and builds its serial-letter text. The two help texts are fixed
 * arrays of UTF-8 paragraphs that the accessors hand out as spans; the demo writer joins them with
 * CR LF and converts them to Windows-1252 itself. The serial letter is assembled here instead: a
 * fixed greeting, a run of numbered topic paragraphs made in a loop, and a closing, all joined
 * with CR LF and converted once at the end. Nothing here keeps state between calls, so each call
 * of serienbrief() builds the same text again.
 */
#include "demodata/texts.hpp"

#include "store/text.hpp"

namespace velorin::demodata {

using velorin::store::utf8ToCp1252;

namespace {

// Each array element is one paragraph, later followed by one CR LF. An empty string gives a blank
// line, and a heading is followed by a rule of dashes or equals signs as long as the heading.
// Adjacent string literals with no comma between them join into one element, so a long paragraph
// is split over several literals. A missing comma between two entries would silently merge two
// paragraphs. The invoice section's example "Rechnung Nr. 125-26" follows from the demo's last
// invoice number 124 in practice.hpp. Its "from the 65th character, 8 characters" matches the
// second head's offsets 64 to 71 declared there.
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
    "Eine Karte ohne Namen wird nicht gespeichert. Haben Sie den Namen gelöscht und wechseln "
    "die Karte, fragt Velorin, ob Ihre Eingaben verworfen werden sollen: \"Nein\" lässt die "
    "Karte mit den Eingaben stehen, damit Sie den Namen eintragen. Eine Karte ohne Namen, die "
    "eine ältere Version hinterlassen hat, entfernt [Löschen] nach einer Rückfrage.",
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
    "Beträge tippen Sie ohne Tausenderpunkt und mit höchstens zwei Nachkommastellen, mit Komma "
    "oder Punkt: 1000,50 oder 1000.50 (das Komma wird beim Tippen zum Punkt). Einen Betrag wie "
    "1.000,50, 1.000 oder 10,505 liest Velorin nicht als einen anderen: die Eingabetaste zeigt "
    "eine Meldung mit der richtigen Schreibweise, gebucht und gespeichert wird nichts, und der "
    "Text bleibt im Feld stehen, damit Sie ihn berichtigen. Das gilt im Zahlungsfeld, im Feld des "
    "offenen Betrags und für die Preise der Gebühren.",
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

// The update window's help, in the same form as the program help: one element per paragraph, empty
// strings for blank lines, and headings with rules of matching length. The file names it mentions
// (.UPM and .UPI pairs) are those the demo writer puts beside the library.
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

// The serial-letter text: a greeting letter to the practice's patients, longer than one
// printed page at 90 characters to the line.
constexpr const char* kSerienbrief[] = {
    "zum neuen Jahr wünschen wir Ihnen und Ihrer Familie Gesundheit, Zuversicht und viele "
    "ruhige Stunden. Wir danken Ihnen herzlich für das Vertrauen, das Sie unserer Praxis im "
    "vergangenen Jahr geschenkt haben.",
    "",
};

} // namespace

// The span's size comes from the array's type, so adding or removing a paragraph above needs no
// count kept anywhere. The span views an array with static storage, so it stays valid for the
// whole run.
std::span<const char* const> programmHilfe() {
    return kProgrammHilfe;
}

// Same as programmHilfe: a view over the static array, with its length taken from the array
// itself.
std::span<const char* const> updateHilfe() {
    return kUpdateHilfe;
}

// Joins the letter's paragraphs: the greeting, then the year's notes of the practice, each
// a paragraph of its own, and the closing lines.
std::string serienbrief() {
    // The text is built in UTF-8, matching the source literals, and converted to Windows-1252 only
    // once, on return.
    std::string text;
    // Every entry gets CR LF. The trailing empty entry of kSerienbrief therefore adds a bare CR
    // LF, which leaves a blank line between the greeting paragraph and the first numbered note.
    for (const char* zeile : kSerienbrief)
        text += std::string(zeile) + "\r\n";
    // Twenty-four topics, one numbered paragraph each. Adding or removing topics changes the
    // letter's length and numbering but nothing else, since the loop below walks the array by its
    // own size.
    const char* themen[] = {
        "Sprechzeiten",   "Teemischungen", "Ayurveda-Kurse", "Kräuterwanderungen",
        "Vorsorge",       "Ernährung",     "Bewegung",       "Schlaf",
        "Hausapotheke",   "Wintertees",    "Frühjahrskur",   "Räucherwerk",
        "Ölmassagen",     "Fußbäder",      "Wickel",         "Pflanzenporträts",
        "Vorträge",       "Ferienzeiten",  "Rezeptabholung", "Terminvergabe",
        "Erkältungszeit", "Stressabbau",   "Verdauung",      "Abwehrkräfte",
    };
    // The post-increment in the loop means the first paragraph reads "1. Sprechzeiten: ..." and
    // the twenty-fourth "24. Abwehrkräfte: ...".
    int nr = 1;
    // Each topic is used twice: after its number as the paragraph's title, and again inside the
    // sentence.
    for (const char* thema : themen) {
        // std::to_string yields a std::string, so the following + operands, including the const
        // char* topic, concatenate as std::string. Each paragraph ends with two CR LF, which
        // leaves a blank line before the next paragraph or the closing.
        text += std::to_string(nr++) + ". " + thema +
                ": Auch in diesem Jahr möchten wir Sie "
                "über Neuigkeiten aus unserer Praxis informieren. Sprechen Sie uns gern bei "
                "Ihrem nächsten Besuch an; wir nehmen uns Zeit für Ihre Fragen rund um " +
                thema + " und beraten Sie persönlich.\r\n\r\n";
    }
    // The closing: the greeting words, a blank line, then the signature line, ending with a single
    // CR LF.
    text += "Mit herzlichen Grüßen\r\n\r\nIhre Clara Brandt und das Praxisteam mit Søren Ødegård "
            "am Empfang\r\n";
    // A single conversion covers the umlauts, "ß" and "ø" in the greeting, topics and closing,
    // giving the Windows-1252 text the header promises. The demo writer stores this result as it
    // is, without joining or converting it again as it does for the help texts.
    return utf8ToCp1252(text);
}

} // namespace velorin::demodata
