#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists a record's saved fields, in order; their names are the JSON keys. A derived record lists its base's too.
///
///     struct Prize {
///         BoosterType type = BoosterType::NONE;
///         qint64 value = 0;
///         RECORD(type, value)
///     };
///
/// A field is a flag, number, enumeration, QString, QColor, QVector2D or QVector3D, a record, or a vector, optional,
/// unique_ptr or shared_ptr of those. Where a key cannot be a field's name, write `Fields` out and call
/// `visit("key", field)` for each.
#define RECORD(...)                                          \
    template <class Visitor>                                 \
    void Fields(Visitor& visit) {                            \
        record::VisitEach(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// A list whose records keep their address while it changes, so that screens may point to them.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// Include <nlohmann/json.hpp> to look inside one, and only from a source file: it is slow to compile.
using Json = nlohmann::ordered_json;

namespace record {

/// Thrown while reading and caught by `FromJson`.
struct Mismatch {
    QString expected;
    QString path = {};
};

struct Document {
    Document();
    ~Document();
    QByteArray Dump() const;
    bool Parse(const QByteArray& text);

    std::unique_ptr<Json> root;
};

std::string_view TakeName(std::string_view& names);
void MakeObject(Json& json);
void MakeArray(Json& json);
Json& AddMember(Json& object, std::string_view key);
Json& AddElement(Json& array);
bool IsNull(const Json& json);
const Json* FindMember(const Json& object, std::string_view key);
std::vector<const Json*> Elements(const Json& array);
qint64 ReadInteger(const Json& json, qint64 min, qint64 max);

void Write(Json& json, bool value);
void Write(Json& json, qint64 value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const QString& value);
void Write(Json& json, const QColor& value);
void Write(Json& json, const QVector2D& value);
void Write(Json& json, const QVector3D& value);
void Write(Json& json, const QMap<QString, QString>& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, QString& value);
void Read(const Json& json, QColor& value);
void Read(const Json& json, QVector2D& value);
void Read(const Json& json, QVector3D& value);
void Read(const Json& json, QMap<QString, QString>& value);

template <class Visitor, class... Values>
void VisitEach(Visitor& visit, std::string_view names, Values&... values) {
    (visit(TakeName(names), values), ...);
}

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Nullable = requires(T holder) {
    *holder;
    holder.reset();
};

template <class T>
void Write(Json& json, const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Write(json, qint64(value));
    } else if constexpr (Nullable<T>) {
        if (value) Write(json, *value);
    } else if constexpr (List<T>) {
        MakeArray(json);
        for (const typename T::value_type& element : value) Write(AddElement(json), element);
    } else {
        MakeObject(json);
        auto write = [&json](std::string_view key, const auto& field) { Write(AddMember(json, key), field); };
        const_cast<T&>(value).Fields(write);  // one list serves both ways; writing changes nothing
    }
}

template <class T>
void Read(const Json& json, T& value);

/// A null leaves the value as it is, so that it counts as absent.
template <class T>
void ReadMember(const Json& object, std::string_view key, T& field) {
    const Json* member = FindMember(object, key);
    if (!member || IsNull(*member)) return;
    try {
        Read(*member, field);
    } catch (Mismatch& mismatch) {
        mismatch.path.prepend('/' + QString::fromUtf8(key.data(), qsizetype(key.size())));
        throw;
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = T(number);
    } else if constexpr (std::is_integral_v<T>) {
        value = T(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (Nullable<T>) {
        using Held = std::remove_reference_t<decltype(*value)>;
        if constexpr (std::is_same_v<T, std::optional<Held>>) {
            if (!value) value.emplace();
        } else {
            if (!value) value = std::make_unique<Held>();
        }
        Read(json, *value);
    } else if constexpr (List<T>) {
        value.clear();
        for (const Json* element : Elements(json)) {
            if (IsNull(*element)) continue;
            typename T::value_type read{};
            Read(*element, read);
            value.push_back(std::move(read));
        }
    } else {
        auto read = [&json](std::string_view key, auto& field) { ReadMember(json, key, field); };
        value.Fields(read);
    }
}

/// Creates each record that `owner` holds by unique_ptr, for a constructor that promises none is null.
template <class T>
void CreateHeldRecords(T& owner) {
    auto create = []<class Field>(std::string_view, Field& field) {
        if constexpr (requires { typename Field::deleter_type; }) {
            field = std::make_unique<typename Field::element_type>();
        }
    };
    owner.Fields(create);
}

}  // namespace record

/// The outcome of reading: true, or false with what was wrong and under which key.
struct [[nodiscard]] ReadResult {
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

/// Compact JSON with the keys in the order of the field list.
template <class T>
QByteArray ToJson(const T& value) {
    record::Document document;
    record::Write(*document.root, value);
    return document.Dump();
}

/// Reads over what `value` holds: keys that the text lacks keep their values, unknown keys are ignored. After a failure
/// `value` may be partly read.
template <class T>
ReadResult FromJson(const QByteArray& text, T& value) {
    record::Document document;
    if (!document.Parse(text)) return {"the text is not valid JSON"};
    try {
        record::Read(*document.root, value);
    } catch (const record::Mismatch& mismatch) {
        return {(mismatch.path.isEmpty() ? "the text" : mismatch.path.mid(1)) + " must be " + mismatch.expected};
    }
    return {};
}
