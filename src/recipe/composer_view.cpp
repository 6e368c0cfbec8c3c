/*
 * Keeps the composer's lists in plain vectors: List1 with one selected index, and List2 kept in
 * list order on each insert, with a parallel vector of selection flags.
 */
#include "recipe/composer_view.hpp"

#include "store/list_order.hpp"

namespace velorin::recipe {

void MemoryComposer::list1Leeren() {
    list1.clear();
    // The index is reset so it cannot point into the emptied list.
    list1Index = -1;
}

void MemoryComposer::list1Hinzufuegen(const std::string& zeile) {
    list1.push_back(zeile);
}

int MemoryComposer::list1Anzahl() const {
    return static_cast<int>(list1.size());
}

void MemoryComposer::setList1Auswahlzeile(const std::string& zeile) {
    // Without a selected row in range the new text is dropped.
    if (list1Index >= 0 && list1Index < list1Anzahl())
        list1[static_cast<std::size_t>(list1Index)] = zeile;
}

void MemoryComposer::list2Leeren() {
    list2.clear();
    list2Markiert.clear();
}

void MemoryComposer::list2Hinzufuegen(const std::string& name) {
    const auto stelle = static_cast<long>(store::listenEinfuegeStelle(list2, name));
    // The flag is inserted at the same place as the name, so the two vectors stay aligned row for
    // row.
    list2.insert(list2.begin() + stelle, name);
    list2Markiert.insert(list2Markiert.begin() + stelle, false);
}

int MemoryComposer::list2Anzahl() const {
    return static_cast<int>(list2.size());
}

std::string MemoryComposer::list2Zeile(int row) const {
    return row >= 0 && row < list2Anzahl() ? list2[static_cast<std::size_t>(row)] : std::string();
}

void MemoryComposer::list2Markieren(int row) {
    if (row >= 0 && row < list2Anzahl()) list2Markiert[static_cast<std::size_t>(row)] = true;
}

} // namespace velorin::recipe
