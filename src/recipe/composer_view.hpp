// What the recipe list needs of the list and recipe screen (Form6): its list of lines List1,
// its sorted name list List2 with several selected rows, the energetics line Label6, the entry
// counter Label7 and the amount box Text1. Texts are Windows-1252 bytes. The window implements
// it; until it is there the composer's lists are kept in memory.
#pragma once

#include <string>
#include <vector>

namespace velorin::recipe {

class RezeptlistenFenster {
  public:
    virtual ~RezeptlistenFenster() = default;

    // List1: one line per entry.
    virtual void list1Leeren() = 0;
    virtual void list1Hinzufuegen(const std::string& zeile) = 0;
    virtual int list1Anzahl() const = 0;
    // The selected row, -1 for none, and a new text for it.
    virtual int list1Auswahl() const = 0;
    virtual void setList1Auswahlzeile(const std::string& zeile) = 0;

    // List2: keeps its rows in the list order itself; rows are counted from 0.
    virtual void list2Leeren() = 0;
    virtual void list2Hinzufuegen(const std::string& name) = 0;
    virtual int list2Anzahl() const = 0;
    virtual std::string list2Zeile(int row) const = 0;
    virtual void list2Markieren(int row) = 0;

    virtual void setLabel6(const std::string& text) = 0;
    virtual void setLabel7(const std::string& text) = 0;
    // Setting a new text raises the box's change handler.
    virtual void setText1(const std::string& text) = 0;
};

// The composer's lists in memory, List2 in the list order of the sorted list boxes.
class MemoryComposer : public RezeptlistenFenster {
  public:
    void list1Leeren() override;
    void list1Hinzufuegen(const std::string& zeile) override;
    int list1Anzahl() const override;
    int list1Auswahl() const override { return list1Index; }
    void setList1Auswahlzeile(const std::string& zeile) override;
    void list2Leeren() override;
    void list2Hinzufuegen(const std::string& name) override;
    int list2Anzahl() const override;
    std::string list2Zeile(int row) const override;
    void list2Markieren(int row) override;
    void setLabel6(const std::string& text) override { label6 = text; }
    void setLabel7(const std::string& text) override { label7 = text; }
    void setText1(const std::string& text) override { text1 = text; }

    std::vector<std::string> list1;
    int list1Index = -1;
    std::vector<std::string> list2;
    std::vector<bool> list2Markiert;
    std::string label6;
    std::string label7;
    std::string text1;
};

} // namespace velorin::recipe
