#pragma once
// The busy overlay of the form screens (registration, sign-in form, runner search): a spinner and a
// one-line caption in both orientations. It is shown or not, whoever asked for it.
#include "core/PropertyNotifier.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class LoadingOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

  public:
    explicit LoadingOverlay(QObject* parent = nullptr) : QObject(parent) { m_notify.start(); }
    bool shown() const { return IsNewUIMngLoadingPresent; }
    QString caption() const { return m_caption; }

    // A second bring-in only replaces the caption.
    void BringInLoadingAnimation(const QString& head);
    void DismissLoadingAnimation();

    bool IsNewUIMngLoadingPresent = false;

  signals:
    void shownChanged();
    void captionChanged();

  private:
    QString m_caption;

  private:
    PropertyNotifier m_notify{this, {"shown", "caption"}};
};

} // namespace hn
