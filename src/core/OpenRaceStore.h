#pragma once
// The race on the card, which the slip, the paddock, the scenes and the full result name too. Only
// the race card writes it, once it has drawn the race; a screen that wants another race asks the card
// to open it, so a load that fails leaves the open race as it was.
#include <QObject>
#include <QString>

namespace hn {

class OpenRaceStore : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // The race's row in the day's race list.
    int row() const { return m_row; }
    // The race's id, which tells two days' races of one row apart.
    const QString& raceId() const { return m_raceId; }

    // The card has drawn this race.
    void drawn(int row, const QString& raceId);

  signals:
    void changed();

  private:
    int m_row = 0;
    QString m_raceId;
};

} // namespace hn
