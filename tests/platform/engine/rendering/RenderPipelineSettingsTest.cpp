/*
 * Checks that the batching switches work only under the Universal pipeline: under BuiltIn, dynamic
 * batching reads false and a write to the SRP batcher is dropped, while the stored values return
 * with Universal. The settings are global, so the test resets the engine first to start from the
 * defaults.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/rendering/RenderPipelineSettings.h"

namespace sv {
namespace {

TEST(RenderPipelineSettings, BatchingSwitchesBelongToTheUniversalPipeline) {
    Engine::Reset();
    EXPECT_EQ(RenderPipelineSettings::kind(), RenderPipelineKind::Universal);
    EXPECT_TRUE(RenderPipelineSettings::useSRPBatcher());
    EXPECT_FALSE(RenderPipelineSettings::dynamicBatching());

    // Both switches are turned away from their defaults, so a later value can be told from a fresh
    // one.
    RenderPipelineSettings::SetUseSRPBatcher(false);
    RenderPipelineSettings::SetDynamicBatching(true);
    EXPECT_FALSE(RenderPipelineSettings::useSRPBatcher());
    EXPECT_TRUE(RenderPipelineSettings::dynamicBatching());

    RenderPipelineSettings::SetKind(RenderPipelineKind::BuiltIn);
    EXPECT_FALSE(RenderPipelineSettings::dynamicBatching()) << "another pipeline reads false";
    RenderPipelineSettings::SetUseSRPBatcher(true);
    RenderPipelineSettings::SetKind(RenderPipelineKind::Universal);
    EXPECT_FALSE(RenderPipelineSettings::useSRPBatcher()) << "the write under it was ignored";
    EXPECT_TRUE(RenderPipelineSettings::dynamicBatching());

    Engine::Reset();
    EXPECT_TRUE(RenderPipelineSettings::useSRPBatcher());
    EXPECT_FALSE(RenderPipelineSettings::dynamicBatching());
}

}  // namespace
}  // namespace sv
