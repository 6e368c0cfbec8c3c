// Text as the stores hold it (Windows-1252) and as the widgets hold it (QString), both ways.
#pragma once

#include "store/text.hpp"

#include <QString>

#include <string>
#include <string_view>

namespace velorin::platform {

inline QString fromCp1252(std::string_view cp1252) {
    return QString::fromStdString(store::cp1252ToUtf8(cp1252));
}

// Characters the code page lacks become "?".
inline std::string toCp1252(const QString& text) {
    return store::utf8ToCp1252(text.toStdString());
}

} // namespace velorin::platform
