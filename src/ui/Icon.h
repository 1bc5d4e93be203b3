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

// Five stars in a row, the first `value` of them filled, `size` points each with a point between:
// one item and one picture where a row of five icons took six items and five pictures. The picture
// of each value, size and pair of colours is drawn once for the whole app.
class StarStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor filledColor READ filledColor WRITE setFilledColor NOTIFY filledColorChanged)
    Q_PROPERTY(QColor emptyColor READ emptyColor WRITE setEmptyColor NOTIFY emptyColorChanged)

  public:
    static constexpr int kStars = 5;

    explicit StarStrip(QQuickItem* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int size() const { return m_size; }
    void setSize(int size);
    QColor filledColor() const { return m_filled; }
    void setFilledColor(const QColor& color);
    QColor emptyColor() const { return m_empty; }
    void setEmptyColor(const QColor& color);

  signals:
    void valueChanged();
    void sizeChanged();
    void filledColorChanged();
    void emptyColorChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    int m_value = 0;
    int m_size = 16;
    QColor m_filled{Qt::black};
    QColor m_empty{Qt::lightGray};
    // What the node's texture was drawn for.
    QString m_drawnKey;
};

} // namespace hoofnote::ui
