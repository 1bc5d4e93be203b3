// The runner list of a card, every runner, and the rating model's reading of the same text.
#include "FuzzInput.h"
#include "data/RunnerJSON.h"
#include "formmodel/ComputeRace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    (void)hoofnote::formmodel::ParseComputeRace(std::string_view(body.constData(), size_t(body.size())));
    hn::RunnerJSON runners;
    if (!runners.SetRunnerJSON(QString::fromUtf8(body)).ok) return 0;
    (void)runners.GetSilksURL(QStringLiteral("12/3"), QStringLiteral("http://127.0.0.1/web/"));
    fuzz::eachRow(runners, [&] {
        (void)runners.GetRunnerId();
        (void)runners.GetHorseName();
        (void)runners.GetPrice();
        (void)runners.GetTrainerFormIndexColor();
    });
    return 0;
}
