/*
 * Makes any logged error that a test does not expect fail it, and checks the tutorial's frame on
 * the screen. ExpectError sorts the errors logged so far, and TearDown reports what remains.
 */
#include "support/game_test.h"

#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// GoogleTest finds these overloads by argument type and uses them to print readable text in its
// failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
void PrintTo(const QByteArray& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void GameTest::ExpectError(const QString& text) {
    // Errors that do not match stay in the list, so looking for one error does not forgive the
    // others.
    unexpected_ << TakeErrors();
    const auto found = unexpected_.removeIf([&text](const QString& line) { return line.contains(text); });
    EXPECT_GT(found, 0) << "No error holds: " << text.toStdString();
}

void GameTest::ExpectFrameEncloses(QQuickItem* control) const {
    const QQuickItem* frame = Find("highlight");
    ASSERT_TRUE(frame && control);
    QQuickItem* canvas = World::Current().Canvas();
    const auto onCanvas = [canvas](const QQuickItem* item) {
        // Cut to the canvas, so parts of a control that lie off the screen need not be framed.
        return canvas->mapRectFromItem(item, item->boundingRect()) & canvas->boundingRect();
    };
    // Half a unit of slack on each side absorbs rounding.
    const QRectF framed = onCanvas(frame).adjusted(-0.5, -0.5, 0.5, 0.5);
    EXPECT_TRUE(framed.contains(onCanvas(control))) << control->objectName().toStdString();
    const QQuickItem* edge = frame->childItems().value(0);
    ASSERT_TRUE(edge);
    // Unlike the rectangles above, the edge is not cut to the canvas, as cutting would hide an
    // overrun.
    EXPECT_TRUE(canvas->boundingRect()
                    .adjusted(-0.5, -0.5, 0.5, 0.5)
                    .contains(canvas->mapRectFromItem(edge, edge->boundingRect())))
        << "the frame's edge runs off the screen round " << control->metaObject()->className() << " "
        << control->objectName().toStdString();
    // Words and pictures can reach beyond their control's own rectangle, so each visible one is
    // checked by itself.
    for (const Label* label : FindAll<Label>(control)) {
        if (label->IsActive() && !label->Text().isEmpty()) {
            EXPECT_TRUE(framed.contains(onCanvas(label))) << label->Text().toStdString();
        }
    }
    for (const Picture* picture : FindAll<Picture>(control)) {
        if (picture->IsActive() && picture->opacity() > 0 && !picture->GetSprite().isEmpty()) {
            EXPECT_TRUE(framed.contains(onCanvas(picture))) << picture->GetSprite().toStdString();
        }
    }
}

void GameTest::TearDown() {
    for (const QString& line : unexpected_ + TakeErrors()) ADD_FAILURE() << "Unexpected error: " << line.toStdString();
}
