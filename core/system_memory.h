#pragma once
// Where the replaced operator new takes its memory from: the C library's allocator. Null when the
// memory cannot be had. Freed with std::free, or _aligned_free on Windows for the aligned form.

#include <cstddef>

namespace brelquin {

void* systemAllocate(std::size_t bytes) noexcept;
// `bytes` is a multiple of `alignment`, a power of two.
void* systemAllocateAligned(std::size_t bytes, std::size_t alignment) noexcept;

}  // namespace brelquin
