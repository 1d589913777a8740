/*
 * Appends each draw's vertices to one GPU buffer and draws them from where they landed. The head
 * moves past them, so later draws leave those vertices alone until a full buffer gets a new store
 * and the head returns to 0.
 */
#include "engine/backend/GlStream.h"

#include <algorithm>
#include <cstddef>

#include "engine/backend/GlProgram.h"

namespace engine {

// The buffer is bound before the attribute pointers are set, since the vertex array records it
// with them. No storage exists yet; the first non-empty draw allocates it.
GlStream::GlStream() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei stride = sizeof(StreamVertex);
    glEnableVertexAttribArray(AttributePosition);
    glVertexAttribPointer(AttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(AttributeUv);
    glVertexAttribPointer(AttributeUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(AttributeColor);
    glVertexAttribPointer(AttributeColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, color)));
}

GlStream::~GlStream() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
}

void GlStream::Draw(const std::vector<StreamVertex>& vertices, RenderStats& stats) {
    if (vertices.empty()) return;
    glBindVertexArray(vao);
    // The vertex array does not restore this binding, which the uploads below write through.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr std::size_t stride = sizeof(StreamVertex);
    const std::size_t count = vertices.size();
    // Draws fill the store one after another; only a full one is orphaned (a fresh store, so the driver
    // need not wait for earlier draws that still read the old one).
    if (count > capacity || head + count > capacity) {
        // With capacity 32768 and head 20000, another 20000 vertices do not fit: capacity becomes
        // 40000 and they start at 0.
        capacity = std::max({capacity, count * 2, MinimumVertices});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * stride), nullptr, GL_STREAM_DRAW);
        head = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(head * stride),
                    static_cast<GLsizeiptr>(count * stride), vertices.data());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(head), static_cast<GLsizei>(count));
    head += count;
    ++stats.drawCalls;
}

}  // namespace engine
