// What the record store needs of the record card pages, the disease card and the record
// picker: the boxes that show the record's fields, the hand-over of the boxes the user edited,
// and the few card procedures the readers and the save prompt run. The record lives in
// store::CardRecord. All texts are Windows-1252 bytes; the windows convert them at their edge.
#pragma once

#include <bitset>
#include <string>
#include <vector>

namespace velorin::store {

// A box the user edited: its card (the disease card or the record card), the record field it
// holds (record card 1 to 27, disease card 1 to 12) and its text.
struct Eingabe {
    bool krankheit = false;
    int feld = 0;
    std::string text;
};

class CardView {
  public:
    virtual ~CardView() = default;

    // Shows a field of the record on the card; the record itself lives in Database's
    // CardRecord, which the store sets to what the box then holds: a box shows a field with
    // its line breaks as CR LF. Record card: field k 1 to 25 in page 1's box k, field 26 in
    // page 2's box 2, field 27 in page 2's box 1. Disease card: field k in box k (1 to 12).
    // A box shown is no edit of the user's: a fill replaces an edit standing in it.
    virtual void showRecordField(int k, const std::string& text) = 0;
    virtual void showDiseaseField(int k, const std::string& text) = 0;
    // Page 2's title line (Text5).
    virtual void showTitle(const std::string& text) = 0;

    // Run after every recipe read, shown or read by a search: the complex test.
    virtual void MASKE_PRUF() {}
    // Run after the record card was bound to a record (read and shown, or emptied or made for a
    // new record: FELDER_IN_MASKE, karteZuordnen): the pages follow the kind and set of that
    // record (store::kartenArt) where they were laid out for another, their mask, captions and
    // bars; a card keeps its layout from one such binding to the next.
    virtual void satzGebunden() {}
    // Run after a record was put on both pages (DATENSATZ_ZEIGEN, also inside
    // DATENSATZ_LESEN_ZEIGEN): re-lays page 1 when the shown record needs another mask.
    virtual void DATENSATZ_GEZEIGT() {}
    // Colour the photo buttons by whether the shown record has a photo.
    virtual void FOTO_KNOPF_PRUF() {}
    virtual void FOTO_KNOPF_PRUF_KRANKHEIT() {}
    // Set the command captions of both card pages again, for the kind of the record card's own
    // record (store::kartenArt), whatever kind another step left in force.
    virtual void KNOPF_TEXTE() {}
    // Hands over every box the user edited since the program last filled it or it was last
    // handed over, and every box a leave marked for the hand-over, and forgets them: the one
    // way the user's edits reach the record (RecordStore::eingabenUebernehmen, which runs the
    // change test on them, and eingabenHolen). A box's change marks it, nothing else.
    virtual std::vector<Eingabe> eingabenUebergeben() = 0;
    // Shows the cleaned text of a box the user edited, as leaving the box shows it: a box that
    // holds the focus keeps its caret where the text allows.
    virtual void eingabeZeigen(bool krankheit, int k, const std::string& text) {
        if (krankheit)
            showDiseaseField(k, text);
        else
            showRecordField(k, text);
    }
};

// The picker's list as the store fills it; the picker window implements it through the picker
// rules' cards::PickerFenster.
class PickerView {
  public:
    virtual ~PickerView() = default;
    // Replaces the picker's list with these names (the list sorts them itself).
    virtual void setNameList(const std::vector<std::string>& names) = 0;
    // The caption of the name-language button (UTF-8), which names the column the list shows.
    virtual void setCommand3(const std::string& caption) = 0;
};

// What a card held in memory shows: serves tools that write records without windows, and
// tests, which read the boxes here and type into them as the user types into the windows.
class MemoryCard : public CardView {
  public:
    // A fill by the program: the box shows the field, and no edit of the user stands in it.
    void showRecordField(int k, const std::string& text) override {
        if (k < 1 || k > 27) return;
        box(false, k) = text;
        bearbeitet_[static_cast<std::size_t>(k)] = false;
    }
    void showDiseaseField(int k, const std::string& text) override {
        if (k < 1 || k > 12) return;
        box(true, k) = text;
        bearbeitet_[static_cast<std::size_t>(kKrankheit + k)] = false;
    }
    void showTitle(const std::string& text) override { text5 = text; }

    // The user types text into the box of record card field k (1 to 25 page 1, 26 the synonyms,
    // 27 the long text) or of disease card field k: the box holds it, the next hand-over gives it.
    void tippen(int k, const std::string& text) {
        if (k < 1 || k > 27) return;
        box(false, k) = text;
        bearbeitet_.set(static_cast<std::size_t>(k));
    }
    void krankheitTippen(int k, const std::string& text) {
        if (k < 1 || k > 12) return;
        box(true, k) = text;
        bearbeitet_.set(static_cast<std::size_t>(kKrankheit + k));
    }
    std::vector<Eingabe> eingabenUebergeben() override {
        std::vector<Eingabe> e;
        for (int k = 1; k <= 27; ++k)
            if (bearbeitet_.test(static_cast<std::size_t>(k)))
                e.push_back({false, k, box(false, k)});
        for (int k = 1; k <= 12; ++k)
            if (bearbeitet_.test(static_cast<std::size_t>(kKrankheit + k)))
                e.push_back({true, k, box(true, k)});
        bearbeitet_.reset();
        return e;
    }

    std::string form3[26];
    std::string form4[3];
    std::string text5;
    std::string form18[13];

  private:
    // The box of a record card or disease card field.
    std::string& box(bool krankheit, int k) {
        if (krankheit) return form18[k];
        if (k == 26) return form4[2];
        if (k == 27) return form4[1];
        return form3[k];
    }
    // The boxes the user edited: record card field k at k, disease card field k at kKrankheit + k.
    static constexpr int kKrankheit = 28;
    std::bitset<kKrankheit + 13> bearbeitet_;
};

class MemoryPicker : public PickerView {
  public:
    void setNameList(const std::vector<std::string>& n) override { names = n; }
    void setCommand3(const std::string& caption) override { command3 = caption; }
    std::vector<std::string> names;
    std::string command3;
};

} // namespace velorin::store
