#pragma once
// How the app's process starts its GUI, shared by the app's main and the tools that measure or drive
// the real app, so that they start as it does.
#include <QGuiApplication>
#include <memory>

namespace hn {

// The application object, with the scene graph on OpenGL and the GL driver loading on a worker thread
// while the caller builds the app (HoofnoteApp waits for it before it shows the window). `argc` must
// outlive the object.
std::unique_ptr<QGuiApplication> startApplication(int& argc, char** argv);

} // namespace hn
