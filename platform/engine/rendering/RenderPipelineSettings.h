#pragma once

namespace sv {

// Which render pipeline the project draws with.
enum class RenderPipelineKind { BuiltIn, Universal };

// The active render pipeline's settings. The two batching switches belong to the universal
// pipeline: under another kind they read false and writes are ignored. Engine::Reset brings
// back the defaults (universal, batcher on, dynamic batching off).
class RenderPipelineSettings {
public:
    static RenderPipelineKind kind();
    static void SetKind(RenderPipelineKind kind);

    static bool useSRPBatcher();
    static void SetUseSRPBatcher(bool on);
    static bool dynamicBatching();
    static void SetDynamicBatching(bool on);
};

}  // namespace sv
