#include <QImage>
#include <QSet>
#include <optional>

#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/text.h"
#include "platform/ui/button.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "support/newcomer.h"
#include "workbench/lab.h"

namespace {

/// The first is an empty data folder, which starts with the tutorial.
const std::map<QString, std::optional<TestPlayer>> kMonkeySaves{
    {"first", std::nullopt},
    {"new", TestPlayer{.coins = 500, .cash = 0}},
    {"mid", TestPlayer{.coins = 48'250, .cash = 36, .level = 8}},
    {"rich", TestPlayer{.coins = 5'000'000'000, .cash = 100'000, .level = 60}},
};

/// The area at or below `item` that a press at the window's `point` lands on.
PointerArea* AreaAt(QQuickItem* item, QPointF point) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const auto isInside = [&] { return item->contains(item->mapFromScene(point)); };
    if (item->clip() && !isInside()) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PointerArea* area = AreaAt(*child, point)) return area;
    }
    auto* area = qobject_cast<PointerArea*>(item);
    return area && isInside() ? area : nullptr;
}

QString ClassOf(const QObject* object) {
    return QString(object->metaObject()->className()).section("_QML", 0, 0);
}

QString KindOf(const Button* button) {
    return button->objectName().isEmpty() ? ClassOf(button->parentItem()) : button->objectName();
}

/// Plays at random with the real pointer, and watches for what must never happen.
class Monkey {
public:
    Monkey(Lab& lab, quint64 seed, qint64 traceFrom)
        : lab_(lab), game_({.seed = seed}), random_(seed), traceFrom_(traceFrom) {}

    /// From a player who has finished the tutorial, or from nothing, into the first lesson.
    void Start(const std::optional<TestPlayer>& player) {
        if (!player) return Relaunch();
        game_.StartPlayer(*player);
        game_.GoHome();
    }

    void PlayEvent() {
        ++events_;
        const Move& move = ChooseMove();
        doing_ = move.name;
        (this->*move.play)();
        if (events_ >= traceFrom_) Lab::Print(Format("{0}: {1} in {2}", events_, doing_, Where()));
        game_.Step(random_.Range(0, kLongestPauseFrames));
        if (World::Current().IsQuitting()) Relaunch();
        NotePlaces();
        CheckBalances();
        ReportErrors();
    }

    void Finish() {
        Relaunch();
        ReportErrors();
        QStringList places;
        for (const auto& [place, events] : places_) places << Format("{0} {1}", place, events);
        Lab::Print("events spent in: " + places.join(", "));
        lab_.Report("events", double(events_));
        lab_.Report("places", double(places.size()));
        lab_.Report("faults", double(faults_.size()), "none", faults_.isEmpty());
    }

private:
    struct Move {
        const char* name;
        int weight;
        void (Monkey::*play)();
    };

    static constexpr int kLongestPauseFrames = 20;
    static constexpr int kTriesWhenTrapped = 60;
    static constexpr float kLongestWait = 12;
    static constexpr int kLongestJump = 3 * 24 * 3600;

    const Move& ChooseMove() {
        static constexpr Move kMoves[] = {
            {"button", 120, &Monkey::TapButton}, {"tap", 20, &Monkey::TapAnywhere}, {"drag", 30, &Monkey::Drag},
            {"escape", 14, &Monkey::Escape},     {"type", 2, &Monkey::Type},        {"wait", 10, &Monkey::Wait},
            {"clock", 2, &Monkey::JumpClock},    {"restart", 1, &Monkey::Relaunch},
        };
        int total = 0;
        for (const Move& move : kMoves) total += move.weight;
        int roll = random_.Range(0, total);
        return *std::ranges::find_if(kMoves, [&roll](const Move& move) { return (roll -= move.weight) < 0; });
    }

    QVector2D AnyPoint() { return {random_.Range(0.0f, Screen::Width()), random_.Range(0.0f, Screen::Height())}; }

    /// A button that a tap would reach. Those tapped least come first, which leads into the game's far corners.
    Button* AnyButton() {
        Node* canvas = World::Current().Canvas();
        std::multimap<float, Button*> candidates;
        for (Button* button : FindAll<Button>(canvas)) {
            if (button->isVisible()) candidates.emplace(random_.Value() * float(1 + taps_[KindOf(button)]), button);
        }
        for (const auto& [rank, button] : candidates) {
            if (AreaAt(canvas, Screen::ToWindow(Harness::CentreOf(button))) == button) return button;
        }
        return nullptr;
    }

    void TapButton() {
        const Button* button = AnyButton();
        triesWithoutButton_ = button ? 0 : triesWithoutButton_ + 1;
        if (triesWithoutButton_ == kTriesWhenTrapped) Fault("the player is trapped: no button can be reached");
        if (!button) return TapAnywhere();
        doing_ += " " + KindOf(button);
        ++taps_[KindOf(button)];
        game_.Tap(button);
    }

    void TapAnywhere() { game_.Tap(AnyPoint()); }

    /// From a control, so that sliders and the cue are moved more often than chance would have it.
    void Drag() {
        std::vector<PointerArea*> areas = FindAll<PointerArea>(World::Current().Canvas());
        std::erase_if(areas, [](PointerArea* area) { return !area->isVisible() || qobject_cast<Button*>(area); });
        const auto chosen = size_t(random_.Range(0, int(areas.size()) + 1));
        const QVector2D from = chosen < areas.size() ? Harness::CentreOf(areas[chosen]) : AnyPoint();
        game_.Drag(from, AnyPoint());
    }

    void Escape() { game_.PressKey(Qt::Key_Escape); }
    void Type() { game_.Type("<b>{0}\"é"); }
    void Wait() { game_.Wait(random_.Range(0.0f, kLongestWait)); }
    void JumpClock() { game_.SkipTime(random_.Range(-kLongestJump / 4, kLongestJump)); }

    /// A player still in the tutorial is led back into it; anyone else comes home.
    void Relaunch() {
        game_.Restart();
        const bool launched = Newcomer(game_).Launch();
        if (!launched ||
            (TutorialDatas::IsTutorialCompleted() && World::Current().SceneName() != SceneName::SCENE_HOME))
            Fault("a restart does not lead home");
    }

    static QString Where() {
        QStringList where{World::Current().SceneName()};
        for (const QPointer<BaseDialog>& dialog : GameManager::Instance().OpenDialogs()) {
            if (dialog) where << ClassOf(dialog);
        }
        return where.join(" > ");
    }

    void NotePlaces() {
        ++places_[World::Current().SceneName()];
        for (const QPointer<BaseDialog>& dialog : GameManager::Instance().OpenDialogs()) {
            if (dialog) ++places_[ClassOf(dialog)];
        }
    }

    void CheckBalances() {
        for (const BoosterType type : {BoosterType::COIN, BoosterType::CASH}) {
            if (UserDatas::Instance().Balance(type) < 0)
                Fault(Format("the balance of kind {0} is negative", int(type)));
        }
    }

    void ReportErrors() {
        for (const QString& line : game_.TakeErrors()) Fault(line);
    }

    void Fault(const QString& fault) {
        if (faults_.contains(fault)) return;
        faults_ << fault;
        lab_.Fail(Format("event {0} ({1}): {2}", events_, doing_, fault));
    }

    Lab& lab_;
    Harness game_;
    Random random_;
    qint64 traceFrom_;
    qint64 events_ = 0;
    int triesWithoutButton_ = 0;
    QString doing_;
    QHash<QString, int> taps_;
    std::map<QString, int> places_;
    QSet<QString> faults_;
};

}  // namespace

LAB_COMMAND(monkey, "[--events N] [--seed S] [--save first|new|mid|rich] [--picture FILE] [--trace FROM]") {
    const auto save = kMonkeySaves.find(lab.Option("save", "mid"));
    if (save == kMonkeySaves.end()) return lab.Fail("the saves are first, new, mid and rich");

    // A seed replays its run, and --trace prints each event from the one given, to follow it up to a fault.
    Monkey monkey(lab, quint64(lab.Number("seed", 1)), lab.Number("trace", std::numeric_limits<qint64>::max()));
    monkey.Start(save->second);
    for (qint64 left = lab.Number("events", 2000); left > 0; --left) monkey.PlayEvent();
    if (const QString file = lab.Option("picture"); !file.isEmpty() && !World::Current().Grab().save(file))
        lab.Fail("cannot draw or save " + file);
    monkey.Finish();
}
