#include "refusing_memory.h"

#include <atomic>
#include <cstdlib>

#include "core/system_memory.h"

namespace brelquin {
namespace {

std::atomic<bool> armed{false};
std::atomic<bool> exhausted{false};

void* unlessExhausted(void* p) {
    if (p == nullptr && armed.load()) exhausted.store(true);
    return p;
}

}  // namespace

void* systemAllocate(std::size_t bytes) noexcept {
    if (exhausted.load()) return nullptr;
    return unlessExhausted(std::malloc(bytes));
}

void* systemAllocateAligned(std::size_t bytes, std::size_t alignment) noexcept {
    if (exhausted.load()) return nullptr;
#ifdef _WIN32
    return unlessExhausted(_aligned_malloc(bytes, alignment));
#else
    return unlessExhausted(std::aligned_alloc(alignment, bytes));
#endif
}

namespace test {

void refuseEverythingAfterTheNextFailure() {
    armed.store(true);
}

}  // namespace test
}  // namespace brelquin
