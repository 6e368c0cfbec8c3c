/*
 * Checks the maintenance module's update-status display and its hover help. STATUS_UPD turns an
 * UpdateStatus and three integer arguments that select the side in force into an array of display
 * texts, which the tests read 1-based through text(). STATUS_NULL clears the flags of the family
 * in force, writes that family's status file and redraws the screen. hoverText maps a control name
 * and a HoverLage to the tooltip it shows. Each test drives these with plain values and no window,
 * except the reset, which works in a temporary folder through a Database pointed at it.
 */
#include "maintenance/update_display.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

using namespace velorin::maintenance;
using velorin::store::Database;
using velorin::test::RecordingScreens;
using velorin::test::TempDir;

namespace {

// Text n of the display.
const std::string& text(const StatusTexte& t, int n) {
    // Texts are numbered from 1, as on the screen, so n = 1 reads element 0. n must lie between 1
    // and the size of StatusTexte; the tests here read up to text 18.
    return t[static_cast<std::size_t>(n - 1)];
}

} // namespace

TEST(StatusDisplay, PhytoSideWithNoFlagSet) {
    // An all-zero status with all three side arguments 0 shows only the source-file labels. The
    // "@" after PHYTO in texts 1 and 7 marks the side in force, and the HOM labels stay unmarked.
    const StatusTexte t = STATUS_UPD(UpdateStatus{}, 0, 0, 0);
    EXPECT_EQ(text(t, 1), "PHYTO-Ursprungs-Datei @");
    EXPECT_EQ(text(t, 2), "    HOM-Ursprungs-Datei");
    EXPECT_EQ(text(t, 7), "PHYTO-Ursprungs-Datei @");
    EXPECT_EQ(text(t, 8), "    HOM-Ursprungs-Datei");
    // Texts 10 and 13 carry the label alone, with no set name in front.
    EXPECT_EQ(text(t, 10), "Ursprungs-Datei");
    EXPECT_EQ(text(t, 13), "Ursprungs-Datei");
    // Every other text of the 18 stays empty. The streamed n names the text that failed.
    for (int n : {3, 4, 5, 6, 9, 11, 12, 14, 15, 16, 17, 18})
        EXPECT_EQ(text(t, n), "") << "Text" << n;
}

TEST(StatusDisplay, FlagsAndDates) {
    UpdateStatus s;
    // Only a flag equal to 1 is shown. With a date set, the text is the date, two blanks and the
    // label, as text 3 shows.
    s.AKTUAL[DB1] = 1;
    s.AKTUAL_DATUM[DB1] = "05.03.12";
    s.TAUSCH[DB1] = 2;       // counts as unset
    s.ERGAENZT[DB1] = -1;    // counts as unset
    s.ERGAENZT[DB2_TCM] = 1; // no date: the label alone
    s.TAUSCH[DB3] = 1;
    s.ERGAENZT[DB4] = 1;
    s.ERGAENZT_DATUM[DB4] = "01.02.13";
    // Same side arguments as the empty case, so any difference in the texts comes from the flags
    // and dates alone.
    const StatusTexte t = STATUS_UPD(s, 0, 0, 0);
    EXPECT_EQ(text(t, 3), "05.03.12  PHYTO aktualisiert");
    EXPECT_EQ(text(t, 1), "PHYTO-Ursprungs-Datei @");
    // Text 5 stays empty because ERGAENZT[DB1] is -1, and only 1 counts.
    EXPECT_EQ(text(t, 5), "");
    // ERGAENZT[DB2_TCM] was set without a date, so text 18 is the indented label alone.
    EXPECT_EQ(text(t, 18), "      HOM ergänzt");
    // TAUSCH[DB3] = 1 turns text 10 from "Ursprungs-Datei" into "Update-Datei".
    EXPECT_EQ(text(t, 10), "Update-Datei");
    // Text 15 comes from ERGAENZT[DB4] with its date, in the same date-then-label form as text 3.
    EXPECT_EQ(text(t, 15), "01.02.13  ergänzt");
}

TEST(StatusDisplay, SideMarkFollowsTheActiveSide) {
    UpdateStatus s;
    s.TAUSCH[DB1_TCM] = 1;
    // With the side arguments 1, 1, 0 the labels turn to AYUR and TCM, and the "@" moves to the
    // second label of each pair. TAUSCH[DB1_TCM] = 1 makes text 2 name the update file.
    const StatusTexte t = STATUS_UPD(s, 1, 1, 0);
    EXPECT_EQ(text(t, 1), "AYUR-Ursprungs-Datei");
    EXPECT_EQ(text(t, 2), "  TCM-Update-Datei @");
    EXPECT_EQ(text(t, 7), "AYUR-Ursprungs-Datei");
    EXPECT_EQ(text(t, 8), "  TCM-Ursprungs-Datei @");
}

TEST(StatusDisplay, NutrimenteRecipesAreTheTcmRecipes) {
    UpdateStatus s;
    s.AKTUAL[DB2] = 1;
    s.AKTUAL_DATUM[DB2] = "05.03.12";
    // Under the arguments 0, 1, 1, text 1 names NUT, while texts 7 to 9 of the recipe set still
    // name TCM. AKTUAL[DB2] appears in text 9 as a TCM update with its date.
    const StatusTexte t = STATUS_UPD(s, 0, 1, 1);
    EXPECT_EQ(text(t, 1), "  NUT-Ursprungs-Datei @");
    EXPECT_EQ(text(t, 7), "  TCM-Ursprungs-Datei @");
    EXPECT_EQ(text(t, 8), "  TCM-Ursprungs-Datei");
    EXPECT_EQ(text(t, 9), "05.03.12    TCM aktualisiert");
}

TEST(StatusReset, ClearsWritesAndShowsKeepingTheSideAndOtherFamilies) {
    TempDir dir;
    velorin::test::DiensteMitCommon dienste;
    RecordingScreens screens;
    Database db;
    // All status files are read and written in the temporary folder this path points to.
    db.DATENPFAD_SETZEN(dir.path());
    db.TCM_OPTION = 0;
    db.DB_FAMILIE = 1;
    db.DB_ART = 2;
    // One status line, written to both the TCM and NUT files. The reset touches only the file of
    // the family in force, so both must come back byte for byte.
    const std::string tcm = " 0 , 1 ,05.03.12, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 "
                            ",, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 0 ,, 1 ,,\r\n";
    dir.write("TCM_STAT.UPD", tcm);
    dir.write("NUT_STAT.UPD", tcm);
    // Flags and a date of several databases, plus the switch marker. The reset must bring every
    // one of them to zero.
    UpdateStatus s;
    s.TAUSCH[DB1] = 1;
    s.TAUSCH_DATUM[DB1] = "05.03.12";
    s.AKTUAL[DB4] = 1;
    s.SCHALT_MERKER = 1;

    // db sets the family in force (DB_FAMILIE 1 with TCM_OPTION 0). That choice is why
    // HOM_STAT.UPD is the file written.
    STATUS_NULL(db, s, dienste.common, screens);

    EXPECT_EQ(s.TAUSCH[DB1], 0);
    EXPECT_EQ(s.TAUSCH_DATUM[DB1], "");
    EXPECT_EQ(s.AKTUAL[DB4], 0);
    EXPECT_EQ(s.SCHALT_MERKER, 0);
    // The family, and so the side shown, survives the reset, while DB_ART goes back to 0.
    EXPECT_EQ(db.DB_FAMILIE, 1);
    EXPECT_EQ(db.DB_ART, 0);
    EXPECT_EQ(dir.read("HOM_STAT.UPD").substr(0, 4), " 1 ,");
    // The written HOM line is statusLine(1, …) of an empty status, the form the leading " 1 ,"
    // check above also expects.
    EXPECT_EQ(dir.read("HOM_STAT.UPD"), statusLine(1, UpdateStatus{}));
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), tcm);
    EXPECT_EQ(dir.read("NUT_STAT.UPD"), tcm);
    // The screen is redrawn in this order: first the side button, then the status.
    EXPECT_EQ(screens.steps, (std::vector<std::string>{"tcmSeiteGruen", "statusZeigen"}));
}

TEST(HoverTexts, SwapAndUpdatePanelsFollowTheActiveSetAndMode) {
    const std::string ersetzen =
        " durch zugehörige UPDATE-Datenbank komplett ersetzen - kann rückgängig gemacht werden";
    const std::string komplett = " komplett aktualisieren - eigene Drogen ohne "
                                 "Namensübereinstimmung bleiben erhalten";
    struct Fall {
        std::int16_t tcm, seite;
        const char *art1, *art2;
    };
    // One row per set: the first two values pick the set, and the two labels are the ones the drug
    // and recipe panels name under that set.
    const Fall faelle[] = {{0, 0, "PHYTO-Drogen-Datenbank", "PHYTO-Rezeptur-Datenbank"},
                           {0, 1, "HOM-Einzelmittel-Datenbank", "HOM-Komplexmittel-Datenbank"},
                           {1, 0, "AYURVEDA-Drogen-Datenbank", "REZEPTUR-Datenbank"},
                           {1, 1, "TCM-Drogen-Datenbank", "TCM-Rezeptur-Datenbank"}};
    for (const Fall& f : faelle) {
        // The last two HoverLage values differ between the supplement layout and the
        // complete-update layout. Panel 10 changes its wording with them.
        HoverLage ergaenzen{f.tcm, f.seite, 0, 1};
        HoverLage aktualisieren{f.tcm, f.seite, 1, 0};
        EXPECT_EQ(hoverText("SSPanel6", ergaenzen), f.art1 + ersetzen);
        EXPECT_EQ(hoverText("SSPanel7", ergaenzen), f.art2 + ersetzen);
        EXPECT_EQ(hoverText("SSPanel10", ergaenzen),
                  std::string(f.art1) + " aus UPDATE-Datenbank ergänzen");
        EXPECT_EQ(hoverText("SSPanel10", aktualisieren), f.art1 + komplett);
        EXPECT_EQ(hoverText("SSPanel11", aktualisieren), f.art2 + komplett);
    }
    // Panels 8, 9, 12 and 13 name the medicine and disease databases, so the set values do not
    // change their text. Panel 13 switches with the mode, as panel 10 does.
    const HoverLage lage{0, 0, 1, 1};
    EXPECT_EQ(hoverText("SSPanel8", lage), "ARZNEIMITTEL-Datenbank" + ersetzen);
    EXPECT_EQ(hoverText("SSPanel9", lage), "Datenbank für KRANKHEITEN" + ersetzen);
    EXPECT_EQ(hoverText("SSPanel12", lage),
              "ARZNEIMITTEL-Datenbank komplett aktualisieren - eigene Arzneimittel ohne "
              "Namensübereinstimmung bleiben erhalten");
    EXPECT_EQ(hoverText("SSPanel13", lage),
              "Datenbank für KRANKHEITEN komplett aktualisieren - eigene Datensätze ohne "
              "Namensübereinstimmung bleiben erhalten");
    EXPECT_EQ(hoverText("SSPanel13", HoverLage{0, 0, 0, 1}),
              "Datenbank für KRANKHEITEN aus UPDATE-Datenbank ergänzen");
}

TEST(HoverTexts, FixedTextsAndTheQueryPanels) {
    // an and aus differ in every value, so the loop below proves which texts never change.
    const HoverLage an{0, 0, 0, 1};
    const HoverLage aus{1, 1, 1, 0};
    // Panels 14 and 16 switch between the text with the safety question and the one without it.
    for (const char* panel : {"SSPanel14", "SSPanel16"}) {
        EXPECT_EQ(hoverText(panel, an), "Komplette Aktualisierung mit Sicherheitsabfrage bei "
                                        "jeder gefundenen Namensübereinstimmung");
        EXPECT_EQ(hoverText(panel, aus), "Komplette Aktualisierung ohne Sicherheitsabfrage");
    }
    for (const HoverLage& lage : {an, aus}) {
        EXPECT_EQ(hoverText("SSPanel1", lage),
                  "Prüft, welche alten AYURVEDA-Drogen- und REZEPTUR-Dateiformate vorhanden sind "
                  "und welches das jüngste ist");
        EXPECT_EQ(hoverText("SSPanel15", lage),
                  "Datenbank um nicht vorhandene Datensätze ergänzen");
    }
    // Panels 2 and 5 name the old formats each builds DATV1.MED from.
    EXPECT_EQ(hoverText("SSPanel2", an), "Aus  DATZ1.MED  und den zugehörigen Dateien das neue "
                                         "Format  DATV1.MED  und die zugehörigen Dateien erzeugen");
    EXPECT_EQ(hoverText("SSPanel5", an), "Aus  DAT1.MED  und den zugehörigen Dateien das neue "
                                         "Format  DATV1.MED  und die zugehörigen Dateien erzeugen");
    // Form19 names the HOM extensions under an and the TCM extensions under aus.
    EXPECT_EQ(hoverText("Form19", an),
              "Sichern Sie vor Beginn die Dateien mit der Namenserweiterung  *.MED,  *.IND,  "
              "*.HOM und  *.HOI in ein anderes Verzeichnis!");
    EXPECT_EQ(hoverText("Form19", aus),
              "Sichern Sie vor Beginn die Dateien mit der Namenserweiterung  *.MED,  *.IND,  "
              "*.TCM und  *.TCI in ein anderes Verzeichnis!");
    EXPECT_EQ(hoverText("SSFrame2", an), "OptionsSchalter - wenn Taste ROT dann Funktion "
                                         "AUSgeschaltet, wenn GRÜN dann EINgeschaltet");
    EXPECT_EQ(hoverText("SSCommand1", an), "UPDATE-Status aller vorhandenen Datenbanken anzeigen");
    EXPECT_EQ(hoverText("SSCommand3", an),
              "Setzt alle Merker für Veränderungen an Datenbanken auf Null - kann vor jeder "
              "Update-Installation betätigt werden");
    // Controls without a tooltip give the empty string.
    for (const char* ohne : {"Label1", "Label3", "SSCommand2", "SSCommand4", "Frame1", "Text19"})
        EXPECT_EQ(hoverText(ohne, an), "") << ohne;
}

TEST(HoverTexts, StatusFieldsSpeakOfTheirOwnSet) {
    // With HOM active, Text1 still names the PHYTO drugs.
    const HoverLage hom{0, 1, 0, 1};
    const HoverLage tcm{1, 1, 0, 1};
    struct Zeile {
        const char* feld;
        const char *phyto, *ayur;
    };
    const std::string g = " gegen die gelieferte UPDATE-Datenbank  ";
    const std::string a = " aus der gelieferten UPDATE-Datenbank  ";
    const Zeile zeilen[] = {
        {"Text1", "PHYTO-Drogen-Datenbank", "AYURVEDA-Drogen-Datenbank"},
        {"Text2", "HOM-Einzelmittel-Datenbank", "TCM-Drogen-Datenbank"},
        {"Text7", "PHYTO-Rezeptur-Datenbank", "REZEPTUR-Datenbank"},
        {"Text8", "HOM-Komplexmittel-Datenbank", "TCM-Rezeptur-Datenbank"},
    };
    // For each row, the update file its field names: the first under hom, the second under tcm.
    // The drug and recipe files keep their DATV name on both sets.
    const char* upm[][2] = {{"DATV1.UPM", "DATV1.UPM"},
                            {"HOM1.UPM", "TCM1.UPM"},
                            {"DATV2.UPM", "DATV2.UPM"},
                            {"HOM2.UPM", "TCM2.UPM"}};
    for (int i = 0; i < 4; ++i) {
        // The four exchange fields name the PHYTO or HOM database under hom and the AYURVEDA or
        // TCM one under tcm. That shows the set values, not the family, decide the wording.
        EXPECT_EQ(hoverText(zeilen[i].feld, hom), std::string("Zeigt, ob die ") + zeilen[i].phyto +
                                                      g + upm[i][0] + "  ausgetauscht wurde");
        EXPECT_EQ(hoverText(zeilen[i].feld, tcm), std::string("Zeigt, ob die ") + zeilen[i].ayur +
                                                      g + upm[i][1] + "  ausgetauscht wurde");
    }
    EXPECT_EQ(hoverText("Text3", hom),
              "Zeigt, ob die PHYTO-Drogen-Datenbank" + a + "DATV1.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text4", tcm),
              "Zeigt, ob die TCM-Drogen-Datenbank" + a + "TCM1.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text5", hom),
              "Zeigt, ob die PHYTO-Drogen-Datenbank" + a + "DATV1.UPM  ergänzt wurde");
    EXPECT_EQ(hoverText("Text6", hom),
              "Zeigt, ob die HOM-Einzelmittel-Datenbank" + a + "HOM1.UPM  ergänzt wurde");
    EXPECT_EQ(hoverText("Text9", tcm),
              "Zeigt, ob die REZEPTUR-Datenbank" + a + "DATV2.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text16", hom),
              "Zeigt, ob die HOM-Komplexmittel-Datenbank" + a + "HOM2.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text17", hom),
              "Zeigt, ob die PHYTO-Rezeptur-Datenbank" + a + "DATV2.UPM  ergänzt wurde");
    EXPECT_EQ(hoverText("Text18", tcm),
              "Zeigt, ob die TCM-Rezeptur-Datenbank" + a + "TCM2.UPM  ergänzt wurde");
    // Texts 10 to 15 name the medicine and disease files DATV3.UPM and DATV4.UPM. Texts 10 and 13
    // speak of an exchange, and the rest of an update or a supplement.
    EXPECT_EQ(hoverText("Text10", hom),
              "Zeigt, ob die ARZNEIMITTEL-Datenbank" + g + "DATV3.UPM  ausgetauscht wurde");
    EXPECT_EQ(hoverText("Text11", hom),
              "Zeigt, ob die ARZNEIMITTEL-Datenbank" + a + "DATV3.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text12", hom),
              "Zeigt, ob die ARZNEIMITTEL-Datenbank" + a + "DATV3.UPM  ergänzt wurde");
    EXPECT_EQ(hoverText("Text13", hom),
              "Zeigt, ob die Datenbank für KRANKHEITEN" + g + "DATV4.UPM  ausgetauscht wurde");
    EXPECT_EQ(hoverText("Text14", hom),
              "Zeigt, ob die Datenbank für KRANKHEITEN" + a + "DATV4.UPM  aktualisiert wurde");
    EXPECT_EQ(hoverText("Text15", hom),
              "Zeigt, ob die Datenbank für KRANKHEITEN" + a + "DATV4.UPM  ergänzt wurde");
}
