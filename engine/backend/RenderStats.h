#pragma once

namespace engine {

// What one frame cost the renderer.
struct RenderStats {
    int drawCalls = 0;
    int canvasDrawCalls = 0;       // of those, the UI canvases'
    int canvasElements = 0;        // UI images and texts those drew
    long long texelsUploaded = 0;  // texture texels sent to the GPU
    int textureUploads = 0;        // whole textures sent (new, resized or replaced)
    int rectUploads = 0;           // dirty rectangles sent
    int meshUploads = 0;           // meshes sent (new or changed)
    int batchedDraws = 0;          // draws that carried several meshes at once
    int batchedMeshes = 0;         // meshes those carried
};

}  // namespace engine
