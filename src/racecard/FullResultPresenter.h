#pragma once
// The full result of a finished race in both orientations: its fetch, the header and facts, the
// finishing order, the report in paragraphs, the Result and Report tabs, the arrows to the course's
// other results, and the way back to the race list or on to the bookmaker screens.
#include "racecard/CardServices.h"
#include "ui/RowsModel.h"

#include "core/PropertyNotifier.h"
#include "data/FullResultJSON.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace hn {

class RaceCardPresenter;

class FullResultPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString distance READ distance NOTIFY distanceChanged)
    Q_PROPERTY(QString going READ going NOTIFY goingChanged)
    Q_PROPERTY(QString raceClass READ raceClass NOTIFY raceClassChanged)
    Q_PROPERTY(QString pace READ pace NOTIFY paceChanged)
    Q_PROPERTY(bool resultTab READ resultTab NOTIFY resultTabChanged)
    Q_PROPERTY(bool leftArrow READ leftArrow NOTIFY leftArrowChanged)
    Q_PROPERTY(bool rightArrow READ rightArrow NOTIFY rightArrowChanged)
    Q_PROPERTY(bool signInButton READ signInButton NOTIFY signInButtonChanged)
    Q_PROPERTY(bool myAccountButton READ myAccountButton NOTIFY myAccountButtonChanged)
    // 2 while the tapped account button shows pressed, 1 once its task has gone on.
    Q_PROPERTY(int accountButtonState READ accountButtonState NOTIFY accountButtonStateChanged)
    Q_PROPERTY(RowsModel* finishers READ finishers CONSTANT)
    // The report as landscape paragraphs (split at each line break) and portrait ones (at blank lines).
    Q_PROPERTY(QStringList reportLandscape READ reportLandscape NOTIFY reportLandscapeChanged)
    Q_PROPERTY(QStringList reportPortrait READ reportPortrait NOTIFY reportPortraitChanged)

  public:
    static constexpr double kTransition = 0.3;

    explicit FullResultPresenter(CardServices& app, QObject* parent = nullptr);
    void setCard(RaceCardPresenter* card) { m_card = card; }

    // Loads the result of the race at row `wanted` of the day's race list; what is shown changes only
    // once it has come in.
    void DownloadFullResult(const QString& raceId, int wanted);
    // Opens the result of the race at a race-list row on the Result (true) or Report tab, fetching it
    // unless it is the one up.
    void OpenFullResult(bool isResult, int row);
    // The race-list row of the result held, the one shown last.
    int heldRow() const { return m_heldRow; }
    // Shows the result held, on the Result (true) or Report tab; nothing while it is up.
    void BringInFullResultPanel(bool isResult);
    void DismissFullResultPanel();
    const FullResultJSON& result() const { return m_result; }

    Q_INVOKABLE void OnFullResultTopMenuBtnClicked();
    Q_INVOKABLE void OnFullResultTopResultBtnClicked();
    Q_INVOKABLE void OnFullResultTopReportBtnClicked();
    Q_INVOKABLE void OnResultLeftBtnClicked() { step(-1); }
    Q_INVOKABLE void OnResultRightBtnClicked() { step(+1); }
    Q_INVOKABLE void OnFullResultZelkoAccBtnClicked();
    Q_INVOKABLE void OnFullResultMyAccBtnClicked();
    // Where each object of a row of the panel stands: laid left to right from the first one's x by
    // the widths of those before it, `gap` apart, so that the gaps hold whatever the texts.
    Q_INVOKABLE QList<qreal> rowPositions(qreal x0, const QList<qreal>& widths, qreal gap) const;

    bool shown() const { return m_shown; }
    QString timeText() const { return m_time; }
    QString titleText() const { return m_title; }
    QString distance() const { return m_distance; }
    QString going() const { return m_going; }
    QString raceClass() const { return m_class; }
    QString pace() const { return m_pace; }
    bool resultTab() const { return m_data.IsLoadingFullResult; }
    bool leftArrow() const { return m_left; }
    bool rightArrow() const { return m_right; }
    bool signInButton() const { return m_betting && !m_app.signedIn() && !m_app.hasSavedCredentials(); }
    bool myAccountButton() const { return m_betting && (m_app.signedIn() || m_app.hasSavedCredentials()); }
    int accountButtonState() const { return m_accountState; }
    RowsModel* finishers() { return &m_finishers; }
    QStringList reportLandscape() const { return m_reportLandscape; }
    QStringList reportPortrait() const { return m_reportPortrait; }

  signals:
    void shownChanged();
    void timeTextChanged();
    void titleTextChanged();
    void distanceChanged();
    void goingChanged();
    void raceClassChanged();
    void paceChanged();
    void resultTabChanged();
    void leftArrowChanged();
    void rightArrowChanged();
    void signInButtonChanged();
    void myAccountButtonChanged();
    void accountButtonStateChanged();
    void reportLandscapeChanged();
    void reportPortraitChanged();

  private:
    Task<void> fetch(QString raceId, int row);
    void step(int direction);
    void placeArrows();
    Task<void> accountTask(bool myAccount);
    void afterSessionCheck(std::optional<bool> valid);

    CardServices& m_app;
    SingletonDataClass& m_data;
    Clock& m_clock;
    HttpClient& m_http;
    Activity& m_activity;
    BusyFlag& m_busy;
    bool m_betting;
    RaceCardPresenter* m_card = nullptr;
    TaskScope m_tasks;
    TaskHandle m_fetch;
    Clock::TimerId m_bringIn = 0;
    Activity::Token m_transition;

    FullResultJSON m_result;
    bool m_shown = false;
    int m_shownRow = -1; // the race-list row of the result on screen
    int m_heldRow = -1;  // the race-list row of the result held
    QString m_time, m_title, m_distance, m_going, m_class, m_pace;
    bool m_left = false, m_right = false;
    int m_accountState = 0;
    RowsModel m_finishers{
        {"position", "horse", "distance", "price", "trainer", "jockey", "ratingColour", "rating"}};
    QStringList m_reportLandscape, m_reportPortrait;

  private:
    PropertyNotifier m_notify{this,
                              {"shown", "timeText", "titleText", "distance", "going", "raceClass", "pace",
                               "resultTab", "leftArrow", "rightArrow", "signInButton", "myAccountButton",
                               "accountButtonState", "reportLandscape", "reportPortrait"}};
};

} // namespace hn
