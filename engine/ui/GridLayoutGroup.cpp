/*
 * Places children in equal cells and reports how much room the grid needs. The horizontal pass
 * must come first: it alone collects the children, and the flexible row count is worked out from
 * the width that the rectangle has by then. SetLayout sizes the cells in its horizontal call and
 * positions them in its vertical call, when both dimensions are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& b) {
    b.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("startCorner", &GridLayoutGroup::startCorner_)
        .Field("startAxis", &GridLayoutGroup::startAxis_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    int n = static_cast<int>(rectChildren().size());
    float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    float space = axis == 0 ? spacing_.x : spacing_.y;
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    if (axis == 0) {
        int minColumns = 1, preferredColumns;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            // Rounds up to whole columns: 7 children in 3 rows need 3 columns. The small
            // subtraction keeps a rounding error in an exact division, such as 6 by 3, from adding
            // one.
            minColumns = preferredColumns =
                static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children give 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // There is one gap fewer than there are cells, so the last one is taken off. Three cells
        // of 100 with spacing 10 take 330 - 10 = 320, plus padding. The -1 means not flexible.
        SetLayoutInputForAxis(pad + (cell + space) * minColumns - space,
                              pad + (cell + space) * preferredColumns - space, -1, 0);
        return;
    }
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        // Spacing is added to the width because the last cell needs no gap after it. A width of
        // 320 with no padding, cells of 100 and spacing 10 gives 330 / 110 = 3 columns, so 7
        // children need 3 rows.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = pad + (cell + space) * minRows - space;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (axis == 0) {
        // Cells are sized with the widths; positions need both axes and come with the heights.
        for (RectTransform* child : rectChildren()) {
            SetChildAlongAxis(child, 0, 0, cellSize_.x);
            SetChildAlongAxis(child, 1, 0, cellSize_.y);
        }
        return;
    }
    Rect r = rt->rect();
    int n = static_cast<int>(rectChildren().size());
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns give 2 full rows and 1 more.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // Cells that take no room would divide by zero, so the count becomes a huge number that
        // the clamps below bring down to what the children need.
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? 1000000
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - padding_.horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? 1000000
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - padding_.vertical() + spacing_.y + 0.001f) /
                                           (cellSize_.y + spacing_.y))));
    }
    // Relies on the order of the Corner values: the remainder is 1 for the two right corners and
    // the quotient is 1 for the two lower ones. Reordering the enum would break this.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use rather than those that would fit, so that alignment works on the
        // filled block. With room for 5 columns and only 3 children, the block is 3 wide.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1,
                             static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1,
                             static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        // With 3 cells to a line, child 5 lands in column 2, row 1 when filling by rows, and in
        // column 1, row 2 when filling by columns.
        if (startAxis_ == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index for a right-hand start: in 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = rectChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}
