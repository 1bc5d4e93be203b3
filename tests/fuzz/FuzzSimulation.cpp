// The stride document for races of a few field sizes, and the runner list the replay reads.
#include "FuzzInput.h"
#include "simulation/SimulationData.h"

using namespace hn::sim;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int runners = data[0] % 45;
    const QByteArray body = fuzz::bytes(data + 1, size - 1);
    (void)readSimulation(StoredSimulation{101, body}, 101, runners);
    (void)readRunnerList(body);
    return 0;
}
