#include <QImage>
#include <QMetaType>
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include "match/hud/top_menu.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"
#include "player_data/record/user_datas.h"
#include "player_data/record/user_settings.h"
#include "shell/core/game_manager.h"
#include "support/match_driver.h"
#include "support/newcomer.h"
#include "table/scene/pool_game.h"
#include "workbench/lab.h"

namespace {

/// The first is an empty data folder, which starts with the tutorial.
const std::map<QString, std::optional<TestPlayer>> kMonkeySaves{
    {"first", std::nullopt},
    {"new", TestPlayer{.coins = 500, .cash = 0}},
    {"mid", TestPlayer{.coins = 48'250, .cash = 36, .level = 8}},
    {"rich", TestPlayer{.coins = 5'000'000'000, .cash = 100'000, .level = 60}},
};

/// Places that exist in the program but that no player can open in this build, with the reason.
const std::map<QString, QString> kUnreachable{
    {"EmptyScene", "a bare stage for tests; no scene leads to it"},
    {"LiteHomeScene", "no scene or button loads the light home screen"},
    {"TermServiceDialog", "nothing opens the terms of service in this build"},
    {"CongratsInstallDialog", "it needs a promoted game installed, and the promotion is off by default"},
    {"FreeCoinDialog", "nothing offers the free coins"},
    {"RankDialogs", "it follows the Play Games sign-in, which nothing starts"},
    {"TournamentBracketDialog", "nothing joins the first tournament, which the second replaces"},
    {"VideoBonusDialog", "nothing opens the first video ladder, which the second replaces"},
    {"mode Standard", "no entry joins a plain standard match"},
    {"mode Test", "no entry joins the test match"},
    {"mode Mission", "no entry joins a mission match"},
    {"mode Snooker", "no button joins snooker; only the workbench's soak plays it"},
};

/// Buttons that may rightly change nothing a player could tell, with the reason; a name that ends in "*" stands for
/// all that begin so.
const std::map<QString, QString> kMayChangeNothing{
    {"previousPage", "on a pager's first page it glides back to the page on show"},
    {"nextPage", "on a pager's last page it glides back to the page on show"},
    {"day*", "a day of the calendar that is already selected tells again what it told"},
    {"restore", "with its code field empty, the restore of coins asks for nothing"},
    {"previewCosmetic", "an avatar or a border already on preview is shown again as it stands"},
    {"useCosmetic", "the avatar already worn reads in use on its grey button, and a tap on it changes nothing"},
    {"prize", "an achievement's prize shows its steps while it is held, and a tap lets go before they show"},
};

/// Error lines that the game logs by design as it is played, with the reason; any other line is a fault.
const std::map<QString, QString> kPrescribedReports{
    {"CueDatas:BuyCue failed - cue is null",
     "a reward that grants a cue the player already owns unlocks nothing, and the collection says so"},
};

bool MayChangeNothing(const QString& kind) {
    return std::ranges::any_of(kMayChangeNothing, [&kind](const auto& entry) {
        const QString& name = entry.first;
        return name.endsWith('*') ? kind.startsWith(name.chopped(1)) : kind == name;
    });
}

/// Every dialog with a template, every scene and every mode of the match, by the names that `Monkey::Where` uses.
QStringList AllPlaces() {
    static const QRegularExpression kRoot(R"(^([A-Z]\w*)\s*\{)", QRegularExpression::MultilineOption);
    QHash<QString, QString> roots;
    for (const QString& path : Resources::List("", "qml")) {
        if (path.startsWith("qt-project.org")) continue;
        const auto root = kRoot.match(QString::fromUtf8(Resources::Read(path + ".qml").value_or("")));
        if (root.hasMatch()) roots.insert(path.section('/', -1), root.captured(1));
    }
    const auto classOf = [](const QString& type) { return QMetaType::fromName((type + "*").toUtf8()).metaObject(); };
    // A template may be built on another template, so its class is found along that chain.
    const auto isDialog = [&](QString type) {
        for (int depth = 0; depth < 8 && !type.isEmpty(); ++depth, type = roots.value(type)) {
            if (classOf(type) && classOf(type)->inherits(&BaseDialog::staticMetaObject)) return true;
        }
        return false;
    };
    // A template that others are built on is never opened by itself. Where a template shares its name with a class,
    // the class is meant.
    QSet<QString> bases;
    for (auto root = roots.cbegin(); root != roots.cend(); ++root) {
        if (root.value() != root.key() && !classOf(root.value())) bases << root.value();
    }
    QStringList places;
    for (auto root = roots.cbegin(); root != roots.cend(); ++root) {
        if (isDialog(root.value()) && !bases.contains(root.key())) places << root.key();
    }
    places << Resources::List("Scenes", "qml").replaceInStrings(QRegularExpression("^.*/"), "");
    for (const QString& path : Resources::List("UI/BattleScene", "qml")) {
        const QString name = path.section('/', -1);
        if (name.startsWith("TopMenu")) places << "mode " + name.mid(int(strlen("TopMenu")));
    }
    places.sort();
    return places;
}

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

/// Every visible item of class T at or below `root`; hidden branches, such as closed dialogs, are not entered.
template <class T>
std::vector<T*> FindVisible(QQuickItem* root) {
    std::vector<T*> found;
    const auto visit = [&found](const auto& self, QQuickItem* item) -> void {
        if (!item->isVisible()) return;
        if (T* match = qobject_cast<T*>(item)) found.push_back(match);
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    if (root) visit(visit, root);
    return found;
}

bool IsOpaque(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1) return false;
    }
    return true;
}

QString ClassOf(const QObject* object) {
    return QString(object->metaObject()->className()).section("_QML", 0, 0);
}

QString KindOf(const Button* button) {
    return button->objectName().isEmpty() ? ClassOf(button->parentItem()) : button->objectName();
}

/// What a player could tell apart before and after a tap: the screens open, the saved store, the sounds started and
/// the look of every visible item. The click that every button makes is the press's own feedback, not its effect.
struct Footprint {
    struct Look {
        QRectF box;
        qreal opacity = 1, scale = 1, rotation = 0;
        /// The text of a label, or the picture of a picture.
        QString shows;
        /// The fill, tint or text colour of the items that have one: a tab on show differs only in that.
        QVariant colour;
        bool operator==(const Look&) const = default;
    };

    QString where;
    QJsonObject store;
    QHash<QString, int> sounds;
    QHash<const QQuickItem*, Look> looks;

    static Footprint Take(const QString& where) {
        Footprint footprint{.where = where, .store = Preferences::Instance().Values()};
        footprint.sounds = static_cast<SilentOutput&>(AudioOutput::Instance()).timesPlayed;
        footprint.sounds.remove("button_click");
        const auto visit = [&footprint](const auto& self, const QQuickItem* item) -> void {
            if (!item->isVisible()) return;
            Look look{.box = {item->position(), item->size()},
                      .opacity = item->opacity(),
                      .scale = item->scale(),
                      .rotation = item->rotation(),
                      .colour = item->property("color")};
            if (const auto* label = qobject_cast<const Label*>(item))
                look.shows = label->Text();
            else if (const auto* picture = qobject_cast<const Picture*>(item))
                look.shows = picture->GetSprite();
            footprint.looks.insert(item, look);
            for (const QQuickItem* child : item->childItems()) self(self, child);
        };
        visit(visit, World::Current().Canvas());
        return footprint;
    }

    /// Whether a player could tell `after` from this one. Items in `moving` were seen changing by themselves, so only
    /// their appearing or vanishing counts.
    bool Differs(const Footprint& after, const QSet<const QQuickItem*>& moving) const {
        if (after.where != where || after.store != store || after.sounds != sounds) return true;
        if (after.looks.size() != looks.size()) return true;
        for (auto look = after.looks.cbegin(); look != after.looks.cend(); ++look) {
            const auto seen = looks.find(look.key());
            if (seen == looks.end() || (seen.value() != look.value() && !moving.contains(look.key()))) return true;
        }
        return false;
    }

    /// Whether nothing appeared, vanished or moved from here to `later`; what only pulses or counts is still.
    bool IsStill(const Footprint& later, const QSet<const QQuickItem*>& moved) const {
        if (later.looks.size() != looks.size()) return false;
        return std::ranges::none_of(moved, [&](const QQuickItem* item) {
            return !looks.contains(item) || looks.value(item).box != later.looks.value(item).box;
        });
    }

    /// The items whose look differs between the two.
    static QSet<const QQuickItem*> Moved(const Footprint& from, const Footprint& to) {
        QSet<const QQuickItem*> moved;
        for (auto look = to.looks.cbegin(); look != to.looks.cend(); ++look) {
            if (from.looks.value(look.key(), {.opacity = -1}) != look.value()) moved << look.key();
        }
        return moved;
    }
};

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
        ++moves_[move.name];
        (this->*move.play)();
        // Else Qt hit-tests the whole tree for hover in every frame, which the game has no use for.
        game_.LeaveWindow();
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
        QStringList visited;
        for (const auto& [place, events] : places_) visited << Format("{0} {1}", place, events);
        Lab::Print("events spent in: " + visited.join(", "));
        const QStringList all = AllPlaces();
        QStringList unvisited;
        for (const QString& place : all) {
            if (!places_.contains(place) && !kUnreachable.contains(place)) unvisited << place;
        }
        Lab::Print("not visited: " + (unvisited.isEmpty() ? "none" : unvisited.join(", ")));
        QStringList unlisted;
        for (const auto& [place, events] : places_) {
            if (!all.contains(place)) unlisted << place;
        }
        if (!unlisted.isEmpty()) Fault("places missing from the list of all: " + unlisted.join(", "));
        for (const auto& [place, reason] : kUnreachable) Lab::Print(Format("out of reach: {0}, as {1}", place, reason));
        QStringList inert;
        for (const auto& [button, times] : inert_) inert << Format("{0} ({1})", button, times);
        Lab::Print("buttons that changed nothing: " + (inert.isEmpty() ? "none" : inert.join(", ")));
        for (const auto& [button, reason] : kMayChangeNothing)
            Lab::Print(Format("may change nothing: {0}, as {1}", button, reason));
        QStringList prescribed;
        for (const auto& [line, times] : prescribed_) prescribed << Format("\"{0}\" ({1})", line, times);
        Lab::Print("reports by design: " + (prescribed.isEmpty() ? "none" : prescribed.join(", ")));
        for (const auto& [line, reason] : kPrescribedReports)
            Lab::Print(Format("may be reported: \"{0}\", as {1}", line, reason));
        QStringList moves;
        for (const auto& [name, times] : moves_) moves << Format("{0} {1}", name, times);
        Lab::Print("moves made: " + moves.join(", "));
        lab_.Report("events", double(events_));
        lab_.Report("restarts", double(moves_["restart"]));
        lab_.Report("clockJumps", double(moves_["clock"]));
        lab_.Report("places", double(visited.size()));
        lab_.Report("unvisited", double(unvisited.size()));
        lab_.Report("inertButtons", double(inert_.size()));
        lab_.Report("faults", double(faults_.size()), "none", faults_.isEmpty());
    }

private:
    struct Move {
        const char* name;
        int weight;
        void (Monkey::*play)();
    };

    static constexpr int kLongestPauseFrames = 20;
    /// Long enough for a tap to open a dialog, start a tween or a sound, and for the button to rise again.
    static constexpr int kSettleFrames = 12;
    /// A slower effect, such as a closing fade, ends within this.
    static constexpr int kLongestEffectFrames = 48;
    static constexpr int kTriesWhenTrapped = 60;
    static constexpr float kLongestWait = 12;
    static constexpr float kLongestIdle = 90;
    static constexpr int kLongestJump = 3 * 24 * 3600;

    const Move& ChooseMove() {
        static constexpr Move kMoves[] = {
            {"button", 120, &Monkey::TapButton}, {"tap", 20, &Monkey::TapAnywhere}, {"drag", 30, &Monkey::Drag},
            {"escape", 14, &Monkey::Escape},     {"type", 2, &Monkey::Type},        {"wait", 10, &Monkey::Wait},
            {"clock", 2, &Monkey::JumpClock},    {"restart", 1, &Monkey::Relaunch}, {"idle", 2, &Monkey::Idle},
            {"shoot", 8, &Monkey::Shoot},
        };
        int total = 0;
        for (const Move& move : kMoves) total += move.weight;
        int roll = random_.Range(0, total);
        return *std::ranges::find_if(kMoves, [&roll](const Move& move) { return (roll -= move.weight) < 0; });
    }

    QVector2D AnyPoint() { return {random_.Range(0.0f, Screen::Width()), random_.Range(0.0f, Screen::Height())}; }

    /// A button that a tap would reach. Those tapped least on this screen come first, which leads into the game's far
    /// corners.
    Button* AnyButton() {
        Node* canvas = World::Current().Canvas();
        const QString where = Where();
        std::multimap<float, Button*> candidates;
        for (Button* button : FindVisible<Button>(canvas))
            candidates.emplace(random_.Value() * float(1 + taps_[where + KindOf(button)]), button);
        for (const auto& [rank, button] : candidates) {
            if (AreaAt(canvas, Screen::ToWindow(Harness::CentreOf(button))) == button) return button;
        }
        return nullptr;
    }

    void TapButton() {
        // What moves by itself meanwhile, such as a countdown or a shine, is no sign of the tap. The button is chosen
        // after those frames, because a dialog that closes by itself or a scene that changes may take it away.
        const Footprint idle = Footprint::Take(Where());
        game_.Step(kSettleFrames);
        const Button* button = AnyButton();
        triesWithoutButton_ = button ? 0 : triesWithoutButton_ + 1;
        if (triesWithoutButton_ == kTriesWhenTrapped) Fault("the player is trapped: no button can be reached");
        if (!button) return TapAnywhere();
        const QString kind = KindOf(button);
        const QString where = Where();
        doing_ += " " + kind;
        ++taps_[where + kind];
        const Footprint before = Footprint::Take(where);

        const QSet<const QQuickItem*> moving = Footprint::Moved(idle, before);
        // A button that shows it cannot be pressed, one on a screen that is fading in or out, and the tab of the page
        // on show may rightly do nothing. While something slides, as a page or a list does, there is no telling what
        // the tap changed.
        const auto* toggle = qobject_cast<const Toggle*>(button);
        const bool pressable = button->Interactable() && IsOpaque(button) &&
                               !(toggle && toggle->exclusive && toggle->IsOn()) && idle.IsStill(before, moving);
        game_.Tap(button);
        game_.LeaveWindow();
        for (int frames = 0; frames < kLongestEffectFrames; frames += kSettleFrames / 3) {
            game_.Step(kSettleFrames / 3);
            if (!pressable || World::Current().IsQuitting()) return;
            if (before.Differs(Footprint::Take(Where()), moving)) return;
        }
        if (MayChangeNothing(kind)) return;
        ++inert_[Format("{0} in {1}", kind, where)];
        if (events_ >= traceFrom_) Lab::Print(Format("{0}: {1} changed nothing", events_, kind));
    }

    void TapAnywhere() { game_.Tap(AnyPoint()); }

    /// From a control, so that sliders and the cue are moved more often than chance would have it.
    void Drag() {
        std::vector<PointerArea*> areas = FindVisible<PointerArea>(World::Current().Canvas());
        std::erase_if(areas, [](PointerArea* area) { return qobject_cast<Button*>(area); });
        const auto chosen = size_t(random_.Range(0, int(areas.size()) + 1));
        const QVector2D from = chosen < areas.size() ? Harness::CentreOf(areas[chosen]) : AnyPoint();
        game_.Drag(from, AnyPoint());
    }

    void Escape() { game_.PressKey(Qt::Key_Escape); }
    void Type() { game_.Type("<b>{0}\"é"); }
    void Wait() { game_.Wait(random_.Range(0.0f, kLongestWait)); }
    void JumpClock() { game_.SkipTime(random_.Range(-kLongestJump / 2, kLongestJump)); }

    /// At the player's turn, the shot that the bot would choose, aimed as a skilled player would; else a drag. Such
    /// shots end matches, which leads to the results, the rewards and the levels.
    void Shoot() {
        if (!MatchDriver::IsUsersTurn()) return Drag();
        const bool chosen = std::exchange(UserSettingData::Instance().isTapToBall, true);
        MatchDriver(game_).PlayPlannedShot();
        UserSettingData::Instance().isTapToBall = chosen;
    }

    /// In a match, a player who looks away lets the clock and the bot play on, which is how many matches end; elsewhere
    /// this is a short wait.
    void Idle() {
        if (!PoolGame::Find()) return Wait();
        game_.Wait(random_.Range(kLongestWait, kLongestIdle));
    }

    /// A player still in the tutorial is led back into it; anyone else comes home.
    void Relaunch() {
        game_.Restart();
        ++places_[SceneName::SCENE_LOADING];
        Newcomer newcomer(game_);
        newcomer.onTerms = [this] { NotePlaces(); };
        const bool launched = newcomer.Launch();
        if (!launched ||
            (TutorialDatas::IsTutorialCompleted() && World::Current().SceneName() != SceneName::SCENE_HOME))
            Fault("a restart does not lead home");
    }

    /// The scene, the mode of the match when there is one, and the open dialogs from the bottom up.
    static QStringList Here() {
        QStringList here{World::Current().SceneName()};
        if (const PoolGame* match = PoolGame::Find(); match && match->GetTopMenu())
            here << "mode " + ClassOf(match->GetTopMenu()).mid(int(strlen("TopMenu")));
        for (const QPointer<BaseDialog>& dialog : GameManager::Instance().OpenDialogs()) {
            if (dialog) here << ClassOf(dialog);
        }
        return here;
    }

    static QString Where() { return Here().join(" > "); }

    void NotePlaces() {
        for (const QString& place : Here()) ++places_[place];
    }

    void CheckBalances() {
        for (const BoosterType type : {BoosterType::COIN, BoosterType::CASH}) {
            if (UserDatas::Instance().Balance(type) < 0)
                Fault(Format("the balance of kind {0} is negative", int(type)));
        }
    }

    void ReportErrors() {
        for (const QString& line : game_.TakeErrors()) {
            if (kPrescribedReports.contains(line))
                ++prescribed_[line];
            else
                Fault(line);
        }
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
    /// Taps on a button that changed nothing a player could tell, by the button and the screen.
    std::map<QString, int> inert_;
    /// How often each of the error lines that the game logs by design has come.
    std::map<QString, int> prescribed_;
    std::map<QString, int> moves_;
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
