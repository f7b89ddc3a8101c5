/*
 * Builds scrolling widgets from small pieces of QML and checks what they show after data changes,
 * drags and tab presses. The recycled list is put through 400 random rounds against a plain vector
 * that serves as the truth, while the pager and the tab strip follow fixed gestures. Sizes are
 * round numbers, so the expected offsets can be worked out from the QML alone.
 */
#include <QQmlComponent>
#include <numeric>

#include "platform/engine/random.h"
#include "shell/widgets/page_view.h"
#include "shell/widgets/recycler_view_ui_vertical.h"
#include "shell/widgets/scroll_tab.h"
#include "support/game_test.h"

namespace {

class ListsTest : public GameTest {
protected:
    template <class T>
    T* Build(const QByteArray& source) {
        // The component is local, but the object it creates outlives it and is handed to the
        // overlay. The two steps afterwards let the layout settle before a test measures anything.
        QQmlComponent component(World::Current().Qml());
        component.setData("import QtQuick\nimport Billiards\n" + source, {});
        auto* node = qobject_cast<T*>(component.create());
        node->SetParent(World::Current().Overlay());
        node->SetLocalPosition({});
        Step(2);
        return node;
    }
};

TEST_F(ListsTest, TheRecycledListCoversItsViewWhateverHappensToTheData) {
    auto* list = Build<RecyclerViewUIVertical>(R"(RecyclerViewUIVertical {
        width: 400; height: 500; heightItem: 100; scrollRect: scroll
        KitScroll { id: scroll; anchors.fill: parent } })");
    ScrollView* scroll = list->scrollRect;
    std::vector<int> items;
    // The callbacks hold the vector by reference, so the list reads the data as it is at that
    // moment. The vector must therefore be changed before the list is told of it.
    const RecyclerViewUIVertical::Source source{
        .parseItem = [&](Node* row, int index) { row->setProperty("item", items.at(index)); },
        .getCount = [&] { return int(items.size()); },
        .takeItem = [&] { return Node::Create<Node>(list); },
        .returnItem = [](Node* row) { row->Destroy(); },
    };
    list->Init(source);

    Random& random = Random::Main();
    for (int round = 0; round < 400; ++round) {
        const int choice = random.Range(0, 4);
        if (choice == 0) {
            items.resize(random.Range(0, 40));
            // Numbers start at a hundred times the round and there are never more than 40, so no
            // two rounds share a value: round 7 starts at 700. A row left from older data is thus
            // caught.
            std::iota(items.begin(), items.end(), round * 100);
            // Every fifth round goes through Init instead, so that setting the list up again over
            // live rows is covered as well.
            if (round % 5)
                list->OnCollectionChanged();
            else
                list->Init(source);
        } else if (choice == 1 && !items.empty()) {
            const int index = random.Range(0, int(items.size()));
            items.erase(items.begin() + index);
            list->RemoveItem(index, true);
        } else {
            list->SetNewScrollPos(random.Value());
        }
        Wait(0.3f);

        // Rows are keyed by their slot, y divided by the height of 100. Two rows in one slot would
        // collapse into one entry and make the count too small.
        QHash<int, int> shown;
        for (const Node* row : scroll->content->Children())
            shown[qRound(row->y() / 100)] = row->property("item").toInt();
        ASSERT_EQ(shown.size(), std::min<qsizetype>(8, items.size()));
        // Covers partly visible rows too: at offset 250 the indices run from 2 up to, but not
        // including, 7.5, which makes six rows.
        for (int index = int(scroll->Offset() / 100); index < std::min<float>(items.size(), scroll->Offset() / 100 + 5);
             ++index) {
            // An empty slot reads as -1, a value no item has, so a hole in the list fails here.
            ASSERT_EQ(shown.value(index, -1), items[index]) << "round " << round;
        }
    }
}

TEST_F(ListsTest, APagerTurnsOnAFlickAndReturnsFromASlowDrag) {
    auto* pager = Build<PageView>(R"(PageView {
        width: 720; height: 300; scroll: scroll
        KitScroll { id: scroll; anchors.fill: parent; horizontal: true; Node {} Node {} Node {} } })");
    const auto drag = [&](float distance, int frames) {
        Drag({900, 360}, {900 - distance, 360}, frames);
        Wait(1.5f);
        return pager->scroll->Offset();
    };
    // Pages lie at 0, 720 and 1440. Dragging 220 turns the page in 10 frames but not in 40, while
    // a slow 500 passes half a page and turns it. On the last page a flick changes nothing.
    EXPECT_EQ(drag(220, 10), 720);
    EXPECT_EQ(drag(220, 40), 720);
    EXPECT_EQ(drag(500, 40), 1440);
    EXPECT_EQ(drag(220, 10), 1440);
}

TEST_F(ListsTest, AScrollTabGlidesToItsPageAndFollowsTheFinger) {
    auto* strip = Build<ScrollTab>(R"(ScrollTab {
        width: 600; height: 400; scroll: scroll; verLayout: column; tabs: [first, second]; contents: [top, bottom]
        KitTab { id: first; x: -200 }
        KitTab { id: second; x: -200; y: 100; tabIndex: 1 }
        KitScroll { id: scroll; anchors.fill: parent
            KitColumn { id: column; spacing: 0
                ScrollTabContent { id: top; width: 600; height: 300 }
                ScrollTabContent { id: bottom; width: 600; height: 500 } } } })");
    strip->Init();
    strip->CaculSizeScrollRect();
    Tap(strip->tabs[1]);
    Wait(0.6f);
    // The second content begins where the first one ends, at 300, as the column has no spacing.
    // The total of 800 in a view of 400 allows offsets up to 400, so 300 can be reached.
    EXPECT_EQ(strip->scroll->Offset(), 300);
    EXPECT_FALSE(strip->tabs[0]->IsOn());

    // The drag covers 370 units, more than the offset of 300, so it brings the first content back,
    // and the selected tab has to follow without being pressed.
    Drag({640, 540}, {640, 170}, 30);
    Wait(1);
    EXPECT_EQ(strip->CurrentIndex(), 0);
    EXPECT_TRUE(strip->tabs[0]->IsOn());
}

}  // namespace
