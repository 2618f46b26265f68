#pragma once
#include <QFont>

namespace brelquin {

enum class FontFace { Song, Kai, Hei };  // 宋体, 楷体_GB2312, 黑体

// The face asked for by its Chinese name first, then by its Latin names, then by the free CJK
// fonts that Debian ships. `pixelHeight` is the height of the characters themselves.
QFont unitFont(FontFace face, int pixelHeight);

}  // namespace brelquin
