#pragma once
// The app's bundled typeface, registered once for the whole app. The font files are served to the
// font engine straight from the program's own resources, with no copy of them on the heap.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hoofnote::ui {

class BundledFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The family the four bundled weights belong to; empty if none of them could be read.
    Q_PROPERTY(QString family READ family CONSTANT)

  public:
    explicit BundledFonts(QObject* parent = nullptr);
    QString family() const { return m_family; }

  private:
    QString m_family;
};

} // namespace hoofnote::ui
