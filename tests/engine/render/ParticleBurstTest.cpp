/*
 * Drives one particle burst inside a headless application and checks where its pieces go, what
 * they draw, when the burst ends and whether it reuses its storage. The fixture places the burst
 * at a known origin with fixed settings, so that the expected values can be worked out by hand.
 * Some tests step the burst directly with Advance, while the frame test lets the application step
 * it and so must run one frame first to start the component.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Tarnwick::Engine {
namespace {

class ParticleBurstTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    ParticleBurstTest()
    {
        // Seeded before any piece is thrown, so that a test sees the same random directions on
        // each run.
        Random::InitState(7);
        SceneObject& object = app.Scenes().PersistentScene().CreateObject("Burst");
        object.GetTransform().SetPosition(origin);
        burst = object.AddComponent<ParticleBurst>();
        burst->SetCount(10);
        // Equal ends leave no room for chance: a piece lives one second and flies at 2 units a
        // second.
        burst->SetLifetime({1.0f, 1.0f});
        burst->SetSpeed({2.0f, 2.0f});
        burst->SetSize({0.4f, 0.0f});
        burst->SetColors({1, 1, 1, 1}, {1, 0, 0, 0});
        burst->SetGravity({0, 0, 0});
    }

    // The application is built from the folder and the backend, so both must be declared before
    // it; they are then also destroyed after it.
    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
    glm::vec3 origin{1, 2, 3};
    ParticleBurst* burst = nullptr;
};

TEST_F(ParticleBurstTest, PiecesFlyOutShrinkFadeAndEnd)
{
    burst->Play();
    ASSERT_EQ(burst->LiveCount(), 10u);
    burst->Advance(0.5f);
    for (const ParticleBurst::Particle& particle : burst->Particles()) {
        EXPECT_NEAR(glm::length(particle.position - origin), 1.0f, 1e-4f) << "half a second at 2 units a second";
    }
    std::vector<DrawItem> items;
    burst->CollectDraws(items, glm::vec3(0));
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0].mesh, PrimitiveMeshes::Find("Cube"));
    // Element [0][0] of the matrix is the x scale as long as the piece is not rotated.
    EXPECT_NEAR(items[0].localToWorld[0][0], 0.2f, 1e-5f) << "half way from 0.4 to 0";
    EXPECT_EQ(items[0].style.color, glm::vec4(1, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(items[0].style.transparent);

    // 0.5 + 0.6 = 1.1 seconds, past the one second lifetime.
    burst->Advance(0.6f);
    EXPECT_EQ(burst->LiveCount(), 0u);
    EXPECT_FALSE(burst->IsPlaying());
    items.clear();
    burst->CollectDraws(items, glm::vec3(0));
    EXPECT_TRUE(items.empty());
}

TEST_F(ParticleBurstTest, SpreadAndGravityShapeTheFlight)
{
    struct Case {
        float spread;
        float lowestDirectionY; // every piece's direction is at least this far up
    };
    // Spread 0 goes straight up, 0.5 stays in the upper half and 1 covers all directions.
    const Case cases[] = {{0.0f, 0.999f}, {0.5f, -1e-4f}, {1.0f, -1.0f}};
    for (const Case& c : cases) {
        burst->SetSpread(c.spread);
        burst->SetCount(200);
        burst->Play();
        burst->Advance(0.1f);
        float lowest = 1.0f;
        for (const ParticleBurst::Particle& particle : burst->Particles()) {
            lowest = std::min(lowest, glm::normalize(particle.position - origin).y);
        }
        EXPECT_GE(lowest, c.lowestDirectionY) << c.spread;
        if (c.spread == 1.0f) {
            EXPECT_LT(lowest, -0.9f) << "a full spread reaches straight down too";
        }
    }
    burst->SetGravity({0, -10, 0});
    burst->SetSpread(0.0f);
    burst->Play();
    burst->Advance(0.5f);
    // Starts at 2 upwards and loses 10 * 0.5 = 5, which leaves -3.
    EXPECT_NEAR(burst->Particles()[0].velocity.y, 2.0f - 5.0f, 1e-3f);
}

TEST_F(ParticleBurstTest, PlaysWithTheFrameAndIsDrawnWithTheScene)
{
    // Ten frames a second make a frame 0.1 seconds, so the five frames after Play carry a piece
    // 0.5 * 2 = 1 unit.
    app.GetTime().SetTargetFrameRate(10);
    app.RunFrames(1); // starts the component
    burst->Play();
    app.RunFrames(5);
    EXPECT_NEAR(glm::length(burst->Particles()[0].position - origin), 1.0f, 1e-3f);
    RenderList list;
    list.Build(app.Scenes(), glm::vec3(0, 10, -10));
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches()[0].transparent);
    EXPECT_EQ(list.Batches()[0].vertexCount, 10 * PrimitiveMeshes::Find("Cube")->Vertices().size());

    burst->GetSceneObject().SetActive(false); // stopping on disable
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(ParticleBurstTest, ReplayingTheSameBurstTakesNoNewMemory)
{
    burst->Play();
    // The address stays the same only if the second Play fills the same buffer again.
    const ParticleBurst::Particle* storage = burst->Particles().data();
    burst->Advance(2.0f);
    burst->Play();
    EXPECT_EQ(burst->Particles().data(), storage);
    EXPECT_EQ(burst->LiveCount(), 10u);
}

} // namespace
} // namespace Tarnwick::Engine
