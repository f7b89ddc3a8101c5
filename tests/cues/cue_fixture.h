/*
 * Loads a game for each test and hands out references to the live cue records and purse values, so
 * a test arranges its case by writing to them directly.
 */
#pragma once

#include "cues/collection/cue_datas.h"
#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "support/game_test.h"

/// A new player, with shortcuts for arranging the collection and the purse.
class CueFixture : public GameTest {
protected:
    void SetUp() override { LoadGame(); }

    static CueManager& Cues() { return CueManager::Instance(); }
    static CueData& Cue(const QString& id) { return *CueDatas::Instance().GetCue(id); }
    static qint64& Purse(BoosterType type) { return UserDatas::Instance().GetBoosterCommodity(type)->value; }

    static void RaiseTo(CueData& cue, int level) {
        // A cue at level 0 has to be bought before it can be upgraded.
        if (cue.level == 0) CueDatas::Instance().BuyCue(cue.id, false);
        while (cue.level < level) {
            // Adds just what the upgrade uses up, so cards held before are kept. The loop ends
            // only when `level` can be reached, so it must not exceed the cue's top level.
            cue.cards += cue.RequirementCard();
            CueDatas::Instance().UpgradeCue(cue.id);
        }
    }

    static void MaxOutAllBut(const QStringList& ids) {
        for (CueData* cue : Cues().GetDatasByKindExtend(CueKind::NonMaxed)) {
            if (!ids.contains(cue->id)) RaiseTo(*cue, cue->config->MaxLevel());
        }
    }

    static QStringList IdsOf(const CueList& cues) {
        QStringList ids;
        for (const CueData* cue : cues) ids << cue->id;
        return ids;
    }
};
