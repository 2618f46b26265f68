#pragma once
#include <string>

namespace brelquin {

// "jpg文件|*.jpg|" -> L"jpg文件\0*.jpg\0\0": the "description|pattern|" pairs as the open-file
// dialog takes them. White space at the end is dropped; the pairs end at the first empty part.
// Empty when no pair remains: no filter.
std::wstring openFileFilter(const std::string& filterText);

}  // namespace brelquin
