/*
 * Lays visible children out in rows and reports their extent as the implicit size. Changes to the
 * group, its children or the language call `polish`, which leads to one `Arrange` later through
 * `updatePolish`, however many changes came before it.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/terms.h"

LayoutGroup::LayoutGroup() {
    for (const auto changed :
         {&LayoutGroup::columnsChanged, &LayoutGroup::spacingChanged, &LayoutGroup::followsReadingChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    Terms::Instance().onLanguageChanged.Add(this, [this] { polish(); });
}

void LayoutGroup::Arrange() {
    // Children of a hidden item count as hidden too, so going on would shrink the size to zero.
    // Becoming visible asks for a new layout.
    if (!isVisible()) return;
    QList<QQuickItem*> items = childItems();
    items.removeIf(
        [](const QQuickItem* item) { return !item->isVisible() || item->width() <= 0 || item->height() <= 0; });
    // With no items this is 0, but then the loops below do not run.
    const qsizetype perRow = Columns() > 0 ? Columns() : items.size();
    // `some` must not be empty, as there is no maximum of nothing.
    const auto largest = [](const QList<QQuickItem*>& some, auto measure) {
        return (std::ranges::max(some, {}, measure)->*measure)();
    };
    const qreal columnWidth = Columns() == 1 && !items.isEmpty() ? largest(items, &QQuickItem::width) : 0;

    // A short last row of a grid sits in the middle, under the full rows, rather than hanging from the left.
    const auto rowWidth = [this](const QList<QQuickItem*>& row) {
        qreal width = Spacing() * qreal(row.size() - 1);
        for (const QQuickItem* item : row) width += item->width();
        return width;
    };
    // Needed before placing: three items of 50 with a spacing of 10 make 170, so a last row of
    // two, 110 wide, starts at 30.
    qreal gridWidth = 0;
    for (qsizetype first = 0; first < items.size(); first += perRow)
        gridWidth = std::max(gridWidth, rowWidth(items.mid(first, perRow)));

    QSizeF extent(0, 0);
    for (qsizetype first = 0; first < items.size(); first += perRow) {
        const QList<QQuickItem*> row = items.mid(first, perRow);
        const qreal top = first ? extent.height() + Spacing() : 0;
        const qreal rowHeight = largest(row, &QQuickItem::height);
        const bool shortRow = first > 0 && row.size() < perRow;
        // With several columns `columnWidth` is 0, so full rows start at 0. In a single column 100
        // wide, an item of 60 starts at 20.
        qreal left =
            shortRow ? (gridWidth - rowWidth(row)) / 2 : std::max(0.0, (columnWidth - row.first()->width()) / 2);
        for (QQuickItem* item : row) {
            item->setPosition({left, top + (rowHeight - item->height()) / 2});
            left += item->width() + Spacing();
        }
        // `left` is one spacing past the last item.
        extent = {std::max(extent.width(), left - Spacing()), top + rowHeight};
    }
    if (FollowsReading() && Terms::Instance().RightToLeft()) {
        // Mirrors the finished layout: in a width of 170, an item of 50 at 0 moves to 120.
        for (QQuickItem* item : items) item->setX(extent.width() - item->x() - item->width());
    }
    setImplicitSize(extent.width(), extent.height());
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& value) {
    Node::itemChange(change, value);
    if (change == ItemChildAddedChange) {
        for (const auto changed :
             {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
            connect(value.item, changed, this, &QQuickItem::polish);
        }
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Otherwise a child that has moved elsewhere would still trigger layouts here.
        value.item->disconnect(this);
        polish();
    }
}
