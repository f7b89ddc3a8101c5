/*
 * Shows the practice table after a break shot and with all fifteen balls potted.
 */
#include "support/practice_table.h"
#include "table/cue/pool_cue.h"
#include "workbench/lab.h"

GALLERY(TableAfterBreak) {
    PracticeTable table(game);
    table.Play({90.2f, Stroke::kTopSpeed});
    PoolCue::Instance().Hide();
}

GALLERY(TableFullTray) {
    PracticeTable table(game);
    for (PoolBall* ball : Pools::Instance().GetBalls(1, 15)) {
        ball->SetPlanePosition(Pools::Instance().PocketTriggers().front()->GetRealPosition());
        // The balls share one pocket, so each gets time to drop before the next.
        game.Wait(1.1f);
    }
    game.Wait(3);
}
