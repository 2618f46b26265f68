#include "frontends/win32/accessible_names.h"

#include <oleacc.h>

#include "frontends/win32/com_handles.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {

bool setAccessibleName(HWND control, std::string_view name) {
    const auto services =
        createInstance<IAccPropServices>(CLSID_AccPropServices, IID_IAccPropServices);
    if (services == nullptr) return false;
    return SUCCEEDED(services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                              CHILDID_SELF, PROPID_ACC_NAME, wide(name).c_str()));
}

}  // namespace brelquin
