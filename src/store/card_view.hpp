// What the record store needs of the record card pages, the disease card and the record
// picker: their boxes and the few card procedures the readers and the save prompt run.
// All texts are Windows-1252 bytes; the windows convert them at their edge.
#pragma once

#include <string>
#include <vector>

namespace velorin::store {

class CardView {
  public:
    virtual ~CardView() = default;

    // Record card page 1: boxes 1 to 25 show fields 1 to 25.
    virtual std::string form3Box(int k) const = 0;
    virtual void setForm3Box(int k, const std::string& text) = 0;
    // Record card page 2: box 1 the long text (field 27), box 2 the synonyms (field 26),
    // Text5 the title line.
    virtual std::string form4Box(int k) const = 0;
    virtual void setForm4Box(int k, const std::string& text) = 0;
    virtual std::string form4Text5() const = 0;
    virtual void setForm4Text5(const std::string& text) = 0;
    // Disease card: boxes 1 to 12 show fields 1 to 12.
    virtual std::string form18Box(int k) const = 0;
    virtual void setForm18Box(int k, const std::string& text) = 0;

    // Run after every recipe read, shown or read by a search: the complex test.
    virtual void MASKE_PRUF() {}
    // Run after a record was put on both pages (DATENSATZ_ZEIGEN, also inside
    // DATENSATZ_LESEN_ZEIGEN): re-lays page 1 when the shown record needs another mask.
    virtual void DATENSATZ_GEZEIGT() {}
    // Colour the photo buttons by whether the shown record has a photo.
    virtual void FOTO_KNOPF_PRUF() {}
    virtual void FOTO_KNOPF_PRUF_KRANKHEIT() {}
    // Set the command captions of both card pages again.
    virtual void KNOPF_TEXTE() {}
    // Before the save question: the card in use takes over an edit still standing in its
    // focused box, as leaving the box would.
    virtual void EINGABE_UEBERNEHMEN() {}
};

class PickerView {
  public:
    virtual ~PickerView() = default;
    // Replaces the picker's list with these names (the list sorts them itself).
    virtual void setNameList(const std::vector<std::string>& names) = 0;
};

// A card held in memory: serves tools that write records without windows, and tests.
class MemoryCard : public CardView {
  public:
    std::string form3Box(int k) const override { return form3[k]; }
    void setForm3Box(int k, const std::string& text) override { form3[k] = text; }
    std::string form4Box(int k) const override { return form4[k]; }
    void setForm4Box(int k, const std::string& text) override { form4[k] = text; }
    std::string form4Text5() const override { return text5; }
    void setForm4Text5(const std::string& text) override { text5 = text; }
    std::string form18Box(int k) const override { return form18[k]; }
    void setForm18Box(int k, const std::string& text) override { form18[k] = text; }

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
