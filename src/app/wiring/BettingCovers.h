#pragma once
// Until the core's covers and the account's message panels are wired, the betting road draws its
// own: the loading cover with its caption and a message panel with one or two buttons.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace hn {

class BettingCovers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool coverShown READ coverShown NOTIFY changed)
    Q_PROPERTY(QString coverCaption READ coverCaption NOTIFY changed)
    Q_PROPERTY(bool messageShown READ messageShown NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString okCaption READ okCaption NOTIFY changed)
    Q_PROPERTY(QString actionCaption READ actionCaption NOTIFY changed)

  public:
    using Action = std::function<void()>;

    // The caption of a letter-coded cover.
    static QString caption(QChar code);
    void showCover(const QString& caption);
    void dismissCover();
    // One button (`ok`, run on close) or, with `action`, Cancel and the action's button.
    void showMessage(const QString& heading, const QString& text, const QString& okCaption = {},
                     Action onOk = {}, const QString& actionCaption = {}, Action action = {});

    // The back arrow of the bar over the slip and the receipt.
    Q_INVOKABLE void backClicked() {
        if (onBack) onBack();
    }
    Action onBack;

    Q_INVOKABLE void okClicked();
    Q_INVOKABLE void actionClicked();

    bool coverShown() const { return m_coverShown; }
    QString coverCaption() const { return m_caption; }
    bool messageShown() const { return m_messageShown; }
    QString heading() const { return m_heading; }
    QString message() const { return m_message; }
    QString okCaption() const { return m_ok; }
    QString actionCaption() const { return m_actionCaption; }

  signals:
    void changed();

  private:
    bool m_coverShown = false, m_messageShown = false;
    QString m_caption, m_heading, m_message, m_ok, m_actionCaption;
    Action m_onOk, m_action;
};

} // namespace hn
