#include "core/text_ops.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace brelquin {
namespace {

unsigned char byteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The number of bytes that a character beginning with `lead` claims.
std::size_t claimedLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Where the scan for occurrences ends: the end of the text, or the start of a last character that
// the end of the text cuts off.
std::size_t scanEnd(std::string_view text) {
    std::size_t start = text.size();
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        --start;
        if (!isContinuation(byteAt(text, start))) {
            return start + claimedLength(byteAt(text, start)) > text.size() ? start : text.size();
        }
    }
    return text.size();
}

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool matchesAt(std::string_view text, std::size_t at, std::string_view sought, LetterCase letters) {
    if (letters == LetterCase::Exact) return text.compare(at, sought.size(), sought) == 0;
    for (std::size_t i = 0; i < sought.size(); ++i)
        if (foldAscii(text[at + i]) != foldAscii(sought[i])) return false;
    return true;
}

// Full-width forms and the ideographic space as their ASCII counterparts; other bytes as they are.
std::string foldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 3) {
            const unsigned char b0 = byteAt(rest, 0), b1 = byteAt(rest, 1), b2 = byteAt(rest, 2);
            // U+FF01..U+FF3F is EF BC 81..BF, U+FF40..U+FF5E is EF BD 80..9E.
            if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
                folded.push_back(static_cast<char>(b2 - 0x81 + 0x21));
                i += 2;
                continue;
            }
            if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
                folded.push_back(static_cast<char>(b2 - 0x80 + 0x60));
                i += 2;
                continue;
            }
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {  // U+3000
                folded.push_back(' ');
                i += 2;
                continue;
            }
        }
        folded.push_back(text[i]);
    }
    return folded;
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

long long findTextFromEnd(std::string_view text, std::string_view sought, LetterCase letters) {
    const std::size_t end = scanEnd(text);
    if (sought.empty() || sought.size() > text.size() || end == 0) return -1;
    // Occurrences begin before the end of the scan and end within the text. Searching from the end
    // back finds a match near the end of a long path at once.
    const std::size_t lastStart = std::min(text.size() - sought.size(), end - 1);
    for (std::size_t at = lastStart + 1; at-- > 0;) {
        if (isContinuation(byteAt(text, at))) continue;
        if (matchesAt(text, at, sought, letters)) return static_cast<long long>(at) + 1;
    }
    return -1;
}

std::string middleOfText(std::string_view text, long long start, long long length) {
    if (start < 1 || start > static_cast<long long>(text.size()) || length <= 0) return {};
    return std::string(
        text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

std::string replacePartOfText(std::string_view text, long long start, long long length,
                              std::string_view replacement) {
    const long long size = static_cast<long long>(text.size());
    const std::size_t at = static_cast<std::size_t>(std::clamp(start, 1LL, size + 1) - 1);
    const std::size_t removed =
        std::min(static_cast<std::size_t>(std::max(length, 0LL)), text.size() - at);
    std::string result;
    result.reserve(text.size() - removed + replacement.size());
    result.append(text.substr(0, at)).append(replacement).append(text.substr(at + removed));
    return result;
}

std::int32_t toInteger(std::string_view text) {
    const std::string folded = foldFullWidth(text);
    std::size_t i = 0;
    while (i < folded.size() && isSpace(folded[i])) ++i;
    bool negative = false;
    if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) negative = folded[i++] == '-';
    constexpr long long max = std::numeric_limits<std::int32_t>::max();
    constexpr long long min = std::numeric_limits<std::int32_t>::min();
    // The magnitude stops growing just past the range, so that long digit runs cannot overflow.
    long long magnitude = 0;
    for (; i < folded.size() && isDigit(folded[i]); ++i)
        magnitude = std::min(magnitude * 10 + (folded[i] - '0'), max + 1);
    return static_cast<std::int32_t>(negative ? std::max(-magnitude, min)
                                              : std::min(magnitude, max));
}

std::string integerToText(long long value) {
    return std::to_string(value);
}

std::string realToText(double value) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace brelquin
