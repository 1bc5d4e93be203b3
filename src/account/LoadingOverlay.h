#pragma once
// The busy overlay of the form screens (registration, sign-in form, runner search): a spinner and a
// one-line caption in both orientations. It is shown or not, whoever asked for it.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class LoadingOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)

  public:
    using QObject::QObject;
    bool shown() const { return IsNewUIMngLoadingPresent; }
    QString caption() const { return m_caption; }

    // A second bring-in only replaces the caption.
    void BringInLoadingAnimation(const QString& head);
    void DismissLoadingAnimation();

    bool IsNewUIMngLoadingPresent = false;

  signals:
    void changed();

  private:
    QString m_caption;
};

} // namespace hn
