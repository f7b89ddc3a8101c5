/*
 * Fetches the list of promoted games, notices which of them the player has installed and loads
 * pictures for them. FetchCrossAd starts it once: the reply goes through ProcessJson and
 * Promotable into datas_, and FetchImages then runs until the pictures are there.
 * CheckGameInstalled runs after the list is read and again when the game regains focus. It splits
 * datas_ into games already counted, which it saves in the preferences, and games still to
 * promote, which go to procceededDatas_.
 */
#include "shop/cross_promotion/brelin_cross_ad_manager.h"

#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/text.h"
#include "platform/net/http.h"
#include "platform/net/picture_cache.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/core/game_manager.h"
#include "shell/home/home_scene.h"
#include "shell/utilities/game_utils.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"

namespace {

constexpr auto INSTALLED_KEY = "INSTALLED_KEY";
constexpr float kRetrySeconds = 60;

/// The enabled games that this game's own entry allows, by priority. A list that names a game twice is not used.
std::vector<BrelinCrossAdItem> Promotable(const BrelinCrossAdPack& pack) {
    std::vector<BrelinCrossAdItem> games;
    std::vector<int> excluded;
    for (const BrelinCrossAdItem& game : pack.datas) {
        if (!game.enable) continue;
        // This game's own entry is not promoted; it only says what to leave out. A disabled entry
        // is skipped above, so its exclusions do not apply.
        if (game.package == Settings::Text("packageId")) {
            if (game.exclude_all) return {};
            excluded = game.excludes;
        } else if (std::ranges::count(games, game.id, &BrelinCrossAdItem::id) > 0) {
            Log::Warning(Format("The list of promoted games names the game {0} twice", game.id));
            return {};
        } else {
            games.push_back(game);
        }
    }
    // Applied after the loop because this game's entry may stand behind the games it excludes.
    std::erase_if(games,
                  [&excluded](const BrelinCrossAdItem& game) { return std::ranges::count(excluded, game.id) > 0; });
    // Highest priority first: priorities 1, 5, 5 become 5, 5, 1, and the two equal games keep the
    // order of the list.
    std::ranges::stable_sort(games, std::greater(), &BrelinCrossAdItem::priority);
    return games;
}

}  // namespace

QString BrelinCrossAdItem::Url() const {
    return Settings::Text("storeDetails") + Http::Escape(package);
}

void BrelinCrossAdManager::FetchCrossAd() {
    const QString address = Settings::Text("crossPromotion");
    // The flag is set only once there is an address, so a call without one does not use up the
    // single fetch. It is set before the reply, so a failed request is not repeated by a later
    // call.
    if (address.isEmpty() || std::exchange(fetched_, true)) return;
    const auto onReply = [this](const HttpResponse& reply) {
        if (!reply.Ok()) return Log::Info("BrelinCrossAdManager - Error: " + reply.error);
        ProcessJson(reply.body);
        StartRoutine(FetchImages());
    };
    Http::Instance().Get(address, {this, onReply});
    // Once a congratulation has been shown, a return looks again only from the next scene on.
    const auto onFocus = [this](bool focused) {
        if (focused && !congrats_) CheckGameInstalled();
    };
    World::Current().onFocusChanged.Add(this, onFocus);
}

void BrelinCrossAdManager::ProcessJson(const QByteArray& text) {
    BrelinCrossAdPack pack;
    // An unreadable list leaves datas_ as it was; if that is empty, FetchImages ends on its first
    // pass.
    if (!FromJson(text, pack)) return Log::Warning("The list of promoted games cannot be read");
    datas_ = Promotable(pack);
    // If the home scene does not take the callback, the check runs at once.
    if (!HomeScene::RegisterCallbackFirstJoin({this, &BrelinCrossAdManager::CheckGameInstalled})) CheckGameInstalled();
}

void BrelinCrossAdManager::CheckGameInstalled() {
    if (!TutorialDatas::IsTutorialCompleted() || datas_.empty()) return;
    Preferences& store = Preferences::Instance();
    // Skipping empty parts makes an unset preference an empty list rather than a list with one
    // empty package.
    QStringList counted = store.GetString(INSTALLED_KEY).split(';', Qt::SkipEmptyParts);
    // A removed game is forgotten here, so installing it again counts as new.
    counted.removeIf([](const QString& package) { return !GameUtils::CheckPackageAppIsPresent(package); });

    int justInstalled = 0;
    procceededDatas_.clear();
    // Say a and b are saved, b has been removed, c is newly installed and d is absent. Then a is
    // skipped, c is counted and congratulated, b and d are promoted, and "a;c" is saved.
    for (const BrelinCrossAdItem& game : datas_) {
        if (counted.contains(game.package)) continue;
        if (GameUtils::CheckPackageAppIsPresent(game.package)) {
            counted << game.package;
            ++justInstalled;
        } else {
            procceededDatas_.push_back(game);
        }
    }
    if (justInstalled > 0) CongratsPlayerInInstalledNewGames(justInstalled);
    // Written even when nothing is new, since removed games may have dropped out of the list.
    store.SetString(INSTALLED_KEY, counted.join(';'));
    store.Flush();
}

void BrelinCrossAdManager::CongratsPlayerInInstalledNewGames(int count) {
    Log::Info(Format("BrelinCrossAdManager - {0} promoted games newly installed", count));
    congrats_ = GameManager::Instance().OnShowDialog<CongratsInstallGameDialog>(count);
}

Routine BrelinCrossAdManager::FetchImages() {
    while (RequestMissingImages()) co_await Seconds(kRetrySeconds);
}

bool BrelinCrossAdManager::RequestMissingImages() {
    bool missing = false;
    for (const BrelinCrossAdItem& game : datas_) {
        if (!GetFeaturedSpriteId(game.id).isEmpty()) continue;
        RequestLoadFeaturedId(game.id);
        missing = true;
    }
    // True even though the requests are now out: the routine has to come back after the wait to
    // see whether the pictures arrived, and to ask again for those that did not.
    return missing;
}

Sprite BrelinCrossAdManager::GetFeaturedSpriteId(int id) const {
    const BrelinCrossAdItem* game = GameUtils::FindBy(datas_, &BrelinCrossAdItem::id, id);
    // Address and size must match those in RequestLoadFeaturedId, or a fetched picture would not
    // be found and FetchImages would keep asking for it.
    return game ? PictureCache::Instance().Find(game->featured_url, kFeaturedPixels) : Sprite();
}

void BrelinCrossAdManager::RequestLoadFeaturedId(int id) {
    // The dialog looks for the picture each frame, so nothing waits on the answer.
    if (const BrelinCrossAdItem* game = GameUtils::FindBy(datas_, &BrelinCrossAdItem::id, id))
        PictureCache::Instance().Fetch(game->featured_url, kFeaturedPixels, {this, [](const Sprite&) {}});
}
