/*
 * Checks where layout groups, size fitters and anchors put their elements. Each test builds a
 * small tree under a shared canvas, triggers layout and compares the resulting rectangles with
 * sums worked out by hand. Layout runs either at once through LayoutRebuilder or in the next
 * engine step, and both ways are used, so sizes must be read only after one of them. Group results
 * are measured from the parent's top left with y downwards, while anchors and world corners keep y
 * upwards.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

class LayoutTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas("Canvas"); }
    // The child's rectangle relative to its parent's top left, y downwards.
    static Rect FromTopLeft(RectTransform* child) {
        // A rect is relative to its own pivot and the local position joins the two pivots, so both
        // are needed to compare edges. For a row 80 x 50 with a central pivot at (45, -33), in a
        // parent with a top-left pivot, x is 45 - 40 - 0 = 5 and y is 0 - (-33 + 25) = 8. Rotation
        // and scale are not taken into account.
        RectTransform* parent = child->parentRect();
        Rect pr = parent->rect();
        Vector3 p = child->transform()->localPosition();
        Rect r = child->rect();
        return {p.x + r.x - pr.x, pr.yMax() - (p.y + r.yMax()), r.width, r.height};
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AVerticalListStacksAndItsFitterGrowsAtOnce) {
    RectTransform* list = MakeRect("List", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 8, 4});
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    // The list starts only 10 units high, so the height checked below can come only from this
    // fitter.
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (float h : {50.0f, 100.0f, 30.0f})
        rows.push_back(MakeRect("Row", list, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {80, h}));
    // The ignored row must add neither its 30 units nor a spacing. Popping it drops just the
    // pointer: the object stays in the list as child 2.
    rows[2]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    rows.pop_back();
    MakeRect("Late", list, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {80, 30});

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // Top padding, three rows with two gaps, and bottom padding: 212 in all.
    EXPECT_FLOAT_EQ(list->rect().height, 8 + 50 + 10 + 100 + 10 + 30 + 4);
    EXPECT_EQ(FromTopLeft(rows[0]), (Rect{5, 8, 80, 50}));
    // 8 + 50 + 10 = 68 for this row, then 68 + 100 + 10 = 178 for the late one.
    EXPECT_EQ(FromTopLeft(rows[1]), (Rect{5, 68, 80, 100}));
    // Index 3, because the ignored row still counts as a child.
    RectTransform* late = list->transform()->GetChild(3)->GetComponent<RectTransform>();
    EXPECT_EQ(FromTopLeft(late), (Rect{5, 178, 80, 30}));
}

TEST_F(LayoutTest, ARowSharesItsWidthWhenItControlsTheChildren) {
    RectTransform* row = MakeRect("Row", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 60});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(20);
    // With control on, the group sets the widths itself and the children's own 10 units no longer
    // matter. A has no layout element and so starts from a preferred width of 0.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    RectTransform* a = MakeRect("A", row, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {10, 10});
    RectTransform* b = MakeRect("B", row, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {10, 10});
    auto* fixed = b->gameObject()->AddComponent<LayoutElement>();
    fixed->SetPreferredWidth(100);
    fixed->SetFlexibleWidth(0);
    // Layout is left to the ordinary frame here instead of being forced.
    t.Step();
    // 400 - 20 spacing = 380; B keeps its preferred 100 (force expand adds flexibility 1 to
    // both, so the 280 left over is shared evenly).
    EXPECT_FLOAT_EQ(FromTopLeft(a).width, 140);
    // The preferred 100 plus half of the spare 280. B then starts after A and the gap, at 140 + 20
    // = 160.
    EXPECT_FLOAT_EQ(FromTopLeft(b).width, 240);
    EXPECT_FLOAT_EQ(FromTopLeft(b).x, 160);
    EXPECT_FLOAT_EQ(FromTopLeft(a).height, 60);
}

TEST_F(LayoutTest, GridCellsFollowTheConstraintAndCorner) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        int child;
        Rect expected;
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // Cells repeat every 110 units across and 60 down. Child 4 in two columns is in the third row,
    // so y is 2 * 60 = 120. From the upper right, child 0 takes the second column at x 110, not
    // the grid's far edge. With two rows filled vertically, child 1 goes below child 0. The
    // flexible grid fits (450 + 10) / 110, rounded down to 4, so child 3 ends the first row at x
    // 330.
    const Case cases[] = {
        {C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal, 4, {0, 120, 100, 50}},
        {C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal, 1, {110, 0, 100, 50}},
        {C::FixedColumnCount, 2, K::UpperRight, A::Horizontal, 0, {110, 0, 100, 50}},
        {C::FixedRowCount, 2, K::UpperLeft, A::Vertical, 1, {0, 60, 100, 50}},
        {C::Flexible, 0, K::UpperLeft, A::Horizontal, 3, {330, 0, 100, 50}},  // four fit across 450
    };
    for (const Case& c : cases) {
        RectTransform* grid = MakeRect("Grid", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {450, 400});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 50});
        g->SetSpacing({10, 10});
        g->SetConstraint(c.constraint);
        // The flexible row has a count of 0 and leaves the grid's own count alone.
        if (c.count) g->SetConstraintCount(c.count);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        // Cells start at 1 x 1, so a matching size shows that the grid applied its cell size.
        for (int i = 0; i < 5; ++i)
            MakeRect("Cell" + std::to_string(i), grid, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {1, 1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        RectTransform* child = grid->transform()->GetChild(c.child)->GetComponent<RectTransform>();
        EXPECT_EQ(FromTopLeft(child), c.expected)
            << "child " << c.child << " constraint " << static_cast<int>(c.constraint);
        Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(LayoutTest, AFitterTakesATextsPreferredSize) {
    RectTransform* label = MakeRect("Label", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(30);
    // Lets the text run past its box, so the initial width of 10 does not wrap it.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    Rect r = label->rect();
    EXPECT_NEAR(r.width, text->preferredWidth(), 1e-3f);
    // The bounds catch a text measured as zero or far too wide, which the comparison with its own
    // preferred width would let through.
    EXPECT_GT(r.width, 60);
    EXPECT_LT(r.width, 100);
    EXPECT_NEAR(r.height, 30 * 1.164f, 2);
}

TEST_F(LayoutTest, RectTransformsKeepTheirTransformsInStep) {
    RectTransform* panel =
        MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    RectTransform* item = MakeRect("Item", panel, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    Vector3 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right, so they differ by the item's size:
    // 510 - 100 = 410 and 930 - 50 = 880.
    item->GetWorldCorners(corners);
    // Panel: 20..520 x 20..940; the item's top right corner 10 in from the panel's.
    EXPECT_FLOAT_EQ(corners[2].x, 510);
    EXPECT_FLOAT_EQ(corners[2].y, 930);
    EXPECT_FLOAT_EQ(corners[0].x, 410);
    EXPECT_FLOAT_EQ(corners[0].y, 880);

    // Code that moves the Transform moves the element.
    item->transform()->SetPosition(item->transform()->position() + Vector3{-100, 0, 0});
    // The moved position is read back into the anchored one: -10 - 100 = -110, with the anchors
    // unchanged.
    t.Step();
    EXPECT_EQ(item->anchoredPosition(), (Vector2{-110, -10}));
    // Growing the parent moves the anchored child with it.
    panel->SetSizeDelta({-40, -140});
    // The panel is now 960 - 140 = 820 high about its centre at 480, so its top is at 890 and the
    // item's top 10 below that.
    t.Step();
    EXPECT_FLOAT_EQ(item->worldRect().yMax(), 880);
    // The item's anchors coincide, so its width does not depend on the panel's, and it can be read
    // back without a step.
    item->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 30);
    EXPECT_FLOAT_EQ(item->rect().width, 30);
}

}  // namespace
