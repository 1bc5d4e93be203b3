#include "core/BusyFlag.h"

namespace hn {

BusyFlag& BusyFlag::operator=(bool busy) {
    if (busy != m_busy) {
        m_busy = busy;
        emit changed();
    }
    return *this;
}

} // namespace hn
