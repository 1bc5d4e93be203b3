// The GL share context under X: made on a worker thread while the main thread goes on, then owned by
// the main thread, and shared by a window's render context.
#include "platform/GlShareContext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(GlShareContext, AWindowSharesTheContextMadeOnTheWorker) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Nothing is shared before the app asks for it, while the worker may still be making it.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    hn::GlShareContext::install();
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isValid());
    // Deleted with the application, on the main thread, as is its share group.
    EXPECT_EQ(shared->thread(), QThread::currentThread());
    EXPECT_EQ(shared->shareGroup()->thread(), QThread::currentThread());

    QQuickWindow window;
    window.resize(64, 64);
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; });
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!swapped && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(swapped);
    auto* rendering = static_cast<QOpenGLContext*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::OpenGLContextResource));
    ASSERT_NE(rendering, nullptr);
    EXPECT_TRUE(QOpenGLContext::areSharing(rendering, shared));
}

} // namespace

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    hn::GlShareContext::beforeApplication();
    QGuiApplication application(argc, argv);
    hn::GlShareContext::prepare();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
