/*
 * Lists the fields of the crate decoration types by name for reflection; no behaviour is attached.
 */
#include "content/explosives/BoxGraphicDetails.h"

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"

void GraphicDetailSettings::Reflect(TypeBuilder<GraphicDetailSettings>& b) {
    b.Field("detailPlace", &GraphicDetailSettings::detailPlace)
        .Field("spawnerCenterPosition", &GraphicDetailSettings::spawnerCenterPosition)
        .Field("spawnerSize", &GraphicDetailSettings::spawnerSize)
        .Field("drawGizmos", &GraphicDetailSettings::drawGizmos);
}

void GraphicDetail::Reflect(TypeBuilder<GraphicDetail>& b) {
    b.Field("detailSprite", &GraphicDetail::detailSprite)
        .Field("detail", &GraphicDetail::detail)
        .Field("detailSetting", &GraphicDetail::detailSetting);
}

// Only the list is named here; what an entry holds is described by GraphicDetail's own Reflect, so
// a new entry field belongs there.
void BoxGraphicDetails::Reflect(TypeBuilder<BoxGraphicDetails>& b) {
    b.Field("details", &BoxGraphicDetails::details);
}
