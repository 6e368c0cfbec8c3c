// The two pages of the record card, by their window numbers.
#pragma once

namespace velorin::search {

enum class KartenSeite : int { Form3 = 3, Form4 = 4 };

} // namespace velorin::search
