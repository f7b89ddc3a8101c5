#pragma once

#include "platform/engine/node.h"

/// Places its active children in rows of `columns`, and takes their extent as its size. Each child is centred on its
/// row's height; in a single column, on the column's width. A short last row is centred under the others. Rows run
/// the reading way: for a right-to-left reader the first child is on the right, unless `followsReading` is off, as for
/// a grid whose columns stand under things that keep their places in every language.
class LayoutGroup : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    LayoutGroup();

    /// 0 puts all children into one row.
    OBSERVED(int, columns, Columns, 0)
    OBSERVED(qreal, spacing, Spacing, 0)
    OBSERVED(bool, followsReading, FollowsReading, true)

    /// Lays the children out now, not at the end of the frame.
    void Arrange();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override { Arrange(); }
};
