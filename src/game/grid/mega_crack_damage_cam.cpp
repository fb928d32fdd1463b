#include "game/grid/mega_crack_damage_cam.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "game/camera/camera_parameters.h"

namespace Tarnwick {
namespace {

constexpr Vec2 kUsualScreen{16, 9};

}  // namespace

void MegaCrackDamageCam::Describe(Description<MegaCrackDamageCam>& self) {
    self.Field("megaCrackRenderTexture", &MegaCrackDamageCam::megaCrackRenderTexture);
    self.Field("textureWidth", &MegaCrackDamageCam::textureWidth);
    self.Field("changeTheseMaterials", &MegaCrackDamageCam::changeTheseMaterials);
    self.Field("cameraParams", &MegaCrackDamageCam::cameraParams);
}

int MegaCrackDamageCam::MaskHeight(int width, Vec2 screen) {
    const Vec2 shape = screen.x > 0 && screen.y > 0 ? screen : kUsualScreen;
    return std::max(RoundToInt(static_cast<float>(width) * (shape.y / shape.x)), 1);
}

void MegaCrackDamageCam::OnCreate() {
    if (megaCrackRenderTexture) return;
    const Ref<Camera> camera = Get<Camera>();
    if (cameraParams) camera->fieldOfView = cameraParams->fieldOfView;

    // Only the red channel is kept: the mask is one number a pixel.
    const int width = std::max(textureWidth, 1);
    megaCrackRenderTexture =
        Texture::MakeTarget({width, MaskHeight(width, Graphics().WindowSize())}, Texture::Holds::Mask);
    megaCrackRenderTexture->name = "MegaCrack RenderTexture";
    camera->target = megaCrackRenderTexture;
    for (const Asset<Material>& material : changeTheseMaterials) {
        if (material) material->properties.SetTexture("_DamageMask", megaCrackRenderTexture);
    }
}

void MegaCrackDamageCam::OnLateFrame() {
    const Ref<Camera> camera = Get<Camera>();
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Camera> shown = parent ? parent->Get<Camera>() : Ref<Camera>();
    if (!camera || !shown) return;

    // Drawing the mask is wasted while the window shows another camera, such as the map's.
    camera->SetEnabled(shown == Camera::Main());
    camera->fieldOfView = shown->fieldOfView;
    camera->orthographic = shown->orthographic;
    camera->orthographicSize = shown->orthographicSize;
    camera->nearPlane = shown->nearPlane;
    camera->farPlane = shown->farPlane;
    // The mask's own shape is rounded to whole pixels and kept when the window changes; the picture's counts.
    const Int2 window = Graphics().WindowSize();
    if (window.x > 0 && window.y > 0) {
        camera->aspect = shown->aspect.value_or(static_cast<float>(window.x) / static_cast<float>(window.y));
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MegaCrackDamageCam>;
