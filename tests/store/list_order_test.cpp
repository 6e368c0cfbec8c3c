/*
 * Checks the order used for the name lists, on texts held in cp1252 as the lists hold them.
 * listenSortieren sorts a vector in place, listenVergleich compares two texts, and
 * listenEinfuegeStelle gives the index at which a new entry goes. The tests expect comparison on
 * base letters, ignoring case and accents, with ß read as ss. A tie on the base letters goes by
 * the upper-cased bytes. Fully equal texts keep the order they were added in, so adding entries
 * one by one ends in the same order as sorting them all at once.
 */
#include "store/list_order.hpp"

#include "store/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin::store;

namespace {

using Liste = std::vector<std::string>;

// Texts in UTF-8 for reading, held as cp1252 as the lists hold them.
Liste cp1252(std::initializer_list<const char*> utf8) {
    Liste out;
    for (const char* t : utf8)
        out.push_back(utf8ToCp1252(t));
    return out;
}

// Both sides of each expectation pass through utf8ToCp1252, so the sorted result is compared in
// the encoding it was sorted in.
Liste sortiert(std::initializer_list<const char*> utf8) {
    Liste l = cp1252(utf8);
    listenSortieren(l);
    return l;
}

} // namespace

TEST(ListOrder, UmlautsAndAccentsStandBesideTheirBaseLetter) {
    EXPECT_EQ(sortiert({"Zitrone", "Äpfel", "Birne", "Apfel", "Ölbaum", "Orange", "Obst",
                        "Übelkeit", "Unruhe", "Éclair", "Ekzem"}),
              cp1252({"Apfel", "Äpfel", "Birne", "Éclair", "Ekzem", "Obst", "Ölbaum", "Orange",
                      "Übelkeit", "Unruhe", "Zitrone"}));
}

TEST(ListOrder, CaseIsIgnored) {
    EXPECT_EQ(sortiert({"beta", "Alpha", "GAMMA", "delta"}),
              cp1252({"Alpha", "beta", "delta", "GAMMA"}));
    // Equal but for case: the order of adding stays, either way round.
    EXPECT_EQ(sortiert({"kopf", "Kopf", "KOPF"}), cp1252({"kopf", "Kopf", "KOPF"}));
    // All three upper-case to the same bytes, so the sort must be stable for the input order to
    // survive.
    EXPECT_EQ(sortiert({"KOPF", "kopf", "Kopf"}), cp1252({"KOPF", "kopf", "Kopf"}));
    EXPECT_EQ(listenVergleich(utf8ToCp1252("äpfel"), utf8ToCp1252("ÄPFEL")), 0);
}

TEST(ListOrder, SharpSCompareAsDoubleS) {
    // "Fus" is a prefix and comes first. "Fuß" ties with "Fuss" on the base letters, and the tie
    // puts 'S' (0x53) before 'ß' (0xDF).
    EXPECT_EQ(sortiert({"Fust", "Fuß", "Fuss", "Fus"}), cp1252({"Fus", "Fuss", "Fuß", "Fust"}));
    EXPECT_EQ(sortiert({"Fuß", "Fuss"}), cp1252({"Fuss", "Fuß"}));
}

TEST(ListOrder, TiesOnTheBaseLettersGoByTheUpperCasedBytes) {
    // "A" (0x41) before "Ä" (0xC4), whichever was added first.
    EXPECT_EQ(sortiert({"äpfel", "Apfel"}), cp1252({"Apfel", "äpfel"}));
    // Base letters tie; 'A' (0x41) is below 'Ä' (0xC4), so the result is negative.
    EXPECT_LT(listenVergleich(utf8ToCp1252("Apfel"), utf8ToCp1252("Äpfel")), 0);
    EXPECT_GT(listenVergleich(utf8ToCp1252("Äpfel"), utf8ToCp1252("apfel")), 0);
}

TEST(ListOrder, LigaturesAndOtherLettersOfTheCodePage) {
    // Æ counts as "AE" and Œ as "OE": "AERO" < "AETHER" < "AFRIKA", and "ODEM" < "OEDEM" <
    // "OZEAN".
    EXPECT_EQ(sortiert({"Ozean", "Œdem", "Odem", "Aero", "Æther", "Afrika"}),
              cp1252({"Aero", "Æther", "Afrika", "Odem", "Œdem", "Ozean"}));
    EXPECT_EQ(sortiert({"Zucker", "Šalvia", "Tee", "Rose"}),
              cp1252({"Rose", "Šalvia", "Tee", "Zucker"}));
    // "Ÿsop" and "ÿsop" keep the order they were given in.
    EXPECT_EQ(sortiert({"Zyste", "Ÿsop", "ÿsop", "Ysop"}),
              cp1252({"Ysop", "Ÿsop", "ÿsop", "Zyste"}));
}

TEST(ListOrder, NonLettersCompareAsTheirCodes) {
    // A beginning first, a blank before digits, digits before letters.
    EXPECT_EQ(sortiert({"Kopfschmerz", "Kopf", "Kopf 2", "Kopf schmerz", ""}),
              cp1252({"", "Kopf", "Kopf 2", "Kopf schmerz", "Kopfschmerz"}));
    // Digits compare by code, not by value: "10" comes before "2" because '1' is below '2', and
    // both come before the letters.
    EXPECT_EQ(sortiert({"b", "2", "A", "10"}), cp1252({"10", "2", "A", "b"}));
}

TEST(ListOrder, EntriesAddedOneByOneGoBehindTheirEquals) {
    const Liste liste = cp1252({"Apfel", "Äpfel", "Birne", "Kopf", "kopf"});
    // "apfel" ties fully with "Apfel" and goes behind it, but before "Äpfel".
    EXPECT_EQ(listenEinfuegeStelle(liste, utf8ToCp1252("apfel")), 1u);
    EXPECT_EQ(listenEinfuegeStelle(liste, utf8ToCp1252("äpfel")), 2u);
    // Goes behind both "Kopf" and "kopf", which here is the end of the list.
    EXPECT_EQ(listenEinfuegeStelle(liste, utf8ToCp1252("KOPF")), 5u);
    EXPECT_EQ(listenEinfuegeStelle(liste, utf8ToCp1252("Aal")), 0u);
    EXPECT_EQ(listenEinfuegeStelle(liste, utf8ToCp1252("Zimt")), 5u);
    EXPECT_EQ(listenEinfuegeStelle({}, "X"), 0u);
}

TEST(ListOrder, AddingOneByOneGivesTheSortedOrder) {
    const Liste zugaenge = cp1252({"Zimt", "äpfel", "Apfel", "Fuß", "fuss", "Ölbaum", "Apfel",
                                   "APFEL", "Éclair", "Obst", "kopf", "Kopf"});
    Liste einzeln;
    for (const std::string& z : zugaenge)
        einzeln.insert(
            einzeln.begin() + static_cast<std::ptrdiff_t>(listenEinfuegeStelle(einzeln, z)), z);
    Liste aufEinmal = zugaenge;
    listenSortieren(aufEinmal);
    EXPECT_EQ(einzeln, aufEinmal);
    EXPECT_EQ(aufEinmal, cp1252({"Apfel", "Apfel", "APFEL", "äpfel", "Éclair", "fuss", "Fuß",
                                 "kopf", "Kopf", "Obst", "Ölbaum", "Zimt"}));
}
