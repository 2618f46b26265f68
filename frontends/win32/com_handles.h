#pragma once
// Owners of what the program takes from COM: interface pointers, memory that the shell hands out,
// and the thread's OLE apartment. Each gives it back when it goes.

#include <windows.h>

#include <objbase.h>
#include <ole2.h>

#include <memory>

namespace brelquin {

struct ReleaseInterface {
    void operator()(IUnknown* object) const { object->Release(); }
};

// One reference to a COM object; empty when there is none.
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ReleaseInterface>;

// A new in-process object of the class `type`, through the interface `id`; empty when the system
// has no such class.
template <typename Interface>
ComPtr<Interface> createInstance(REFCLSID type, REFIID id) {
    void* made = nullptr;
    if (FAILED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, id, &made))) return nullptr;
    return ComPtr<Interface>(static_cast<Interface*>(made));
}

struct FreeTaskMemory {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};

// Memory that a COM or shell function allocated for its caller, such as an item identifier list.
template <typename T>
using TaskMemory = std::unique_ptr<T, FreeTaskMemory>;

// OLE, and with it COM in a single-threaded apartment, for the thread that makes one, until it
// goes.
class OleSession {
  public:
    OleSession() : initialised_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleSession() {
        if (initialised_) OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

  private:
    bool initialised_;
};

}  // namespace brelquin
