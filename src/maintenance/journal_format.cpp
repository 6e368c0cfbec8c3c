#include "maintenance/journal_format.hpp"

#include "maintenance/journal_steps.hpp"

#include "store/note_file.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <unistd.h>

namespace velorin::maintenance {

namespace {

// The journal's first line: this program's journal and the version of its format.
constexpr std::string_view kKopf = "VELORIN-DATEIUMSTELLUNG 1";
constexpr std::string_view kTempVorsilbe = "VELORIN_";
constexpr std::string_view kTempEndung = ".TMP";

// The names a journal may hold besides temporary names.
constexpr const char* kErsetzbar[] = {
    // library files of the sets
    "DATV1.MED", "DATV1.IND", "DATV2.MED", "DATV2.IND", "DATV3.MED", "DATV3.IND", "DATV4.MED",
    "DATV4.IND", "DATV1.HOM", "DATV1.HOI", "DATV2.HOM", "DATV2.HOI", "DATV1.TCM", "DATV1.TCI",
    "DATV2.TCM", "DATV2.TCI", "DATV1.NUT", "DATV1.NUI",
    // sort work files
    "DATV1.BAK", "INDV1.BAK", "DATV2.BAK", "INDV2.BAK", "DATV3.BAK", "INDV3.BAK", "DATV1_HO.BAK",
    "INDV1_HO.BAK", "DATV2_HO.BAK", "INDV2_HO.BAK", "DATV1_TC.BAK", "INDV1_TC.BAK", "DATV2_TC.BAK",
    "INDV2_TC.BAK", "DATV1_NU.BAK", "INDV1_NU.BAK", "DATV2_NU.BAK", "INDV2_NU.BAK",
    // swap work files
    "DATV1.XXX", "DATV2.XXX", "DATV3.XXX", "DATV4.XXX",
    // files saved by the conversion
    "DATV1.ME", "DATV1.IN", "DATV2.ME", "DATV2.IN", "DATV3.ME", "DATV3.IN", "DATV4.ME", "DATV4.IN",
    "DATV4.XME", "DATV4.XIN",
    // delivered updates
    "DATV1.UPM", "DATV1.UPI", "DATV2.UPM", "DATV2.UPI", "DATV3.UPM", "DATV3.UPI", "DATV4.UPM",
    "DATV4.UPI", "HOM1.UPM", "HOM1.UPI", "HOM2.UPM", "HOM2.UPI", "TCM1.UPM", "TCM1.UPI", "TCM2.UPM",
    "TCM2.UPI", "NUT1.UPM", "NUT1.UPI",
    // update status
    "HOM_STAT.UPD", "TCM_STAT.UPD", "NUT_STAT.UPD",
    // the recipe exchange files
    "REZEPT.USE", "REZEPT.SUM"};

std::atomic<unsigned> tempZaehler{0};

} // namespace

std::string temporaryName() {
    return std::string(kTempVorsilbe) + std::to_string(::getpid()) + "_" +
           std::to_string(tempZaehler++) + std::string(kTempEndung);
}

namespace {

bool digits(std::string_view s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string hex8(std::uint32_t v) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = kZiffern[v & 0xF];
    return s;
}

} // namespace

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        out.push_back(line.substr(start, end - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return out;
}

namespace {

std::optional<int> number(std::string_view s) {
    if (!digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<std::uint64_t> size(std::string_view s) {
    if (s.empty() || s.size() > 19 || (s.size() > 1 && s[0] == '0') ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

} // namespace

// Reads a journal; nothing when it fails a check of its form.
std::optional<Gelesen> lesen(std::string_view bytes) {
    Gelesen g;
    std::size_t pos = 0;
    auto line = [&]() -> std::optional<std::string_view> {
        const std::size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) return std::nullopt;
        const std::string_view l = bytes.substr(pos, nl - pos);
        pos = nl + 1;
        return l;
    };
    if (line() != kKopf) return std::nullopt;
    for (;;) {
        const std::size_t start = pos;
        const auto l = line();
        if (!l) return std::nullopt;
        const auto w = words(*l);
        if (w[0] == "P") {
            if (w.size() != 2 || w[1] != hex8(store::noteChecksum(bytes.substr(0, start))))
                return std::nullopt;
            break;
        }
        if (w.size() != 3) return std::nullopt;
        if (w[0] == "R" && isReplaceableName(w[1]) && isReplaceableName(w[2])) {
            g.journal.renames.push_back({std::string(w[1]), std::string(w[2])});
        } else if (w[0] == "G" && isTemporaryName(w[1]) && size(w[2])) {
            g.journal.sizes.emplace_back(std::string(w[1]), *size(w[2]));
        } else {
            return std::nullopt;
        }
    }
    const int n = static_cast<int>(g.journal.renames.size());
    if (n == 0) return std::nullopt;
    g.cleanEnd = bytes.empty() || bytes.back() == '\n';
    while (const auto l = line()) {
        if (l->empty() || l->back() != ';') continue; // a note cut off
        const auto w = words(l->substr(0, l->size() - 1));
        if (w.size() == 1 && w[0] == "T" && !g.turned) {
            g.turned = true;
            continue;
        }
        const auto i = w.size() == 2 ? number(w[1]) : std::nullopt;
        if (!i) return std::nullopt;
        if (w[0] == "D" && !g.turned && *i == g.done + 1 && *i <= n) {
            g.done = *i;
        } else if (w[0] == "U" && g.turned && g.firstUndone == 0 && *i >= 1 &&
                   (*i == g.done || (*i == g.done + 1 && *i <= n))) {
            g.firstUndone = g.lastUndone = *i;
        } else if (w[0] == "U" && g.firstUndone != 0 && *i == g.lastUndone - 1 && *i >= 1) {
            g.lastUndone = *i;
        } else {
            return std::nullopt;
        }
    }
    return g;
}

std::string journalText(const std::vector<JournalRename>& renames,
                        const std::vector<std::pair<std::string, std::uint64_t>>& sizes) {
    std::string text = std::string(kKopf) + "\n";
    for (const auto& r : renames)
        text += "R " + r.from + " " + r.to + "\n";
    for (const auto& [name, size] : sizes)
        text += "G " + name + " " + std::to_string(size) + "\n";
    return text + "P " + hex8(store::noteChecksum(text)) + "\n";
}

bool isTemporaryName(std::string_view name) {
    if (!name.starts_with(kTempVorsilbe) || !name.ends_with(kTempEndung)) return false;
    const std::string_view mitte =
        name.substr(kTempVorsilbe.size(), name.size() - kTempVorsilbe.size() - kTempEndung.size());
    const std::size_t strich = mitte.find('_');
    return strich != std::string_view::npos && digits(mitte.substr(0, strich)) &&
           digits(mitte.substr(strich + 1));
}

bool isReplaceableName(std::string_view name) {
    if (isTemporaryName(name)) return true;
    const std::string gross = store::toUpper(name);
    return std::any_of(std::begin(kErsetzbar), std::end(kErsetzbar),
                       [&](const char* n) { return gross == n; });
}

} // namespace velorin::maintenance
