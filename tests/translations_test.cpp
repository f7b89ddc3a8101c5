/*
 * Checks the translations from two sides. The first test reads the language files straight from
 * the resources and holds each one against English, key by key. The others go through the shared
 * Terms and LanguageManager, as the game does: TableTexts pairs the English of the config tables
 * with the terms built from their ids, and the later tests switch the language and look at what
 * DisplayName returns and at what size the labels are drawn. The language is shared state, so a
 * test that depends on one sets it before it reads a text.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "cues/collection/shop_cue_configs.h"
#include "match/chat/chat_configs.h"
#include "match/entry/game_room_configs.h"
#include "platform/engine/resources.h"
#include "platform/engine/terms.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_asset_configs.h"
#include "support/game_test.h"

namespace {

// A file that is missing or does not parse gives an empty object, the same as a file without
// texts. For a translation this fails the test at each English key.
QJsonObject TextsOf(const QString& language, const QString& category) {
    return QJsonDocument::fromJson(Resources::Read("Languages/" + language + "/" + category + ".json").value_or(""))
        .object();
}

/// The placeholders and markup tags of a text, in any order.
QStringList Marks(const QString& text) {
    // Matches placeholders such as {0} and the opening and closing forms of three tags. The \b
    // keeps a longer tag such as <br> from passing as <b>. Attributes belong to the match, so a
    // translation that changes a colour's value differs from the English.
    static const QRegularExpression mark(R"(\{\d+\}|</?(color|size|b)\b[^>]*>)");
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) marks << match.captured();
    // Sorted because a translation may reorder its words: "{1} of {0}" and "{0} of {1}" both give
    // {0}, {1}. Duplicates stay, so a placeholder used twice in English has to be used twice in
    // the translation.
    marks.sort();
    return marks;
}

using TranslationsTest = GameTest;

TEST_F(TranslationsTest, EveryLanguageHasEveryTextWithItsPlaceholders) {
    for (const QString category : {"Commons", "Feature", "Games", "Tutorial"}) {
        const QJsonObject english = TextsOf("English", category);
        // An unreadable English file would leave the loop over its keys empty, and the category
        // would pass with nothing compared.
        ASSERT_FALSE(english.isEmpty());
        for (const QString& language : Terms::AllLanguages()) {
            const QJsonObject texts = TextsOf(language, category);
            // The English keys lead, so a key that exists only in another language goes unnoticed
            // here.
            for (const QString& key : english.keys()) {
                // A key that is absent or holds something other than a string becomes an empty
                // text, which the next check rejects.
                const QString text = texts[key].toString();
                EXPECT_TRUE(!text.isEmpty() && Marks(text) == Marks(english[key].toString()))
                    << qPrintable(language + "/" + category + "/" + key);
            }
        }
    }
}

/// Every name and line that a table holds in English, with the term that translates it.
std::vector<std::pair<QString, QString>> TableTexts() {
    std::vector<std::pair<QString, QString>> texts;
    for (const BoosterConfig& booster : GameAssetConfigs::Instance().boosters)
        texts.emplace_back(Format("Feature/BOOSTER_NAME_{0}", int(booster.type)), booster.name);
    for (const ShopCueConfig& cue : ShopCueConfigs::Instance().configs)
        texts.emplace_back("Feature/CUE_NAME_" + cue.id, cue.cueName);
    for (const GameRoomConfig& room : GameRoomConfigs::Instance().configs)
        texts.emplace_back(Format("Games/ROOM_NAME_{0}", room.logId), room.name);
    for (const GameRoomConfig& room : TournamentRoomConfigs::Instance().configs)
        texts.emplace_back(Format("Games/ROOM_NAME_{0}", room.logId), room.name);
    for (const ChatConfig& mood : ChatConfigs::Instance().chatConfigs) {
        // Lines are numbered by position, so the second line of mood type 2 has the term
        // Games/CHAT_LINE_2_1. Inserting a line in the middle of a mood shifts the terms of all
        // lines after it.
        for (int line = 0; line < std::ssize(mood.strContents); ++line)
            texts.emplace_back(Format("Games/CHAT_LINE_{0}_{1}", int(mood.type), line), mood.strContents[line]);
    }
    return texts;
}

TEST_F(TranslationsTest, EveryTableTextHasATermThatSaysTheSameInEnglish) {
    const std::vector<std::pair<QString, QString>> texts = TableTexts();
    // Guards against tables that have not loaded: with no rows the loop below would have nothing
    // to fail on.
    EXPECT_GT(texts.size(), 100u);
    for (const auto& [term, english] : texts) {
        EXPECT_TRUE(Terms::Instance().Has(term)) << qPrintable(term);
        // No language is chosen in this test, so the comparison relies on Terms giving English at
        // the start.
        EXPECT_EQ(Terms::Instance().Translate(term), english) << qPrintable(term);
    }
}

TEST_F(TranslationsTest, TableTextsAreShownInThePlayersLanguage) {
    StartPlayer();
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    const ShopCueConfig* maple = ShopCueConfigs::Instance().GetConfig("maple_leaf");
    ASSERT_TRUE(maple);
    EXPECT_EQ(maple->DisplayName(), "Ahornblatt");
    EXPECT_EQ(GameAssetConfigs::Instance().GetBooster(BoosterType::BOX_NOMAL)->DisplayName(), "Normale Box");
    EXPECT_EQ(GameRoomConfigs::Instance().GetRoomConfigById(0)->DisplayName(), "Hafenkneipe");
    EXPECT_EQ(ChatConfigs::Instance().GetChatContentString(ChatType::COMPLIMENT, 0), "Schöner Stoß!");
    // Asking for a line number that the mood does not have gives an empty text.
    EXPECT_EQ(ChatConfigs::Instance().GetChatContentString(ChatType::COMPLIMENT, 9), "");

    // A row that the texts do not know yet keeps its table's English, quietly.
    ShopCueConfig prototype = *maple;
    // The new id belongs to a copy, so the shared table keeps its own row.
    prototype.id = "prototype";
    prototype.cueName = "Prototype";
    EXPECT_EQ(prototype.DisplayName(), "Prototype");

    // The same pointer gave German above and has to give Arabic now, so DisplayName must follow
    // the current language instead of keeping its first translation.
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    EXPECT_EQ(maple->DisplayName(), "ورقة القيقب");
}

// A way to play says what it is in two lines of the tallest script, so no language needs to shrink its words to fit.
TEST_F(TranslationsTest, EveryLanguageDescribesTheWaysToPlayAtTheirFullSize) {
    StartPlayer();
    GoHome();
    for (const QString& language : LanguageManager::AllLanguage()) {
        LanguageManager::Instance().ChangeLanguage(*LanguageManager::LanguageNamed(language));
        for (const char* page : {"specialTab", "miniGamesTab"}) {
            TapEach({page});
            int described = 0;
            for (const Label* label : FindAll<Label>(World::Current().Canvas())) {
                // Hidden labels are passed over, so that only descriptions on the tab just tapped
                // are measured.
                if (!label->IsActive() || !label->Term().endsWith("_DES")) continue;
                ++described;
                EXPECT_EQ(DrawnFontSize(label->Term()), label->FontSize())
                    << qPrintable(language) << " " << qPrintable(label->Term());
            }
            // Without a minimum, a page whose descriptions were hidden or whose terms were renamed
            // would pass with no label measured.
            EXPECT_GE(described, 2) << page;
        }
    }
}

}  // namespace
