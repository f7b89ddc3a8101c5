#pragma once

#include <QHash>
#include <QString>

/// The stars and the score of each puzzle level that has been played.
class MissionRecords {
public:
    /// Replaces the level's result, also with a worse one.
    void Record(const QString& name, int star, int score) { records_[name] = {score, star}; }

    int GetHighScore(const QString& name) const { return records_.value(name).HighScore; }
    int GetStar(const QString& name) const { return records_.value(name).Star; }
    int GetTotleStar() const;
    /// Of the chapter's levels up to the furthest one reached.
    int GetChapterStars(int chapter) const;

private:
    struct MRecord {
        int HighScore = 0;
        int Star = 0;
    };

    QHash<QString, MRecord> records_;
};

struct LayoutInfoKey {
    int Chapter = 0;
    int Level = 0;

    static LayoutInfoKey GenerateKey(int chapter, int level) { return {chapter, level}; }
    bool operator==(const LayoutInfoKey&) const = default;
    friend size_t qHash(LayoutInfoKey key, size_t seed = 0) {
        return qHash(key.Chapter, seed) + qHash(key.Level, seed);
    }
};

/// What a puzzle level asks of the player.
struct LayoutInfo {
    int Chapter = 0;
    int Level = 0;
    // The scores that earn one, two and three stars.
    int Star1 = 0;
    int Star2 = 0;
    int Star3 = 0;
    /// The stars that open it.
    int OpenStar = 0;
    int Cost = 0;

    int GetStarWithScore(int score) const;
};

struct ChapterInfo {
    int chapter = 0;
    QString name;
    QString imageName;
};

enum class AchieveType { Finish, FinishWithTriangularPole };

/// A goal that is set on a puzzle level.
struct AchieveInfo {
    int id = 0;
    QString name;
    AchieveType type = AchieveType::Finish;
    QString level;
    int goal = 0;
    int DescriptionID = 0;
    QString Description;
    QString IconName;
};
