// A model of the record files of a data folder, for walks through the windows: every pair of
// data and index file of every set (and the update pairs), read whole, with the names of its
// records; what changed between two readings; and what every reading must show (no record slot
// of zero bytes, no count above the records).
#pragma once

#include "store/database.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace velorin::test {

// One record file as read: its bytes and the length of its records.
struct Satzdatei {
    QByteArray bytes;
    int laenge = 0;
    bool krankheit = false; // a disease file: its name field is of another width

    int zahl() const { // record 1's count
        if (bytes.size() < 2) return 0;
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                         (static_cast<std::uint8_t>(bytes[1]) << 8));
    }
    int saetze() const { return laenge ? static_cast<int>(bytes.size() / laenge) : 0; }
    QByteArray satz(int n) const { return bytes.mid((n - 1) * laenge, laenge); }
    // The record's name (field 1), trimmed, as UTF-8; a delete-marked one with its "*".
    QString name(int n) const {
        const QByteArray s = satz(n);
        if (s.size() < 2) return {};
        const int len = static_cast<std::uint8_t>(s[0]) | (static_cast<std::uint8_t>(s[1]) << 8);
        const auto breite =
            static_cast<int>(krankheit ? store::krankheitFeld(1).width : store::bibFeld(1).width);
        const std::string text = s.mid(2, std::min(len, breite)).toStdString();
        return QString::fromStdString(store::cp1252ToUtf8(store::trimBlanks(text)));
    }
    // The record's fields, trimmed, as Windows-1252 bytes (field k at index k).
    store::Felder felder(int n) const {
        const QByteArray s = satz(n);
        store::Felder f{};
        if (s.size() < 2) return f;
        const int len = static_cast<std::uint8_t>(s[0]) | (static_cast<std::uint8_t>(s[1]) << 8);
        const std::string text = s.mid(2, len).toStdString();
        if (krankheit)
            store::krankheitSatzZerlegen(text, f, true);
        else
            store::bibSatzZerlegen(text, f, true);
        return f;
    }
    // The date of the record's last save: the first eight characters of its tail, as UTF-8.
    QString stempel(int n) const {
        const QByteArray s = satz(n);
        if (s.size() < 2) return {};
        const int len = static_cast<std::uint8_t>(s[0]) | (static_cast<std::uint8_t>(s[1]) << 8);
        return QString::fromStdString(
            store::cp1252ToUtf8(store::stempelDatum(s.mid(2, len).toStdString())));
    }
    // The names of records 2 to the count, in file order, as a picker lists them: field 1, or field
    // 3 (the other language's name; HOM single remedies list it first), a delete-marked record's
    // with its "*".
    QStringList namen(int feld = 1) const {
        QStringList out;
        for (int n = 2; n <= std::min(zahl(), saetze()); ++n) {
            const QString name1 = name(n);
            if (feld == 1) {
                out << name1;
                continue;
            }
            const QString name3 = QString::fromStdString(store::cp1252ToUtf8(felder(n)[3]));
            out << (name1.startsWith('*') && !name3.startsWith('*') ? "*" + name3 : name3);
        }
        return out;
    }
};

// A field as a card shows it and a record holds it, for comparing the two: the line ends of a
// long text without their carriage returns, the blanks and line ends around it gone.
inline std::string feldVergleich(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    const auto anfang = text.find_first_not_of(" \n");
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \n") - anfang + 1);
}

// A name as the slot rule compares names: trimmed, upper case.
inline QString vergleichsName(const QString& name) {
    return name.trimmed().toUpper();
}
inline bool geloescht(const QString& name) {
    return name.startsWith('*');
}

// Every record file pair of the data folder: DATV1 to DATV4 of each set, and the update pairs.
struct Bestand {
    std::map<QString, Satzdatei> dateien; // by file name

    static bool datenDatei(const QString& name) {
        static const QRegularExpression muster(R"(^(DATV[1-4]\.(MED|HOM|TCM|NUT)|\w+[1-4]\.UPM)$)",
                                               QRegularExpression::CaseInsensitiveOption);
        return muster.match(name).hasMatch();
    }
    static bool indexDatei(const QString& name) {
        static const QRegularExpression muster(R"(^(DATV[1-4]\.(IND|HOI|TCI|NUI)|\w+[1-4]\.UPI)$)",
                                               QRegularExpression::CaseInsensitiveOption);
        return muster.match(name).hasMatch();
    }
    // The index file that belongs to a data file.
    static QString indexZu(const QString& daten) {
        static const std::map<QString, QString> endung = {
            {"MED", "IND"}, {"HOM", "HOI"}, {"TCM", "TCI"}, {"NUT", "NUI"}, {"UPM", "UPI"}};
        const QString ext = daten.section('.', -1).toUpper();
        const auto it = endung.find(ext);
        return it == endung.end() ? QString() : daten.section('.', 0, -2) + "." + it->second;
    }
    // The kind (1 to 4) a record file holds, by the digit before its extension.
    static int art(const QString& datei) {
        const QString stamm = datei.section('.', 0, -2);
        return stamm.isEmpty() ? 0 : stamm.back().digitValue();
    }

    static Bestand lesen(const QString& ordner) {
        Bestand b;
        for (const QString& name : QDir(ordner).entryList(QDir::Files)) {
            const bool daten = datenDatei(name);
            if (!daten && !indexDatei(name)) continue;
            QFile f(QDir(ordner).filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            Satzdatei d{f.readAll(),
                        static_cast<int>(daten ? store::SATZ_LAENGE : store::INDEX_SATZ_LAENGE),
                        art(name) == 4};
            b.dateien[name] = std::move(d);
        }
        return b;
    }

    const Satzdatei* datei(const QString& name) const {
        const auto it = dateien.find(name);
        return it == dateien.end() ? nullptr : &it->second;
    }
    // The slots 2 to the count of a data file whose name is the given one (slot-rule compare).
    std::set<int> plaetze(const QString& datei, const QString& name) const {
        std::set<int> out;
        if (const Satzdatei* d = this->datei(datei)) {
            const QStringList n = d->namen();
            for (int i = 0; i < n.size(); ++i)
                if (vergleichsName(n[i]) == vergleichsName(name)) out.insert(i + 2);
        }
        return out;
    }

    // What every reading must show: no slot of 2 to the count all zero bytes, no count above
    // the records the file holds, no file of a length between records. Empty when all hold.
    QStringList gestalt() const {
        QStringList fehler;
        for (const auto& [name, d] : dateien) {
            if (d.bytes.isEmpty()) continue;
            if (d.bytes.size() % d.laenge != 0)
                fehler
                    << QString("%1 is %2 bytes, not whole records").arg(name).arg(d.bytes.size());
            if (d.zahl() > d.saetze())
                fehler << QString("%1 counts %2 records but holds %3")
                              .arg(name)
                              .arg(d.zahl())
                              .arg(d.saetze());
            for (int n = 2; n <= std::min(d.zahl(), d.saetze()); ++n) {
                const QByteArray s = d.satz(n);
                if (std::all_of(s.begin(), s.end(), [](char c) { return c == 0; }))
                    fehler << QString("%1 record %2 is all zero bytes").arg(name).arg(n);
            }
        }
        return fehler;
    }
};

// One record that differs between two readings: its file, its slot (1 the count) and its name
// before and after (empty where it was not there).
struct Aenderung {
    QString datei;
    int satz = 0;
    QString vorher, nachher;
};

// The records of the data and index files that differ between two readings, and the files that
// came or went.
struct Unterschied {
    std::vector<Aenderung> saetze;
    QStringList gekommen, gegangen;

    static Unterschied zwischen(const Bestand& a, const Bestand& b) {
        Unterschied u;
        for (const auto& [name, d] : a.dateien)
            if (!b.dateien.count(name)) u.gegangen << name;
        for (const auto& [name, d] : b.dateien) {
            const Satzdatei* alt = a.datei(name);
            if (!alt) {
                u.gekommen << name;
                continue;
            }
            if (alt->bytes == d.bytes) continue;
            const int bis = std::max(alt->saetze(), d.saetze());
            const bool daten = Bestand::datenDatei(name);
            for (int n = 1; n <= bis; ++n) {
                if (alt->satz(n) == d.satz(n)) continue;
                u.saetze.push_back({name, n, daten && n > 1 ? alt->name(n) : QString(),
                                    daten && n > 1 ? d.name(n) : QString()});
            }
        }
        return u;
    }
    bool leer() const { return saetze.empty() && gekommen.isEmpty() && gegangen.isEmpty(); }
    // The files that changed, came or went.
    std::set<QString> dateien() const {
        std::set<QString> out(gekommen.begin(), gekommen.end());
        out.insert(gegangen.begin(), gegangen.end());
        for (const Aenderung& a : saetze)
            out.insert(a.datei);
        return out;
    }
};

// The live names of a data file (no delete mark), compared as the slot rule compares them.
inline std::multiset<QString> lebendeNamen(const Satzdatei* d) {
    std::multiset<QString> out;
    if (!d) return out;
    for (const QString& n : d->namen())
        if (!geloescht(n)) out.insert(vergleichsName(n));
    return out;
}

// The names of one multiset not in the other, counted.
inline int fehlendIn(const std::multiset<QString>& von, const std::multiset<QString>& in) {
    std::vector<QString> rest;
    std::set_difference(von.begin(), von.end(), in.begin(), in.end(), std::back_inserter(rest));
    return static_cast<int>(rest.size());
}

} // namespace velorin::test
