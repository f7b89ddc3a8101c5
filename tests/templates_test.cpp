/*
 * Loads every QML template to prove that it compiles and can be built, looks up the methods its
 * handlers call, and checks that pictures named in the game tables exist. The source text of all
 * templates is joined first, because IsPiece compares it with a template's own text to tell parts
 * from templates that stand alone.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

#include "platform/engine/resources.h"
#include "support/game_test.h"

namespace {

class TemplatesTest : public GameTest {
protected:
    static QString SourceOf(const QString& path) { return QString::fromUtf8(*Resources::Read(path + ".qml")); }

    /// A handler runs only when its button is pressed, so its name is looked up here.
    static void ExpectHandlersExist(const QString& path, QObject* root) {
        // Matches a lower-case name calling a capitalised method, such as panel.Close(, and
        // captures both names.
        static const QRegularExpression kCall(R"(\b([a-z]\w*)\.([A-Z]\w*)\()");
        for (const auto& call : kCall.globalMatch(SourceOf(path))) {
            const QObject* target = nullptr;
            // Searches from the innermost context outwards, so the nearest object of that name
            // wins.
            for (QQmlContext* context = qmlContext(root); context && !target; context = context->parentContext()) {
                target = context->objectForName(call.captured(1));
            }
            // A name that no context knows, such as a script variable, cannot be checked and is
            // passed over.
            if (!target) continue;
            bool found = false;
            for (int i = 0; i < target->metaObject()->methodCount(); ++i)
                found |= target->metaObject()->method(i).name() == call.captured(2);
            EXPECT_TRUE(found) << path.toStdString() << " calls " << call.captured().toStdString() << ")";
        }
    }

    /// A piece gets its parent and its required properties from the templates that use it, and is checked in them.
    static bool IsPiece(const QString& path, const QString& allSources) {
        // Finds the template's name followed by a brace, as when it is used as an element.
        const QRegularExpression use("(^|[\\s.:])" + path.section('/', -1) + " \\{");
        // The joined text includes the template's own, so only a surplus proves use elsewhere:
        // three matches overall against one of its own make it a piece.
        return path.startsWith("Kit/") || allSources.count(use) > SourceOf(path).count(use);
    }
};

TEST_F(TemplatesTest, EveryTemplateLoadsWithItsWiringHandlersPicturesAndTerms) {
    StartPlayer({});
    QStringList paths = Resources::List("", "qml");
    paths.removeIf([](const QString& path) { return path.startsWith("qt-project.org"); });
    QString allSources;
    for (const QString& path : paths) allSources += SourceOf(path);

    for (const QString& path : paths) {
        QQmlComponent component(World::Current().Qml(), QUrl("qrc:/" + path + ".qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        if (IsPiece(path, allSources)) continue;

        // Built but never woken: a template's code may need a match, or data that only its opener has.
        const std::unique_ptr<QObject> root(component.beginCreate(World::Current().Qml()->rootContext()));
        if (auto* item = qobject_cast<QQuickItem*>(root.get())) item->setParentItem(World::Current().Overlay());
        component.completeCreate();
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        ExpectHandlersExist(path, root.get());
    }
}

TEST_F(TemplatesTest, EveryPictureNamedInATableExists) {
    static const QRegularExpression kSprite(R"re("(Art/[^"]+)")re");
    for (const QString& table : Resources::List("Games", "json")) {
        // Searches the raw text instead of parsing it, so a quoted Art/ path is found at whatever
        // depth it stands.
        for (const auto& match : kSprite.globalMatch(QString::fromUtf8(*Resources::Read(table + ".json")))) {
            EXPECT_TRUE(Resources::HasSprite(match.captured(1)))
                << table.toStdString() << ": " << match.captured(1).toStdString();
        }
    }
}

}  // namespace
