/*
 * Turns records into JSON text and back, and holds what needs nlohmann's complete type, so that
 * the header's templates get by with a forward declaration. For writing, those templates fill a
 * `Document` tree through AddMember and the Write overloads, and `Dump` makes the text. For
 * reading, `Parse` builds the tree, and FindMember, Elements and the Read overloads take values
 * out, throwing `Mismatch` on a wrong kind; ReadMember in the header adds the key path as the
 * exception passes.
 */
#include "platform/storage/record.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace record {
namespace {

/// Deeper nesting than any record has; it would only exhaust the stack.
constexpr size_t kDeepestNesting = 64;
/// An ordered object searches its keys one by one, so a hostile one with many more would stall the game.
constexpr int kMostKeys = 1000;

/// Whether a text stays within those two limits. It need not be valid JSON.
bool HasModestShape(const QByteArray& text) {
    // One count per open bracket, over a base entry for the top level, so 63 nested brackets pass
    // and the 64th is refused.
    std::vector<int> keyCounts{0};
    bool inString = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\\') {
            // Skips the escaped character, so that an escaped quote does not end the string.
            ++at;
        } else if (character == '"') {
            inString = !inString;
        } else if (!inString) {
            if (character == '{' || character == '[') keyCounts.push_back(0);
            if (character == '}' || character == ']') keyCounts.pop_back();
            // A closing bracket too many pops the base entry; this has to be caught before
            // `back()` below.
            if (keyCounts.empty() || keyCounts.size() > kDeepestNesting) return false;
            if (character == ':' && ++keyCounts.back() > kMostKeys) return false;
        }
    }
    return true;
}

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
// Defined here because a unique_ptr can only delete a complete type.
Document::~Document() = default;

// Invalid UTF-8 is written as the replacement character; the default handler would throw.
QByteArray Document::Dump() const {
    return QByteArray::fromStdString(root->dump(-1, ' ', false, Json::error_handler_t::replace));
}

// With exceptions off, broken text yields a discarded value, which the result reports.
bool Document::Parse(const QByteArray& text) {
    if (!HasModestShape(text)) return false;
    *root = Json::parse(text.begin(), text.end(), nullptr, false);
    return !root->is_discarded();
}

// From "type, value" the first call returns "type" and leaves ", value"; the second returns
// "value" and leaves nothing. There must be a name left to take.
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
// A null becomes an object here, which WriteAxes relies on. The reference holds only until the
// next member is added, since an ordered object keeps its members in a vector.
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
    // Parsed non-negative numbers are unsigned and negative ones signed, so one bound is enough
    // for each, given a range that includes zero. Comparing as unsigned keeps 18446744073709551615
    // from wrapping to -1 and passing as an int.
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
    // JSON has no infinity or NaN; both become 0.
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
    // Widening 0.1f directly would give 0.10000000149011612.
    char digits[32];
    double widened = 0;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    Write(json, widened);
}

void Write(Json& json, const QMap<QString, QString>& value) {
    MakeObject(json);
    for (const auto& [key, text] : value.asKeyValueRange()) Write(AddMember(json, key.toStdString()), text);
}

/// A value that is no text is kept as its JSON.
void Read(const Json& json, QMap<QString, QString>& value) {
    if (!json.is_object()) throw Mismatch{"an object"};
    // A map is replaced as a whole, unlike a record, whose absent keys keep their values.
    value.clear();
    for (const auto& [key, member] : json.items()) {
        if (member.is_null()) continue;
        value[QString::fromStdString(key)] =
            QString::fromStdString(member.is_string() ? member.get<std::string>() : member.dump());
    }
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
    // 1e39 fits a double but turns infinite as a float. `value` is already overwritten when this
    // throws.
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
