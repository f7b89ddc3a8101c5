#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "player_data/widgets/level_info_dialog.h"

/// A level and the bar towards the next; `KitLevel` draws it.
class UserLevel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgLevelBar)
    /// Rides the end of the bar, across the width of `bg`.
    WIRED(Node, particle)
    WIRED(Label, levelText)
    WIRED(Node, bg)
    /// Optional; the template binds to it.
    Q_PROPERTY(LevelInfoDialog* levelInfo MEMBER levelInfo NOTIFY levelInfoChanged)
    LevelInfoDialog* levelInfo = nullptr;
    Q_SIGNAL void levelInfoChanged();
    /// Whether it is the player's own and follows the profile. Otherwise code calls `ShowLevel`.
    TUNED(bool, followsProfile, true)

    /// Moves the bar to `progress`, a fraction.
    void ShowLevel(int level, float progress);
    void Clear();

    /// Opens or closes `levelInfo`.
    Q_INVOKABLE void OnSelect();
    Q_INVOKABLE void OnDeselect();
    /// For debugging: grants what is missing for the next level.
    void TestAddExp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayerLevel();
    void SetFill(float fill);
};
