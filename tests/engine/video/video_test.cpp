/*
 * Encodes a one-second film in memory and checks it twice: picture by picture through the decoder,
 * then through a player in a scene, where the clock and the end event matter.
 */
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using VideoTest = WorldTest;

/// One second: red, then blue, over a green band at the bottom.
std::string TwoColorFilm() {
    // Ten pictures at ten a second; 0 to 4 are red and 5 to 9 blue. Neither 50 nor 36 is a
    // multiple of 16, so a decoder that returned whole coding blocks would give the wrong size.
    return EncodeVideo({{50, 36}, 10}, 10, [](int frame) {
        Image picture(50, 36, frame < 5 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
        picture.Paste(Image(50, 12, Color(0, 1, 0, 1)), {0, 0});
        return picture;
    });
}

TEST_F(VideoTest, FramesComeBackUprightAndInTheirColors) {
    VideoDecoder decoder(TwoColorFilm());
    Image picture;
    ASSERT_TRUE(decoder.Advance(0, picture));
    EXPECT_EQ(picture.Size(), Int2(50, 36));
    // Row 30 lies above the 12 green rows and row 3 within them, which tells an upright picture
    // from a flipped one. The limits leave room for lossy coding.
    EXPECT_GT(picture.GetBytes(25, 30).r, 230);
    // Jumps ahead without asking for the pictures between; blue shows that they were passed over.
    ASSERT_TRUE(decoder.Advance(7, picture));
    EXPECT_GT(picture.GetBytes(25, 30).b, 230);
    EXPECT_LT(picture.GetBytes(25, 30).g, 25);
    EXPECT_GT(picture.GetBytes(25, 3).g, 230);
}

TEST_F(VideoTest, EndsOnRealTimeOrAtOnceIfUnreadable) {
    Define("video/Good.ogv", TwoColorFilm());
    const Ref<VideoPlayer> player = SceneObject::Create("Screen")->Add<VideoPlayer>();
    int ends = 0;
    player->onEnd.Subscribe(this, [&] { ++ends; });
    // Game time stands still, so the clip can only end if the player follows real time.
    Time().SetScale(0);
    player->clip = "Good";
    player->Play();
    RunSeconds(0.9f);
    EXPECT_TRUE(player->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);

    player->clip = "Missing";
    // A clip that cannot be read still raises the end event, so whoever waits for it is not left
    // hanging; a warning tells why.
    player->Play();
    RunFrames();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace Engine
