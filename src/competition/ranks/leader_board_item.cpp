/*
 * Fills the score rows and finds the pictures for them. A row first gets its rank and score under
 * a placeholder name, and the profile follows later, matched by `uuid_`. Pictures handed in
 * directly are held by key, while for downloaded ones only the address is remembered and the
 * shared cache holds the picture.
 */
#include "competition/ranks/leader_board_item.h"

#include "competition/leaderboard/board_texts.h"
#include "platform/net/picture_cache.h"
#include "player_data/widgets/user_avatar.h"
#include "shell/utilities/game_utils.h"

void BrelinSpriteCacher::GetSprite(const QString& key, const QString& url, const Callback<QString, Sprite>& callback) {
    if (dictSpr_.contains(key)) return callback(key, dictSpr_.value(key));
    constexpr QSize kLargest = AvatarPicture::kLargestDownload;
    // On a hit the callback runs before this method returns.
    if (const Sprite kept = PictureCache::Instance().Find(downloadedUrls_.value(key), kLargest); !kept.isEmpty())
        return callback(key, kept);
    const auto keep = [this, key, url, callback](const Sprite& picture) {
        // A failed download isn't remembered, so the next request for the key tries again.
        if (!picture.isEmpty()) downloadedUrls_[key] = url;
        callback(key, picture);
    };
    PictureCache::Instance().Fetch(url, kLargest, {this, keep});
}

Sprite BrelinSpriteCacher::GetSprite(const QString& key, const QImage& texture) {
    if (texture.isNull()) return {};
    if (!dictSpr_.contains(key)) dictSpr_[key] = Resources::AddSprite(texture);
    return dictSpr_.value(key);
}

void LeaderBoardItem::SetValue(const QString& uuid, int rank, qint64 score) {
    uuid_ = uuid;
    txtNum->SetText(Format("#{0}", rank));
    txtScore->SetText(ShortScore(score));
    txtName->SetText(BoardTexts::Get("RANK_UNKNOWN"));
}

void LeaderBoardItem::UpdateUserDisplay(const QString& uuid, const QString& userName, const QImage& picture) {
    if (uuid != uuid_) return;
    txtName->SetPlainText(userName);
    if (!picture.isNull()) imgIcon->SetSprite(BrelinSpriteCacher::Instance().GetSprite(uuid, picture));
}

QString LeaderBoardItem::ShortScore(qint64 score) {
    const QStringList groups = GameUtils::FormatMoneyDot(score).split('.');
    if (groups.size() == 1) return groups.first();
    const QStringList suffixes{"K", "M", "B", "T", "Qa", "Qi"};
    // The group count picks the suffix: 1,234,567 has three groups, so index 1 gives "1.2M". The
    // digit is cut, not rounded. Seven groups, the most a `qint64` needs, reach the last suffix.
    return Format("{0}.{1}{2}", groups[0], groups[1].left(1), suffixes[groups.size() - 2]);
}
