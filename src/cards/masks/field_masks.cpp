/*
 * Computes the MaskPlan of each record-card mask in a fixed order of steps: a row grid (which may
 * rewrite a zoom of 0 to 1 through the caller's zoomFaktor), then kopf for Label1 to Label6, then
 * felder and verborgen for the other fields, then abschluss for page 2's colours, the mask id and
 * the scheme. felder and verborgen only overwrite entries, so a later call wins over an earlier
 * one for the same label or box. Labels the grid hid (7 to 13) stay hidden unless a field shows
 * them. MASKE_WAEHLEN maps a kind and set to one of the builders, and MASKE_PRUF supplies the
 * KOMPLEX_SATZ the recipe masks read.
 */
#include "cards/masks/field_masks.hpp"

#include "settings/settings.hpp"
#include "store/card_kind.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

#include <array>
#include <initializer_list>

namespace velorin::cards::masks {

namespace {

using store::CardMask;

// A field of a mask: its label (0: none) shown with its caption beside the first of its boxes,
// label and boxes in one colour, so the colours show where a field ends.
struct Feld {
    // 0 means the field has no label of its own, and felder then only colours its boxes.
    int label;
    const char* caption;
    // An inclusive box range; when ersteBox exceeds letzteBox, no box is coloured.
    int ersteBox, letzteBox;
    std::uint32_t farbe;
};

void felder(MaskPlan& plan, std::initializer_list<Feld> liste) {
    // Applies the fields in list order. A labelled field gets its caption, is made visible and
    // takes the colour, and each of its boxes takes the same colour. Nothing is hidden here, so a
    // label no field names keeps what the grid or an earlier call set.
    for (const Feld& f : liste) {
        if (f.label != 0) {
            LabelPlan& l = plan.Label[f.label];
            l.Caption = f.caption;
            l.Visible = true;
            l.BackColor = f.farbe;
        }
        for (int k = f.ersteBox; k <= f.letzteBox; ++k)
            plan.RichTextBox[k].BackColor = f.farbe;
    }
}

// A label the mask hides, with the back colour it still gives it (none: left as it was).
void verborgen(MaskPlan& plan, int label, std::optional<std::uint32_t> farbe = std::nullopt) {
    // Only the visibility is forced and the caption is left as it was, so a hidden label keeps an
    // earlier caption unless the mask clears it, as MASKE_ARZNEI_FARBIG does.
    plan.Label[label].Visible = false;
    if (farbe) plan.Label[label].BackColor = farbe;
}

// The first six labels of every mask: Label1 to Label4 beside boxes 1 to 4, Label5 beside
// box 5, Label6 over boxes 6 to letzteBox6.
void kopf(MaskPlan& plan, const std::array<const char*, 6>& captions, int letzteBox6) {
    // letzteBox6 is 8 only for the TCM and nutriment masks, whose Wirkung field then starts at box
    // 9; the other masks pass 7.
    felder(plan, {{1, captions[0], 1, 1, kHellgruen},
                  {2, captions[1], 2, 2, kHellgruen},
                  {3, captions[2], 3, 3, kHellgruen},
                  {4, captions[3], 4, 4, kHellgruen},
                  {5, captions[4], 5, 5, kHellgelb},
                  {6, captions[5], 6, letzteBox6, kBlasscyan}});
}

// The last steps of every mask: page 2's long text and bubble, then the colour scheme.
MaskPlan abschluss(MaskPlan plan, CardMask maske, const settings::Options& o,
                   Farbschema farbschema) {
    // Only ZWEITE_SEITE_GRAU 1 gives page 2 the light grey; any other value gives the grey.
    const std::uint32_t seite2 = o.ZWEITE_SEITE_GRAU == 1 ? kHellgrau : kGrau;
    plan.Form4RichTextBox1BackColor = seite2;
    plan.Form4Text3BackColor = seite2;
    plan.maske = maske;
    plan.farbschema = farbschema;
    return plan;
}

MaskPlan rasterB(const settings::Options& o, float& zoomFaktor) {
    return MASKE_RASTER_B(o.MODALITAETEN_3ZEILEN, o.MASKE_KURZ, o.AEHNLICHE_MITTEL, zoomFaktor);
}

// The last box of the field above Label8 on grid B: three or four boxes from box 9.
int letzteBoxUeberLabel8(const settings::Options& o) {
    // With the value 11 the field spans boxes 9 to 11 and the next field starts at 12; with 12 it
    // spans 9 to 12 and the next starts at 13. This is why callers add 1 to the result.
    return o.MODALITAETEN_3ZEILEN == 1 ? 11 : 12;
}

// The captions in which the TCM and the NUTRIMENTE drug masks differ.
struct TcmCaptions {
    const char* label1;
    const char* label2;
    const char* label3;
    const char* label9Aehnlich; // Label9 with AEHNLICHE_MITTEL 1
    const char* label9;         // and with 0
    const char* label14;
};

MaskPlan tcmMaske(const settings::Options& o, float& zoomFaktor, const TcmCaptions& c,
                  CardMask maske) {
    // Colours A (Anwendung) and B (the field of Label9) by [MASKE_KURZ][FARB_VARIANTE].
    struct Farben {
        std::uint32_t a, b;
    };
    // Indexed by the two bools as 0 or 1. Example: MASKE_KURZ 0 with FARB_VARIANTE 0 picks light
    // grey for Anwendung and pale orange for the Label9 field, so the two fields differ; on the
    // short row A and B are equal in both columns.
    static constexpr Farben kFarben[2][2] = {
        {{kHellgrau, kBlassorange}, {kHellgrau, kHellgelb}},
        {{kBlassorange, kBlassorange}, {kHellgelb, kHellgelb}}};
    const bool kurz = o.MASKE_KURZ == 1;
    const bool variante = o.FARB_VARIANTE == 1;
    const Farben farben = kFarben[kurz][variante];
    const int modalitaeten = letzteBoxUeberLabel8(o);

    MaskPlan plan = rasterB(o, zoomFaktor);
    kopf(plan,
         {c.label1, c.label2, c.label3, "              Familie", "     Energetik", "    Contraind"},
         8);
    felder(plan, {{7, "       Wirkung", 9, modalitaeten, kHellgruen},
                  {8, " Anwendung", modalitaeten + 1, 19, farben.a},
                  {14, c.label14, 25, 25, variante ? kHellgruen : kHellgelb}});
    if (kurz) {
        // No label beside boxes 20 to 24: with A equal to B the Anwendung field runs on.
        felder(plan, {{0, nullptr, 20, 24, farben.b}});
        // Label9 is hidden yet given colour B, the colour of boxes 20 to 24.
        verborgen(plan, 9, farben.b);
    } else {
        felder(plan,
               {{9, o.AEHNLICHE_MITTEL == 1 ? c.label9Aehnlich : c.label9, 20, 24, farben.b}});
    }
    // Both branches hide Label10 and Label11; Label12 and Label13 get no call and stay hidden as
    // the grid left them.
    verborgen(plan, 10, kHellgelb);
    verborgen(plan, 11, farben.a);
    return abschluss(plan, maske, o, Farbschema::Tcm);
}

// The recipe and complex masks, which differ in Label1 and in the colour scheme.
MaskPlan rezepturMaske(const settings::Options& o, std::int16_t komplexSatz, std::int16_t dbFamilie,
                       float& zoomFaktor, CardMask maske) {
    // The mask id alone decides complex against recipe; komplexSatz only changes Label12's caption
    // through label12Caption.
    const bool komplex = maske == CardMask::MASKE_KOMPLEX_FARBIG;
    MaskPlan plan = MASKE_RASTER_A(zoomFaktor);
    kopf(plan,
         {komplex ? "Komplexbez" : "Rezepturbez", "            DarForm", "       Urheber",
          "    Patienten-Info", "    Dosierung", "    Contraind"},
         7);
    // Label8 stays hidden under the recipe lines, boxes 8 to 18.
    felder(plan, {{7, "     Rezeptur", 8, 18, kHellgrau},
                  {9, " Anwendung", 19, 21, kHellgruen},
                  {12, label12Caption(komplexSatz, dbFamilie, o), 22, 25,
                   o.FARB_VARIANTE == 1 ? kHellgelb : kHellgrau}});
    // Label14 is hidden without a colour, so its back colour stays what an earlier mask gave it.
    verborgen(plan, 14);
    return abschluss(plan, maske, o, komplex ? Farbschema::Hom : Farbschema::Tcm);
}

} // namespace

bool MASKE_PRUF(MaskState& state, std::string_view feld1, std::int16_t tcmOption) {
    // The previous answer is saved first, so the return value compares against the call before;
    // the first call compares against the default 0.
    state.KOMPLEX_SATZ_VORHER = state.KOMPLEX_SATZ;
    const std::string name = store::toUpper(store::trimBlanksView(feld1));
    const std::string_view wort1 = tcmOption == 1 ? "#TC" : "#HO";
    const std::string_view wort2 = tcmOption == 1 ? "TC" : "HOM";
    // Example with tcmOption 0: "  hom-komplex" becomes "HOM-KOMPLEX", matches "HOM" and gives 1.
    // Any tcmOption other than 1 uses the HOM prefixes. An empty or all-blank name matches neither
    // prefix and gives 0.
    state.KOMPLEX_SATZ = name.starts_with(wort1) || name.starts_with(wort2) ? 1 : 0;
    return state.KOMPLEX_SATZ != state.KOMPLEX_SATZ_VORHER;
}

const char* label12Caption(std::int16_t komplexSatz, std::int16_t dbFamilie,
                           const settings::Options& o) {
    // Either flag at 1 selects KOMPLEX_WIRKUNG. Example: komplexSatz 0, dbFamilie 1 and
    // KOMPLEX_WIRKUNG 0 give "  Herstellung", even when STD_WIRKUNG is 1.
    const std::int16_t wirkung =
        komplexSatz == 1 || dbFamilie == 1 ? o.KOMPLEX_WIRKUNG : o.STD_WIRKUNG;
    return wirkung == 1 ? "       Wirkung" : "  Herstellung";
}

MaskPlan MASKE_DROGEN_FARBIG(const settings::Options& o, float& zoomFaktor) {
    const bool variante = o.FARB_VARIANTE == 1;
    MaskPlan plan = MASKE_RASTER_A(zoomFaktor);
    kopf(plan,
         {"    Drogenbez", "   Stammpflanze", "    Droge (lat)", "              Familie",
          "     Energetik", "    Contraind"},
         7);
    // Seven labelled fields cover boxes 8 to 25 with no gap. FARB_VARIANTE swaps the colours of
    // the last three; for example, Zubereitung is white with the variant and light grey without
    // it.
    felder(plan, {{7, " Anwendung", 8, 15, kHellgrau},
                  {8, "       Wirkung", 16, 18, kHellgruen},
                  {9, "       Gewebe", 19, 19, kHellgelb},
                  {10, "       Systeme", 20, 20, kHellgelb},
                  {11, "   Ch.Analyse", 21, 23, variante ? kBlassorange : kGrau},
                  {13, "  Synergeten", 24, 24, variante ? kHellgrau : kWeiss},
                  {14, "  Zubereitung", 25, 25, variante ? kWeiss : kHellgrau}});
    // Label12 is the only label from 7 to 14 that this mask hides, and it gets no colour.
    verborgen(plan, 12);
    return abschluss(plan, CardMask::MASKE_DROGEN_FARBIG, o, Farbschema::Tcm);
}

MaskPlan MASKE_TCM_FARBIG(const settings::Options& o, float& zoomFaktor) {
    return tcmMaske(o, zoomFaktor,
                    {"    Drogenbez", "   Stammpflanze", "    Droge (lat)", "Kombination",
                     "  Synergeten", "     Dosierung"},
                    CardMask::MASKE_TCM_FARBIG);
}

MaskPlan MASKE_NUTRIMENT_FARBIG(const settings::Options& o, float& zoomFaktor) {
    return tcmMaske(o, zoomFaktor,
                    {"Nutrimentbez ", "Wissensch.Name ", "Nut.Drog (lat)", "  Ch.Analyse",
                     "Kombination", "  Zubereitung"},
                    CardMask::MASKE_NUTRIMENT_FARBIG);
}

MaskPlan MASKE_HOM_FARBIG(const settings::Options& o, float& zoomFaktor) {
    // Colours K (Klinik), L and O by [MASKE_KURZ][FARB_VARIANTE].
    struct Farben {
        std::uint32_t k, l, o;
    };
    // Indexed [MASKE_KURZ][FARB_VARIANTE] as 0 or 1. Example: the long mask with FARB_VARIANTE 1
    // gives K light grey, L light yellow and O light green.
    static constexpr Farben kFarben[2][2] = {
        {{kHellgrau, kBlassorange, kHellgelb}, {kHellgrau, kHellgelb, kHellgruen}},
        {{kHellgelb, kHellgelb, kBlassorange}, {kHellgrau, kHellgrau, kHellgruen}}};
    const bool kurz = o.MASKE_KURZ == 1;
    const bool aehnlich = o.AEHNLICHE_MITTEL == 1;
    const Farben f = kFarben[kurz][o.FARB_VARIANTE == 1];
    const int modalitaeten = letzteBoxUeberLabel8(o);

    MaskPlan plan = rasterB(o, zoomFaktor);
    kopf(plan,
         {"     Name (dt)", "Wissensch.Name ", "      Mittelbez", "Verw.Subst/Drog", " Them.Symb",
          "          Causa"},
         7);
    // On grid B, Label10 stands at row 178, which is box 8's row (138 + 20 × 2), so it labels the
    // single box 8 and Modalitäten starts at 9.
    felder(plan, {{10, "Seite+Zeiten", 8, 8, kBlassorange},
                  {7, " Modalitäten", 9, modalitaeten, kHellgruen},
                  {8, "          Klinik", modalitaeten + 1, 19, f.k}});
    if (kurz) {
        // No label beside boxes 20 to 24; colour L equals K, so Klinik runs on to box 24.
        felder(plan, {{0, nullptr, 20, 24, f.l}, {14, "Antidoted by", 25, 25, kHellgruen}});
        // All four labels 9, 11, 12 and 13 are hidden here, each still given a colour; only
        // Label14 is shown, beside box 25.
        verborgen(plan, 9, f.o);
        verborgen(plan, 11, aehnlich ? f.o : f.k);
        verborgen(plan, 12, f.k);
        verborgen(plan, 13, f.l);
    } else if (aehnlich) {
        // The two long layouts use the same labels with the captions moved: Verlangen goes from
        // Label14 to Label9, and Label14 becomes Antidoted by.
        felder(plan, {{9, "   Verlangen", 20, 20, f.o},
                      {11, "  Abneigung", 21, 21, f.o},
                      {12, "   Organspez", 22, 23, f.k},
                      {13, "      Probatus", 24, 24, f.l},
                      {14, "Antidoted by", 25, 25, kHellgruen}});
    } else {
        // The empty Label12 carries the Probatus colour beside box 23.
        felder(plan, {{9, "   Organspez", 20, 21, f.o},
                      {11, "      Probatus", 22, 22, f.k},
                      {12, "", 23, 23, f.k},
                      {13, "   Abneigung", 24, 24, f.l},
                      {14, "    Verlangen", 25, 25, kHellgruen}});
    }
    return abschluss(plan, CardMask::MASKE_HOM_FARBIG, o, Farbschema::Hom);
}

MaskPlan MASKE_REZEPTUR_FARBIG(const settings::Options& o, std::int16_t komplexSatz,
                               std::int16_t dbFamilie, float& zoomFaktor) {
    return rezepturMaske(o, komplexSatz, dbFamilie, zoomFaktor, CardMask::MASKE_REZEPTUR_FARBIG);
}

MaskPlan MASKE_KOMPLEX_FARBIG(const settings::Options& o, std::int16_t komplexSatz,
                              std::int16_t dbFamilie, float& zoomFaktor) {
    return rezepturMaske(o, komplexSatz, dbFamilie, zoomFaktor, CardMask::MASKE_KOMPLEX_FARBIG);
}

MaskPlan MASKE_ARZNEI_FARBIG(const settings::Options& o, float& zoomFaktor) {
    const bool variante = o.FARB_VARIANTE == 1;
    MaskPlan plan = MASKE_RASTER_A(zoomFaktor);
    kopf(plan,
         {"          Name", "            DarForm", "    Hersteller", " PackungGrößen",
          "    Dosierung", "    Contraind"},
         7);
    // Three fields cover boxes 8 to 25; only the Rezeptur colour follows FARB_VARIANTE.
    felder(plan, {{7, "     Rezeptur", 8, 15, variante ? kHellgrau : kGrau},
                  {8, "      Wirkung", 16, 18, kHellgelb},
                  {9, " Anwendung", 19, 25, kHellgruen}});
    // Labels 10 to 14 are emptied as well, whatever the mask before gave them.
    for (int k = 10; k <= kLabels; ++k) {
        plan.Label[k].Caption = "";
        verborgen(plan, k);
    }
    return abschluss(plan, CardMask::MASKE_ARZNEI_FARBIG, o, Farbschema::Tcm);
}

std::optional<MaskPlan> MASKE_WAEHLEN(const store::Kartenart& art, const MaskState& state,
                                      const settings::Options& o, float& zoomFaktor) {
    // The set is built from TCM_OPTION, NUT_OPTION and family for store::MASKE_WAEHLEN; the
    // builders themselves receive only the options and, for recipes, the family and KOMPLEX_SATZ.
    const store::DbSet set = store::dbSet(art.tcmOption, art.nutOption, art.familie);
    switch (store::MASKE_WAEHLEN(art.dbArt, set)) {
    case CardMask::MASKE_DROGEN_FARBIG:
        return MASKE_DROGEN_FARBIG(o, zoomFaktor);
    case CardMask::MASKE_HOM_FARBIG:
        return MASKE_HOM_FARBIG(o, zoomFaktor);
    case CardMask::MASKE_NUTRIMENT_FARBIG:
        return MASKE_NUTRIMENT_FARBIG(o, zoomFaktor);
    case CardMask::MASKE_TCM_FARBIG:
        return MASKE_TCM_FARBIG(o, zoomFaktor);
    case CardMask::MASKE_REZEPTUR_FARBIG:
        // KOMPLEX_SATZ is whatever the last MASKE_PRUF left, so Label12's caption follows the
        // latest complex test made before this choice.
        return MASKE_REZEPTUR_FARBIG(o, state.KOMPLEX_SATZ, art.familie, zoomFaktor);
    case CardMask::MASKE_KOMPLEX_FARBIG:
        return MASKE_KOMPLEX_FARBIG(o, state.KOMPLEX_SATZ, art.familie, zoomFaktor);
    case CardMask::MASKE_ARZNEI_FARBIG:
        return MASKE_ARZNEI_FARBIG(o, zoomFaktor);
    // Keine leaves the switch and yields no plan, as does any value the switch does not name.
    case CardMask::Keine:
        break;
    }
    return std::nullopt;
}

std::optional<MaskPlan> MASKE_WAEHLEN(const store::Database& db, const MaskState& state,
                                      const settings::Options& o, float& zoomFaktor) {
    return MASKE_WAEHLEN(store::Kartenart{db.DB_ART, db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE},
                         state, o, zoomFaktor);
}

} // namespace velorin::cards::masks
