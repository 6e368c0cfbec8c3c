// What the record store needs of the record card pages, the disease card and the record
// picker: the boxes that show the record's fields, and the few card procedures the readers and
// the save prompt run. Nothing here reads a box: the record lives in store::CardRecord.
// All texts are Windows-1252 bytes; the windows convert them at their edge.
#pragma once

#include <string>
#include <vector>

namespace velorin::store {

class CardView {
  public:
    virtual ~CardView() = default;

    // Shows a field of the record on the card; the record itself lives in Database's
    // CardRecord, which every caller has set first. Record card: field k 1 to 25 in page 1's
    // box k, field 26 in page 2's box 2, field 27 in page 2's box 1. Disease card: field k in
    // box k (1 to 12).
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
    // The leave handling of every box the user edited and no change test has taken yet, as
    // leaving the box would run it: the change test, and the box's text cleaned.
    virtual void EINGABE_UEBERNEHMEN() {}
};

// The picker's list as the store fills it; the picker window implements it through the picker
// rules' cards::PickerFenster.
class PickerView {
  public:
    virtual ~PickerView() = default;
    // Replaces the picker's list with these names (the list sorts them itself).
    virtual void setNameList(const std::vector<std::string>& names) = 0;
};

// What a card held in memory shows: serves tools that write records without windows, and
// tests, which read the boxes here.
class MemoryCard : public CardView {
  public:
    void showRecordField(int k, const std::string& text) override {
        if (k >= 1 && k <= 25) form3[k] = text;
        if (k == 26) form4[2] = text;
        if (k == 27) form4[1] = text;
    }
    void showDiseaseField(int k, const std::string& text) override {
        if (k >= 1 && k <= 12) form18[k] = text;
    }
    void showTitle(const std::string& text) override { text5 = text; }

    std::string form3[26];
    std::string form4[3];
    std::string text5;
    std::string form18[13];
};

class MemoryPicker : public PickerView {
  public:
    void setNameList(const std::vector<std::string>& n) override { names = n; }
    std::vector<std::string> names;
};

} // namespace velorin::store
