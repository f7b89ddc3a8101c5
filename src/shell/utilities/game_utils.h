#pragma once

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/resources.h"

/// The small functions that nearly every screen uses: picks, amounts, countdowns and markup.
namespace GameUtils {

/// A random element; a default one when the list is empty.
template <class List>
typename List::value_type GetRandom(const List& list, Random& random = Random::Main()) {
    return list.empty() ? typename List::value_type{} : list[random.Range(0, int(list.size()))];
}

/// Shuffles the first `count` elements. The shuffles and the "Safe" picks may run on a worker.
template <class List>
void ShuffleFirst(List& list, int count) {
    for (int left = count; left > 1; --left) std::swap(list[Random::Shared().Range(0, left)], list[left - 1]);
}

template <class List>
void Shuffle(List& list) {
    ShuffleFirst(list, int(list.size()));
}

template <class List>
void ShuffleExeptEnd(List& list) {
    ShuffleFirst(list, int(list.size()) - 1);
}

/// Up to `takeCount` elements of a shuffled copy.
template <class List>
List QueryRandom(List list, int takeCount) {
    Shuffle(list);
    list.erase(list.begin() + std::clamp(takeCount, 0, int(list.size())), list.end());
    return list;
}

/// Up to `takeCount` different elements, in random order.
template <class List>
List GetRandom(const List& list, int takeCount, Random& random = Random::Main()) {
    if (takeCount * 2 >= int(list.size())) return QueryRandom(list, takeCount);
    List taken;
    for (std::vector<bool> drawn(list.size()); int(taken.size()) < takeCount;) {
        const int index = random.Range(0, int(list.size()));
        if (!drawn[index]) taken.push_back(list[index]);
        drawn[index] = true;
    }
    return taken;
}

template <class List>
typename List::value_type GetRandomSafe(const List& list) {
    return GetRandom(list, Random::Shared());
}

template <class List>
List GetRandomSafe(const List& list, int takeCount) {
    return GetRandom(list, takeCount, Random::Shared());
}

/// The first row whose `field` equals `value`; null when there is none.
template <class List, class Field, class Value>
auto* FindBy(List& rows, Field field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

/// 1500 is "1.5K"; the tenths are cut, never rounded.
QString FormatMoney(qint64 amount);
/// 1234567 is "1.234.567".
QString FormatMoneyDot(qint64 amount, const QString& separator = ".");
/// To a multiple of 10 to the power `places`.
qint64 RoundUpValue(qint64 value, int places);
/// An exact half stays as it is; prices rely on that.
qint64 RoundValue(qint64 value, int places);
int ConvertLongToInt(qint64 value);
qint64 GetRandomMoney(qint64 min, qint64 max);
qint64 GetRandomMoney(qint64 userMoney);

QDateTime UnixTimeToDateTime(qint64 unixTime);
qint64 GetCurrentUnixTimeSeconds();
/// The seconds that have passed since the file time `oldTime`.
double TimeSecondRemain(qint64 oldTime);
/// The whole seconds that have passed since `time`.
qint64 GetTimeSub(const QDateTime& time);
/// What is left of a wait of `timeWait` seconds that began at `time`.
QString GetTimeSubString(const QDateTime& time, int timeWait);
/// The patterns of the countdowns on the screens: hours, minutes and seconds, or only the last two.
inline constexpr auto kClock = "hh':'mm':'ss";
inline constexpr auto kMinuteClock = "mm':'ss";
/// A countdown in a pattern of dd, hh, mm, ss and quoted text, such as `kClock`. At 0 and below it is "0s".
QString ConvertFloatToTime(float seconds, const QString& pattern);
QString ConvertTimeToString(float seconds);

QString ConvertTextureToBase64(const QImage& image);
/// Empty when the text holds no picture.
Sprite ConvertSpriteFromBase64(const QString& base64);
void CopyToClipboard(const QString& text);
bool CheckPackageAppIsPresent(const QString& package);
QString WrapColor(const QString& text, const QString& color);
QString WrapBold(const QString& text);

}  // namespace GameUtils

namespace Brelin::Random {

/// A draw from the generator that worker tasks share.
template <class Number>
Number Next(Number min, Number max) {
    return ::Random::Shared().Range(min, max);
}

}  // namespace Brelin::Random
