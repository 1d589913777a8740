/*
 * Draws triangles that are rebuilt each time, through a single reused buffer. The constructor
 * fixes the vertex layout in a vertex array, and Draw uploads the vertices and draws them at once
 * with the program in use. No normals are supplied, so it suits programs that do not read them.
 */
#include "engine/backend/GlStream.h"

#include <cstddef>

#include "engine/backend/GlProgram.h"

namespace engine {

GlStream::GlStream() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    // Must be bound before the attribute pointers are set, as each pointer remembers the buffer
    // bound at that moment.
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
    // The vertex array does not restore this binding, and the uploads below write to whatever
    // buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t bytes = vertices.size() * sizeof(StreamVertex);
    // Growing to twice the need avoids a new size for each small increase: with 2000 bytes of
    // room, 2400 raise it to 4800, and 4000 then fit. It does not shrink again.
    if (bytes > capacity) capacity = bytes * 2;
    // A fresh store each time: the driver need not wait for earlier draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    // Only the front of the store is filled; the vertex count below keeps the draw from reading
    // the undefined rest.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats.drawCalls;
}

}  // namespace engine
