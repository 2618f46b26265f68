// Memory that cannot be had ends the program through the run-time error stop with the byte count,
// for every allocation through the throwing forms of operator new, the libraries' included. The
// nothrow forms answer a null pointer instead, as callers that probe for memory expect.
//
// Libraries that allocate with malloc themselves, such as Qt's containers, throw std::bad_alloc
// when it fails, which nothing catches and which ends in std::terminate: that end goes through the
// error stop too, without the byte count, which only the library knew.

#include <cstdlib>
#include <exception>
#include <new>

#include "core/error_stop.h"
#include "core/system_memory.h"

namespace {

void* tryAllocate(std::size_t bytes) noexcept {
    return brelquin::systemAllocate(bytes == 0 ? 1 : bytes);
}

void* allocate(std::size_t bytes) {
    if (void* p = tryAllocate(bytes)) return p;
    brelquin::memoryErrorStop(bytes);
}

void* tryAllocateAligned(std::size_t bytes, std::align_val_t alignment) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (bytes == 0 ? align : (bytes + align - 1) / align * align);
    if (rounded < bytes) return nullptr;
    return brelquin::systemAllocateAligned(rounded, align);
}

void* allocateAligned(std::size_t bytes, std::align_val_t alignment) {
    if (void* p = tryAllocateAligned(bytes, alignment)) return p;
    brelquin::memoryErrorStop(bytes);
}

void freeAligned(void* p) noexcept {
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void terminateThroughErrorStop() {
    if (const std::exception_ptr uncaught = std::current_exception()) {
        try {
            std::rethrow_exception(uncaught);
        } catch (const std::bad_alloc&) {
            brelquin::runtimeErrorStop(0, brelquin::kMessageMemoryFailed);
        } catch (...) {
        }
    }
    if (previousTerminate) previousTerminate();
    std::abort();
}

// Before main(), so that it holds from the first line of every program.
struct TerminateHandler {
    TerminateHandler() { previousTerminate = std::set_terminate(terminateThroughErrorStop); }
} installed;

}  // namespace

void* operator new(std::size_t bytes) {
    return allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return tryAllocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return tryAllocate(bytes);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void* operator new(std::size_t bytes, std::align_val_t a) {
    return allocateAligned(bytes, a);
}
void* operator new[](std::size_t bytes, std::align_val_t a) {
    return allocateAligned(bytes, a);
}
void* operator new(std::size_t bytes, std::align_val_t a, const std::nothrow_t&) noexcept {
    return tryAllocateAligned(bytes, a);
}
void* operator new[](std::size_t bytes, std::align_val_t a, const std::nothrow_t&) noexcept {
    return tryAllocateAligned(bytes, a);
}
void operator delete(void* p, std::align_val_t) noexcept {
    freeAligned(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    freeAligned(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    freeAligned(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    freeAligned(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    freeAligned(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    freeAligned(p);
}
