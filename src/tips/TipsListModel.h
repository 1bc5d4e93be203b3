#pragma once
// One list of tips items (top section, best bets, a tips tab, the news list, the tips feed) with
// named roles. Items are plain values; a rebuild replaces them all.
#include <QAbstractListModel>
#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace hn {

// What a tips price button carries: {horse, odds, outcome id, bookmaker race id} and {row of the
// race in the loaded list or -1, day code, race id}.
struct TipPrice {
    QStringList texts;
    QList<int> numbers;
};

struct TipsItem {
    // "promotion", "preview", "news", "spacer", "header", "bestKind", "bestBet", "empty",
    // "napHeader", "nap", "trainer", "runner", "opening", "eyecatcher", "mover", "nextRace",
    // "course", "race", "noTips", "footer", "newsItem", "showMore".
    QString kind;
    QString title;
    QString subtitle;
    QString detail;
    QString extra;
    QString link;
    // The picture's web address, and the address views draw it from once it has come (empty
    // until then, and after a failure: the placeholder shows).
    QString imageUrl;
    QString image;
    QString pictureKey;
    QString price;
    bool priceShown = false;
    QColor colour;
    bool expanded = false;
    bool first = false;
    bool video = false;
    // A nap whose finishing place is first; only a winner's result is drawn in the winning colour.
    bool won = false;
    int raceIndex = -1;
    // The race id and day code of a row that may need its day loaded first.
    QString raceId;
    int day = 0;
    TipPrice priceData;
    // A race item's tip lines: maps of horse, tip, colour, odds.
    QVariantList lines;
    std::vector<TipPrice> linePrices;
};

// Whether a finishing place as the feed writes it ("1", "1st", "1st of 9") is a win.
bool FinishedFirst(const QString& position);

class TipsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tips presenter")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
  public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        DetailRole,
        ExtraRole,
        ImageRole,
        PriceRole,
        PriceShownRole,
        ColourRole,
        ExpandedRole,
        FirstRole,
        VideoRole,
        LinesRole,
        PressedRole,
        WonRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_items.size()); }

    const std::vector<TipsItem>& items() const { return m_items; }
    const TipsItem* at(int row) const;
    void apply(std::vector<TipsItem> items);
    void append(std::vector<TipsItem> items);
    // Puts `items` in at `row`, the first of them at that row.
    void insertAt(int row, std::vector<TipsItem> items);
    void replaceAt(int row, TipsItem item);
    void removeAt(int row, int count = 1);
    // The row that shows its pressed look; -1 for none.
    void setPressed(int row);
    int pressedRow() const { return m_pressed; }

  signals:
    void countChanged();

  private:
    std::vector<TipsItem> m_items;
    int m_pressed = -1;
};

} // namespace hn
