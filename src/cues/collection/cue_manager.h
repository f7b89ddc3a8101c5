#pragma once

#include <optional>

#include "cues/collection/cue_data.h"
#include "player_data/commodities/booster_commodity.h"
#include "shell/core/mono_singleton.h"

/// The service through which the game reads and changes the player's cues, and picks cues for bots, trials and offers.
/// A query that finds nothing returns null, an empty list or an empty id.
class CueManager : public MonoSingleton<CueManager> {
public:
    using Tier = CueTier;
    using Kind = CueKind;
    using UnlockType = CueUnlockType;

    enum class SortType {
        None,
        PriceUp,
        CardsRequiredUp,
        CardsHaveUp,
        PriceDown,
        CardsRequiredDown,
        CardsHaveDown,
        CardsRatioUp,
        CardsRatioDown,
        /// The player's own region first, then by name.
        Country,
    };

    /// Why a cue cannot be bought or upgraded.
    struct Reason {
        static constexpr auto CUE_CANT_BE_BOUGHT = "CUE_CANT_BE_BOUGHT";
        static constexpr auto CUE_MAX_LEVEL = "CUE_MAX_LEVEL";
        static constexpr auto CUE_NOT_ENOUGH_CARDS = "CUE_NOT_ENOUGH_CARDS";
        static constexpr auto CUE_UPGRADE_BY_OTHER_METHOD = "CUE_UPGRADE_BY_OTHER_METHOD";
        static constexpr auto CUE_CANT_UPGRADE = "CUE_CANT_UPGRADE";
        static constexpr auto CUE_NOT_ENOUGH_MONEY = "CUE_NOT_ENOUGH_MONEY";
        static constexpr auto CUE_NOT_ENOUGH_CASH = "CUE_NOT_ENOUGH_CASH";
    };

    /// True, or false with a `Reason`.
    struct [[nodiscard]] Verdict {
        QString reason;
        explicit operator bool() const { return reason.isEmpty(); }
    };

    Event<const CueData&> OnCueChanged;
    /// These two carry the cue's id.
    Event<QString> OnCueBought;
    Event<QString> OnCardBought;

    // Changes

    Verdict CheckCanBuy(const CueData& cue) const;
    Verdict CheckCanUpgrade(const CueData& cue) const;
    /// A refusal sends the player to where the missing cards or money are had, then gives `onFail` the `Reason`.
    void BuyCue(const CueData& cue, Callback<> onSuccess = {}, Callback<QString> onFail = {});
    void UpgradeCue(const CueData& cue, Callback<> onSuccess = {}, Callback<QString> onFail = {});
    void ChangeCue(const CueData& cue, Callback<> onSuccess = {});
    void AddCard(const QString& id, qint64 count);
    /// Unlocks a cue as a reward, for no cards or money.
    void WinCue(const QString& id);
    /// Unlocks the cues of a legacy save. Like `NewUser`, it leaves the saving to the caller.
    void RestoreCue(const QStringList& ids, const QString& usingCue);
    void NewUser();

    // Queries

    QString CurrentCueId() const;
    CueData* GetDataById(const QString& id) const;
    CueData* GetCueDataFromConfig(const ShopCueConfig& config) const { return GetDataById(config.id); }
    CueData* GetCountryCueByRegionNotSafe(const QString& regionISOCode) const;
    /// The plain forms take one kind; the "Extend" forms take a combination.
    CueList GetDatasByKind(Kind kind) const;
    CueList GetDatasByKindExtend(Kind kinds) const;
    CueList GetDatasByTierKind(Tier tier, Kind kind) const;
    CueList GetDatasByTierKind(Tier tier, Kind kind, const CueFilter& filter) const;
    CueList GetDatasByTierKindExtend(Tier tier, Kind kinds) const;
    /// In catalogue order.
    CueList GetDatasByTier(Tier tier) const;
    /// The cues that lack between 1 and `countCardsLeft` cards for their next step.
    CueList QueryDatasNeedUpgradeWithCardsLeft(qint64 countCardsLeft) const;

    static QString TierToString(Tier tier);
    /// The single kinds in a combination, lowest first.
    static std::vector<Kind> SplitKind(Kind source);
    /// Whether every kind of `source` is in `check`.
    static bool CheckKind(Kind source, Kind check) { return (int(source) & ~int(check)) == 0; }

    // Shot values

    CueStats CurrentCueStats() const;
    /// Picks the bot's cue for a match; `GetBotCue` then tells which it is.
    CueStats GetStatsOfRandomCueForBot(const QString& botRegionCode = {});
    const CueData* GetBotCue() const { return cueOfOBot_ ? &*cueOfOBot_ : nullptr; }
    /// The shot values of the level after the record's, which a trial plays with.
    CueStats StatsByCueData(const CueData& data) const;

    // Pickers (cue_pickers.cpp)

    std::optional<CueData> GetCueForRandomBot(const QString& botRegionCode) const;
    /// A locked cue that the player could nearly afford.
    std::optional<CueData> GetCueForUserTrial() const;
    /// The cue in use may appear twice.
    CueList QueryCuesForShopCard(int count, const std::vector<SortType>& sortTypes = {}) const;
    /// A simpler draw, from cues of every tier and price.
    CueList GetCuesForShopCard(int count) const;
    /// The id of a locked Legendary cue, a hidden one if any is left.
    QString GetRandomCueForPackage() const;
    CueData* GetRandomCue(Tier tier, Kind kinds) const;
    QString GetRandomCardId(Tier tier, Kind kinds, bool isIncludeHideCue = true) const;

    // Sort order and filters (cue_sorting.cpp)

    /// A stable sort; the first key is the most significant.
    static CueList SortDataComplex(CueList source, const std::vector<SortType>& sortTypes);
    static qint64 PriceSelector(const CueData& cue) { return cue.UpgradePrice(); }
    static qint64 CardsRequiredSelector(const CueData& cue) { return cue.RequirementCard(); }
    static qint64 CardsHaveSelector(const CueData& cue) { return cue.cards; }
    /// The share of the next step's cards that the player holds; the largest float when it needs none.
    static float CardsRatioSelector(const CueData& cue);
    /// How far the next step's price lies from `userMoney`.
    static float CoinExceedRatioSelector(const CueData& cue, qint64 userMoney);
    static QString Name3Selector(const CueData& cue) { return cue.config->cueName.left(3); }
    static int CueTierSelector(const CueData& cue);
    static qint64 CueValueSelector(const CueData& cue);

    static bool FilterHaveRequireCards(const CueData& cue) { return cue.RequirementCard() != 0; }
    static bool FilterHaveCards(const CueData& cue) { return cue.cards != 0; }
    static bool FilterNotHaveCards(const CueData& cue) { return cue.cards == 0; }
    static bool FilterNotMaxed(const CueData& cue) { return !cue.IsMaxLevel(); }
    static bool FilterNotHidden(const CueData& cue) { return !cue.config->isHide; }

private:
    /// Asks the home screen to walk the player to buying or upgrading the cue whose cards are complete.
    void OfferCueTutorial(const CueData& cue) const;

    std::optional<CueData> cueOfOBot_;
};

/// Sorts stably by the key that `selector` gives for each cue; pass `std::greater{}` for the highest first.
template <class Selector, class Order = std::ranges::less>
void SortCuesBy(CueList& cues, Selector selector, Order order = {}) {
    std::ranges::stable_sort(cues, order, [&](const CueData* cue) { return selector(*cue); });
}
