#pragma once

#include <map>

#include "cues/boxes/gift_manager.h"
#include "shell/core/mono_singleton.h"

class BoxGenerator;

/// Has the contents of boxes generated on a worker thread, and holds each pack until the opening screen collects it.
///
/// The worker sees only a snapshot and everything here runs on the main thread, so nothing needs a lock.
class GiftContentManager : public MonoSingleton<GiftContentManager> {
public:
    using Pack = GiftManager::GiftItemPack;

    /// Starts a generation and returns at once. Poll `GetCachedBoxContent` for the pack.
    void PrepareGift(BoosterType type);
    /// Prepares a BOX_LEGENDARY pack around a locked cue of `tier`.
    void PrepareGift(CueTier tier);
    /// Nothing while the generation runs, or when it failed.
    std::optional<Pack> GetCachedBoxContent(BoosterType type) const;
    void ClearCachedBoxContent(BoosterType type);
    /// What made the last generation fail; empty when it did not.
    const QString& FailureLog() const { return log_; }

    /// One generation on the calling thread.
    std::optional<Pack> TakeGift(BoosterType boxType);
    /// A locked cue of `tier`, with the cards and coins that its unlock would have cost and a little more.
    std::optional<Pack> TakeGift(CueTier tier) const;

    /// For tuning: these write the table, or the contents of one box, to the log.
    static void ExportJSONConfig();
    void TestOpenBox(BoosterType boxType);

private:
    std::optional<Pack> Settle(const BoxGenerator& generator);

    std::map<BoosterType, std::optional<Pack>> dictBoxContent_;
    QString log_;
    bool hasPrepared_ = false;
};
