// A model of the patient side for walks through its windows. It keeps per patient card the
// columns the patient file must hold (name, balance, invoice number and date, the invoice text's
// head and total among them) and what "RECHNR.MED" must hold; which card the card index stands
// on and what is typed on the shown card but not stored; the fee window's patient, its invoice
// lines and the invoice date typed into it. All of it follows from what the walk did (the fees
// transferred, the dates and texts typed, the payments, the answers given) and from the files
// as they were read after the step before, never from the program's state after a step.
// Its rules are those of the card index as its users are promised them:
// - a box holds an edit only where it shows another text than the stored one as the boxes show
//   it (blanks around a line's text, or a stored value of blanks only, are none), and a name
//   of blanks is no name;
// - a move (navigator, list pick, "&PatientenListe", "&Neuer Patient", a pick's move) stores
//   the card's edits first; a stored card never loses its name: where the name box is empty
//   and edits are pending the step asks whether to drop them: "Ja" drops them and the step
//   goes on, "Nein" refuses: nothing is written, the card keeps its edits and the index stays;
// - a run asks the leave question where the card holds edits: "Nein" drops them, "Ja" stores
//   them, but with an empty name box stores nothing, shows the message, and the run does not
//   start; a run ends on the first card;
// - a nameless row holds nothing it did not hold: a payment on a card with no name (stored or
//   typed) is refused; on a card whose row holds a name the balance alone is written; on a row
//   without one, with a name typed, the card is stored whole; "&Neuer Patient" reuses the last
//   row only where it holds nothing (blanks and a balance of zero are nothing), and shows the
//   new card behind a nameless last row that holds something, with a message that names what
//   it holds; leaving the notes writes them alone only into a row that holds a name;
// - "&Löschen" goes to the card after the deleted one (a card right after it that holds nothing
//   goes too); a stored row without a name is deleted after its question, which names its
//   balance; the fee window keeps its own patient, refused where gone or renamed.
#pragma once

#include "support/patient_side.hpp"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace velorin::test {

// The fees of the demo's "Privat 1" as the fee list shows them: number and amount in cents (a
// remark has none).
struct Gebuehr {
    const char* nr;
    std::int64_t cent;
};
inline constexpr Gebuehr kPrivat1[] = {{"01", 2500}, {"02", 2000},    {"03", 3000},
                                       {"04", 1850}, {"_Bemerk1", 0}, {"06", 1500}};

// An invoice date typed as "d.m.yy", as the fee window normalises it: "01.12.26".
inline QString datumNormiert(const QString& getippt) {
    const QStringList t = getippt.split('.');
    if (t.size() != 3) return getippt;
    return QString("%1.%2.%3")
        .arg(t[0].toInt(), 2, 10, QChar('0'))
        .arg(t[1].toInt(), 2, 10, QChar('0'))
        .arg(t[2]);
}

namespace karteiSpalte = store::karteiSpalten;

struct Patientenmodell {
    // A card the step adds: its row comes from the file after the step.
    static constexpr std::int64_t kNeu = -1;

    Kartei karten;                     // as the file must hold them after the step
    int rechnr = 0;                    // what "RECHNR.MED" must hold
    std::optional<std::int64_t> index; // the card the card index stands on
    std::map<int, QString> getippt;    // typed on the shown card, not stored, by column
    // The sum of the amounts of each card's invoice lines (its total line aside), which an
    // extension takes as the old invoice's: the total of the demo's invoices, then the lines
    // each booking and extension added. A card without one has none.
    std::map<std::int64_t, std::int64_t> zeilensummen;

    // The fee window: its patient (row and name as the card showed it, trimmed), the invoice
    // lines (amounts in cents) and the invoice date typed since it opened.
    struct Gebuehrenfenster {
        bool offen = false;
        std::int64_t id = 0;
        QString name;
        std::vector<std::int64_t> zeilen;
        std::optional<QString> datum;
    } gebuehren;

    static constexpr const char* kHeute = "12.12.26";

    Patientenkarte* karte(std::optional<std::int64_t> id) {
        if (!id) return nullptr;
        for (Patientenkarte& k : karten)
            if (k.id == *id) return &k;
        return nullptr;
    }
    const Patientenkarte* karte(std::optional<std::int64_t> id) const {
        return const_cast<Patientenmodell*>(this)->karte(id);
    }
    // The model taken from the files at the start.
    void anfangen(Kartei k, int nummer) {
        karten = std::move(k);
        rechnr = nummer;
        index = erste();
        for (const Patientenkarte& c : karten)
            zeilensummen[c.id] = cent(rechnungsBetrag(c.text())).value_or(0);
    }
    std::int64_t zeilensumme(std::int64_t id) const {
        const auto it = zeilensummen.find(id);
        return it == zeilensummen.end() ? 0 : it->second;
    }

    std::vector<std::int64_t> zeilen() const {
        std::vector<std::int64_t> ids;
        for (const Patientenkarte& k : karten)
            ids.push_back(k.id);
        return ids;
    }

    // A column of the card the card index stands on as its boxes show it: typed, else stored.
    QString gebunden(int spalte) const {
        if (const auto it = getippt.find(spalte); it != getippt.end()) return it->second;
        const Patientenkarte* k = karte(index);
        return k ? k->wert(spalte) : QString();
    }
    bool bearbeitet() const { return !getippt.empty(); }
    // Two texts of a column as its box shows them alike: the notes and the invoice text as they
    // are, a line trimmed.
    static bool gleich(int spalte, const QString& a, const QString& b) {
        if (spalte == karteiSpalte::textkart || spalte == karteiSpalte::textrech) return a == b;
        return a.trimmed() == b.trimmed();
    }
    // A box typed into: its text pending, unless the box shows the stored one again.
    void tippen(int spalte, const QString& text) {
        const Patientenkarte* k = karte(index);
        if (gleich(spalte, k ? k->wert(spalte) : QString(), text))
            getippt.erase(spalte);
        else
            getippt[spalte] = text;
    }
    // The card's edits stored into it (a move, "&Speichern", a "Ja").
    void speichern() {
        if (Patientenkarte* k = karte(index))
            for (const auto& [spalte, text] : getippt)
                k->setzen(spalte, text);
        getippt.clear();
    }
    // The name box shows no name.
    bool namenlos() const { return gebunden(karteiSpalte::name).trimmed().isEmpty(); }
    // A step that would store the card refuses: its name box is empty and edits are pending
    // (a stored card never loses its name, a nameless row takes nothing).
    bool abgelehnt() const { return bearbeitet() && namenlos() && karte(index); }
    // A move of the card index: the card's edits stored first; false where refused (nothing
    // stored, the index stays).
    bool gehen(std::optional<std::int64_t> ziel) {
        if (abgelehnt()) return false;
        speichern();
        if (ziel) index = ziel;
        return true;
    }
    // A row that holds nothing: every column empty or blanks, the balance none or zero.
    static bool leer(const Patientenkarte& k) {
        for (int i = 0; i < static_cast<int>(k.spalten.size()); ++i)
            if (i == karteiSpalte::schulden ? cent(k.spalten[i]) != 0
                                            : !k.spalten[i].trimmed().isEmpty())
                return false;
        return true;
    }
    // A nameless row's balance as a message names it ("einen Saldo von 12.00"); empty where it
    // holds none.
    static QString saldoGenannt(const Patientenkarte& k) {
        return cent(k.saldo()) == 0 ? QString() : "einen Saldo von " + k.saldo();
    }

    std::optional<std::int64_t> erste() const {
        return karten.empty() ? std::nullopt : std::optional(karten.front().id);
    }
    std::optional<std::int64_t> letzte() const {
        return karten.empty() ? std::nullopt : std::optional(karten.back().id);
    }
    // The card after (schritt 1) or before (-1) the index; the last or first stays.
    std::optional<std::int64_t> daneben(int schritt) const {
        const std::vector<std::int64_t> ids = zeilen();
        const auto it = std::find(ids.begin(), ids.end(), index.value_or(0));
        if (it == ids.end()) return std::nullopt;
        const auto i = static_cast<long>(it - ids.begin()) + schritt;
        return ids[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(ids.size()) - 1))];
    }
    // The first card whose stored name is the list's entry, as the list's pick finds it.
    std::optional<std::int64_t> finden(const QString& eintrag) const {
        for (const Patientenkarte& k : karten)
            if (k.wert(karteiSpalte::name) == eintrag) return k.id;
        return std::nullopt;
    }

    // What "&Neuer Patient" did.
    enum class Neu { Abgelehnt, Wiederverwendet, Angefuegt, NamenlosGemeldet };
    // "&Neuer Patient": refused where the card's name box is empty with edits pending; else the
    // edits stored by the move to the last card, which is used again where it holds nothing;
    // otherwise a blank card is added behind it (a nameless last card that holds something is
    // reported) and the index goes onto it.
    Neu neuerPatient() {
        if (!gehen(letzte())) return Neu::Abgelehnt;
        if (karten.empty() || leer(karten.back())) return Neu::Wiederverwendet;
        const bool namenlos = karten.back().name().isEmpty();
        Patientenkarte neu;
        neu.id = kNeu;
        for (int i = 0; i < static_cast<int>(store::kKartei.columns.size()); ++i)
            neu.spalten << QString();
        karten.push_back(neu);
        index = kNeu;
        return namenlos ? Neu::NamenlosGemeldet : Neu::Angefuegt;
    }

    // What a payment did.
    enum class Zahlung { OhneName, Saldo, Ganz };
    // A payment booked on the card shown: the balance its box shows less the payment. Refused
    // on a card with no name, neither in its row nor typed; on a row with a name the balance
    // alone is written (the other edits stay pending); on a row without one the card is stored
    // whole with the name typed.
    Zahlung zahlen(std::int64_t bezahlt) {
        Patientenkarte* k = karte(index);
        const bool mitNamen = k && !k->name().isEmpty();
        if (!mitNamen && namenlos()) return Zahlung::OhneName;
        const std::int64_t saldo = cent(gebunden(karteiSpalte::schulden)).value_or(0) - bezahlt;
        if (mitNamen) {
            k->setzen(karteiSpalte::schulden, betragText(saldo));
            getippt.erase(karteiSpalte::schulden);
            return Zahlung::Saldo;
        }
        tippen(karteiSpalte::schulden, betragText(saldo));
        speichern();
        return Zahlung::Ganz;
    }

    // "&Löschen", answered "Ja": the edits stored by the move behind the card; the card goes
    // (with a card right behind it that holds nothing), and the index goes to the card after
    // it, or to the card before where it was the last.
    void loeschen() {
        speichern();
        const std::vector<std::int64_t> ids = zeilen();
        const auto it = std::find(ids.begin(), ids.end(), index.value_or(0));
        if (it == ids.end()) return;
        const auto i = static_cast<std::size_t>(it - ids.begin());
        const auto weg = [this](std::int64_t id) {
            karten.erase(std::find_if(karten.begin(), karten.end(),
                                      [id](const Patientenkarte& k) { return k.id == id; }));
        };
        std::optional<std::int64_t> ziel;
        if (i + 1 == ids.size()) {
            weg(ids[i]);
            if (i > 0) ziel = ids[i - 1];
        } else if (leer(*karte(ids[i + 1]))) {
            weg(ids[i + 1]);
            weg(ids[i]);
            if (i > 0) ziel = ids[i - 1];
        } else {
            weg(ids[i]);
            ziel = ids[i + 1];
        }
        index = ziel ? ziel : letzte();
    }

    // Why the fee window's patient is lost since the window was opened: it had no name, its card
    // is gone, or its name is another (as the name box shows it where the index stands on it,
    // else as stored). Empty when it is there.
    QString verloren() const {
        const Patientenkarte* k = karte(gebuehren.id);
        if (gebuehren.name.isEmpty()) return "nameless";
        if (!k) return "gone";
        const QString name =
            index == gebuehren.id ? gebunden(karteiSpalte::name).trimmed() : k->name();
        return name == gebuehren.name ? QString() : QString("renamed");
    }
    // A column of the fee window's patient as the booking reads it: what the boxes show where
    // the index stands on it, else its row.
    QString vomPatienten(int spalte) const {
        if (index == gebuehren.id) return gebunden(spalte);
        const Patientenkarte* k = karte(gebuehren.id);
        return k ? k->wert(spalte) : QString();
    }
    // A booking or extension stored on the fee window's patient: with its own edits where the
    // index stands on it; elsewhere the index goes to it unless the shown card holds edits.
    Patientenkarte& gebucht() {
        if (index == gebuehren.id)
            speichern();
        else if (!bearbeitet())
            index = gebuehren.id;
        gebuehren.offen = false;
        return *karte(gebuehren.id);
    }
    std::int64_t summe() const {
        std::int64_t s = 0;
        for (std::int64_t z : gebuehren.zeilen)
            s += z;
        return s;
    }
    // The highest invoice number a card holds.
    int hoechsteNummer() const {
        int n = 0;
        for (const Patientenkarte& k : karten)
            n = std::max(n, nummerTeil(k.nummer()));
        return n;
    }

    // The cards the step added take the rows the file added, in their order. What does not
    // fit, for the report; empty when they fit.
    QString neueZuordnen(const Kartei& ist) {
        std::vector<std::int64_t> gekommen;
        for (const Patientenkarte& k : ist)
            if (!karte(k.id)) gekommen.push_back(k.id);
        std::vector<Patientenkarte*> neu;
        for (Patientenkarte& k : karten)
            if (k.id == kNeu) neu.push_back(&k);
        if (gekommen.size() != neu.size())
            return QString("%1 new card(s) on file, %2 expected")
                .arg(gekommen.size())
                .arg(neu.size());
        for (std::size_t i = 0; i < neu.size(); ++i) {
            zeilensummen[gekommen[i]] = 0;
            if (index == kNeu) index = gekommen[i];
            if (gebuehren.id == kNeu) gebuehren.id = gekommen[i];
            neu[i]->id = gekommen[i];
        }
        return {};
    }
};

} // namespace velorin::test
