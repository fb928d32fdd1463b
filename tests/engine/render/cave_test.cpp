/*
 * Builds a level of tiles and lamps and holds its drawing to a budget of calls, then checks the
 * simplified shapes of the tile meshes. Build loads the scene first and then goes over the grid
 * cell by cell; SetAt decides from a position alone what kind of ground lies there, so a tile can
 * ask about its neighbours before they exist. The second test uses only the meshes, and looks for
 * open edges that their coarse shapes would have lost.
 */
#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

/// A whole level's worth of tiles, with eight diggers and their lamps in a passage through the middle.
class Cave : public PictureTest {
public:
    static constexpr int kSide = 50;

    Cave() : PictureTest({1280, 720}) {}

    void Build() {
        std::string scene = R"(
            /Eye { position: [25 19.5 11.5]  rotation: [55 0 0]  Camera { fieldOfView: 40 } }
            /Air { Ambience { sky: #7a7088  ground: #504038 } }
            /Sun { rotation: [60 35 0]  Light { type: Directional  color: #ffe6c0  intensity: 0.3 } }
            /Ground { position: [25 0 25]  rotation: [90 0 0]  scale: 50  MeshRenderer { mesh: Quad  tint: #9a7448 } })";
        for (int i = 0; i < 8; ++i) {
            // The lamps stand from x = 13.5 to 36.6. Their z follows the same curve as the passage
            // in SetAt, so they stand inside it; change both together.
            const float x = 13.5f + 3.3f * static_cast<float>(i);
            scene += fmt::format(R"(/Lamp{} {{ position: [{} 0 {}]  model: Ravo  BlobShadow {{}}
                /Shine {{ position: [0 1.8 -0.6]  Light {{ color: #ffc070  intensity: 1.5 }} }} }})",
                                 i, x, 25 + 2.5f * std::sin(x / 3));
        }
        // The scene has to be loaded before the tiles are added, since AddTile asks the main
        // camera what it sees.
        LoadSceneText(scene);
        for (int cell = 0; cell < kSide * kSide; ++cell) AddTile(Vec3(cell % kSide, 0, cell / kSide));
    }

    // Counts cells rather than pieces: those of the passage are included, and a cell of four
    // pieces counts once.
    int tilesInView = 0;

private:
    /// Rings of ever harder ground round a winding passage; empty for the passage itself.
    static std::string_view SetAt(Vec3 place) {
        constexpr std::string_view kRings[] = {"", "DigSiteSoft", "DigSiteHard", "DigSiteRock", "DigSiteWall"};
        // Steps to neighbours come out of rotations and may be a hair off whole numbers; rounding
        // brings them back to their cell.
        const Vec3 cell = glm::round(place);
        const float fromPassage = std::abs(cell.z - 25 - 2.5f * std::sin(cell.x / 3));
        // Rings are 2.6 wide. A cell 7 from the passage gives 7 / 2.6 = 2.69, so 2 and
        // DigSiteHard; from 10.4 on everything is DigSiteWall.
        return kRings[std::min(FloorToInt(fromPassage / 2.6f), 4)];
    }

    static void AddPiece(Vec3 position, Quat rotation, std::string_view set, std::string_view shape) {
        const Ref<SceneObject> piece = SceneObject::Create("Piece");
        piece->SetPose(position, rotation);
        const Ref<MeshRenderer> renderer = piece->Add<MeshRenderer>();
        renderer->SetMesh(Resources().Find<Mesh>(fmt::format("{}/{}", set, shape)));
        renderer->castsShadows = false;
    }

    void AddTile(Vec3 place) {
        tilesInView += Camera::Main()->GetView().Sees({place, place});
        const std::string_view set = SetAt(place);
        if (set.empty()) return;
        const auto joins = [&](Vec3 step) { return SetAt(place + step) == set; };
        // Ground that goes on in all four directions needs just one piece, picked from three.
        // Diagonal neighbours aren't looked at.
        if (joins(kRight) && joins(-kRight) && joins(kForward) && joins(-kForward)) {
            return AddPiece(place, {}, set, fmt::format("AllFill{}", Random().Bits() % 3));
        }
        // Otherwise the cell is made of four quarters. Each is worked out as the south-west one
        // and turned into place, so west and south below are meant before the turn.
        for (const float yaw : {0, 90, 180, 270}) {
            const Quat turn = FromEuler(0, yaw, 0);
            const bool west = joins(turn * -kRight);
            const bool south = joins(turn * -kForward);
            // A quarter joined on both sides is filled, on one side is a straight edge, and on
            // neither is an outer corner.
            const char* shape = west && south ? "Fill0" : west || south ? "Middle0" : "Outer0";
            // The straight edge is open to the west as it comes. Where the west joins and the
            // south is open, it is turned back by 90 degrees so that its open side faces south.
            AddPiece(place + turn * Vec3(-0.25f, 0, -0.25f), FromEuler(0, west && !south ? yaw - 90 : yaw, 0), set,
                     shape);
        }
    }
};

TEST_F(Cave, SixHundredTilesAndEightLampsTakeUnderAHundredDrawCalls) {
    Build();
    EXPECT_GE(tilesInView, 600);
    RunFrames();
    EXPECT_LT(window->DrawCalls(), 100);
    const int nearby = window->Triangles();

    // From up here far more of the cave is in view. There may be many more triangles, but the
    // calls must stay within the same budget.
    Object("Eye")->SetPosition({25, 90, -38});
    RunFrames();
    EXPECT_LT(window->DrawCalls(), 100);
    EXPECT_GT(window->Triangles(), nearby * 3 / 2) << "What is out of sight must not be drawn.";
}

TEST_F(Cave, TilesTakeLighterStandInsThatLeaveNoGapsAtTheirOpenEdges) {
    // The corners of each edge that only one triangle has, counting corners in one place as one, must all stay.
    int thinned = 0;
    // Counts missing ends of open edges, so a corner can be counted once for each such edge.
    int missing = 0;
    for (const std::string_view set : {"DigSiteSoft", "DigSiteHard", "DigSiteRock", "DigSiteWall"}) {
        for (const std::string_view shape :
             {"Inside", "Fill0", "Fill1", "Middle0", "Middle1", "Outer0", "Outer1", "AllFill1", "AllFill2"}) {
            const Asset<Mesh> mesh = Resources().Find<Mesh>(fmt::format("{}/{}", set, shape));
            ASSERT_TRUE(mesh) << set << "/" << shape;
            const MeshData& data = mesh->Data();
            const auto placeOf = [&](uint32_t corner) {
                const Vec3 at = data.positions[corner];
                return std::tuple(at.x, at.y, at.z);
            };
            for (size_t submesh = 0; submesh < data.submeshes.size(); ++submesh) {
                const MeshData::Triangles& full = data.submeshes[submesh];
                const MeshData::Triangles& coarse = mesh->CoarseShape().submeshes[submesh];
                thinned += coarse.size() < full.size();
                std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
                for (size_t i = 0; i + 2 < full.size(); i += 3) {
                    for (size_t k = 0; k < 3; ++k) {
                        const auto one = placeOf(full[i + k]), other = placeOf(full[i + (k + 1) % 3]);
                        // Two neighbouring triangles run along their common edge in opposite
                        // directions. Putting the lesser end first makes both count for the same
                        // entry.
                        ++edges[std::minmax(one, other)];
                    }
                }
                std::set<std::tuple<float, float, float>> kept;
                for (const uint32_t corner : coarse) kept.insert(placeOf(corner));
                for (const auto& [edge, triangles] : edges) {
                    // An edge of two triangles lies within the surface and may vanish. One with a
                    // single triangle borders on the next tile, and a lost corner there would open
                    // a gap.
                    if (triangles == 1) missing += !kept.contains(edge.first) + !kept.contains(edge.second);
                }
            }
        }
    }
    EXPECT_GT(thinned, 5);
    EXPECT_EQ(missing, 0);
}

}  // namespace
}  // namespace Engine
