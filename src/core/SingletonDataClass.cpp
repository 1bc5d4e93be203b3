#include "core/SingletonDataClass.h"

#include "core/AppContext.h"

namespace hn {

SingletonDataClass& SingletonDataClass::GetInstace() {
    return AppContext::current()->data();
}

} // namespace hn
