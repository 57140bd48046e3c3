#pragma once

#include <string>

namespace tarlow {

// A space stands where a minus sign would: " 5", " 15", "-1".
inline std::string number_text(int number) {
    const std::string digits = std::to_string(number);
    return number < 0 ? digits : " " + digits;
}

} // namespace tarlow
