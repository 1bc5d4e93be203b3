#pragma once
// The running app: its services, shared state, presenters and window. Built by the app's main and
// by the tools that drive it; destroying it ends the run (the profile stays).
#include "app/AppOptions.h"

#include <QObject>
#include <QString>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace hn {

class Activity;
class AppContext;
class AppShell;
class Clock;
class ClockDriver;
class DeviceService;
struct AppServices;

class HoofnoteApp : public QObject {
    Q_OBJECT
  public:
    // Builds everything and shows the window; on a bad setting `error` says why and window() is null.
    explicit HoofnoteApp(const AppOptions& options, QObject* parent = nullptr);
    ~HoofnoteApp() override;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QQuickWindow* window() const { return m_window; }
    Clock& clock();
    ClockDriver& clockDriver();
    Activity& activity();
    AppContext& context();
    AppShell& shell();
    DeviceService& device();

    // The app's life cycle, as the platform reports it.
    void pause();
    void resume();
    // The application is about to quit.
    void quit();
    // Swaps the window's width and height.
    void turn();

  private:
    // Builds the presenters of the stage that has just been loaded.
    void enterScene();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    QQuickWindow* m_window = nullptr;
    QString m_error;
};

} // namespace hn
