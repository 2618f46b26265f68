#pragma once
#include <string>

namespace brelquin {

// "jpg文件|*.jpg|" -> L"jpg文件\0*.jpg\0\0": the pairs of the filter text (see
// core/filter_text.h) as the open-file dialog takes them. Empty when there is no pair: no filter.
std::wstring openFileFilter(const std::string& filterText);

}  // namespace brelquin
