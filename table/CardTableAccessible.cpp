// The card table on the accessibility bus: the table's interface (a panel
// whose children are the hands, the notification and any shown child control),
// the hands' groups and their cards, and what is raised when they change.

#include "table/CardTableAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A logical rectangle of the table on the screen (the table may be shown larger).
QRect ToGlobal(const TCardTable& table, const QRect& rect) {
    const QRect onWidget = table.ToWidget(rect);
    return QRect(table.mapToGlobal(onWidget.topLeft()), onWidget.size());
}

// The interfaces of the hands, cards and notification are no QObjects; they
// find their table through a guarded pointer and read its snapshot.
class TTablePart : public QAccessibleInterface {
public:
    explicit TTablePart(TCardTable* table) : table_(table) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        TCardTableAccessibility* a = State();
        return a ? a->Table().window()->windowHandle() : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        // Validity is asked of the derived class, so a card or hand that has left the snapshot, or
        // whose table is hidden, reports itself invisible instead of failing.
        state.invisible = !isValid();
        state.readOnly = true;
        return state;
    }

protected:
    // Looked up afresh on each call and null once the table is gone, since the guarded pointer
    // then reads as null. Callers test the result, or call Shown() or isValid() first, before
    // using it.
    TCardTableAccessibility* State() const { return TCardTableAccessibility::Of(table_.data()); }

    QPointer<TCardTable> table_;
};

// One card, known by its address alone. The key is only compared with the keys in the snapshot,
// not followed, so the item can outlive the card and then simply finds nothing.
class TCardItem : public TTablePart {
public:
    TCardItem(TCardTable* table, const TCard* key) : TTablePart(table), key_(key) {}

    bool isValid() const override { return Shown() != nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Asks Find for the hand that holds the card now, so the parent follows a card that moves
    // between hands. Unlike Shown(), it does not need the table to be visible.
    QAccessibleInterface* parent() const override {
        TCardTableAccessibility* a = State();
        int hand = 0;
        int index = 0;
        return a && a->Find(key_, hand, index) ? a->Group(hand) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const TCardTableAccessibility::TShownCard* card = Shown();
        return card && t == QAccessible::Name ? Text(card->Name) : QString();
    }
    QRect rect() const override {
        const TCardTableAccessibility::TShownCard* card = Shown();
        return card ? ToGlobal(State()->Table(), card->Rect) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }

private:
    // Gives the card's entry in the current snapshot, or null if the table is gone or hidden or
    // the card is in no hand. The pointer leads into the state's own vectors and holds only until
    // the next Update replaces them, so it is fetched per call and not stored.
    const TCardTableAccessibility::TShownCard* Shown() const {
        TCardTableAccessibility* a = State();
        int hand = 0;
        int index = 0;
        if (!a || !a->Exposed() || !a->Find(key_, hand, index))
            return nullptr;
        return &a->Hands()[static_cast<std::size_t>(hand)].Cards[static_cast<std::size_t>(index)];
    }

    const TCard* key_;
};

// One hand, known by its position in the snapshot and not by its label. If another hand takes over
// position 1, the same group speaks for it, and Update reports that as a change of name.
class THandGroup : public TTablePart {
public:
    THandGroup(TCardTable* table, int hand) : TTablePart(table), hand_(hand) {}

    bool isValid() const override { return Shown() != nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        const TCardTableAccessibility::TShownHand* hand = Shown();
        if (!hand)
            return nullptr;
        // The last card dealt lies on top.
        for (auto card = hand->Cards.rbegin(); card != hand->Cards.rend(); ++card)
            if (ToGlobal(State()->Table(), card->Rect).contains(x, y))
                return State()->CardItem(card->Key);
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        const TCardTableAccessibility::TShownHand* hand = Shown();
        if (!hand || index < 0 || index >= static_cast<int>(hand->Cards.size()))
            return nullptr;
        return State()->CardItem(hand->Cards[static_cast<std::size_t>(index)].Key);
    }
    int childCount() const override {
        const TCardTableAccessibility::TShownHand* hand = Shown();
        return hand ? static_cast<int>(hand->Cards.size()) : 0;
    }
    // Comparing pointers works because CardItem hands out the one registered interface per key, so
    // asking twice for the same card gives the same object.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        const TCardTableAccessibility::TShownHand* hand = Shown();
        return hand && t == QAccessible::Name ? Text(hand->Name) : QString();
    }
    QRect rect() const override {
        const TCardTableAccessibility::TShownHand* hand = Shown();
        if (!hand)
            return {};
        // Starts from a null rectangle, which adds nothing to a union, so the result is the
        // smallest box round the cards. The union is made in table coordinates and converted once
        // at the end.
        QRect all;
        for (const auto& card : hand->Cards)
            all |= card.Rect;
        return ToGlobal(State()->Table(), all);
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }

private:
    // Null when the table is gone or hidden, or when the snapshot has become shorter than this
    // position. Only the upper bound is tested here; Group() turns away negative positions before
    // a group is made.
    const TCardTableAccessibility::TShownHand* Shown() const {
        TCardTableAccessibility* a = State();
        if (!a || !a->Exposed() || hand_ >= static_cast<int>(a->Hands().size()))
            return nullptr;
        return &a->Hands()[static_cast<std::size_t>(hand_)];
    }

    int hand_;
};

// One announcement. It keeps its own copy of the text, so an earlier notice still reads as it did
// after the table's announcement_ has been overwritten by a later one.
class TNotice : public TTablePart {
public:
    TNotice(TCardTable* table, std::string text) : TTablePart(table), text_(std::move(text)) {}

    bool isValid() const override {
        TCardTableAccessibility* a = State();
        return a && a->Exposed();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? Text(text_) : QString();
    }
    QRect rect() const override {
        // A notice has no place of its own and reports the whole table. isValid() comes first
        // because it also proves that table_ is not null.
        return isValid() ? ToGlobal(*table_, table_->TableRect()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    std::string text_;
};

// The table: its hands, then the notification, then its shown child controls.
class TTableInterface : public QAccessibleWidget {
public:
    explicit TTableInterface(TCardTable* table) : QAccessibleWidget(table, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = QCoreApplication::translate("CardTable", "Card table");
        return text;
    }
    // The three counts must add up in the same order in which child() takes them off. With 2 hands
    // and a notice, child 2 is the notice and child 3 the first control; without a notice, child 2
    // is already the first control.
    int childCount() const override { return Groups() + Notices() + ShownWidgets().size(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index < Groups())
            return State()->Group(index);
        index -= Groups();
        if (index < Notices())
            return State()->Notice();
        index -= Notices();
        const QWidgetList widgets = ShownWidgets();
        return index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[index])
                                      : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    // Controls are tried before hands, and both from last to first, so that the later one wins
    // where two overlap. The notice is left out: its rectangle covers the whole table and would
    // hide whatever lies beneath it.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QWidgetList widgets = ShownWidgets();
        for (auto w = widgets.rbegin(); w != widgets.rend(); ++w)
            if (QRect((*w)->mapToGlobal(QPoint(0, 0)), (*w)->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(*w);
        for (int i = Groups() - 1; i >= 0; --i) {
            QAccessibleInterface* group = State()->Group(i);
            if (group->rect().contains(x, y))
                return group;
        }
        return nullptr;
    }

private:
    TCardTableAccessibility* State() const { return TCardTableAccessibility::Of(object()); }
    int Groups() const {
        TCardTableAccessibility* a = State();
        return a && a->Exposed() ? static_cast<int>(a->Hands().size()) : 0;
    }
    // At most one notice is a child, although the state keeps several registered; child() then
    // gives the newest.
    int Notices() const {
        TCardTableAccessibility* a = State();
        return a && a->NoticeShown() ? 1 : 0;
    }
    // Hidden controls are not read.
    QWidgetList ShownWidgets() const {
        QWidgetList shown;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Child windows such as dialogs are left out, as they are top-level windows with a
            // place of their own on the accessibility bus.
            if (w && !w->isWindow() && w->isVisible())
                shown.push_back(w);
        }
        return shown;
    }
};

// Qt calls this with a class name from the object's inheritance chain. Null means "not mine" and
// lets Qt go on to other factories or to the base class, so other widgets keep their usual
// interfaces.
QAccessibleInterface* CardTableFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("TCardTable"))
        if (auto* table = qobject_cast<TCardTable*>(object))
            return new TTableInterface(table);
    return nullptr;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string all;
    for (const std::string& part : parts) {
        if (!all.empty())
            all += separator;
        all += part;
    }
    return all;
}

// Null if the hand does not hold the card. The result points into the hand passed in and is good
// only as long as that hand's vector is unchanged.
const TCardTableAccessibility::TShownCard* FindCard(const TCardTableAccessibility::TShownHand& hand,
                                                    const TCard* key) {
    for (const auto& card : hand.Cards)
        if (card.Key == key)
            return &card;
    return nullptr;
}

} // namespace

// --- The state -----------------------------------------------------------------

TCardTableAccessibility::~TCardTableAccessibility() {
    for (QAccessible::Id id : groups_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    for (const auto& [key, id] : cards_)
        QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : notices_)
        QAccessible::deleteAccessibleInterface(id);
}

// The one way from a QObject to its state. Null goes in and comes out as null, because
// qobject_cast accepts it, and so does an object that is no card table.
TCardTableAccessibility* TCardTableAccessibility::Of(QObject* object) {
    auto* table = qobject_cast<TCardTable*>(object);
    return table ? table->accessibility_.get() : nullptr;
}

void TCardTableAccessibility::InstallFactory() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(CardTableFactory);
}

bool TCardTableAccessibility::Exposed() const {
    return table_.isVisible();
}

// Makes the group on first request and returns the same one afterwards. Asking for hand 2 first
// grows the list to three ids, with 0 marking positions 0 and 1 as not yet made. The hand need not
// be in the snapshot; the group itself checks that.
QAccessibleInterface* TCardTableAccessibility::Group(int hand) {
    if (hand < 0)
        return nullptr;
    const auto index = static_cast<std::size_t>(hand);
    if (groups_.size() <= index)
        groups_.resize(index + 1, 0);
    if (!groups_[index])
        groups_[index] = QAccessible::registerAccessibleInterface(new THandGroup(&table_, hand));
    return QAccessible::accessibleInterface(groups_[index]);
}

// One interface per card address, made when first asked for and kept until Update finds the card
// in no hand. Clients and indexOfChild rely on this identity staying stable.
QAccessibleInterface* TCardTableAccessibility::CardItem(const TCard* key) {
    auto found = cards_.find(key);
    if (found == cards_.end())
        found =
            cards_
                .emplace(key, QAccessible::registerAccessibleInterface(new TCardItem(&table_, key)))
                .first;
    return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* TCardTableAccessibility::Notice() {
    return notices_.empty() ? nullptr : QAccessible::accessibleInterface(notices_.back());
}

// Searches the snapshot, not the live table. The first match wins if a card is listed twice, and
// the two outputs are left untouched when nothing is found.
bool TCardTableAccessibility::Find(const TCard* key, int& hand, int& index) const {
    for (std::size_t h = 0; h < shown_.size(); ++h)
        for (std::size_t i = 0; i < shown_[h].Cards.size(); ++i)
            if (shown_[h].Cards[i].Key == key) {
                hand = static_cast<int>(h);
                index = static_cast<int>(i);
                return true;
            }
    return false;
}

// Builds a fresh copy of what the table shows without changing the state, so that Update can
// compare old with new. Rectangles stay in table coordinates; moving or enlarging the window needs
// no new snapshot, since they are converted when read.
std::vector<TCardTableAccessibility::TShownHand> TCardTableAccessibility::Snapshot() const {
    std::vector<TShownHand> hands;
    for (const TAccessibleHand& hand : table_.accessibleHands_) {
        TShownHand shown;
        shown.Name = TCardTable::AccessibleHandName(hand);
        std::vector<std::string> spoken;
        for (TCard* card : table_.ShownCards(hand)) {
            shown.Cards.push_back({card, CardSpokenName(*card), table_.CardRect(card)});
            spoken.push_back(shown.Cards.back().Name);
        }
        // A hand without shown cards keeps an empty Spoken, which Update takes as nothing to
        // announce. Label "Dealer" with cards A and B and total "17" gives "Dealer: A, B, 17";
        // with Partial set it gives "Dealer: A, B, shows 17".
        if (!spoken.empty()) {
            if (!hand.Total.empty())
                spoken.push_back(hand.Partial ? QCoreApplication::translate(
                                                    "CardTable", "shows %1",
                                                    "the dealer's face-up total, read aloud")
                                                    .arg(QString::fromStdString(hand.Total))
                                                    .toStdString()
                                              : hand.Total);
            shown.Spoken =
                QCoreApplication::translate("CardTable", "%1: %2", "a hand's name, then its cards")
                    .arg(QString::fromStdString(hand.Label),
                         QString::fromStdString(Join(spoken, ", ")))
                    .toStdString();
        }
        hands.push_back(std::move(shown));
    }
    return hands;
}

// An observer counts as a listener too, so events are raised for it even when no assistive
// technology is active. A hidden table tells nobody.
bool TCardTableAccessibility::Told() const {
    return (QAccessible::isActive() || table_.accessibleObserver_) && Exposed();
}

void TCardTableAccessibility::Raise(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface)
        return;
    // The event lives on the stack, so the observer may use it only during the call. It sees the
    // event before Qt does.
    QAccessibleEvent event(iface, type);
    if (table_.accessibleObserver_)
        table_.accessibleObserver_(event);
    QAccessible::updateAccessibility(&event);
}

void TCardTableAccessibility::Drop(std::map<const TCard*, QAccessible::Id>::iterator card) {
    // The id is read through the iterator, so the interface has to go before the entry is erased.
    QAccessible::deleteAccessibleInterface(card->second);
    cards_.erase(card);
}

// Compares a new snapshot with the stored one. The order matters: raise what is gone, swap the
// snapshots, free interfaces nobody needs, then raise what is new. Cards are compared hand by
// hand, so one that moves from hand 0 to hand 1 is raised as destroyed and then as created, yet
// keeps its interface because Find still sees it.
void TCardTableAccessibility::Update() {
    std::vector<TShownHand> next = Snapshot();
    const bool told = Told();

    // What is gone is raised first, while its interface still finds itself.
    if (told)
        for (std::size_t h = 0; h < shown_.size(); ++h) {
            for (const TShownCard& card : shown_[h].Cards)
                if (h >= next.size() || !FindCard(next[h], card.Key))
                    Raise(CardItem(card.Key), QAccessible::ObjectDestroyed);
            if (h >= next.size())
                Raise(Group(static_cast<int>(h)), QAccessible::ObjectDestroyed);
        }

    // From here on every interface answers from the new snapshot. The old one is kept locally for
    // the comparison below.
    const std::vector<TShownHand> old = std::exchange(shown_, std::move(next));
    int hand = 0;
    int index = 0;
    for (auto card = cards_.begin(); card != cards_.end();) {
        // The loop steps on before Drop, because erasing from a map invalidates only the iterator
        // of the erased entry.
        auto current = card++;
        if (!Find(current->first, hand, index))
            Drop(current);
    }
    // Groups go by position, so only those past the new end are removed. Going from 3 hands to 1
    // deletes positions 2 and 1 and keeps 0.
    while (groups_.size() > shown_.size()) {
        if (groups_.back())
            QAccessible::deleteAccessibleInterface(groups_.back());
        groups_.pop_back();
    }
    // The new snapshot is already stored, so changes made while the table is hidden become the
    // base of the next comparison and are not announced later.
    if (!Exposed())
        return;

    std::vector<std::string> announce;
    for (std::size_t h = 0; h < shown_.size(); ++h) {
        const TShownHand* before = h < old.size() ? &old[h] : nullptr;
        const TShownHand& now = shown_[h];
        if (told) {
            QAccessibleInterface* group = Group(static_cast<int>(h));
            if (!before)
                Raise(group, QAccessible::ObjectCreated);
            else if (before->Name != now.Name)
                Raise(group, QAccessible::NameChanged);
            for (const TShownCard& card : now.Cards) {
                const TShownCard* was = before ? FindCard(*before, card.Key) : nullptr;
                if (!was)
                    Raise(CardItem(card.Key), QAccessible::ObjectCreated);
                else if (was->Name != card.Name)
                    Raise(CardItem(card.Key), QAccessible::NameChanged);
            }
        }
        // Judged even when nobody is told, because Announce also records the text in
        // announcement_. A hand whose spoken text is unchanged is left out, so dealing to one hand
        // does not repeat the others.
        if (!now.Spoken.empty() && (!before || before->Spoken != now.Spoken))
            announce.push_back(now.Spoken);
    }
    if (!announce.empty())
        table_.Announce(Join(announce, "; "));
}

// Works from announcement_, so Announce must set that first. Each call makes a new interface, even
// for the same words, so a repeated message is raised again.
void TCardTableAccessibility::Announced() {
    // Nobody to tell: no notification is made.
    if (!Told())
        return;
    notices_.push_back(
        QAccessible::registerAccessibleInterface(new TNotice(&table_, table_.announcement_)));
    // Trimmed from the old end after the new notice is added, which leaves recent notices readable
    // for a client that asks a little late.
    if (notices_.size() > KeptNotices) {
        QAccessible::deleteAccessibleInterface(notices_.front());
        notices_.pop_front();
    }
    QAccessibleInterface* notice = Notice();
    Raise(notice, QAccessible::ObjectCreated);
    // A screen reader speaks a notification as it is shown, wherever the focus is.
    Raise(notice, QAccessible::ObjectShow);
}

// --- The table's side ------------------------------------------------------------

void TCardTable::SetAccessibleHands(std::vector<TAccessibleHand> hands) {
    // The hands must be stored before Update, whose snapshot reads them from here.
    accessibleHands_ = std::move(hands);
    accessibility_->Update();
}

TCardList TCardTable::ShownCards(const TAccessibleHand& hand) const {
    TCardList shown;
    // Only a card the table holds is read: a pointer the owner kept to a card
    // that is gone is compared, never followed.
    for (TCard* card : hand.Cards)
        if (card && IsTableCard(card) && card->Drawn)
            shown.push_back(card);
    return shown;
}

std::string TCardTable::AccessibleHandName(const TAccessibleHand& hand) {
    if (hand.Total.empty())
        return hand.Label;
    const QString label = QString::fromStdString(hand.Label);
    const QString total = QString::fromStdString(hand.Total);
    return (hand.Partial ? QCoreApplication::translate("CardTable", "%1 shows %2",
                                                       "the dealer, then the face-up total")
                         : QCoreApplication::translate("CardTable", "%1: %2",
                                                       "a hand's name, then its total"))
        .arg(label, total)
        .toStdString();
}

// Empty text is ignored and leaves the previous announcement in place.
void TCardTable::Announce(const std::string& text) {
    if (text.empty())
        return;
    announcement_ = text;
    accessibility_->Announced();
}
