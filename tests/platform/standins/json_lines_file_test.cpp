/*
 * Writes about five times the cap to a log of lines and checks that the newest line survives while
 * neither of its two files outgrows the cap.
 */
#include "platform/standins/json_lines_file.h"

#include <QFileInfo>

#include "support/game_test.h"

using JsonLinesFileTest = GameTest;

TEST_F(JsonLinesFileTest, StaysWithinItsCapAndKeepsTheNewestLines) {
    JsonLinesFile file("lines.jsonl");
    const QString filler(JsonLinesFile::kMaxBytes / 10, 'x');
    for (int line = 0; line < 50; ++line) file.Append(filler + QString::number(line));

    EXPECT_TRUE(file.ReadAll<QString>().back().endsWith("49"));
    for (const char* name : {"lines.jsonl", "lines.jsonl.1"}) {
        EXPECT_LE(QFileInfo(World::Current().DataPath(name)).size(), JsonLinesFile::kMaxBytes);
    }
}
