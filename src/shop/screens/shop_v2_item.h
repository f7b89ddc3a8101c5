#pragma once

#include <QPointer>

#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

struct ShopPack;

/// A card of the shop.
class ShopV2AnimItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// What its main button asks the page for.
    Callback<> callbackBuy;

    void OnAnim();
    void OnAnimBuy();
    Q_INVOKABLE void ClickBuy();
};

/// The price that a card would have without its bonus, crossed out. It shows only for a bonus above 100 %, with a shine
/// that passes over it.
class SalePanel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtOldMoney)
    WIRED(Label, txtDiscardMoney)
    WIRED(Node, effect)

    void ParseSale(float money, float more, bool usdIcon);
};

/// The card of a pack of cash, coins or boxes.
class ShopV2Item : public ShopV2AnimItem {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgCoin)
    WIRED(Label, txtValue)
    WIRED(Label, txtPrice)
    WIRED(Label, txtMore)
    WIRED(Label, txtVPValue)
    WIRED(Node, panelBestValue)
    WIRED(Node, panelMostValue)
    WIRED(SalePanel, salePanel)
    /// 0 to 2: the template gives dearer packs a richer background.
    OBSERVED(int, richness, Richness, 0)

    void ParseBadges(float more, bool isBest, bool isMost, qint64 vipPoints);
    void ParsePack(const ShopPack& pack, qint64 shownAmount, const QString& price);
};

/// Waits between two cards of a page that is filling, with the sound of the card that has just come.
Routine PauseForNextCard();

/// How a page that fills again paces the cards it already has: new cards always come one by one.
enum class Refill { AtOnce, InTurn };

/// Fills `panel` with one card for each entry, building those that it lacks, and hides those left over.
template <class Card, class Entry>
Routine FillCards(Node* panel, QString cardTemplate, std::vector<Entry> entries,
                  std::function<void(Card&, const Entry&)> parse, Refill refill = Refill::AtOnce) {
    const std::vector<Card*> built = panel->Children<Card>();
    const std::vector<QPointer<Card>> cards(built.begin(), built.end());
    for (size_t index = entries.size(); index < cards.size(); ++index) {
        if (cards[index]) cards[index]->SetActive(false);
    }
    for (size_t index = 0; index < entries.size(); ++index) {
        const bool isNew = index >= cards.size();
        Card* card = isNew ? World::Instantiate<Card>(cardTemplate, panel) : cards[index].data();
        if (!card) continue;
        card->SetActive(true);
        parse(*card, entries[index]);
        if (isNew) card->OnAnim();
        if (isNew || refill == Refill::InTurn) co_await PauseForNextCard();
    }
}

/// Runs `then` after the please-wait dialog.
void AfterPleaseWait(Callback<> then);
/// Whether the player holds so much cash that a purchase at `price` needs no confirmation.
bool IsCheapInCash(qint64 price);
/// Asks whether to pay `price`, in the words of the Feature text `key`.
void ConfirmPrice(const QString& key, qint64 price, Callback<> yes);
