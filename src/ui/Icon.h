#pragma once
// Draws one of the bundled line icons in any colour, so one SVG file serves every background.
// Each name, colour and pixel size is drawn once for the whole app and shared from the texture atlas,
// so a list of rows full of stars costs no SVG parse or painting per row.

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace hoofnote::ui {

class Icon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

  public:
    explicit Icon(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

  signals:
    void nameChanged();
    void colorChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    QString m_name;
    QColor m_color{Qt::white};
    // What the node's texture was drawn for; a change of any of them draws (or finds) another.
    QString m_drawnName;
    QColor m_drawnColor;
    QSize m_drawnSize;
};

} // namespace hoofnote::ui
