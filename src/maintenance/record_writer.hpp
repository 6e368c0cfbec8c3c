// Writing a database file of fixed-length records front to back into a new file of a
// replacement (file_replacement.hpp), laid out as the store's random-access file lays them out.
#pragma once

#include "maintenance/file_replacement.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::maintenance {

// Record 1 holds the count (and zero bytes up to the next record), each later record its text
// behind its 16-bit length, filled up with zero bytes. A file without a later record ends
// after the count's two bytes.
class RecordWriter {
  public:
    RecordWriter(NewFile& file, std::size_t length, std::int16_t count)
        : file(file), length(length) {
        const auto u = static_cast<std::uint16_t>(count);
        const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        file.write(std::string_view(b, 2));
    }

    void append(std::string_view text) {
        if (first) file.write(std::string(length - 2, '\0'));
        first = false;
        record.assign(length, '\0');
        record[0] = static_cast<char>(text.size() & 0xFF);
        record[1] = static_cast<char>((text.size() >> 8) & 0xFF);
        record.replace(2, text.size(), text);
        file.write(record);
    }

  private:
    NewFile& file;
    std::size_t length;
    bool first = true;
    std::string record;
};

} // namespace velorin::maintenance
