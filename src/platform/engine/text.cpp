/*
 * Fills placeholders in sentences and turns label markup into Qt's styled text. Both jobs go
 * through Rewrite, which splits a text at the matches of a pattern and treats the matches and the
 * stretches between them differently. Literal and Escape work as a pair: the first puts an
 * invisible word joiner after each "<" so that no tag matches, and the second takes it out again.
 */
#include "platform/engine/text.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr char16_t kWordJoiner = u'\u2060';
constexpr char16_t kLeftToRightMark = u'\u200E';
constexpr char16_t kRightToLeftMark = u'\u200F';

/// `text` with each match of `pattern` replaced, and what lies between the matches passed through `between`.
template <class Replace, class Between>
QString Rewrite(const QString& text, const QRegularExpression& pattern, Replace replace, Between between) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += between(text.mid(done, match.capturedStart() - done)) + replace(match);
        done = match.capturedEnd();
    }
    return result + between(text.mid(done));
}

QString Escape(const QString& text) {
    // Escaping comes first, or the "<br>" and "&nbsp;" added here would be escaped themselves.
    // Every second space of a run becomes "&nbsp;" because styled text would fold the run into
    // one.
    return text.toHtmlEscaped().remove(QChar(kWordJoiner)).replace('\n', "<br>").replace("  ", " &nbsp;");
}

/// Styled text knows seven sizes, as multiples of the label's own.
int NearestFontStep(double ratio) {
    // The result counts from 1: size 30 in a label of 20 is a ratio of 1.5, the fifth step, so 5.
    constexpr std::array kSteps{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    const auto nearest = std::ranges::min_element(kSteps, {}, [ratio](double step) { return std::abs(step - ratio); });
    return int(nearest - kSteps.begin()) + 1;
}

}  // namespace

QString FormatList(const QString& pattern, const QStringList& values) {
    static const QRegularExpression kPlaceholder(R"(\{(\d+)\})");
    // A number beyond the end of `values` leaves its placeholder in the text as written.
    const auto fill = [&](const auto& match) { return values.value(match.captured(1).toInt(), match.captured()); };
    return Rewrite(pattern, kPlaceholder, fill, std::identity());
}

QString Embedded(const QString& text) {
    const auto strong = std::ranges::find_if(text, [](QChar letter) {
        return letter.direction() == QChar::DirL || letter.direction() == QChar::DirR ||
               letter.direction() == QChar::DirAL;
    });
    // Digits and punctuation alone have no direction of their own, so such a text gets no mark.
    if (strong == text.end()) return text;
    return text + QChar(strong->direction() == QChar::DirL ? kLeftToRightMark : kRightToLeftMark);
}

QString Literal(const QString& text) {
    // "<b>" no longer matches kTag with the joiner inside, so it reaches Escape as plain text.
    return QString(text).replace('<', QString('<') + QChar(kWordJoiner));
}

QString MarkupToStyledText(const QString& markup, int fontSize) {
    static const QRegularExpression kTag(R"(</?b>|</(color|size)>|<color=(#?\w+)>|<size=(\d+)>)");
    const auto translate = [fontSize](const QRegularExpressionMatch& tag) {
        if (tag.hasCaptured(1)) return QString("</font>");
        if (tag.hasCaptured(2)) {
            const QString name = tag.captured(2);
            // A colour written with eight digits loses its last two: "#FF000080" becomes
            // "#FF0000".
            return Format(R"(<font color="{0}">)", name.startsWith('#') ? name.left(7) : QColor(name).name());
        }
        if (tag.hasCaptured(3))
            return Format(R"(<font size="{0}">)", NearestFontStep(tag.captured(3).toDouble() / fontSize));
        return tag.captured();
    };
    return Rewrite(markup, kTag, translate, Escape);
}
