/*
 * Turns amounts, times, pictures and text into the forms that screens use, and hands clipboard and
 * package requests to the device. Countdowns are built by FormatSpan, which reads a pattern piece
 * by piece and gets each number from FieldOf.
 */
#include "shell/utilities/game_utils.h"

#include <QBuffer>
#include <limits>

#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/text.h"

namespace GameUtils {
namespace {

// 3 gives 1000; 0 and below give 1. The largest power that fits the type is 18.
qint64 PowerOfTen(int places) {
    return places > 0 ? 10 * PowerOfTen(places - 1) : 1;
}

// Each field leaves out what the larger ones hold: 90061 seconds are 1 day, 1 hour, 1 minute and 1
// second. Days have no upper limit.
std::optional<qint64> FieldOf(qint64 seconds, QStringView field) {
    if (field == u"dd") return seconds / 86400;
    if (field == u"hh") return seconds / 3600 % 24;
    if (field == u"mm") return seconds / 60 % 60;
    if (field == u"ss") return seconds % 60;
    return std::nullopt;
}

std::optional<QString> FormatSpan(qint64 seconds, const QString& pattern) {
    QString text;
    bool quoted = false;
    // Splitting at the quotes makes pieces alternate between fields and literal text, starting
    // with fields: hh':'mm becomes hh, a colon and mm.
    for (const QString& piece : pattern.split('\'')) {
        if (std::exchange(quoted, !quoted)) {
            text += piece;
            continue;
        }
        for (qsizetype i = 0; i < piece.size(); i += 2) {
            // An odd letter at the end makes a field of one character, which FieldOf refuses, and
            // so the whole pattern fails.
            const auto value = FieldOf(seconds, QStringView(piece).mid(i, 2));
            if (!value) return std::nullopt;
            text += QString::number(*value).rightJustified(2, '0');
        }
    }
    return text;
}

}  // namespace

QString FormatMoney(qint64 amount) {
    qint64 unit = PowerOfTen(15);
    for (const char letter : {'P', 'T', 'B', 'M', 'K'}) {
        if (amount >= unit) {
            // 1999 has a rest of 999, so 9 tenths, and reads "1.9K"; 2000 has none and reads "2K".
            // Negative amounts match no unit and are written in full.
            const qint64 tenths = amount % unit / (unit / 10);
            return ToText(amount / unit) + (tenths ? '.' + ToText(tenths) : QString()) + letter;
        }
        unit /= 1000;
    }
    return ToText(amount);
}

QString FormatMoneyDot(qint64 amount, const QString& separator) {
    QString text = ToText(amount);
    const qsizetype firstDigit = amount < 0 ? 1 : 0;
    // Stopping short of the first digit keeps a separator from following the minus sign: -123456
    // becomes "-123.456".
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

qint64 RoundUpValue(qint64 value, int places) {
    const qint64 step = PowerOfTen(places);
    const qint64 rest = value % step;
    return rest ? value + (step - rest) : value;
}

qint64 RoundValue(qint64 value, int places) {
    const qint64 step = PowerOfTen(places);
    const qint64 rest = value % step;
    // With 2 places, 1249 goes to 1200 and 1251 to 1300, while 1250 stays.
    if (rest == step / 2) return value;
    return rest < step / 2 ? value - rest : value - rest + step;
}

int ConvertLongToInt(qint64 value) {
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}
qint64 GetRandomMoney(qint64 min, qint64 max) {
    return qint64(Random::Main().Range(float(min), float(max)));
}
qint64 GetRandomMoney(qint64 userMoney) {
    // A player with 1000 gets an amount between about 800 and 2500.
    return qint64(Random::Main().Range(0.8f, 2.5f) * float(userMoney));
}

QDateTime UnixTimeToDateTime(qint64 unixTime) {
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::UTC);
}
qint64 GetCurrentUnixTimeSeconds() {
    return Clock::UnixSeconds();
}
double TimeSecondRemain(qint64 oldTime) {
    return double(Clock::FromFileTime(oldTime).msecsTo(Clock::UtcNow())) / 1000;
}
qint64 GetTimeSub(const QDateTime& time) {
    return time.msecsTo(Clock::UtcNow()) / 1000;
}

QString GetTimeSubString(const QDateTime& time, int timeWait) {
    // Once the wait is over the difference is 0 or less, and the text is "0s".
    return ConvertFloatToTime(float(timeWait - GetTimeSub(time)), kClock);
}

QString ConvertFloatToTime(float seconds, const QString& pattern) {
    if (seconds > 0) {
        // Rounding to milliseconds before the cut lets 59.9996 count as 60 seconds, while 59.9
        // still shows 59.
        if (const auto text = FormatSpan(qRound64(seconds * 1000.0) / 1000, pattern)) return *text;
        Log::Error("This is no pattern for a countdown: " + pattern);
    }
    return Format("{0}s", qint64(seconds));
}

QString ConvertTimeToString(float seconds) {
    // The result can be read unchecked because kClock holds known fields only. Unlike
    // ConvertFloatToTime, this writes 0 as "00:00:00".
    return *FormatSpan(qint64(seconds), kClock);
}

QString ConvertTextureToBase64(const QImage& image) {
    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toBase64();
}

Sprite ConvertSpriteFromBase64(const QString& base64) {
    return Resources::AddSprite(QImage::fromData(QByteArray::fromBase64(base64.toLatin1())));
}

void CopyToClipboard(const QString& text) {
    Device::Instance().CopyToClipboard(text);
}
bool CheckPackageAppIsPresent(const QString& package) {
    return Device::Instance().IsPackageInstalled(package);
}
QString WrapColor(const QString& text, const QString& color) {
    return Format("<color={0}>{1}</color>", color, text);
}
QString WrapBold(const QString& text) {
    return Format("<b>{0}</b>", text);
}

}  // namespace GameUtils
