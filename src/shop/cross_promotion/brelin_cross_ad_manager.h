#pragma once

#include <QPointer>

#include "platform/engine/resources.h"
#include "platform/storage/record.h"
#include "shell/core/mono_singleton.h"

/// One of the maker's games.
struct BrelinCrossAdItem {
    int id = -1;
    QString package;
    QString featured_url;
    QString title = "a game";
    bool enable = false;
    /// The highest is shown first.
    int priority = 1;
    // On this game's own entry: what it must not promote.
    bool exclude_all = false;
    std::vector<int> excludes;
    RECORD(id, package, featured_url, title, enable, priority, exclude_all, excludes)

    /// Its store page. The list never supplies an address to open.
    QString Url() const;
};

struct BrelinCrossAdPack {
    std::vector<BrelinCrossAdItem> datas;
    RECORD(datas)
};

/// Promotes the maker's other games, from the list at the setting `crossPromotion`, and rewards their installation.
class BrelinCrossAdManager : public MonoSingleton<BrelinCrossAdManager> {
public:
    /// Only the first call of a run fetches.
    void FetchCrossAd();
    void ProcessJson(const QByteArray& text);
    void CheckGameInstalled();
    void CongratsPlayerInInstalledNewGames(int count);

    /// The promoted games that are not installed, by priority.
    const std::vector<BrelinCrossAdItem>& ProcceededDatas() const { return procceededDatas_; }
    bool ProcessCompleted() const { return !procceededDatas_.empty(); }

    /// The most pixels that a featured picture keeps: the size of the well that shows it.
    static constexpr QSize kFeaturedPixels{716, 360};

    /// Empty until it has been downloaded, and again once the shared pictures have let it go.
    Sprite GetFeaturedSpriteId(int id) const;
    void RequestLoadFeaturedId(int id);

private:
    /// Asks every minute for the pictures that are still missing.
    Routine FetchImages();
    /// False when no picture is missing.
    bool RequestMissingImages();

    bool fetched_ = false;
    /// The congratulation shown in this scene, which goes with it.
    QPointer<Node> congrats_;
    std::vector<BrelinCrossAdItem> datas_;
    std::vector<BrelinCrossAdItem> procceededDatas_;
};
