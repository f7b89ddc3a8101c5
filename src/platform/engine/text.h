#pragma once

#include <QString>
#include <QStringList>
#include <type_traits>

/// A string as it is, a number in decimal, an enumeration as its number.
template <class T>
QString ToText(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return QString::number(qint64(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else
        return QString(value);
}

QString FormatList(const QString& pattern, const QStringList& values);

/// Fills the placeholders "{0}", "{1}", ... of `pattern`. Placeholders inside the values stay as they are.
template <class... Values>
QString Format(const QString& pattern, const Values&... values) {
    return FormatList(pattern, {ToText(values)...});
}

/// A name or another outside text put inside a sentence, closed with the mark of its own reading direction, so that
/// its neutral marks, such as a final full stop, stay with it in a sentence that reads the other way.
QString Embedded(const QString& text);

/// Makes a text from a player or a server safe to put inside a label's markup: its tags show as they were typed.
QString Literal(const QString& text);

/// Turns a label's markup (`<color=>`, `<size=>`, `<b>`) into Qt's styled text, and escapes everything else.
QString MarkupToStyledText(const QString& markup, int fontSize);
