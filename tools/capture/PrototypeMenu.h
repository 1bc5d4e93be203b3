#pragma once
// The app's early three-view prototype menu (intro, menu, races), kept with the capture tool: which
// view shows, and the font sizes its styles take from the screen's width.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn::capture {

class PrototypeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the capture tool")
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
  public:
    enum class View { Intro, Menu, Races };
    Q_ENUM(View)
    using QObject::QObject;

    View view() const { return m_view; }
    // A style's font size: the screen's width times the style's factor, in whole points.
    Q_INVOKABLE int fontSize(double screenWidth, double factor) const {
        return static_cast<int>(screenWidth * factor);
    }

    // "Get Started" leaves the intro for the menu; "Races" opens the races; " < " goes back.
    Q_INVOKABLE void getStartedClicked() { show(View::Menu); }
    Q_INVOKABLE void racesClicked() { show(View::Races); }
    Q_INVOKABLE void backClicked() { show(View::Menu); }

  signals:
    void viewChanged();

  private:
    void show(View v) {
        if (v == m_view) return;
        m_view = v;
        emit viewChanged();
    }
    View m_view = View::Intro;
};

} // namespace hn::capture
