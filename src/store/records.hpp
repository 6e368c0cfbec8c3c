// Byte layouts of library records, disease records, their tail and their index keys.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velorin::store {

// Library record (kinds 1 to 3): fields 1-4 of 32, 5-25 of 82, 26 of 54, 27 of 30256.
// Disease record (kind 4): fields 1-4 of 32, 5-11 of 82, 12 of 31458. Both end in the
// 17-character tail: the date of the last save, a blank and the maker's tag.
inline constexpr std::size_t REST_LAENGE = 30256;
inline constexpr std::size_t KRANK_REST_LAENGE = 31458;
inline constexpr std::size_t STEMPEL_LAENGE = 17;
inline constexpr std::size_t SATZ_TEXT_LAENGE = 32177; // stored text of every data record
inline constexpr std::size_t STEMPEL_POSITION = 32160; // 0-based start of the tail
inline constexpr std::size_t INDEX_SCHLUESSEL_LAENGE = 150;
inline constexpr int BIB_FELDER = 27;
inline constexpr int KRANKHEIT_FELDER = 12;
inline constexpr int MAX_SATZ_NR = 3000; // highest record number of a database
// Fields 1 to 26 of a library record, all but the long text, stand in its first 1904 characters.
inline constexpr std::size_t BIB_KOPF_LAENGE = 1904;

// The field buffer: slots 0 to 60; slot k holds field k.
using Felder = std::array<std::string, 61>;

struct FieldSpan {
    std::size_t start; // 0-based character position in the record text
    std::size_t width;
};

// Position and width of field k (1-based) of a library or a disease record.
FieldSpan bibFeld(int k);
FieldSpan krankheitFeld(int k);

// Field k of a library record text without the blanks around it; empty where the text ends
// before the field.
std::string_view bibFeldText(std::string_view satzText, int k);

// Cuts a record text into fields 1..27 (library) or 1..12 (disease); a text shorter than the
// layout gives empty fields for the positions it lacks. trimmed: blanks around each go.
void bibSatzZerlegen(std::string_view satzText, Felder& feld, bool trimmed);
void krankheitSatzZerlegen(std::string_view satzText, Felder& feld, bool trimmed);

// The fields 1..27 of a library record as views into its text, untrimmed as bibSatzZerlegen
// cuts them: for a reader that takes only some bytes of a field, where copying every field
// (the long text with its padding) would cost more than the reading.
using FeldAnsichten = std::array<std::string_view, BIB_FELDER + 1>;
void bibSatzAnsehen(std::string_view satzText, FeldAnsichten& feld);

// The 8-character date of a record's tail.
std::string stempelDatum(std::string_view satzText);

// Builds the stored text from fields already padded to their widths and the 17-character tail.
std::string bibSatzBilden(const Felder& padded, std::string_view stempel);
std::string krankheitSatzBilden(const Felder& padded, std::string_view stempel);

// The 150-character index key: fields 1, 2, 3 and 26 (library) or 1 to 4 (disease), padded.
std::string bibSchluessel(const Felder& padded);
std::string krankheitSchluessel(const Felder& padded);

// The four parts of an index key as the name index holds them (with their padding): key
// characters 1-32, 33-64, 65-96, and 97-150 (library) or 97-128 (disease).
std::array<std::string, 4> schluesselTeile(std::string_view key, bool krankheit);

} // namespace velorin::store
