// The workbench's entries: what the app itself never opens. Adding one is one line in the table.
#include "Bench.h"
#include "DeveloperComponents.h"
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/bench/PreLoading.h"
#include "core/FeedbackPanel.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_PaddockHorsesPlugin)

namespace hn::workbench {
namespace {

QString module(const char* uri, const char* file) {
    return QStringLiteral("qrc:/qt/qml/%1/qml/%2.qml").arg(QLatin1String(uri), QLatin1String(file));
}

// The core's overlays over a blank screen, with one of them brought in by `open`.
Shown overlays(Bench& b, const std::function<void(UIController&, WebPageViewer&)>& open) {
    auto* web = b.make<WebPageViewer>(&b.context());
    auto* covers = b.make<UIController>(&b.clock(), &b.activity());
    covers->attach(&b.context(), web);
    open(*covers, *web);
    return {module("Hoofnote/Workbench", "OverlaysPage"),
            {{QStringLiteral("viewer"), QVariant::fromValue(web)},
             {QStringLiteral("controller"), QVariant::fromValue(covers)}}};
}

Shown feedback(Bench& b) {
    auto* panel = b.make<FeedbackPanel>(&b.clock(), &b.activity());
    panel->BringInFeedBackPanel();
    return {module("Hoofnote/Workbench", "FeedbackPage"),
            {{QStringLiteral("presenter"), QVariant::fromValue(panel)}}};
}

Shown developer(Bench& b) {
    auto* components = b.make<DeveloperComponents>(b.context());
    return {module("Hoofnote/Workbench", "DeveloperPage"),
            {{QStringLiteral("components"), QVariant::fromValue(components)}}};
}

Shown bookmakerBench(Bench& b) {
    const QString echo = b.settings().text(QStringLiteral("ipEchoUrl"));
    auto* client = b.make<bookmaker::BookmakerClient>(b.context().data(), *b.context().services().http,
                                                      b.context().services().store,
                                                      bookmaker::BookmakerClient::Config{{}, echo, {}});
    auto* bench = b.make<bookmaker::PreLoading>(b.context(), *client,
                                                bookmaker::BenchConfig::fromSettings(b.settings()));
    return {module("Hoofnote/Bench", "BookmakerBenchView"),
            {{QStringLiteral("bench"), QVariant::fromValue(bench)}}};
}

} // namespace

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list{
        {"gallery", "every shared control on one page",
         [](Bench&) {
             return Shown{module("Hoofnote/UI", "Gallery"), {}};
         }},
        {"feedback", "the feedback panel", feedback},
        {"race-off", "the race-off pop-up over a screen",
         [](Bench& b) {
             return overlays(b, [](UIController& c, WebPageViewer&) { c.BringInRaceOffPopUp(); });
         }},
        {"data-privacy", "the data-privacy panel, with its pages",
         [](Bench& b) {
             return overlays(b, [](UIController& c, WebPageViewer&) { c.BringInSettingAnalyticsPanel(); });
         }},
        {"web-page", "an in-app web page from the sandbox under the app's bar",
         [](Bench& b) {
             return overlays(b, [&b](UIController&, WebPageViewer& w) {
                 w.Call_WebView(b.sandboxRoot() + QStringLiteral("web/pages/terms.html"), true);
             });
         }},
        {"developer", "the developer test components and their log", developer},
        {"bookmaker-bench", "the bookmaker API bench against the sandbox", bookmakerBench},
        {"paddock-horses", "the paddock's 3D horses: idling, walking, facing the camera (needs Xvfb to draw)",
         [](Bench&) {
             return Shown{QStringLiteral("qrc:/qt/qml/Hoofnote/PaddockHorses/horses/PaddockHorsesView.qml"),
                          {}};
         }},
    };
    return list;
}

} // namespace hn::workbench
