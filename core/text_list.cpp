#include "core/text_list.h"

#include <cmath>
#include <limits>

#include "core/error_stop.h"
#include "core/shown_text.h"

namespace brelquin {

std::size_t TextList::checkedIndex(long long k) const {
    if (k < 1) runtimeErrorStop(4, kMessagePositionBelowOne);
    if (static_cast<unsigned long long>(k) > entries_.size())
        runtimeErrorStop(1, kMessagePositionAboveCount);
    return static_cast<std::size_t>(k - 1);
}

const std::string& TextList::entry(long long k) const {
    static const std::string empty;
    const MaybeText& text = entries_[checkedIndex(k)];
    return text ? *text : empty;
}

void TextList::setEntry(long long k, std::string text) {
    entries_[checkedIndex(k)] = std::move(text);
}

bool TextList::isPresent(long long k) const {
    return entries_[checkedIndex(k)].has_value();
}

long long entryCount(const TextList& list) {
    return static_cast<long long>(list.size());
}

std::string linesOf(const TextList& list) {
    std::string lines;
    for (long long k = 1; k <= entryCount(list); ++k) {
        appendShownOnOneLine(lines, list.entry(k));
        lines.append("\r\n");
    }
    return lines;
}

std::string concat(std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    std::string result;
    result.reserve(length);
    for (std::string_view part : parts) result.append(part);
    return result;
}

int compareText(std::string_view a, std::string_view b) {
    // std::string_view compares through char_traits<char>, which compares as unsigned char.
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

long long realToInteger(double value) {
    // Out-of-range values saturate instead of invoking an undefined conversion.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value <= -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::trunc(value));
}

}  // namespace brelquin
