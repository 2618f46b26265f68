#include "core/system_memory.h"

#include <cstdlib>

namespace brelquin {

void* systemAllocate(std::size_t bytes) noexcept {
    return std::malloc(bytes);
}

void* systemAllocateAligned(std::size_t bytes, std::size_t alignment) noexcept {
#ifdef _WIN32
    return _aligned_malloc(bytes, alignment);
#else
    return std::aligned_alloc(alignment, bytes);
#endif
}

}  // namespace brelquin
