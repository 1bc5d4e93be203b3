#pragma once
// The tips price cell on its own, for trying its entry points: what it holds and what it shows.
#include "data/TipsPriceLazyLoad.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn::workbench {

class PriceCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workbench")
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString held READ held NOTIFY changed)
    Q_PROPERTY(bool bestPrice READ bestPrice WRITE setBestPrice NOTIFY changed)

  public:
    using QObject::QObject;

    QString price() const { return m_cell.PriceText(); }
    QString held() const;
    bool bestPrice() const { return m_cell.IsBestPriceGuranteed(); }
    void setBestPrice(bool on);

    Q_INVOKABLE void startLazyLoading(const QString& course, const QString& bmRaceId,
                                      const QString& bmOutcomeId);
    Q_INVOKABLE void finalizeOddsValue(const QString& odds);

  signals:
    void changed();

  private:
    TipsPriceLazyLoad m_cell;
};

} // namespace hn::workbench
