/*
 * Tracks ownership by number: each hold gets the next id, and the flag is set while m_owner is not
 * 0. A newer hold overwrites m_owner, so an older id no longer matches in release and changes
 * nothing.
 */
#include "core/BusyFlag.h"

#include <utility>

namespace hn {

BusyFlag::Hold::Hold(Hold&& other) noexcept
    : m_flag(std::exchange(other.m_flag, nullptr)), m_id(std::exchange(other.m_id, 0)) {}

BusyFlag::Hold& BusyFlag::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // In `h = flag.hold()` the new hold already owns the flag here, so ending the old one does
        // not clear it.
        end();
        m_flag = std::exchange(other.m_flag, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

bool BusyFlag::Hold::held() const {
    return m_flag && m_id != 0 && m_flag->m_owner == m_id;
}

void BusyFlag::Hold::end() {
    if (m_flag) m_flag->release(m_id);
    m_flag = nullptr;
    m_id = 0;
}

BusyFlag::Hold BusyFlag::hold() {
    const bool turned = m_owner == 0;
    m_owner = m_next++;
    if (turned) emit changed();
    return Hold(this, m_owner);
}

void BusyFlag::endAny() {
    release(m_owner);
}

void BusyFlag::release(quint64 id) {
    if (id == 0 || id != m_owner) return;
    m_owner = 0;
    emit changed();
}

} // namespace hn
