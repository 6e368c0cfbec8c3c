// The common helpers every subsystem calls: the message pattern, the error exit, fixed
// messages, the file test, free disk space, waiting, money and date texts, the key filter,
// capitalisation and the start sound.
#pragma once

#include "store/error.hpp"
#include "store/services.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::store {

inline constexpr const char* kProduktName = "Velorin";

// Which words GROSS_KLEIN_SCHREIBUNG starts with a capital: from four letters on (record card
// page 1) or from five.
enum class WordCapitals { FromFourLetters, FromFiveLetters };

struct Common {
    Common(MessageSink& sink, Sound& sound, Clock& clock)
        : sink(&sink), sound(&sound), clock(&clock) {}
    // Not assigned or swapped as a whole, which would give up the busy guard past its hold.
    Common& operator=(const Common&) = delete;
    Common& operator=(Common&&) = delete;

    MessageSink* sink;
    Sound* sound;
    Clock* clock;

    // Message box being shown (texts in UTF-8).
    std::string MELDUNG_TEXT;
    std::int32_t MELDUNG_STIL = 0;
    std::string MELDUNG_TITEL = std::string(" ") + kProduktName;

    std::string DATUM_EINGABE; // date text normalised in place by DATUM_KORREKTUR
    std::string DATUM_HEUTE;   // today as dd.mm.yy, set at start
    std::int16_t DATUM_HEUTE_LAENGE = 0;
    std::string WAEHRUNG; // " EUR" or " DM"

    std::int16_t ESC_ABBRUCH = 0; // abort flag

    // Whether a step holds the busy guard of long actions: a BusyHold lives that no pause has
    // set aside. Only the holds set it, and only their ends give it up: an error message in the
    // middle of a step leaves it held for the rest of that step.
    bool beschaeftigt() const;

    // The desktop's decimal separator (UTF-8) for numbers shown to the user, set at start by
    // the window layer; files keep the decimal point.
    std::string dezimalzeichen = ".";

    // True while the busy guard is held, after a beep: the command asked for stops.
    bool beschaeftigtTest() const;

    // Sets MELDUNG_TEXT and MELDUNG_STIL, shows the box titled MELDUNG_TITEL, returns the answer.
    int MELDUNG_ZEIGEN(const std::string& text, std::int32_t style);

    // The common error exit: shows "Fehler <n> - <description>". The busy guard stays with the
    // step that holds it, which goes on or ends after the message.
    void FEHLER_MELDUNG(const Error& error);
    void FEHLER_MELDUNG(const std::exception& error);

    void DATENBANK_VOLL_MELD();
    void PLATTE_VOLL_MELD();
    // Esc during a print run: asks whether to go on; Yes clears ESC_ABBRUCH and returns true,
    // No sets it to 1.
    bool DRUCK_ABBRUCH_MELD();

    // Free bytes available to the user on the drive that holds path, and their text with the
    // desktop's decimal separator; bytes = -1 (text unchanged) when the drive cannot be used.
    void PLATZ_FREI(const std::string& path, double& bytes, std::string& text);

    // Returns after the given seconds, letting the window system handle events meanwhile.
    void WARTEN(double seconds);

    void DATUM_KORREKTUR();
    void DATUM_WAEHRUNG_SETZEN();

    // Sets key to 0 for keys that must not reach a number box (Enter without a beep).
    void TASTEN_FILTER(const std::string& allowed, std::int16_t& key) const;

    // The text trimmed, lower case with capitals at its start, after "(", ">" and "[", and on
    // longer words (four letters and more on record card page 1, five and more elsewhere).
    void GROSS_KLEIN_SCHREIBUNG(std::string& text, WordCapitals from);

    // Starts "velo.wav" of the data folder.
    void KLANG_SPIELEN(const std::string& datenpfad) const;

  private:
    friend class BusyHold;
    // The holds alive, oldest first: each its number and how many pauses set it aside.
    struct Halt {
        std::uint64_t nummer;
        int pausen;
    };
    std::vector<Halt> halte_;
    std::uint64_t letzteHalt_ = 0;
};

// The question of a print run stopped by Esc.
inline constexpr const char* kDruckAngehalten =
    "Sie haben den Druckvorgang angehalten! - Wollen Sie den Druckvorgang fortsetzen?";

// Holds the busy guard while a step runs, also when it leaves early or throws: the one way the
// guard is set. The guard counts its holds: it stays held while any hold lives, so a hold that
// ends out of order (made while idle, ended while a step runs) never gives up another's.
class BusyHold {
  public:
    explicit BusyHold(Common& c);
    ~BusyHold();
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;

    // For as long as it lives, this hold and the holds made after it that live when the pause
    // begins are set aside, so that the windows' commands work while the step waits on the user
    // (the patient pick of a prescription); the guard then stands as it stood before this hold,
    // held while an outer step's hold lives. Only the holder makes one.
    class Pause {
      public:
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

      private:
        friend class BusyHold;
        explicit Pause(BusyHold& halt);
        Common& common;
        std::vector<std::uint64_t> beiseite; // the holds it set aside
    };
    [[nodiscard]] Pause pausieren() & { return Pause(*this); }

  private:
    Common& common;
    std::uint64_t nummer;
};

// The mouse pointer of a window or of the program: the hourglass while something works, the
// normal pointer after it.
class BusyPointer {
  public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool an) = 0;
};

// Holds a busy pointer's hourglass while a step runs, also when it leaves early or throws.
class BusyPointerHold {
  public:
    explicit BusyPointerHold(BusyPointer& zeiger) : zeiger_(zeiger) { zeiger_.setBusy(true); }
    ~BusyPointerHold() { zeiger_.setBusy(false); }
    BusyPointerHold(const BusyPointerHold&) = delete;
    BusyPointerHold& operator=(const BusyPointerHold&) = delete;

  private:
    BusyPointer& zeiger_;
};

// The text of the common error exit: "Fehler <number> - <description>".
std::string fehlerText(const std::exception& error);

// 0 when nothing but a folder stands under the name, else 1: a file that exists but cannot
// be read counts as present, so that its reader reports it.
std::int16_t DATEI_VORHANDEN(const std::string& path);

// A byte count as text in KB or MB with three decimals and the given decimal separator.
void PLATZ_TEXT(double bytes, std::string& text, std::string_view dezimalzeichen = ".");

// A number with exactly three decimals and the given decimal separator, whatever the C
// library's locale.
std::string dreiDezimalen(double value, std::string_view dezimalzeichen);

// The number at the start of a text: the one reader of every amount, price, balance, payment
// and percentage box. Blanks are skipped wherever they stand; an optional "+" or "-", then
// digits with at most one "."; the first other character ends the number ("12,5" is 12, "1e3"
// is 1); no number gives 0. The value comes exact in whole units of 10^-dezimalen, a half
// beyond them going to the even unit. A value beyond 64 bits is reported (zuGross) and held at
// the largest value of its sign, never wrapped.
struct ZahlWert {
    std::int64_t wert = 0;
    bool zuGross = false;
};
ZahlWert ZAHL_WERT(std::string_view text, int dezimalen);

// A value in whole units of 10^-dezimalen as number text: its shortest decimal form with "."
// as point and no "0" before the point of a value below 1 (5000 in ten-thousandths is ".5",
// -5 in tenths "-.5", 0 "0").
std::string zahlText(std::int64_t wert, int dezimalen);

// A money amount, exact: a signed count of thousandths. Sums, differences and comparisons
// are exact; no floating point touches an amount.
struct Betrag {
    std::int64_t tausendstel = 0;

    friend constexpr auto operator<=>(Betrag, Betrag) = default;
    friend constexpr Betrag operator+(Betrag a, Betrag b) {
        return {a.tausendstel + b.tausendstel};
    }
    friend constexpr Betrag operator-(Betrag a, Betrag b) {
        return {a.tausendstel - b.tausendstel};
    }
    Betrag& operator+=(Betrag b) {
        tausendstel += b.tausendstel;
        return *this;
    }
};

// The amount a text begins with (price, columns of a fee line, balance, payment): ZAHL_WERT to
// thousandths, a fourth decimal rounded half to even.
Betrag betragAusText(std::string_view text);

// Whether a typed amount says plainly which amount it is, so that reading it (betragAusText)
// gives what was typed: blanks around it, an optional sign, digits with at most one decimal
// point and at most two digits after it ("1000.50", "-5", ".5", "12."). A text without a number
// at its start (empty, letters) says no amount and reads as 0, as before. Every other text is
// refused where it would be booked or stored: "1.000.50" (read as 1.00), "1.000" (1.00, where
// 1000 may be meant), "10.505", "12,50" (12), "1 000.50", "12 EUR".
bool betragEindeutig(std::string_view text);
// The refusal of such a text (Windows-1252), naming it and the form to use (UTF-8).
std::string betragUnklarMeldung(std::string_view text);
// The one check of the boxes that take money: true, after the refusal's message, when the text
// is not a plain amount; the caller then books and stores nothing and leaves the text as typed.
bool betragAbgelehnt(Common& common, std::string_view text);

// The amount as text: sign, all integer digits ("0" before an amount between 0 and 1, none
// between -1 and 0), ".", two decimals with the third cut off; padded with blanks on the
// right to 4, 5, 6, 7 or 9 characters by magnitude, a negative amount below 10000 one wider.
// Nothing is cut from a longer text.
std::string BETRAG_TEXT(Betrag amount);

// The same for a number: rounded in place to thousandths (halves to even), then as above.
// Raises the run-time error "Overflow" for an amount beyond 9e12.
void BETRAG_TEXT(double& amount, std::string& text);

} // namespace velorin::store
