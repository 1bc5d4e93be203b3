#pragma once
// Every message panel of the app, whoever raises it: the layer above all screens draws what is
// raised here, so a message shows whatever screen is loaded. Presenters keep what their panels
// mean; the layer keeps what is up and hands each tap back to the presenter that raised it.
#include "core/Transition.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

namespace hn {

struct MessagePanel {
    // The panel's objectName, and its key here: one panel of a name is up at a time.
    QString name;
    QString heading;
    QString message;
    // Captions, the last being the main action.
    QStringList buttons;
    // Button objectNames are this followed by the button's index.
    QString buttonPrefix;
    // Stands at the foot of the screen without covering it, for a page that leaves room for it.
    bool foot = false;
    // The buttons' objectNames, in place of the prefix and index.
    QStringList buttonNames;
    // A card that rises from the foot of the screen over a cover, its buttons stacked with the first
    // as the main action; with `logo` the bookmaker's logo stands in place of the heading.
    bool card = false;
    bool logo = false;
    // Every button only closes the card (an upgrade message with no link): none is drawn as the
    // main action.
    bool wayOutOnly = false;
};

class MessageLayer : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool footShown READ footShown NOTIFY footShownChanged)

  public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        HeadingRole,
        MessageRole,
        ButtonsRole,
        PrefixRole,
        ShownRole,
        FootRole,
        OrderRole,
        ButtonNamesRole,
        CardRole,
        LogoRole,
        WayOutOnlyRole
    };
    Q_ENUM(Role)

    MessageLayer(Clock* clock, Activity* activity, QObject* parent = nullptr);
    ~MessageLayer() override;

    // Shows the panel, or gives the one up under its name these texts; `pressed` gets the index of
    // each button tapped from now on.
    void raise(const MessagePanel& panel, std::function<void(int)> pressed);
    // False when no panel of that name is up.
    bool lower(const QString& name);
    bool isShown(const QString& name) const;
    // What the panel of that name last showed, up or not.
    MessagePanel panel(const QString& name) const;
    // A panel at the foot of the screen is up.
    bool footShown() const;

    // A button of a shown panel; a tap on a panel already going away does nothing.
    Q_INVOKABLE void press(const QString& name, int index);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    // A panel of that name came up, went down or changed its texts.
    void panelChanged(const QString& name);
    void footShownChanged();

  private:
    struct Slot;
    Slot* find(const QString& name) const;
    void changedRow(const Slot& slot);

    Clock* m_clock;
    Activity* m_activity;
    std::vector<std::unique_ptr<Slot>> m_slots;
    int m_raises = 0;
};

} // namespace hn
