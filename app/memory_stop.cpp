// Memory that cannot be had ends the program through the run-time error stop with the byte count,
// for every allocation of the program and of the libraries it calls through operator new.

#include <cstdlib>
#include <new>

#include "app/error_stop.h"

namespace {

[[noreturn]] void memoryStop(std::size_t bytes) {
    brelquin::runtimeErrorStop(0, brelquin::memoryFailureMessage(bytes));
}

void* allocate(std::size_t bytes) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    memoryStop(bytes);
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
