/*
 * Tours the home screen by tapping its tabs and buttons, to learn which buttons open no dialog,
 * and separately samples the canvas frame by frame for items that change where nobody can see
 * them. The tour taps a tab, then opens and closes each dialog listed under it, so every button
 * starts from a screen with the last dialog closed. Both parts drive the running game through the
 * `Harness` they are given, and the tour needs the home scene loaded first.
 */
#include "support/home_tour.h"

#include <QQuickItem>
#include <functional>
#include <map>
#include <set>

#include "shell/core/game_manager.h"
#include "support/stand_in_play.h"

// The first entry is also the tab that the tour goes back to when it ends. A button has to stand
// under the tab that shows it, because no other tab is tapped before it.
const std::vector<HomeTab> kHomeDialogs{
    {"roomsTab",
     {"profile", "settings", "missions", "achievements", "challenge", "shop", "cues", "daily", "ranks", "boxShop",
      "vip", "cardShop", "videoBonus", "deals", "news", "piggyBank", "offers"}},
    {"specialTab", {"champion"}},
    {"miniGamesTab", {"wheel", "slot"}},
    {"moreGamesTab", {"moreGamesNews"}},
    {"tournamentsTab", {"tournament0"}},
};

bool OpenAndClose(Harness& game, const std::function<void()>& open) {
    constexpr float kOpeningSeconds = 1;
    open();
    game.Wait(kOpeningSeconds);
    // Read before anything closes. It counts whatever dialog is open, so one left over from
    // earlier would also make this true.
    const bool opened = !GameManager::Instance().OpenDialogs().isEmpty();
    game.PressKey(Qt::Key_Escape);
    GameManager::Instance().CloseAllDialog();
    game.Wait(kOpeningSeconds);
    // An ad can come up only once the dialog has closed, so it is looked for after the second
    // wait.
    if (game.Find("closeAd")) CloseAd(game);
    return opened;
}

QStringList OpenAndCloseEveryHomeDialog(Harness& game) {
    constexpr float kOpeningSeconds = 1;
    QStringList openedNothing;
    for (const auto& [tab, buttons] : kHomeDialogs) {
        game.Tap(tab);
        game.Wait(kOpeningSeconds);
        for (const QString& button : buttons) {
            if (!OpenAndClose(game, [&] { game.Tap(button); })) openedNothing << button;
        }
    }
    game.Tap(kHomeDialogs.front().tab);
    game.Wait(kOpeningSeconds);
    return openedNothing;
}

namespace {

/// Hidden, or faded away with an item that holds it.
bool IsOutOfSight(const QQuickItem* item) {
    // Qt already reports an item as not visible when a parent is hidden, but `opacity` is the
    // item's own value, hence the walk up the parents below.
    if (!item->isVisible()) return true;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->opacity() == 0) return true;
    }
    return false;
}

std::map<const QQuickItem*, QVariantList> LooksOfEveryItem() {
    std::map<const QQuickItem*, QVariantList> looks;
    for (const QQuickItem* item : FindAll<QQuickItem>(World::Current().Canvas())) {
        QVariantList& look = looks[item];
        look << item->position() << item->size() << item->scale() << item->rotation() << item->opacity();
        // An item without one of these properties gives an invalid QVariant, which is equal from
        // frame to frame and so never counts as a change.
        for (const char* name : {"color", "fillAmount"}) look << item->property(name);
    }
    return looks;
}

}  // namespace

QStringList MovingOutOfSight(Harness& game) {
    QStringList moving;
    const auto describe = [](const QObject* object) {
        QStringList path;
        // At most four class names, cut before "_QML": `Button_QML_12` becomes `Button`.
        for (const QObject* at = object; at && path.size() < 4; at = at->parent())
            path << QString(at->metaObject()->className()).section("_QML", 0, 0);
        return path.join(" in ");
    };
    // An item counts when it was out of sight both before and after a frame, so that one fading in or out does not.
    const auto outOfSight = [] {
        std::set<const QQuickItem*> items;
        for (const QQuickItem* item : FindAll<QQuickItem>(World::Current().Canvas())) {
            if (IsOutOfSight(item)) items.insert(item);
        }
        return items;
    };
    std::map<const QQuickItem*, QVariantList> looks = LooksOfEveryItem();
    std::set<const QQuickItem*> unseen = outOfSight();
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        const auto now = LooksOfEveryItem();
        const auto unseenNow = outOfSight();
        for (const auto& [item, look] : now) {
            // Only items in `now` are dereferenced. One destroyed since the last frame is left as
            // a bare key in the older maps.
            if (unseen.contains(item) && unseenNow.contains(item) && looks.contains(item) && looks[item] != look)
                moving << describe(item);
        }
        looks = now;
        unseen = unseenNow;
    }
    for (const QObject* object : World::Current().Canvas()->findChildren<QObject*>()) {
        const bool animates = object->inherits("QQuickAbstractAnimation") || object->inherits("QQuickParticleSystem");
        const auto* owner = qobject_cast<const QQuickItem*>(object->parent());
        // An animation inside a group has the group as its parent, not an item, so `owner` is null
        // and it is passed over.
        if (animates && owner && IsOutOfSight(owner) && object->property("running").toBool() &&
            !object->property("paused").toBool())
            moving << describe(object);
    }
    // An item that moves in all 30 frames would otherwise be listed 30 times.
    moving.removeDuplicates();
    return moving;
}
