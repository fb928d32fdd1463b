#include "game/camera/miniature_mesh.h"

#include <gtest/gtest.h>

namespace Tarnwick {
namespace {

/// A grid image as the levels record it, from rows that read north to south: '.' floor, 's' soft, 'r' rock, 'o' pit,
/// '#' wall.
Image GridOf(std::vector<std::string> rows) {
    Image grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kBlack);
    const auto kind = [](char cell) {
        switch (cell) {
            case '.': return TileName::Ground;
            case 's': return TileName::Soft;
            case 'r': return TileName::Rock;
            case 'o': return TileName::Pit;
            default: return TileName::Wall;
        }
    };
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            const float r = static_cast<float>(kind(rows[grid.Height() - 1 - y][x])) / 100;
            grid.SetPixel(x, y, Color{r, 0, 0, 1});
        }
    }
    return grid;
}

std::vector<Vec3> TopsAt(const MeshData& mesh, float height) {
    std::vector<Vec3> tops;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (std::abs(mesh.positions[i].y - height) < 1e-4f && mesh.normals[i] == kUp) tops.push_back(mesh.positions[i]);
    }
    return tops;
}

TEST(Miniature, IsCarvedFacingOutwardsWithItsDirtRaisedAndItsPitsOpen) {
    const MeshData mesh = CarveMiniature(GridOf({
                                             "#######",
                                             "#.....#",
                                             "#.rr.o#",
                                             "#.rs..#",
                                             "#.....#",
                                             "#######",
                                         }),
                                         Vec3(0), {});
    ASSERT_TRUE(mesh.IsSound());
    // A face wound against its normals is culled, and the miniature shows a hole.
    for (const MeshData::Triangles& triangles : mesh.submeshes) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 a = mesh.positions[triangles[i]], b = mesh.positions[triangles[i + 1]],
                       c = mesh.positions[triangles[i + 2]];
            const Vec3 facing = cross(b - a, c - a);
            for (size_t corner = i; corner < i + 3; ++corner)
                EXPECT_GT(dot(facing, mesh.normals[triangles[corner]]), 0) << "triangle " << i / 3;
        }
    }
    EXPECT_FALSE(mesh.submeshes[static_cast<size_t>(TileName::Rock)].empty());
    EXPECT_FALSE(mesh.submeshes[static_cast<size_t>(TileName::Soft)].empty());

    // Rows run north to south, so the rock at the second and third columns of the third row is at y = 3.
    const std::vector<Vec3> rockTops = TopsAt(mesh, 1.25f);
    ASSERT_FALSE(rockTops.empty());
    for (const Vec3& top : rockTops) {
        EXPECT_GE(top.x, 1.5f);
        EXPECT_LE(top.x, 3.5f);
        EXPECT_GE(top.z, 1.5f);
        EXPECT_LE(top.z, 3.5f);
    }
    for (const Vec3& floor : TopsAt(mesh, 0)) {
        EXPECT_GT(Length(Vec2(floor.x, floor.z) - Vec2(5, 3)), 0.5f) << "the pit at (5, 3) is floored over";
        EXPECT_GT(Length(Vec2(floor.x, floor.z) - Vec2(0.5f, 0.5f)), 0.3f) << "the floor's corner is left square";
    }
}

}  // namespace
}  // namespace Tarnwick
