/*
 * Turns what the symptom-list window shows into inputs for the search screen. Marked entries of
 * both lists are collected, capped and bracketed for the clipboard, a symptom entry is split into
 * a head and a rest for the popup, and status-line hints are chosen. SymptomLists ties these steps
 * to the window's events. LISTEN_MARKIERT records whether anything is marked and sets the colour
 * of the repertorisation button Command7. markierungenLoeschen clears that flag but leaves the
 * colour, which DEL_MARK sets afterwards. Most handlers first test common's busy state and do
 * nothing while a run is active, and several of them reset the shared Esc abort flag.
 */
#include "search/symptom_lists.hpp"

#include "search/search_state.hpp"
#include "search/search_views.hpp"
#include "settings/settings.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/text.hpp"

namespace velorin::search {

namespace {

void sammeln(std::vector<std::string>& ziel, const std::vector<std::string>& liste) {
    for (const std::string& e : liste) {
        // The limit is tested before each push and is shared by both calls, so List1 alone can
        // fill all 301 places and leave none for List2. Entries that trim to empty still take a
        // place.
        if (ziel.size() >= kMarkierteMax) return;
        ziel.push_back(store::trimBlanks(e));
    }
}

std::string umklammert(std::string_view eintrag) {
    return std::string(">").append(eintrag).append("<");
}

} // namespace

std::vector<std::string> markierteSammeln(const std::vector<std::string>& list1,
                                          const std::vector<std::string>& list2) {
    std::vector<std::string> markiert;
    // List1 is collected first, so its entries win when both lists together exceed the limit.
    sammeln(markiert, list1);
    sammeln(markiert, list2);
    return markiert;
}

std::string kopierText(const std::vector<std::string>& markiert) {
    std::string text;
    for (const std::string& e : markiert) {
        // Blank entries are passed over here, though markierteSammeln keeps them; "  Kopf " gives
        // ">Kopf<" CR LF.
        if (!e.empty()) text.append(umklammert(e)).append(store::CRLF);
    }
    return text;
}

std::string eintragKopierText(Stichwortart liste, std::string_view eintrag) {
    const std::string_view e = store::trimBlanksView(eintrag);
    return liste == Stichwortart::Symptom ? umklammert(e) : std::string(e);
}

std::string SYMPTOM_ANALYSE(std::string_view eintrag) {
    const std::string_view e = store::trimBlanksView(eintrag);
    if (e.empty()) return {};
    // Two line breaks: one ends the head line and the other forms the empty line after it.
    const std::string zeilenwechsel = std::string(store::CRLF) + std::string(store::CRLF);
    const std::size_t klammer = e.find('(');
    // An entry beginning with "(" has no head: it is shown whole.
    if (klammer == 0) return std::string(e) + zeilenwechsel;
    // c: the characters before the first "(", all of them when there is none.
    const std::size_t c = klammer == std::string_view::npos ? e.size() : klammer;
    // Only "(" is removed from the whole entry. A ")" drops out only when it is the last
    // character, because the rest's length stops one character short of the end.
    std::string s;
    for (const char ch : e)
        if (ch != '(') s += ch;
    s = store::trimBlanks(s);
    const std::string_view ohne(s);
    // Without "(", c equals the entry's length, so the head is the whole entry and the rest below
    // comes out empty.
    const std::string_view kopf = store::trimBlanksView(ohne.substr(0, c));
    // The rest: the L - c characters from (1-based) position c on, so it begins with the
    // character before the former "(" and ends before the last character; none when the
    // entry without its brackets is shorter than c.
    const std::string_view rest = c <= ohne.size()
                                      ? store::trimBlanksView(ohne.substr(c - 1, ohne.size() - c))
                                      : std::string_view{};
    // For "Kopfschmerz (links)": c = 12, ohne = "Kopfschmerz links)" (18 bytes), kopf =
    // "Kopfschmerz", rest = trimmed substr(11, 6) = "links", giving "Kopfschmerz" CR LF CR LF
    // "links".
    return std::string(kopf) + zeilenwechsel + std::string(rest);
}

const char* listenHinweis(Stichwortart liste, std::int16_t tcmOption, std::int16_t dbFamilie) {
    // The indication list is tested first, whatever the TCM option and database family are.
    if (liste == Stichwortart::Indikation)
        return "Indikationen markieren oder per DblClick in blaues Textfeld übernehmen";
    if (tcmOption == 0 && dbFamilie == 1)
        return "Symptome markieren oder per DblClick in blaues Textfeld übernehmen";
    return "Suchtexte markieren oder per DblClick in blaues Textfeld übernehmen";
}

std::vector<std::string> SymptomLists::markierteEintraege() const {
    return markierteSammeln(view.markierte(Stichwortart::Indikation),
                            view.markierte(Stichwortart::Symptom));
}

bool SymptomLists::beschaeftigt() const {
    return common.beschaeftigt();
}

void SymptomLists::PRUF_LISTEN() {
    // The flag becomes 1 even when the only marked entries are blank, because markierteSammeln
    // counts those too.
    LISTEN_MARKIERT = markierteEintraege().empty() ? 0 : 1;
    REPERT_SCHALT_GRUEN();
}

void SymptomLists::REPERT_SCHALT_GRUEN() {
    // Light green while something is marked, grey otherwise.
    screen.setKnopfFarbe(SuchmaskenFenster::Knopf::Command7,
                         LISTEN_MARKIERT != 0 ? kHellgruen : kGrau);
}

// The button colour is left as it is here.
void SymptomLists::markierungenLoeschen() {
    view.markierungenLoeschen(Stichwortart::Symptom);
    view.markierungenLoeschen(Stichwortart::Indikation);
    LISTEN_MARKIERT = 0;
}

void SymptomLists::neuGeladen() {
    // The view is not asked; only the flag and the button are reset.
    LISTEN_MARKIERT = 0;
    REPERT_SCHALT_GRUEN();
}

void SymptomLists::DEL_MARK() {
    if (beschaeftigt()) return;
    markierungenLoeschen();
    REPERT_SCHALT_GRUEN();
}

void SymptomLists::KOPIER_SYMP() {
    if (beschaeftigt()) return;
    view.zwischenablage(kopierText(markierteEintraege()));
}

void SymptomLists::SYMPTOM_ANALYSE() {
    SympTausch = search::SYMPTOM_ANALYSE(SympTausch);
}

void SymptomLists::mausLosgelassen() {
    PRUF_LISTEN();
}

void SymptomLists::listeKlick(Stichwortart liste) {
    // Trimmed; an empty current entry leaves Text1 unchanged.
    const std::string eintrag = store::trimBlanks(view.aktuellerEintrag(liste));
    if (!eintrag.empty()) view.setText1(eintrag);
    // An open popup follows the new symptom entry, but it is not brought to the front.
    if (liste == Stichwortart::Symptom && view.popupSichtbar()) popupFuellen(false);
}

void SymptomLists::inSuchfeld(std::string_view begriff) {
    eintragUebernehmen(search, screen, begriff);
}

void SymptomLists::uebernehmen(Stichwortart liste) {
    if (beschaeftigt()) return;
    inSuchfeld(view.aktuellerEintrag(liste));
}

void SymptomLists::Command1_Click() {
    if (beschaeftigt()) return;
    // The abort flag is reset only after the busy test has passed.
    common.ESC_ABBRUCH = 0;
    const std::string begriff = store::trimBlanks(view.text1());
    if (!begriff.empty()) inSuchfeld(begriff);
}

void SymptomLists::kopieren(Stichwortart liste) {
    if (beschaeftigt()) return;
    view.zwischenablage(eintragKopierText(liste, view.aktuellerEintrag(liste)));
}

void SymptomLists::popupFuellen(bool zeigen) {
    SympTausch = store::trimBlanks(view.aktuellerEintrag(Stichwortart::Symptom));
    // The head and rest split happens only while the switch is 1 and TCM_OPTION is 0; otherwise
    // the popup shows the trimmed entry as it stands.
    if (SYMPTOM_ANALYSE_AN == 1 && db.TCM_OPTION == 0) SYMPTOM_ANALYSE();
    view.popupText(SympTausch, zeigen);
}

void SymptomLists::popupOeffnen() {
    popupFuellen(true);
}

void SymptomLists::listeMaus(Stichwortart liste) {
    // The flag is reset before the busy test, so it is cleared even during a run. The hint also
    // needs HILFE_ANZEIGEN to be 1.
    common.ESC_ABBRUCH = 0;
    if (beschaeftigt() || options.HILFE_ANZEIGEN != 1) return;
    screen.setStatusText(listenHinweis(liste, db.TCM_OPTION, db.DB_FAMILIE));
}

void SymptomLists::text1Maus(std::optional<Stichwortart> fokusListe) {
    common.ESC_ABBRUCH = 0;
    if (!fokusListe) return;
    const std::string eintrag = view.aktuellerEintrag(*fokusListe);
    // The tool tip shows the untrimmed entry, padded by a blank on each side.
    if (!eintrag.empty()) view.setText1Hinweis(" " + eintrag + " ");
}

void SymptomLists::taste(ListenTaste taste) {
    switch (taste) {
    case ListenTaste::Esc:
        // Esc only sets the shared flag. Del and Ctrl+Alt go through DEL_MARK and KOPIER_SYMP,
        // which check whether a run is busy.
        common.ESC_ABBRUCH = 1;
        break;
    case ListenTaste::Entf:
        DEL_MARK();
        break;
    case ListenTaste::StrgAlt:
        KOPIER_SYMP();
        break;
    case ListenTaste::Andere:
        break; // other keys leave the abort flag as it is
    }
}

} // namespace velorin::search
