#pragma once
// The developers' try-out components: a text measurement, a script of small checks with two web
// requests nothing else starts, and an analytics example. They only write to the log, which the
// workbench shows beside their buttons. Their addresses and key are settings, pointed at the sandbox.
#include "platform/Task.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace hn {
class AppContext;
}

namespace hn::workbench {

class DeveloperComponents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workbench")
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)

  public:
    explicit DeveloperComponents(AppContext& context, QObject* parent = nullptr);
    ~DeveloperComponents() override;

    // What each component does when it starts.
    Q_INVOKABLE void StartTest();
    Q_INVOKABLE void StartTestingScript();
    Q_INVOKABLE void StartAnalyticsExample();
    // The script's requests, which nothing in the app starts.
    Q_INVOKABLE void RunRestApiLogin();
    Q_INVOKABLE void RunNearbySearch();
    Q_INVOKABLE void RunREq();

    Task<void> RestAPI_Login();
    Task<void> NearbySearch();
    Task<void> REq();
    Task<void> SentTestData();

    // The nearby-place search address the script builds.
    static QString NearbySearchUrl(const QString& base, const QString& key);
    // A colour written as the engine writes one: "RGBA(r, g, b, a)" with three decimals.
    static QString ColorText(const QColor& colour);

    QStringList lines() const { return m_lines; }

  signals:
    void linesChanged();

  private:
    void log(const QString& line);

    AppContext& m_context;
    TaskScope m_tasks;
    const QColor RedColor = QColor::fromRgbF(0.99607843f, 0.1254902f, 0.1254902f, 1.f);
    QString mapsAPIkey;
    QString nearbySearchUrl;
    QStringList m_lines;
};

} // namespace hn::workbench
