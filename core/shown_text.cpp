#include "core/shown_text.h"

#include <array>

namespace brelquin {
namespace {

struct StandIn {
    std::string_view breaks, shown;  // UTF-8
};

constexpr std::array<StandIn, 7> kStandIns{{
    {"\n", "\u240A"},
    {"\v", "\u240B"},
    {"\f", "\u240C"},
    {"\r", "\u240D"},
    {"\u0085", "\u2424"},
    {"\u2028", "\u21B5"},
    {"\u2029", "\u00B6"},
}};

// The first byte of each: a name holds few of them, so most bytes are copied after one look.
bool mayBreak(char c) {
    return (c >= '\n' && c <= '\r') || c == '\xC2' || c == '\xE2';
}

}  // namespace

void appendShownOnOneLine(std::string& shown, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const StandIn* found = nullptr;
        if (mayBreak(text[i]))
            for (const StandIn& s : kStandIns)
                if (text.substr(i).starts_with(s.breaks)) found = &s;
        if (found) {
            shown += found->shown;
            i += found->breaks.size();
        } else {
            shown += text[i++];
        }
    }
}

std::string shownOnOneLine(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    appendShownOnOneLine(shown, text);
    return shown;
}

}  // namespace brelquin
