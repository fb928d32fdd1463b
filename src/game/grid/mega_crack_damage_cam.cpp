#include "game/grid/mega_crack_damage_cam.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "game/camera/camera_parameters.h"

namespace Tarnwick {

void MegaCrackDamageCam::Describe(Description<MegaCrackDamageCam>& self) {
    self.Field("megaCrackRenderTexture", &MegaCrackDamageCam::megaCrackRenderTexture);
    self.Field("textureWidth", &MegaCrackDamageCam::textureWidth);
    self.Field("changeTheseMaterials", &MegaCrackDamageCam::changeTheseMaterials);
    self.Field("cameraParams", &MegaCrackDamageCam::cameraParams);
}

void MegaCrackDamageCam::OnCreate() {
    if (megaCrackRenderTexture) return;
    const Vec2 screen = Graphics().WindowSize();
    const int height = RoundToInt(static_cast<float>(textureWidth) * screen.y / screen.x);
    megaCrackRenderTexture = Texture::MakeTarget({textureWidth, height});
    megaCrackRenderTexture->name = "MegaCrack RenderTexture";

    const Ref<Camera> camera = Get<Camera>();
    camera->fieldOfView = cameraParams->fieldOfView;
    camera->target = megaCrackRenderTexture;
    for (const Asset<Material>& material : changeTheseMaterials) {
        material->properties.SetTexture("_DamageMask", megaCrackRenderTexture);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MegaCrackDamageCam>;
