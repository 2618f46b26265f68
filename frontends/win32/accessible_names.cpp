#include "frontends/win32/accessible_names.h"

#include <oleacc.h>

#include "frontends/win32/wide_text.h"

namespace brelquin {

bool setAccessibleName(HWND control, std::string_view name) {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return false;
    const HRESULT set = services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                 CHILDID_SELF, PROPID_ACC_NAME, wide(name).c_str());
    services->Release();
    return SUCCEEDED(set);
}

}  // namespace brelquin
