/*
 * Fills numbered places in one pass over the format; inserted values go straight to the output, so
 * a "{0}" inside a value is not filled again.
 */
#include "foundation/TextTemplate.h"

#include <cctype>

namespace yr {

std::string TextTemplate::Fill(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t end = i + 1;
            while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])))
                ++end;
            // Needs at least one digit and a closing brace. The limit of 6 allows at most four
            // digits, which keeps std::stoul far from overflow.
            if (end > i + 1 && end < format.size() && format[end] == '}' && end - i < 6) {
                const size_t n = std::stoul(format.substr(i + 1, end - i - 1));
                if (n < values.size()) {
                    out += values[n];
                    // Leaves i on the closing brace; the loop's own step then moves past it.
                    i = end;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace yr
