#include "platform/storage/record.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace record {
namespace {

/// Deeper nesting than any record has; it would only exhaust the stack.
constexpr int kDeepestNesting = 64;

void WriteAxes(Json& json, std::initializer_list<float> values) {
    const char* name = "xyz";
    for (const float value : values) Write(AddMember(json, {name++, 1}), value);
}

template <class Vector>
void ReadAxes(const Json& json, Vector& vector, int count) {
    for (int axis = 0; axis < count; ++axis) ReadMember(json, {&"xyz"[axis], 1}, vector[axis]);
}

}  // namespace

Document::Document() : root(std::make_unique<Json>()) {}
Document::~Document() = default;

QByteArray Document::Dump() const {
    return QByteArray::fromStdString(root->dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool Document::Parse(const QByteArray& text) {
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestNesting; };
    *root = Json::parse(text.begin(), text.end(), shallow, false);
    return !root->is_discarded();
}

std::string_view TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void MakeObject(Json& json) {
    constexpr size_t kUsualFieldCount = 32;  // growing an ordered object copies all that it holds
    json = Json::object();
    json.get_ref<Json::object_t&>().reserve(kUsualFieldCount);
}

void MakeArray(Json& json) {
    json = Json::array();
}
Json& AddMember(Json& object, std::string_view key) {
    return object[std::string(key)];
}
Json& AddElement(Json& array) {
    return array.emplace_back();
}
bool IsNull(const Json& json) {
    return json.is_null();
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) throw Mismatch{"an object"};
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::vector<const Json*> Elements(const Json& array) {
    if (!array.is_array()) throw Mismatch{"a list"};
    std::vector<const Json*> elements;
    for (const Json& element : array) elements.push_back(&element);
    return elements;
}

qint64 ReadInteger(const Json& json, qint64 min, qint64 max) {
    if (!json.is_number_integer()) throw Mismatch{"a whole number"};
    const bool fits = json.is_number_unsigned() ? json.get<quint64>() <= quint64(max) : json.get<qint64>() >= min;
    if (!fits) throw Mismatch{QString("a whole number from %1 to %2").arg(min).arg(max)};
    return json.get<qint64>();
}

void Write(Json& json, bool value) {
    json = value;
}
void Write(Json& json, qint64 value) {
    json = value;
}
void Write(Json& json, double value) {
    json = std::isfinite(value) ? value : 0.0;
}
void Write(Json& json, const QString& value) {
    json = value.toStdString();
}
void Write(Json& json, const QColor& value) {
    Write(json, value.name(QColor::HexArgb));
}
void Write(Json& json, const QVector2D& value) {
    WriteAxes(json, {value.x(), value.y()});
}
void Write(Json& json, const QVector3D& value) {
    WriteAxes(json, {value.x(), value.y(), value.z()});
}

/// By way of its shortest decimal form, so that 0.1f is written 0.1.
void Write(Json& json, float value) {
    char digits[32];
    double widened = 0;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    Write(json, widened);
}

void Write(Json& json, const QMap<QString, QString>& value) {
    MakeObject(json);
    for (const auto& [key, text] : value.asKeyValueRange()) Write(AddMember(json, key.toStdString()), text);
}

void Read(const Json& json, QMap<QString, QString>& value) {
    if (!json.is_object()) throw Mismatch{"an object"};
    value.clear();
    for (const auto& member : json.items()) ReadMember(json, member.key(), value[QString::fromStdString(member.key())]);
}

void Read(const Json& json, bool& value) {
    if (!json.is_boolean()) throw Mismatch{"true or false"};
    value = json.get<bool>();
}

void Read(const Json& json, double& value) {
    if (!json.is_number()) throw Mismatch{"a number"};
    value = json.get<double>();
}

void Read(const Json& json, float& value) {
    double wide = 0;
    Read(json, wide);
    value = float(wide);
    if (!std::isfinite(value)) throw Mismatch{"a smaller number"};
}

void Read(const Json& json, QString& value) {
    if (!json.is_string()) throw Mismatch{"a text"};
    value = QString::fromStdString(json.get_ref<const std::string&>());
}

void Read(const Json& json, QColor& value) {
    QString name;
    Read(json, name);
    value = QColor(name);
    if (!value.isValid()) throw Mismatch{"a colour"};
}

void Read(const Json& json, QVector2D& value) {
    ReadAxes(json, value, 2);
}
void Read(const Json& json, QVector3D& value) {
    ReadAxes(json, value, 3);
}

}  // namespace record
