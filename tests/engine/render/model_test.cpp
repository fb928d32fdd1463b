/*
 * Builds small binary glTF models in memory and checks what the engine makes of them, from raw
 * bytes through scene objects to shared mesh data, then turns to broken meshes and materials and
 * to the camera's projection. SignpostFile feeds the model tests: Define stores its bytes under a
 * content path, LoadSceneText or Find brings them in, and the asserts read the result. The refusal
 * test hands its bytes straight to the parser and needs no world.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file.h"
#include "engine/scene/content_check.h"
#include "engine/scene/resources.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// A chunk is its payload's length in four bytes, then a four-letter type, then the payload. The
// length is copied from memory as it lies, which matches the format on a little-endian machine.
std::string Chunk(std::string_view type, std::string_view bytes) {
    const auto length = static_cast<uint32_t>(bytes.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length).append(type).append(bytes);
}

/// A triangle that faces +z, on the root and on an arm that glTF has at +x, turned a quarter about +y.
std::string SignpostFile(std::string_view armChildren = "[]", int vertexCount = 3) {
    // Three corners of three 4-byte floats make 36 bytes. The buffer view and the BIN chunk below
    // both state that number, so a change here must reach both.
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string json = fmt::format(R"({{"scenes": [{{"nodes": [0]}}],
        "nodes": [{{"name": "Root", "mesh": 0, "children": [1]}},
                  {{"name": "Arm", "mesh": 1, "translation": [2, 3, 4], "rotation": [0, 0.70710678, 0, 0.70710678],
                    "children": {}}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}},
                   {{"primitives": [{{"attributes": {{"POSITION": 0}}, "material": 0}}]}}],
        "materials": [{{"name": "Glow"}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": {}}}],
        "bufferViews": [{{"byteLength": 36}}]}})",
                                         armChildren, vertexCount);
    return "glTF12345678" + Chunk("JSON", json) + Chunk("BIN ", {reinterpret_cast<const char*>(positions), 36});
}

using ModelsInScenes = WorldTest;

TEST_F(ModelsInScenes, NodesBecomeChildrenMirroredIntoOurSpace) {
    Define("models/Signpost.glb", SignpostFile());
    // The scene names Arm again to change one field; the mesh and material that the model gave it
    // must stay. Post's primitive names no material and so shows Plain.
    LoadSceneText("/Post { model: Signpost  /Arm { MeshRenderer { castsShadows: false } } }");
    EXPECT_EQ(On<MeshRenderer>("Post")->GetMaterial()->name, "Plain");
    EXPECT_EQ(On<MeshRenderer>("Post/Arm")->GetMaterial()->name, "Glow");
    // Mirroring negates x: the translation [2, 3, 4] becomes (-2, 3, 4), and a quarter turn that
    // points the arm along glTF's +x points it along our -x.
    EXPECT_THAT(Object("Arm")->Position(), IsNear(Vec3(-2, 3, 4), 1e-4f));
    EXPECT_THAT(Object("Arm")->Forward(), IsNear(-kRight, 1e-4f));

    MeshData data = On<MeshRenderer>("Arm")->GetMesh()->Data();
    EXPECT_EQ(data.positions[1], -kRight);
    EXPECT_THAT(data.normals[0], IsNear(kForward, 1e-4f));
    // Negating x alone would turn the triangle inside out. Normals recomputed from the index order
    // still face forward only if that order was reversed as well.
    data.RecalculateNormals();
    EXPECT_THAT(data.normals[0], IsNear(kForward, 1e-4f)) << "The winding must agree with the normals.";
}

TEST_F(ModelsInScenes, EqualShapesShareOneCopyYetKeepTheirOwnMaterials) {
    Define("models/Signpost.glb", SignpostFile());
    Define("models/Twin.glb", SignpostFile());
    const Asset<Mesh> post = Resources().Find<Mesh>("Signpost");
    const Asset<Mesh> arm = Resources().Find<Mesh>("Signpost/Arm");
    const Asset<Mesh> twin = Resources().Find<Mesh>("Twin/Arm");
    // These compare addresses, not contents: equal geometry is held once, within one model and
    // across two. Name and default materials belong to the Mesh around it, so sharing must not
    // merge those.
    EXPECT_EQ(&post->Data(), &arm->Data());
    EXPECT_EQ(&arm->Data(), &twin->Data());
    EXPECT_NE(&arm->Data(), &Resources().Find<Mesh>("Quad")->Data());
    ASSERT_EQ(arm->DefaultMaterials().size(), 1);
    EXPECT_EQ(arm->DefaultMaterials()[0]->name, "Glow");
    EXPECT_EQ(twin->name, "Twin/Arm");
}

TEST(ModelFile, DamagedFilesAreRefused) {
    const std::string whole = SignpostFile();
    // In order: a bare magic, a cut inside the JSON, a last chunk one byte short, an arm that has
    // its own parent as child, a child index with no node, two vertices where a triangle needs
    // three, and a count far beyond the 36 bytes.
    for (const std::string& file :
         {std::string("glTF"), whole.substr(0, 60), whole.substr(0, whole.size() - 1), SignpostFile("[0]"),
          SignpostFile("[7]"), SignpostFile("[]", 2), SignpostFile("[]", 2'000'000'000)}) {
        const auto model = ModelFile::Parse(file);
        EXPECT_NE(model->problem, "");
        EXPECT_TRUE(model->nodes.empty());
    }
}

TEST_F(ModelsInScenes, AMeshWhoseTrianglesNameNoVertexIsLeftEmpty) {
    MeshData data = MeshData::Quad();
    // A quad's four vertices are numbered 0 to 3, so 4 is the first index out of range.
    data.submeshes[0][2] = 4;
    EXPECT_TRUE(Mesh(data).Data().submeshes.empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ModelsInScenes, MistakesInMaterialsFailTheContentCheck) {
    Define("materials/Lost.json", "shader: Nowhere");
    Define("materials/Misspelt.json", "properties { _Glos: 1 }");
    DropWorld();
    const std::vector<std::string> mistakes = CheckAllContent(Content());
    EXPECT_THAT(mistakes, testing::Contains(HasSubstr("no shader 'Nowhere'")));
    EXPECT_THAT(mistakes, testing::Contains(HasSubstr("no property '_Glos'")));
}

using Cameras = WorldTest;

TEST_F(Cameras, TheRayThroughAPointsPlaceOnTheScreenMeetsIt) {
    LoadSceneText("/Eye { position: [3 9 -6]  rotation: [55 20 0]  Camera {} }  /Spare { Camera { priority: -1 } }");
    // The spare camera's priority of -1 must keep it from becoming the main one.
    const Ref<Camera> camera = Camera::Main();
    const Vec3 ahead = camera->Position() + camera->Object().Forward() * 7.0f;
    EXPECT_THAT(camera->WorldToScreen(ahead), IsNear(Vec3(640, 360, 7), 0.01f));
    // This point is the mirror image of ahead through the eye, 7 units behind it, so its depth
    // must come out negative.
    EXPECT_LT(camera->WorldToViewport(camera->Position() * 2.0f - ahead).z, 0);

    const Vec3 point{6, 1, 2};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Camera::Ray ray = camera->ScreenToRay(camera->WorldToScreen(point));
        // The distance is measured from the ray's own origin, so the check holds wherever a
        // projection starts its rays. It also needs a direction of length one.
        EXPECT_THAT(ray.origin + ray.direction * Distance(ray.origin, point), IsNear(point, 1e-3f));
    }
}

}  // namespace
}  // namespace Engine
