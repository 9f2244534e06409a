#pragma once
// What the card table has told the accessibility bus, and the interfaces it
// hands the toolkit for it: the table itself (made by a factory for every
// TCardTable), one group a hand, one item a card shown, and the notification
// that carries announcements. Private to table/: the table's users go through
// TCardTable::SetAccessibleHands and TCardTable::Announce.
//
// The interfaces read only the snapshot below, never the cards themselves, so
// an interface the screen reader still holds after a card or a deck is gone
// reads as invalid instead of reaching a freed card.

#include "table/CardTable.h"

#include <QAccessible>
#include <QRect>

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

class QAccessibleInterface;

class TCardTableAccessibility {
public:
    // A card as the bus was last told of it.
    struct TShownCard {
        const TCard* Key = nullptr; // identity only, never read through
        std::string Name;
        QRect Rect; // in table coordinates
    };
    struct TShownHand {
        std::string Name;
        std::string Spoken; // "You: 8 of Hearts, Jack of Clubs, 18"; empty without cards
        std::vector<TShownCard> Cards;
    };

    explicit TCardTableAccessibility(TCardTable& table) : table_(table) {}
    ~TCardTableAccessibility();
    TCardTableAccessibility(const TCardTableAccessibility&) = delete;
    TCardTableAccessibility& operator=(const TCardTableAccessibility&) = delete;

    // The table's own, or nullptr for anything that is not (or no longer) a
    // card table: a table half destroyed is no longer one.
    static TCardTableAccessibility* Of(QObject* object);
    // Makes every TCardTable's accessible interface the table's own (once a program).
    static void InstallFactory();

    // The table's hands changed: takes the new snapshot, tells the bus what
    // changed and announces the hands whose cards or names changed.
    void Update();
    // The table announced its LastAnnouncement: a new notification is shown.
    void Announced();

    // What the interfaces read; nothing while the table is hidden.
    bool Exposed() const;
    const std::vector<TShownHand>& Hands() const { return shown_; }
    bool NoticeShown() const { return Exposed() && !notices_.empty(); }
    // The interfaces, made on first use and kept in the toolkit's cache.
    QAccessibleInterface* Group(int hand);
    QAccessibleInterface* CardItem(const TCard* key);
    QAccessibleInterface* Notice(); // the latest notification, or nullptr
    // Where a shown card is: its hand and place, or false.
    bool Find(const TCard* key, int& hand, int& index) const;
    TCardTable& Table() { return table_; }

private:
    std::vector<TShownHand> Snapshot() const;
    // Somebody listens (a screen reader or the table's observer) and the table is shown.
    bool Told() const;
    void Raise(QAccessibleInterface* iface, QAccessible::Event type);
    void Drop(std::map<const TCard*, QAccessible::Id>::iterator card);

    TCardTable& table_;
    std::vector<TShownHand> shown_;
    std::vector<QAccessible::Id> groups_;
    std::map<const TCard*, QAccessible::Id> cards_;
    // Every announcement is a notification of its own whose text never
    // changes: a screen reader asks for the text some time after the event, by
    // when a deal has announced more. The latest is the table's child; the
    // few before it still answer until they are dropped.
    static constexpr std::size_t KeptNotices = 8;
    std::deque<QAccessible::Id> notices_;
};
