#pragma once
#include <vector>

#include "engine/core/Component.h"

// Sizes its own rectangle to what its content needs: the minimum or the preferred size of its
// layout group or graphics, per axis.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void SetLayout(int axis);
    void OnEnable() override;
    void OnDisable() override;
    ~ContentSizeFitter() override;
    static const std::vector<ContentSizeFitter*>& enabledFitters();
    static void Reflect(TypeBuilder<ContentSizeFitter>& b);

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    bool registered_ = false;
};
