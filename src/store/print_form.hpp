// The one-line settings and counter files: items joined by "," and ended by CR LF, numbers
// in print form (a blank or "-" in the sign position, "." as decimal point, no zero before
// the point, one blank after the number: 7.5 -> " 7.5 ", 0.5 -> " .5 ", -2 -> "-2 ").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {

// A whole number in print form.
std::string printInteger(long long value);
// A single-precision number in print form: up to 7 significant digits.
std::string printSingle(float value);

// The number an item holds: optional sign, digits with at most one point, optional exponent,
// blanks around it; nothing for any other item (empty, a text, "nan", beyond double range).
std::optional<double> itemNumber(std::string_view item);

// Builds one line of items; line() joins them with "," and ends the line with CR LF.
class ItemLineWriter {
  public:
    ItemLineWriter& integer(long long value);
    ItemLineWriter& single(float value);
    ItemLineWriter& text(std::string_view value);
    ItemLineWriter& empty(int count = 1);
    std::string line() const;

  private:
    std::vector<std::string> items_;
};

// Reads the items of such a file in order. Each read either sets its variable and returns
// true, or fails and returns false; after the first failure (end of file, a text where a
// number is due, a number out of range) every later read fails too, so the variables not
// yet read keep their values. Blanks before an item are skipped; a text keeps the blanks
// behind it up to the next ",", and a number may have blanks behind it.
class ItemReader {
  public:
    explicit ItemReader(std::string content);

    bool readInt16(std::int16_t& out);
    bool readSingle(float& out);
    bool readText(std::string& out);
    bool ok() const { return ok_; }

  private:
    bool nextItem(std::string& item);

    std::string content_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace velorin::store
