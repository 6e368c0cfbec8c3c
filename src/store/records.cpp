/*
 * Maps field numbers of library and disease records to fixed character spans, cuts stored record
 * texts into fields along those spans, and builds texts back from padded fields followed by the
 * tail. bibFeld and krankheitFeld hold the whole layout, and reading and building both go through
 * them, so one change to them reaches both. Index keys join padded fields, and schluesselTeile
 * splits a key back into its four parts.
 */
#include "store/records.hpp"

#include "store/text.hpp"

namespace velorin::store {

FieldSpan bibFeld(int k) {
    if (k <= 4) return {32 * static_cast<std::size_t>(k - 1), 32};
    // Example: field 5 starts at 128 and field 25 at 128 + 82 * 20 = 1768, so field 25 ends at
    // 1850, where field 26 begins.
    if (k <= 25) return {128 + 82 * static_cast<std::size_t>(k - 5), 82};
    if (k == 26) return {1850, 54};
    return {1904, REST_LAENGE};
}

FieldSpan krankheitFeld(int k) {
    if (k <= 11) return bibFeld(k);
    // Field 11 starts at 128 + 82 * 6 = 620 and ends at 702, where the long disease text begins.
    return {702, KRANK_REST_LAENGE};
}

namespace {

std::string_view cut(std::string_view text, FieldSpan span, bool trimmed) {
    // Without this check substr would throw on a start past the end; a width running past the end
    // is clipped by substr itself.
    if (span.start >= text.size()) return {};
    const std::string_view part = text.substr(span.start, span.width);
    return trimmed ? trimBlanksView(part) : part;
}

template <typename Layout>
std::string build(const Felder& padded, int fields, Layout layout, std::string_view stempel) {
    std::string text;
    text.reserve(SATZ_TEXT_LAENGE);
    for (int k = 1; k <= fields; ++k)
        text += padRight(padded[k], layout(k).width);
    text += padRight(stempel, STEMPEL_LAENGE);
    return text;
}

} // namespace

std::string_view bibFeldText(std::string_view satzText, int k) {
    return cut(satzText, bibFeld(k), true);
}

void bibSatzZerlegen(std::string_view satzText, Felder& feld, bool trimmed) {
    for (int k = 1; k <= BIB_FELDER; ++k)
        feld[k] = cut(satzText, bibFeld(k), trimmed);
}

void bibSatzAnsehen(std::string_view satzText, FeldAnsichten& feld) {
    for (int k = 1; k <= BIB_FELDER; ++k)
        feld[static_cast<std::size_t>(k)] = cut(satzText, bibFeld(k), false);
}

void krankheitSatzZerlegen(std::string_view satzText, Felder& feld, bool trimmed) {
    for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
        feld[k] = cut(satzText, krankheitFeld(k), trimmed);
}

std::string stempelDatum(std::string_view satzText) {
    return std::string(cut(satzText, {STEMPEL_POSITION, 8}, false));
}

std::string bibSatzBilden(const Felder& padded, std::string_view stempel) {
    return build(padded, BIB_FELDER, bibFeld, stempel);
}

std::string krankheitSatzBilden(const Felder& padded, std::string_view stempel) {
    return build(padded, KRANKHEIT_FELDER, krankheitFeld, stempel);
}

std::string bibSchluessel(const Felder& padded) {
    // 32 * 3 + 54 = 150 characters, the full key length; the disease key's 4 * 32 = 128 characters
    // are padded up to 150.
    return padRight(padded[1] + padded[2] + padded[3] + padded[26], INDEX_SCHLUESSEL_LAENGE);
}

std::string krankheitSchluessel(const Felder& padded) {
    return padRight(padded[1] + padded[2] + padded[3] + padded[4], INDEX_SCHLUESSEL_LAENGE);
}

std::array<std::string, 4> schluesselTeile(std::string_view key, bool krankheit) {
    auto part = [key](std::size_t start, std::size_t width) {
        return start >= key.size() ? std::string() : std::string(key.substr(start, width));
    };
    // For a disease key the last part stops at 128, so the padding from 129 to 150 is not
    // returned.
    return {part(0, 32), part(32, 32), part(64, 32), krankheit ? part(96, 32) : part(96, 54)};
}

} // namespace velorin::store
