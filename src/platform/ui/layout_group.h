#pragma once

#include "platform/engine/node.h"

/// Places its active children in rows of `columns`, and takes their extent as its size. Each child is centred on its
/// row's height; in a single column, on the column's width. A short last row is centred under the others. Rows run
/// the reading way: for a right-to-left reader the first child is on the right.
class LayoutGroup : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    LayoutGroup();

    /// 0 puts all children into one row.
    OBSERVED(int, columns, Columns, 0)
    OBSERVED(qreal, spacing, Spacing, 0)

    /// Lays the children out now, not at the end of the frame.
    void Arrange();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override { Arrange(); }
};
