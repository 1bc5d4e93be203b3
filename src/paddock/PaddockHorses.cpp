#include "paddock/PaddockHorses.h"

#include <QtMath>

namespace hn::paddock {

void ProfileHorse::activate(const SceneState& state) {
    if (state.deviceType == QLatin1String("5")) StartPadAnim();
}

void ProfileHorse::StartPadAnim() {
    bPadAnim = true;
    clipTime = 0;
    m_stopIn = kIdleSeconds; // a start within the 20 s restarts them
}

void ProfileHorse::StopPadAnim() {
    bPadAnim = false;
    m_stopIn = -1;
}

void ProfileHorse::frame(double seconds, const SceneState& state, std::optional<float> landscapeX,
                         std::optional<float> portraitX) {
    if (bPadAnim) {
        clipTime += seconds;
        m_stopIn -= seconds;
        if (m_stopIn <= 0) StopPadAnim();
    }
    if (state.deviceType != QLatin1String("5") || !state.landscape) return;
    if (*state.landscape) {
        if (landscapeX)
            landscapeLayer = *landscapeX >= -1000 && *landscapeX <= 1000 ? kLandscapeLayer : kDefaultLayer;
    } else if (portraitX) {
        portraitLayer = *portraitX >= -400 && *portraitX <= 400 ? kPortraitLayer : kDefaultLayer;
    }
}

PadHorse::PadHorse(Design design, QVector3D ground, QVector3D start, QVector3D forward)
    : position(start), spd(design.baseSpeed), m_design(std::move(design)), m_ground(ground),
      m_forward(forward.normalized()) {}

void PadHorse::frame(double seconds, const SceneState& state, const ProfileHorse& profile) {
    walking = state.paddockPresent && profile.bPadAnim;
    if (walking) position += m_forward * float(spd * seconds);
}

void PadHorse::collide(const QString& other) {
    if (other == m_design.endNode) {
        position = {m_ground.x() - m_design.x, m_design.restartHeight, m_ground.z() - m_design.z};
        spd *= 3;
    } else {
        spd = m_design.baseSpeed;
    }
}

float lookAtYaw(QVector3D from, QVector3D to) {
    const QVector3D d = to - from;
    return float(qRadiansToDegrees(std::atan2(d.x(), d.z())));
}

} // namespace hn::paddock
