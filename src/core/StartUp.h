#pragma once
// The start of a run: launch counter, saved bookmaker credentials, the rating tables and the wait for
// a location fix, ending in the loading step. Runs once per process.
#include "core/AppContext.h"
#include "platform/Task.h"

namespace hn {

class SceneFlow;

class StartUp {
  public:
    StartUp(AppContext* context, SceneFlow* scenes) : m_context(context), m_scenes(scenes) {}
    // The first activation: credentials, counter, tables, then the location wait.
    void Start();
    // Waits up to 20 one-second steps for the location service to leave "initializing".
    Task<void> StartLocationService();

  private:
    AppContext* m_context;
    SceneFlow* m_scenes;
    TaskScope m_tasks;
};

// The local date and time as the start-up lines write it.
QString logTime(const QDateTime& local);

} // namespace hn
