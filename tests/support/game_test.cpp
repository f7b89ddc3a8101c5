#include "support/game_test.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
void PrintTo(const QByteArray& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void GameTest::ExpectError(const QString& text) {
    unexpected_ << TakeErrors();
    const auto found = unexpected_.removeIf([&text](const QString& line) { return line.contains(text); });
    EXPECT_GT(found, 0) << "No error holds: " << text.toStdString();
}

void GameTest::TearDown() {
    for (const QString& line : unexpected_ + TakeErrors()) ADD_FAILURE() << "Unexpected error: " << line.toStdString();
}
