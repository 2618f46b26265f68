#include "frontends/win32/fonts.h"

#include <map>
#include <span>
#include <string_view>

#include "core/font_faces.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

Font createFont(const std::wstring& face, int characterHeight) {
    // A negative height asks for the character height rather than the cell height.
    return Font(CreateFontW(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

}  // namespace

bool isFaceInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const WindowDC screen;
    EnumFontFamiliesExW(screen.get(), &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring firstInstalledFace(std::span<const std::string_view> chain) {
    for (std::string_view candidate : chain)
        if (std::wstring name = wide(candidate); faceInstalled(name.c_str())) return name;
    return chain.empty() ? L"" : wide(chain.front());
}

std::wstring installedFace(FontFace face) {
    // Looked up once: the fonts installed do not change while the program runs.
    static std::map<FontFace, std::wstring> found;
    if (const auto known = found.find(face); known != found.end()) return known->second;
    return found[face] = firstInstalledFace(faceNames(face));
}

Font createUnitFont(FontFace face, int characterHeight) {
    return createFont(installedFace(face), characterHeight);
}

bool hasGlyphs(HFONT font, const std::wstring& text) {
    const MemoryDC dc;
    const SelectedObject selected(dc.get(), font);
    std::wstring glyphs(text.size(), L'\0');
    const DWORD done =
        GetGlyphIndicesW(dc.get(), text.c_str(), static_cast<int>(text.size()),
                         reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    return done == text.size() && glyphs.find(static_cast<wchar_t>(0xFFFF)) == std::wstring::npos;
}

Font createDefaultGuiFont(const Scale& scale) {
    LOGFONTW guiFont{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof guiFont, &guiFont);
    guiFont.lfWeight = FW_NORMAL;
    // The stock font is made for the system's DPI, which need not be the window's.
    guiFont.lfHeight = MulDiv(guiFont.lfHeight, scale.dpi(), systemScale().dpi());
    Font font(CreateFontIndirectW(&guiFont));
    if (hasGlyphs(font.get(), L"第一步选择文件夹")) return font;
    return createUnitFont(kHanGuiFont.face, scale(kHanGuiFont.pixelHeight));
}

}  // namespace brelquin
