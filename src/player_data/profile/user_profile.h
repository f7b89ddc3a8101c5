#pragma once

#include <QVariant>
#include <map>

#include "player_data/commodities/booster_commodity.h"
#include "shell/core/mono_singleton.h"

/// The one way to change the player's balances and profile: it saves, logs, counts towards missions and tells the
/// screens.
class UserProfile : public MonoSingleton<UserProfile> {
public:
    enum class UserTypeInfo { NICKNAME, AVATAR, CUP, LEVEL, BORDER };
    enum class AddBoosterSource { NONE, BUY, WIN };

    /// Grants, and returns the changed row; null, with nothing done, for a kind that has none. `itemType` is a
    /// `LogSource`.
    const BoosterCommodity* AddBooster(const QString& itemType, const BoosterCommodity& booster);
    const BoosterCommodity* AddBooster(const QString& itemType, BoosterType type, qint64 value,
                                       AddBoosterSource source = AddBoosterSource::NONE);
    /// Spends; false, with nothing done, when the player holds too little. `itemType` is a `LogSink`.
    bool UserBooster(const QString& itemType, BoosterType type, qint64 value);
    bool IsHasBooster(BoosterType type, qint64 value) const;
    bool IsHasBoosters(const std::vector<BoosterCommodity>& boosters) const;

    /// Every listener of the kind then hears its balance at once: -1 for a kind without a row.
    void AddCallbackBooster(BoosterType type, const Callback<qint64>& listener);
    void RemoveCallbackBooster(BoosterType type, const QObject* owner) { boostes_[type].Remove(owner); }
    void ChangeBoosterValue(BoosterType type, qint64 value) { boostes_[type](value); }
    void AllChangeValue();

    /// The new listener hears the present value at once: a text for NICKNAME and AVATAR, a number for LEVEL and BORDER.
    void AddCallbackInfo(UserTypeInfo type, const Callback<QVariant>& listener);
    void RemoveCallbackInfo(UserTypeInfo type, const QObject* owner) { infos_[type].Remove(owner); }
    QVariant GetValueInfoByType(UserTypeInfo type) const;

    void ChangeNickname(const QString& nickname);
    void ChangeAvatar(const QString& avatar);
    void ChangeBorder(int id);
    /// Tells the LEVEL listeners; `UserLevelData::AddExp` is the way to grant experience.
    void ChangeExp() { ChangeInfoValue(UserTypeInfo::LEVEL); }

    bool IsNetwork() const { return network_; }
    /// The new listener hears at once whether the network can be reached.
    void AddCallbackNetwork(const Callback<bool>& listener);

    /// The coins that a player of this level earns in a day, by which rewards scale. Fixed at its first use in a run.
    qint64 Current_Day_Gain_Active();
    static qint64 GetGainValueByLevel(int level);

protected:
    void Update() override;

private:
    void ChangeInfoValue(UserTypeInfo type) { infos_[type](GetValueInfoByType(type)); }
    /// Saves and announces a change that a daily mission asks for.
    void CountChange(UserTypeInfo type, int missionId);

    std::map<BoosterType, Event<qint64>> boostes_;
    std::map<UserTypeInfo, Event<QVariant>> infos_;
    Event<bool> callbackNetWorks_;
    bool network_ = false;
    qint64 currentDayGain_ = 0;
};
