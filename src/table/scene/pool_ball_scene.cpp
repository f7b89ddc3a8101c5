#include "table/scene/pool_ball_scene.h"

#include "cues/cue_shop/shop_cue_dialog.h"
#include "match/hud/top_menu.h"
#include "platform/physics/camera.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "services/logging/log_behavior.h"
#include "table/scene/pool_game.h"

namespace {

/// Over the middle of the table, shifted so that the top bar fits above it and the tray below.
constexpr Camera kGameCamera{.position = {-7.595f, 5, 0.387f}, .orthographicSize = 4.1f};
/// A unit is 0.252 m, so this is real gravity, and slides and rolls come out as on a real table.
constexpr float kGravity = 38.9f;

}  // namespace

// The root is made first, so the camera stands before any node of the table asks where to be drawn.
PoolBallScene::PoolBallScene() {
    Camera::Main() = kGameCamera;
    Physics::Simulation().gravity = kGravity;
}

void PoolBallScene::ClickBuyCue() {
    ShopCueDialog::OpenOwnedCues();
    LogBehavior::LogPush("ShopCue");
}

void PoolBallScene::ClickMenu() {
    if (TopMenu* hud = PoolGame::Instance().GetTopMenu()) hud->ClickMenu();
}
