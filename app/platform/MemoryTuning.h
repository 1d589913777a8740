#pragma once

namespace quillory {

// Large buffers (level pictures, sheet textures) get pages of their own that go back to the system when
// freed. glibc would otherwise raise its threshold after the first such free and serve the next ones from
// the heap, which then holds on to the space of every level played. Does nothing on other C libraries.
void KeepLargeBuffersMapped();

}  // namespace quillory
