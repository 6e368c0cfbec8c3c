// The layout files: "VELPOS.DEF" (Left and Top of Form1 .. Form22) and "VELSIZE.DEF" (Height
// and Width of Form1 .. Form22, five layout values and the program's title), one line each.
#include "layout/window_layout.hpp"

#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/print_form.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velorin::layout {

namespace {

// A number item as a single-precision number: an empty item counts as 0; anything that is no
// finite number in that range is none.
std::optional<float> single(std::string_view item) {
    if (store::trimBlanksView(item).empty()) return 0.0f;
    const auto v = store::itemNumber(item);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

// The extent of the desktop: the box around every screen.
std::optional<Rechteck> desktop(const std::vector<Rechteck>& bildschirme) {
    if (bildschirme.empty()) return std::nullopt;
    float l = bildschirme[0].left, t = bildschirme[0].top;
    float r = l + bildschirme[0].breite, u = t + bildschirme[0].hoehe;
    for (const auto& b : bildschirme) {
        l = std::min(l, b.left);
        t = std::min(t, b.top);
        r = std::max(r, b.left + b.breite);
        u = std::max(u, b.top + b.hoehe);
    }
    return Rechteck{l, t, r - l, u - t};
}

} // namespace

void Fensterlayout::POSITIONEN_SCHREIBEN() {
    store::ItemLineWriter w;
    for (Fenster n : kAlleFenster)
        w.single(left(n)).single(top(n));
    try {
        store::writeFileReplacing(db.pfad(kPositionenDatei), w.line());
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
    }
}

void Fensterlayout::FORMEN_SIZE_SCHREIBEN(std::string_view programmTitel) {
    store::ItemLineWriter w;
    for (Fenster n : kAlleFenster)
        w.single(hoehe(n)).single(breite(n));
    w.integer(s.FENSTER_GEDEHNT)
        .single(s.ZOOM_FAKTOR)
        .single(s.GROESSEN_RESERVE)
        .single(s.FORM9_HOEHE_FAKTOR)
        .single(s.FORM9_BREITE_FAKTOR)
        .text(programmTitel);
    try {
        store::writeFileReplacing(db.pfad(kGroessenDatei), w.line());
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
    }
}

bool Fensterlayout::aufBildschirm(Fenster n) const {
    const auto bildschirme = f.bildschirme();
    if (bildschirme.empty()) return true;
    const float l = left(n), t = top(n);
    const float r = l + std::max(breite(n), 1.0f), u = t + std::max(hoehe(n), 1.0f);
    return std::any_of(bildschirme.begin(), bildschirme.end(), [&](const Rechteck& b) {
        return l < b.left + b.breite && r > b.left && t < b.top + b.hoehe && u > b.top;
    });
}

void Fensterlayout::POSITIONEN_LESEN() {
    // A missing, short or damaged file sends every window to its default place.
    const auto inhalt = store::readWholeFile(db.pfad(kPositionenDatei));
    if (!inhalt) return FORMEN_POSITION_STANDARD();
    store::ItemReader r(*inhalt);
    std::array<float, 2 * kFensterZahl + 1> platz{};
    for (std::size_t k = 1; k < platz.size(); ++k) {
        std::string item;
        std::optional<float> v;
        if (r.readText(item)) v = single(item);
        if (!v) return FORMEN_POSITION_STANDARD();
        platz[k] = *v;
    }
    for (Fenster n : kAlleFenster) {
        setLeft(n, platz[2 * nr(n) - 1]);
        setTop(n, platz[2 * nr(n)]);
    }
    // A window that would lie outside every screen alone goes to its default place.
    for (Fenster n : kAlleFenster)
        if (!aufBildschirm(n)) standardPlatz(n);
}

void Fensterlayout::FORMEN_SIZE_LESEN() {
    const auto inhalt = store::readWholeFile(db.pfad(kGroessenDatei));
    if (!inhalt) return;
    store::ItemReader r(*inhalt);
    // Items 1 .. 49 as read; the title is not read. A size item that is not a number is none;
    // reading stops at the end of the file or at an item 44 .. 49 that cannot be the number
    // its place needs, and the items after it stay none.
    std::array<std::optional<float>, 50> wert;
    for (int k = 1; k <= 49; ++k) {
        std::string item;
        if (!r.readText(item)) break;
        std::optional<float> v = single(item);
        if (k == 46 && !(v && *v >= 0 && *v <= 10)) {
            // A row scale beyond single range, negative or above 10 is read as 0.
            if (!v && !store::itemNumber(item)) break;
            v = 0.0f;
        }
        if (k == 45 && v &&
            (std::nearbyint(*v) < std::numeric_limits<std::int16_t>::min() ||
             std::nearbyint(*v) > std::numeric_limits<std::int16_t>::max()))
            v.reset();
        if (k >= 44 && !v) break;
        wert[static_cast<std::size_t>(k)] = v;
    }

    // Form1's size is not applied; Form21's without user values. A size larger than the whole
    // desktop is applied at the desktop's size.
    const auto d = desktop(f.bildschirme());
    auto mass = [&wert, &d](std::size_t k, bool hoehe) -> std::optional<float> {
        const auto& v = wert[k];
        if (!v || *v <= 0) return std::nullopt;
        if (!d) return *v;
        return std::min(*v, hoehe ? d->hoehe : d->breite);
    };
    for (Fenster n : kAlleFenster) {
        if (n == Fenster::Hauptmenue) continue;
        if (const auto h = mass(2 * nr(n) - 1, true)) {
            setHoehe(n, *h);
            if (n != Fenster::Patientenfoto) s.USER_HOEHE_FORM[nr(n)] = *h;
        }
        if (const auto b = mass(2 * nr(n), false)) {
            setBreite(n, *b);
            if (n != Fenster::Patientenfoto) s.USER_BREITE_FORM[nr(n)] = *b;
        }
    }
    if (wert[45]) s.FENSTER_GEDEHNT = static_cast<std::int16_t>(std::nearbyint(*wert[45]));
    if (wert[46]) s.ZOOM_FAKTOR = *wert[46];
    if (wert[47]) s.GROESSEN_RESERVE = *wert[47];
    if (wert[48]) s.FORM9_HOEHE_FAKTOR = *wert[48];
    if (wert[49]) s.FORM9_BREITE_FAKTOR = *wert[49];
}

void Fensterlayout::ALLE_FORMEN_USER() {
    if (options.FESTE_SCHRIFT != 0) return;
    for (Fenster n : kAlleFenster) {
        if (!istArbeitsfenster(n) || !gebaut(n)) continue;
        if (s.USER_HOEHE_FORM[nr(n)] > 0) f.setHoehe(n, s.USER_HOEHE_FORM[nr(n)]);
        if (s.USER_BREITE_FORM[nr(n)] > 0) f.setBreite(n, s.USER_BREITE_FORM[nr(n)]);
    }
}

} // namespace velorin::layout
