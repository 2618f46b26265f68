#include "core/number_input.h"

#include <cstdint>

#include "core/text_ops.h"

namespace brelquin {

std::string wholeNumberText(std::string_view text) {
    // Read as the preview reads the start number, so that the box shows the number that is used,
    // full-width digits included.
    const std::int32_t value = toInteger(text);
    return value == 0 ? std::string() : integerToText(value);
}

}  // namespace brelquin
