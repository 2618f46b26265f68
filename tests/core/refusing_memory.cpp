/*
 * Passes requests on to the C library until runOutOfMemory sets the shared flag; nothing clears
 * it, so both functions then return null for the rest of the process.
 */
#include "refusing_memory.h"

#include <atomic>
#include <cstdlib>

#include "core/system_memory.h"

namespace brelquin {
namespace {

std::atomic<bool> exhausted{false};

}  // namespace

void* systemAllocate(std::size_t bytes) noexcept {
    return exhausted.load() ? nullptr : std::malloc(bytes);
}

void* systemAllocateAligned(std::size_t bytes, std::size_t alignment) noexcept {
    if (exhausted.load()) return nullptr;
#ifdef _WIN32
    return _aligned_malloc(bytes, alignment);
#else
    // Takes the alignment first, the reverse of the Windows call.
    return std::aligned_alloc(alignment, bytes);
#endif
}

namespace test {

void runOutOfMemory() {
    exhausted.store(true);
}

}  // namespace test
}  // namespace brelquin
