#pragma once
// The GL context that every window's render context and the web engine share their textures with.
// Qt makes it inside QGuiApplication's constructor when asked to beforehand, and making it loads and
// sets up the whole GL driver there, on the main thread, before the app has built anything. Made here
// instead, under X on a worker thread, the driver loads while the app builds its screens.

namespace hn::GlShareContext {

// Call before QGuiApplication is built, while the process has no other thread: settles what Qt
// would otherwise check by making a GL context of its own on the main thread.
void beforeApplication();

// Starts making the share context; call right after QGuiApplication is built and before any window
// is made. On the offscreen platform, or where the platform has no GL, it does nothing.
void prepare();

// Whether the share context is made, waiting up to `ms` milliseconds for it; true without prepare().
bool made(int ms);

// Waits for the share context and makes it the one that windows and the web engine share with; call
// before the first window is shown. Does nothing without prepare(), and after the first call.
void install();

} // namespace hn::GlShareContext
