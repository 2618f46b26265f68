#pragma once
// Texts and lists of texts as the actions share them.
//
// A text is a UTF-8 byte string; lengths and positions count bytes. A text that was never stored is
// absent, and an absent text behaves as the empty text in every routine. Lists are 1-based and
// every access is checked: a position outside the list ends the program through the run-time error
// stop.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelquin {

using MaybeText = std::optional<std::string>;

class TextList {
  public:
    TextList() = default;
    explicit TextList(std::vector<MaybeText> entries) : entries_(std::move(entries)) {}
    explicit TextList(const std::vector<std::string>& texts)
        : entries_(texts.begin(), texts.end()) {}
    // Takes the texts over, so that a large list is not held twice while it is made.
    explicit TextList(std::vector<std::string>&& texts)
        : entries_(std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())) {
        std::vector<std::string>().swap(texts);
    }

    // The value a list variable has before any action has replaced it.
    static TextList oneAbsentEntry() { return TextList(std::vector<MaybeText>(1)); }

    // Entry k (1-based); an absent entry reads as the empty text.
    const std::string& entry(long long k) const;
    void setEntry(long long k, std::string text);
    bool isPresent(long long k) const;

    std::size_t size() const { return entries_.size(); }
    void release() { std::vector<MaybeText>().swap(entries_); }

    friend bool operator==(const TextList&, const TextList&) = default;

  private:
    std::size_t checkedIndex(long long k) const;
    std::vector<MaybeText> entries_;
};

// The number of entries of a list; 0 for a list without entries.
long long entryCount(const TextList& list);

// Every entry followed by "\r\n", in order: a box's lines for the list, as one block, each entry
// on its one line (shown_text.h).
std::string linesOf(const TextList& list);

// The length of a text in bytes.
inline std::size_t textLength(std::string_view text) {
    return text.size();
}
inline std::size_t textLength(const std::string& text) {
    return text.size();
}
inline std::size_t textLength(const char* text) {
    return std::string_view(text).size();
}
inline std::size_t textLength(const MaybeText& text) {
    return text ? text->size() : 0;
}

inline std::string_view textOf(const MaybeText& text) {
    return text ? std::string_view(*text) : std::string_view();
}

// All parts one after the other, as a new text; always present, also when every part is empty.
std::string concat(std::initializer_list<std::string_view> parts);

// 0 when equal, -1 when a is smaller, 1 when greater: bytes compared as unsigned values, a prefix
// is the smaller text, no locale and no case folding.
int compareText(std::string_view a, std::string_view b);

// Truncation toward zero.
long long realToInteger(double value);

}  // namespace brelquin
