#pragma once
// The family names each named face is asked for by, in order: its Chinese name, its Latin names,
// the free CJK fonts that Debian ships, then a face that every Windows 10/11 has. Every front end
// takes the first one installed.

#include <span>
#include <string_view>

#include "core/window_description.h"

namespace brelquin {

// Empty for the default face, which is the system's.
std::span<const std::string_view> faceNames(FontFace face);

}  // namespace brelquin
