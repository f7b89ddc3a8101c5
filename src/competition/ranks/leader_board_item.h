#pragma once

#include <QImage>

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "shell/core/mono_singleton.h"

/// Pictures by key, for the run.
class BrelinSpriteCacher : public MonoSingleton<BrelinSpriteCacher> {
public:
    /// Downloads the picture unless the key has one. `callback` gets the key and the sprite, which is empty on failure.
    /// A downloaded picture is an avatar's size, and lasts as long as the shared pictures keep it.
    void GetSprite(const QString& key, const QString& url, const Callback<QString, Sprite>& callback);
    /// The first picture given for a key stays.
    Sprite GetSprite(const QString& key, const QImage& texture);

private:
    QHash<QString, Sprite> dictSpr_;
    QHash<QString, QString> downloadedUrls_;
};

/// A row of the games service's scores. It shows "unknown" until it is given the player's profile.
class LeaderBoardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/Ranks/ScoreRow";

    WIRED(Label, txtName)
    WIRED(Picture, imgIcon)
    WIRED(Label, txtNum)
    WIRED(Label, txtScore)

    void SetValue(const QString& uuid, int rank, qint64 score);
    /// Ignored when the row shows someone else by now.
    void UpdateUserDisplay(const QString& uuid, const QString& userName, const QImage& picture);

    /// 1500 is "1.5K" and 2,000,000 is "2.0M".
    static QString ShortScore(qint64 score);

private:
    QString uuid_;
};
