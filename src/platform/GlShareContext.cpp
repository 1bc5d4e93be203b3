// Qt's public API has no way to name a global share context of one's own: QGuiApplication makes its
// own, on the main thread, only when Qt::AA_ShareOpenGLContexts is set before it is built. The setter
// and the platform's capabilities are Qt's private API (qt6-base-private-dev), kept to this file.
#include "platform/GlShareContext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <memory>

namespace hn::GlShareContext {

namespace {

// Touched on the main thread only. While `worker` runs, the context is the worker's to make; the
// main thread reads it only once it has waited for the worker.
struct State {
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QThread> worker;
    bool installed = false;
};

State* state = nullptr;

// At the application's end, after the web engine and the windows' render loop have gone (their own
// ends were registered later, so they run first) and while the platform that made it still stands.
void release() {
    if (!state) return;
    if (state->worker) state->worker->wait();
    if (qt_gl_global_share_context() == state->context.get()) qt_gl_set_global_share_context(nullptr);
    delete state;
    state = nullptr;
}

} // namespace

void beforeApplication() {
    // Under X, Qt vets the driver for rendering on a thread of its own with a throwaway context that
    // it makes on the main thread as the first window is built, which would load the driver there as
    // well, while the worker loads it. The check only ever turns threaded rendering off for Mesa
    // before 17 and one virtual machine's GL pass-through, and only X's GL integration reads this
    // setting. A setting of the user's own stands.
    if (!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK")) qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
}

void prepare() {
    if (state || !qGuiApp) return;
    // The tests' platform: often without any GL, and never with the web engine.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // Asked here, on the main thread, this also sets up the platform's GL integration (not yet the
    // driver) before the worker uses it.
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (!platform || !platform->hasCapability(QPlatformIntegration::OpenGL)) return;

    state = new State;
    qAddPostRoutine(release);
    state->context = std::make_unique<QOpenGLContext>();
    state->context->setFormat(QSurfaceFormat::defaultFormat());
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Where a context made off the main thread is not known to work: made here, as Qt does.
        state->context->create();
        return;
    }

    QOpenGLContext* context = state->context.get();
    QThread* mainThread = QThread::currentThread();
    state->worker.reset(QThread::create([context, mainThread] {
        context->create();
        // The context and the share group its creation made both live on the main thread from here.
        if (QOpenGLContextGroup* group = context->shareGroup()) group->moveToThread(mainThread);
        context->moveToThread(mainThread);
    }));
    context->moveToThread(state->worker.get());
    state->worker->start();
}

bool made(int ms) {
    return !state || !state->worker || state->worker->wait(QDeadlineTimer(ms));
}

void install() {
    if (!state || state->installed) return;
    state->installed = true;
    if (state->worker) {
        state->worker->wait();
        state->worker.reset();
    }
    // Without a context the windows draw unshared and the web engine draws without GL, as they
    // would when Qt's own failed.
    if (state->context->isValid()) qt_gl_set_global_share_context(state->context.get());
}

} // namespace hn::GlShareContext
