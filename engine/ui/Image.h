#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

class Sprite;

// A sprite on a canvas (a plain rectangle of its colour without one); in content its type is
// "imageType", since "type" names the component. Filled images show the
// fillAmount fraction of the sprite, cut horizontally, vertically, or round a corner, an edge's
// middle or the centre (radial 90, 180, 360), starting from fillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Shown instead of sprite while set (buttons swap sprites this way).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& activeSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v) { fillOrigin_ = v; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v > 0 ? v : 1; }

    // Sizes the rectangle to the sprite's own size (and collapses the anchors to a point).
    void SetNativeSize();
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    void Populate(UiDrawContext& ctx) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    static void Reflect(TypeBuilder<Image>& b);

private:
    void PopulateFilled(UiDrawContext& ctx, Rect r, Rect uv);
    void PopulateRadial(UiDrawContext& ctx, Rect r, Rect uv);

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};
