#pragma once

namespace brelquin {

// The separator between folder and file name in the full paths that the dialogs return.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

}  // namespace brelquin
