#include "engine/backend/GlShaders.h"

namespace engine {

const char* const UnlitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
uniform vec4 uColor;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
void main() {
    vUv = aUv;
    vColor = aColor;
    vTint = uColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// highp: a painted sheet is larger than mediump can address texel by texel. The tint comes through the
// vertex stage, flat: a software driver (llvmpipe) then copies its fragment state only when the texture
// changes, not at every draw of another colour.
const char* const UnlitFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vTint * vColor;
}
)";

const char* const LitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vTint = uColor;
    vNormal = uNormalMatrix * aNormal;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Both sides of a surface shade as its front: the normal is turned towards the eye. The tint comes flat
// through the vertex stage, as in the unlit program.
const char* const LitFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
in vec3 vNormal;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uViewDir;
uniform float uOrthographic;
uniform vec3 uLightDir;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * vTint * vColor;
    vec3 n = normalize(vNormal);
    vec3 toEye = uOrthographic > 0.5 ? -uViewDir : normalize(uEye - vWorld);
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 l = normalize(-uLightDir);
    float key = max(dot(n, l), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    vec3 fill = mix(vec3(0.50, 0.46, 0.44), vec3(0.78, 0.80, 0.86), sky);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.18;
    vec3 h = normalize(l + toEye);
    float highlight = pow(max(dot(n, h), 0.0), 40.0) * 0.22;
    vec3 lit = base.rgb * (fill * 0.62 + vec3(1.0, 0.97, 0.92) * key * 0.55) + vec3(highlight + rim);
    fragColor = vec4(lit, base.a);
}
)";

// The uv slot carries the quad's corner instead of a texture coordinate, so the fragment stage can
// measure the distance from the centre.
const char* const ParticleVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Opacity is full up to a distance of 0.45 and fades to zero at 1. Halfway, at 0.725, smoothstep
// gives 0.5 and alpha is halved. A quad corner at (1, 1) lies 1.41 out and is discarded.
const char* const ParticleFragmentShader = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.45, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace engine
