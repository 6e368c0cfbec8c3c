#include "store/print_form.hpp"

#include "store/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velorin::store {

std::string printInteger(long long value) {
    std::string s = value < 0 ? "" : " ";
    s += std::to_string(value);
    s += ' ';
    return s;
}

std::string printSingle(float value) {
    if (value == 0.0f || !std::isfinite(value)) return " 0 ";
    // Up to 7 significant digits, "." as the decimal point whatever the locale.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                       std::chars_format::general, 7);
    std::string s(buf, written.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    // Exponent form as "1E+08"; otherwise a decimal text without zero before the point.
    const auto e = s.find('E');
    std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
    std::string exponent;
    if (e != std::string::npos) {
        const char sign = s[e + 1];
        const int ev = std::abs(std::atoi(s.c_str() + e + 1));
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", sign, ev);
        exponent = eb;
    }
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    if (mantissa.size() > 1 && mantissa[0] == '0' && mantissa[1] == '.') mantissa.erase(0, 1);
    return (negative ? "-" : " ") + mantissa + exponent + " ";
}

ItemLineWriter& ItemLineWriter::integer(long long value) {
    items_.push_back(printInteger(value));
    return *this;
}

ItemLineWriter& ItemLineWriter::single(float value) {
    items_.push_back(printSingle(value));
    return *this;
}

ItemLineWriter& ItemLineWriter::text(std::string_view value) {
    items_.emplace_back(value);
    return *this;
}

ItemLineWriter& ItemLineWriter::empty(int count) {
    for (int i = 0; i < count; ++i)
        items_.emplace_back();
    return *this;
}

std::string ItemLineWriter::line() const {
    std::string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        out += items_[i];
    }
    out += CRLF;
    return out;
}

ItemReader::ItemReader(std::string content) : content_(std::move(content)) {}

bool ItemReader::nextItem(std::string& item) {
    if (!ok_) return false;
    // Blanks and line breaks before an item are skipped, as is the end of the last line.
    while (pos_ < content_.size() &&
           (content_[pos_] == ' ' || content_[pos_] == '\r' || content_[pos_] == '\n'))
        ++pos_;
    if (pos_ >= content_.size()) return ok_ = false;
    item.clear();
    if (content_[pos_] == '"') {
        // A quoted text runs to the closing quote; what follows up to the separator is dropped.
        const auto close = content_.find('"', pos_ + 1);
        if (close == std::string::npos) return ok_ = false;
        item = content_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' &&
               content_[pos_] != '\n')
            ++pos_;
    } else {
        const auto end = content_.find_first_of(",\r\n", pos_);
        const std::size_t stop = end == std::string::npos ? content_.size() : end;
        // A text keeps its trailing blanks, so that a file read and written back stays the
        // same; a number drops them when it is parsed.
        item.assign(content_, pos_, stop - pos_);
        pos_ = stop;
    }
    if (pos_ < content_.size() && content_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < content_.size() && content_[pos_] == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    } else if (pos_ < content_.size() && content_[pos_] == '\n') {
        ++pos_;
    }
    return true;
}

namespace {

// A number item: optional sign, digits with at most one point, optional exponent, and
// blanks behind it.
bool parseNumber(std::string_view item, double& out) {
    item = trimBlanksView(item);
    if (item.empty()) return false;
    std::size_t i = 0;
    if (item[i] == '-' || item[i] == '+') ++i;
    bool digits = false, point = false;
    for (; i < item.size(); ++i) {
        const char c = item[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < item.size() && (item[i] == 'E' || item[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < item.size() && (item[j] == '-' || item[j] == '+')) ++j;
        if (j >= item.size() || item[j] < '0' || item[j] > '9') return false;
        while (j < item.size() && item[j] >= '0' && item[j] <= '9')
            ++j;
        i = j;
    }
    if (i != item.size()) return false;
    // Read with "." as the decimal point whatever the locale; from_chars takes no "+".
    const char* first = item.data() + (item[0] == '+' ? 1 : 0);
    const auto read = std::from_chars(first, item.data() + item.size(), out);
    if (read.ec == std::errc::result_out_of_range) return false;
    return read.ec == std::errc() && std::isfinite(out);
}

} // namespace

std::optional<double> itemNumber(std::string_view item) {
    double v = 0;
    if (!parseNumber(item, v)) return std::nullopt;
    return v;
}

bool ItemReader::readInt16(std::int16_t& out) {
    std::string item;
    double v = 0;
    if (!nextItem(item) || !parseNumber(item, v)) return ok_ = false;
    const double r = std::nearbyint(v); // halves to the even number
    if (r < std::numeric_limits<std::int16_t>::min() ||
        r > std::numeric_limits<std::int16_t>::max())
        return ok_ = false;
    out = static_cast<std::int16_t>(r);
    return true;
}

bool ItemReader::readSingle(float& out) {
    std::string item;
    double v = 0;
    if (!nextItem(item) || !parseNumber(item, v)) return ok_ = false;
    if (std::fabs(v) > std::numeric_limits<float>::max()) return ok_ = false;
    out = static_cast<float>(v);
    return true;
}

bool ItemReader::readText(std::string& out) {
    std::string item;
    if (!nextItem(item)) return false;
    out = item;
    return true;
}

} // namespace velorin::store
