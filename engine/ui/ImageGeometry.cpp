/*
 * BuildImageGeometry turns an image and its rectangle into a triangle list. It first settles the
 * rectangle, then the sprite's UV rectangle, then the part the fill leaves, and hands that to one
 * of three helpers: AddRadial for a partial sweep, AddSliced for nine slices, AddQuad for the
 * rest. Vertices keep their default white, so the image's tint isn't applied here.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace engine {

namespace {

// The corners run lower left, upper left, upper right, lower right; both triangles share the
// diagonal from a to c.
void AddQuad(const UiRect& r, const auto& uvOf, std::vector<UiVertex>& out) {
    const glm::vec2 a = r.min, b{r.min.x, r.Max().y}, c = r.Max(), d{r.Max().x, r.min.y};
    for (const glm::vec2& p : {a, b, c, a, c, d}) out.push_back({p, uvOf(p)});
}

// The point where a ray from the rectangle's centre at `angle` leaves it.
glm::vec2 Boundary(const UiRect& r, float angle) {
    // The nearer of the two edge distances wins. With half sizes 50 and 25 at 45 degrees, the ray
    // meets the top edge first, at (25, 25) from the centre. A direction almost parallel to an
    // axis skips that axis, which avoids dividing by zero.
    const glm::vec2 half = r.size * 0.5f;
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    float t = std::numeric_limits<float>::max();
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, half.y / std::abs(dir.y));
    return r.Center() + dir * t;
}

void AddRadial(const UiRect& r, float fill, int origin, bool clockwise, const auto& uvOf,
               std::vector<UiVertex>& out) {
    constexpr float turn = glm::two_pi<float>();
    const float starts[4] = {-0.5f * glm::pi<float>(), 0.0f, 0.5f * glm::pi<float>(), glm::pi<float>()};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sign = clockwise ? -1.0f : 1.0f;  // y up: clockwise turns the angle down
    const float sweep = fill * turn;

    // The sweep's edge: its two ends and every corner it passes, by distance along the sweep.
    std::vector<float> steps{0.0f, sweep};
    // A triangle's outer edge is straight, so the sweep must be split at each corner it passes or
    // the corner would be cut off. On a square, a quarter fill clockwise from the bottom passes
    // the lower left corner at 45 degrees, giving steps 0, 45 and 90 and so two triangles.
    const glm::vec2 half = r.size * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float corner : cornerAngles) {
        // The added turns keep the argument positive, because fmod keeps the sign of its first
        // argument.
        const float s = std::fmod(sign * (corner - start) + 2.0f * turn, turn);
        // Strict comparisons leave out corners that match an end of the sweep, which would only
        // add an empty triangle.
        if (s > 0.0f && s < sweep) steps.push_back(s);
    }
    // Corners were found in a fixed order, but neighbouring steps must be neighbours along the
    // sweep.
    std::sort(steps.begin(), steps.end());

    const glm::vec2 centre = r.Center();
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const glm::vec2 p0 = Boundary(r, start + sign * steps[i]);
        const glm::vec2 p1 = Boundary(r, start + sign * steps[i + 1]);
        for (const glm::vec2& p : {centre, p0, p1}) out.push_back({p, uvOf(p)});
    }
}

// Nine quads: the borders keep their size (shrunk evenly when the rectangle is too small for them), the
// middle stretches. `border` is in the rectangle's units, `uvBorder` in UV units.
void AddSliced(const UiRect& r, glm::vec4 border, const glm::vec4& uvRect, glm::vec4 uvBorder,
               std::vector<UiVertex>& out) {
    for (int axis = 0; axis < 2; ++axis) {
        // The border is ordered left, bottom, right, top, so axis and axis + 2 are opposite sides.
        const float sum = border[axis] + border[axis + 2];
        if (sum > r.size[axis] && sum > 0.0f) {
            // Borders of 20 and 20 in a width of 30 give k = 0.75, so each becomes 15 and the
            // middle column vanishes. The UV borders aren't scaled, so the whole border art is
            // squeezed in.
            const float k = r.size[axis] / sum;
            border[axis] *= k;
            border[axis + 2] *= k;
        }
    }
    const float xs[4] = {r.min.x, r.min.x + border.x, r.Max().x - border.z, r.Max().x};
    const float ys[4] = {r.min.y, r.min.y + border.y, r.Max().y - border.w, r.Max().y};
    const float us[4] = {uvRect.x, uvRect.x + uvBorder.x, uvRect.x + uvRect.z - uvBorder.z,
                         uvRect.x + uvRect.z};
    const float vs[4] = {uvRect.y, uvRect.y + uvBorder.y, uvRect.y + uvRect.w - uvBorder.w,
                         uvRect.y + uvRect.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Empty columns and rows, from a zero border or a middle with no room, give no
            // triangles.
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            const UiVertex a{{xs[i], ys[j]}, {us[i], vs[j]}}, b{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}},
                c{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}}, d{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}};
            for (const UiVertex& v : {a, b, c, a, c, d}) out.push_back(v);
        }
}

}  // namespace

UiRect FitAspect(const UiRect& rect, const Sprite& sprite) {
    // Without a positive size on both sides there is no aspect to divide by, so the rectangle
    // comes back unchanged.
    if (!(sprite.rect.z > 0) || !(sprite.rect.w > 0) || !(rect.size.x > 0) || !(rect.size.y > 0)) return rect;
    const float aspect = sprite.rect.z / sprite.rect.w;
    glm::vec2 size = rect.size;
    // A 200 × 100 sprite in a 100 × 100 rectangle has aspect 2, so the width stays and the height
    // becomes 50, with 25 free above and below.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {rect.Center() - size * 0.5f, size};
}

void BuildImageGeometry(const Image& image, const UiRect& area, std::vector<UiVertex>& out) {
    // A radial fill turns slicing off, and the sprite is then drawn stretched. Slicing in turn
    // overrides preserveAspect.
    const bool sliced = image.type == ImageType::Sliced && image.sprite && image.sprite->HasBorder() &&
                        image.fillMethod != FillMethod::Radial360;
    const UiRect rect =
        image.preserveAspect && image.sprite && !sliced ? FitAspect(area, *image.sprite) : area;
    if (!(rect.size.x > 0) || !(rect.size.y > 0)) return;
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height of the sprite in UV units
    if (image.sprite && image.sprite->texture) {
        const glm::vec2 texSize(image.sprite->texture->Width(), image.sprite->texture->Height());
        uvRect = {image.sprite->rect.x / texSize.x, image.sprite->rect.y / texSize.y,
                  image.sprite->rect.z / texSize.x, image.sprite->rect.w / texSize.y};
    }
    const auto uvOf = [&](glm::vec2 p) {
        // Measured against the full rectangle, not the filled part, so a partial fill crops the
        // sprite instead of squeezing it.
        const glm::vec2 f = (p - rect.min) / rect.size;
        return glm::vec2(uvRect.x + f.x * uvRect.z, uvRect.y + f.y * uvRect.w);
    };

    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod != FillMethod::None && !(fill > 0.0f)) return;
    UiRect part = rect;
    switch (image.fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            part.size.x = rect.size.x * fill;
            if (image.fillOrigin == 1) part.min.x = rect.Max().x - part.size.x;
            break;
        case FillMethod::Vertical:
            part.size.y = rect.size.y * fill;
            if (image.fillOrigin == 1) part.min.y = rect.Max().y - part.size.y;
            break;
        case FillMethod::Radial360:
            // A full sweep is the plain rectangle, so it falls through to the single quad.
            if (fill < 1.0f) {
                AddRadial(rect, fill, image.fillOrigin, image.fillClockwise, uvOf, out);
                return;
            }
            break;
    }
    if (sliced) {
        const glm::vec2 texSize(image.sprite->texture ? image.sprite->texture->Width() : 1,
                                image.sprite->texture ? image.sprite->texture->Height() : 1);
        const glm::vec4 texels = image.sprite->border;
        const glm::vec4 uvBorder{texels.x / texSize.x, texels.y / texSize.y, texels.z / texSize.x,
                                 texels.w / texSize.y};
        // The slices are laid out inside the filled part, so both end borders stay visible as a
        // bar shrinks.
        AddSliced(part, texels * image.sliceScale, uvRect, uvBorder, out);
        return;
    }
    AddQuad(part, uvOf, out);
}

}  // namespace engine
