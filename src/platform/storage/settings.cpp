/*
 * Looks settings up by key, taking the given value where there is one and the default otherwise.
 * Text, Number and Flag go through `Find` and convert what it returns; `Check` compares a settings
 * text with the same defaults and reports the first problem.
 */
#include "platform/storage/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/engine/resources.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"

namespace Settings {
namespace {

QJsonObject Defaults() {
    return QJsonDocument::fromJson(*Resources::Read("Settings/defaults.json")).object();
}

struct Values {
    QJsonObject defaults = Defaults();
    // Text that does not parse gives an empty object here, so the defaults then apply.
    QJsonObject given = QJsonDocument::fromJson(World::Current().Options().settings).object();
};

QJsonValue Find(const QString& key) {
    const Values& values = World::Local<Values>();
    if (!values.defaults.contains(key)) Log::Error("There is no setting " + key);
    // A key in neither object gives an undefined value, which the callers turn into an empty text,
    // 0 or false.
    return (values.given.contains(key) ? values.given : values.defaults)[key];
}

QString KindOf(const QJsonValue& value) {
    return value.isBool() ? "true or false" : value.isDouble() ? "a number" : "a text";
}

}  // namespace

QString Text(const QString& key) {
    return Find(key).toString();
}
int Number(const QString& key) {
    // A number with a fraction, such as 2.5, gives 0.
    return Find(key).toInt();
}
bool Flag(const QString& key) {
    return Find(key).toBool();
}

QString Check(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull()) return Format("it is not valid JSON ({0} at byte {1})", error.errorString(), error.offset);
    if (!document.isObject()) return "it must hold one JSON object";

    const QJsonObject defaults = Defaults();
    for (const QString& key : document.object().keys()) {
        if (!defaults.contains(key)) return Format(R"(there is no setting "{0}")", key);
        if (document[key].type() != defaults[key].type())
            return Format(R"("{0}" must be {1})", key, KindOf(defaults[key]));
    }
    return {};
}

}  // namespace Settings
