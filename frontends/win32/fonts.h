#pragma once
// The window's fonts: the named Chinese faces at their character heights, and the default GUI
// font, which must show Han characters.

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "core/window_description.h"
#include "frontends/win32/gdi_handles.h"
#include "frontends/win32/scale.h"

namespace brelquin {

// Whether the system has a font of that family; tests replace it to play a system that lacks
// some.
bool isFaceInstalled(const wchar_t* face);
inline bool (*faceInstalled)(const wchar_t* face) = isFaceInstalled;

// The first face of the chain that the system has installed; the chain's first name when none
// is, so that the font mapper's substitutes still apply.
std::wstring firstInstalledFace(std::span<const std::string_view> chain);

// The first face of the face's chain that the system has installed (宋体, then SimSun, NSimSun
// and the free CJK fonts; likewise for 楷体_GB2312 and 黑体, down to a face that every Windows
// 10/11 has), looked up once.
std::wstring installedFace(FontFace face);

// Weight 400, not italic, underlined or struck out; `characterHeight` is the height of the
// characters without the internal leading.
Font createUnitFont(FontFace face, int characterHeight);

// The system's default GUI font when it has glyphs for Han characters, as on a Chinese system;
// otherwise 宋体 at 12 pixels, which is what a Chinese system's default GUI font is; either at the
// scale's DPI.
Font createDefaultGuiFont(const Scale& scale);

// True when the font has a glyph of its own for every character of `text`.
bool hasGlyphs(HFONT font, const std::wstring& text);

}  // namespace brelquin
