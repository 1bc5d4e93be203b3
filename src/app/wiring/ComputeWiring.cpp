/*
 * Builds the compute feature on the context's services, links its presenter with the race card and
 * the message layer, and publishes the feature as the compute port until destruction.
 */
#include "app/wiring/ComputeWiring.h"

#include "app/wiring/RaceCardWiring.h"
#include "core/AppContext.h"
#include "core/ports/Ports.h"
#include "formmodel/ComputeFeature.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_FormModelPlugin)

namespace hn {

struct ComputeWiring::Parts {
    // Clock, activity and prefs are dereferenced here unchecked, so the context must hold all
    // three before this is built.
    Parts(AppContext& c)
        : context(c), feature(*c.services().clock, *c.services().activity, c.data(), *c.services().prefs) {}
    AppContext& context;
    hoofnote::formmodel::ComputeFeature feature;
};

ComputeWiring::ComputeWiring(AppContext& context, RaceCardWiring& raceCard)
    : m_parts(std::make_unique<Parts>(context)) {
    auto& presenter = m_parts->feature.presenter();
    presenter.setRaceCard(context.ports().raceCard);
    presenter.setMessages(&context.messageLayer());
    raceCard.setCompute(&presenter);
    context.ports().compute = &m_parts->feature;
}

ComputeWiring::~ComputeWiring() {
    Ports& ports = m_parts->context.ports();
    // Another feature registered since then keeps its place; otherwise the port is emptied before
    // m_parts frees the feature.
    if (ports.compute == &m_parts->feature) ports.compute = nullptr;
}

hoofnote::formmodel::ComputePresenter* ComputeWiring::presenter() {
    return &m_parts->feature.presenter();
}

void ComputeWiring::pause() {
    m_parts->feature.presenter().OnApplicationPause();
}

void ComputeWiring::quit() {
    m_parts->feature.presenter().OnApplicationQuit();
}

} // namespace hn
