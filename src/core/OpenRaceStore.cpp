/*
 * Holds the drawn race and emits changed() only when its row or id differs.
 */
#include "core/OpenRaceStore.h"

namespace hn {

void OpenRaceStore::drawn(int row, const QString& raceId) {
    if (row == m_row && raceId == m_raceId) return;
    m_row = row;
    m_raceId = raceId;
    emit changed();
}

} // namespace hn
