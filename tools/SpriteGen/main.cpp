// Draws the interface's sprites (panels, buttons, icons) and writes them as PNG files:
//   coilfray_spritegen <folder>
// Shapes are drawn white (or in their own colours) with 4 x 4 supersampling; screens tint them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SUPERSAMPLE = 4;
constexpr float PI = 3.14159265358979f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Colour of the shape at (x, y) in pixels from the top-left (fractional), or a clear colour.
using Shader = std::function<Rgba(float x, float y)>;

bool Write(const std::string& folder, const char* name, int size, const Shader& shader) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba sum;
            for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
                for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                    const Rgba c = shader(x + (sx + 0.5f) / SUPERSAMPLE, y + (sy + 0.5f) / SUPERSAMPLE);
                    // Premultiplied while averaging, so edges keep their colour.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            const float n = SUPERSAMPLE * SUPERSAMPLE;
            const float a = sum.a / n;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            p[0] = byte(a > 0 ? sum.r / sum.a : 1);
            p[1] = byte(a > 0 ? sum.g / sum.a : 1);
            p[2] = byte(a > 0 ? sum.b / sum.a : 1);
            p[3] = byte(a);
        }
    }
    const std::string path = folder + "/" + name;
    if (!stbi_write_png(path.c_str(), size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "coilfray_spritegen: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Signed distance to a rounded rectangle centred in a square of `size`, inset by `inset`.
float RoundedBox(float x, float y, float size, float inset, float radius) {
    const float half = size * 0.5f - inset;
    const float qx = std::fabs(x - size * 0.5f) - (half - radius);
    const float qy = std::fabs(y - size * 0.5f) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t);
}

bool InStar(float x, float y, float cx, float cy, float outer, float inner) {
    // Point-in-polygon over the ten star corners.
    std::array<float, 20> corners{};
    for (int i = 0; i < 10; ++i) {
        const float angle = -PI / 2 + i * PI / 5;
        const float r = i % 2 == 0 ? outer : inner;
        corners[2 * i] = cx + r * std::cos(angle);
        corners[2 * i + 1] = cy + r * std::sin(angle);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        const float xi = corners[2 * i], yi = corners[2 * i + 1], xj = corners[2 * j], yj = corners[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}


// A snake seen from above, curled into an S: a thick band with bands of `band` every few steps,
// a round head with two eyes at its upper end.
Rgba SnakeIcon(float x, float y, Rgba body, Rgba band) {
    constexpr int STEPS = 48;
    constexpr float THICK = 7.5f;
    float best = 1e9f;
    float along = 0;
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        // From the tail at the bottom left up to the head at the top right.
        const float px = 32 + 18 * std::sin(t * 2.2f * PI) * (1.0f - 0.25f * t);
        const float py = 54 - 38 * t;
        const float d = std::hypot(x - px, y - py) - THICK * (0.55f + 0.45f * t);
        if (d < best) {
            best = d;
            along = t;
        }
    }
    const float hx = 32 + 18 * std::sin(2.2f * PI) * 0.75f, hy = 16;
    const float head = Circle(x, y, hx, hy, 10);
    if (head < 0) {
        if (Circle(x, y, hx - 4, hy - 3, 2.6f) < 0 || Circle(x, y, hx + 4, hy - 3, 2.6f) < 0) return Rgba{1, 1, 1, 1};
        return body;
    }
    if (best > 0) return Rgba{};
    if (best > -1.2f) return Rgba{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1};
    return static_cast<int>(along * 10) % 3 == 1 ? band : body;
}

// A round fruit with a highlight, a stem and a leaf.
Rgba AppleIcon(float x, float y, Rgba skin) {
    if (Segment(x, y, 32, 14, 35, 6) < 2.0f) return Rgba{0.45f, 0.3f, 0.15f, 1};
    if (std::hypot((x - 42) / 9, (y - 10) / 4.5f) < 1) return Rgba{0.3f, 0.75f, 0.25f, 1};
    const float d = std::min(Circle(x, y, 25, 36, 19), Circle(x, y, 39, 36, 19));
    if (d > 0) return Rgba{};
    if (Circle(x, y, 22, 30, 5) < 0) return Rgba{1, 1, 1, 0.8f};
    return d > -2 ? Rgba{skin.r * 0.7f, skin.g * 0.7f, skin.b * 0.7f, 1} : skin;
}

// A cluster of small round berries with a leaf on top.
Rgba BerryIcon(float x, float y, Rgba skin) {
    if (std::hypot((x - 32) / 12, (y - 12) / 5) < 1) return Rgba{0.3f, 0.75f, 0.25f, 1};
    const float centres[][2] = {{22, 28}, {42, 28}, {32, 26}, {26, 42}, {38, 42}, {32, 54}};
    for (const auto& c : centres) {
        const float d = Circle(x, y, c[0], c[1], 10);
        if (d < 0) {
            if (Circle(x, y, c[0] - 3, c[1] - 3, 2.5f) < 0) return Rgba{1, 1, 1, 0.8f};
            return d > -1.5f ? Rgba{skin.r * 0.65f, skin.g * 0.65f, skin.b * 0.65f, 1} : skin;
        }
    }
    return Rgba{};
}

// A wrapped sweet: a round middle with twisted wrapper ends and a white stripe.
Rgba CandyIcon(float x, float y, Rgba skin) {
    const float middle = Circle(x, y, 32, 32, 15);
    if (middle < 0) {
        const float stripe = std::fabs((x - 32) + (y - 32)) ;
        if (stripe < 4) return Rgba{1, 1, 1, 1};
        return middle > -1.5f ? Rgba{skin.r * 0.7f, skin.g * 0.7f, skin.b * 0.7f, 1} : skin;
    }
    // The two ends: triangles opening away from the middle.
    const float ax = std::fabs(x - 32);
    if (ax > 13 && ax < 30 && std::fabs(y - 32) < (ax - 13) * 0.75f + 3) return Rgba{skin.r * 0.85f + 0.15f, skin.g * 0.85f + 0.15f, skin.b * 0.85f + 0.15f, 1};
    return Rgba{};
}

// The evolutions' card icons, white-outlined shapes in the evolution's colour.
Rgba TwoHeadsIcon(float x, float y) {
    const Rgba body{0.3f, 0.8f, 0.4f, 1};
    if (Segment(x, y, 32, 58, 32, 36) < 7 || Segment(x, y, 32, 38, 18, 20) < 6 || Segment(x, y, 32, 38, 46, 20) < 6) return body;
    for (const float cx : {16.0f, 48.0f}) {
        if (Circle(x, y, cx, 16, 9) < 0) return Circle(x, y, cx, 13, 2.5f) < 0 ? Rgba{1, 1, 1, 1} : body;
    }
    return Rgba{};
}

Rgba LegsIcon(float x, float y) {
    const Rgba body{0.95f, 0.6f, 0.15f, 1};
    const Rgba leg{0.55f, 0.35f, 0.1f, 1};
    if (Circle(x, y, 52, 26, 8) < 0) return Circle(x, y, 54, 23, 2.2f) < 0 ? Rgba{1, 1, 1, 1} : body;
    if (Segment(x, y, 8, 30, 48, 28) < 6) return body;
    for (const float lx : {14.0f, 28.0f, 42.0f}) {
        if (Segment(x, y, lx, 32, lx - 5, 48) < 2.5f || Segment(x, y, lx, 32, lx + 5, 48) < 2.5f) return leg;
    }
    return Rgba{};
}

Rgba DroneIcon(float x, float y) {
    const Rgba frame{0.6f, 0.7f, 0.85f, 1};
    for (const float cx : {14.0f, 50.0f}) {
        for (const float cy : {14.0f, 50.0f}) {
            const float d = Circle(x, y, cx, cy, 10);
            if (d < 0) return d > -3 ? frame : Rgba{0.85f, 0.9f, 1.0f, 0.6f};
        }
    }
    if (Segment(x, y, 14, 14, 50, 50) < 3 || Segment(x, y, 50, 14, 14, 50) < 3) return frame;
    if (RoundedBox(x, y, 64, 20, 6) < 0) return Circle(x, y, 32, 32, 4) < 0 ? Rgba{0.95f, 0.25f, 0.2f, 1} : Rgba{0.35f, 0.4f, 0.55f, 1};
    return Rgba{};
}

Rgba AssistantIcon(float x, float y) {
    // A big snake and a small one following it.
    if (Segment(x, y, 10, 20, 44, 20) < 6 || Circle(x, y, 50, 20, 8) < 0) return Circle(x, y, 52, 17, 2.2f) < 0 ? Rgba{1, 1, 1, 1} : Rgba{0.3f, 0.68f, 1.0f, 1};
    if (Segment(x, y, 20, 46, 42, 46) < 4 || Circle(x, y, 46, 46, 5.5f) < 0) return Circle(x, y, 47, 44, 1.6f) < 0 ? Rgba{1, 1, 1, 1} : Rgba{0.65f, 0.3f, 0.85f, 1};
    return Rgba{};
}

// The darker rim every coloured icon carries, as the coin and the gem do.
Rgba Shade(Rgba c, float k) { return Rgba{c.r * k, c.g * k, c.b * k, c.a}; }

// A horseshoe magnet: a red arc opening downwards with silver pole tips.
Rgba MagnetIcon(float x, float y) {
    const Rgba red{0.92f, 0.22f, 0.20f, 1};
    const Rgba silver{0.88f, 0.90f, 0.95f, 1};
    const float cx = 32, cy = 28, outer = 24, inner = 11;
    const float r = std::hypot(x - cx, y - cy);
    const bool arc = y <= cy && r <= outer && r >= inner;
    const bool legs = y > cy && y <= 58 && ((x >= cx - outer && x <= cx - inner) || (x >= cx + inner && x <= cx + outer));
    if (!arc && !legs) return Rgba{};
    // The rim: close to any edge of the band.
    const float edge = arc ? std::min(outer - r, r - inner) : std::min({std::fabs(x - (cx - outer)), std::fabs(x - (cx - inner)), std::fabs(x - (cx + inner)), std::fabs(x - (cx + outer)), 58 - y});
    const Rgba body = legs && y > 46 ? silver : red;
    if (edge < 2.5f) return Shade(body, 0.65f);
    if (arc && r > outer - 7 && r < outer - 4 && x < cx) return Rgba{1, 0.6f, 0.55f, 1};
    return body;
}

// A lightning bolt in yellow with an orange rim.
bool InBolt(float x, float y, float grow) {
    const float px[] = {38, 14, 30, 24, 50, 33};
    const float py[] = {4, 36, 36, 60, 26, 26};
    // Inside the polygon, grown by `grow` through the distance to its edges.
    bool inside = false;
    float nearest = 1e9f;
    for (int i = 0, j = 5; i < 6; j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
        nearest = std::min(nearest, Segment(x, y, px[i], py[i], px[j], py[j]));
    }
    return grow >= 0 ? inside || nearest < grow : inside && nearest > -grow;
}

Rgba SpeedIcon(float x, float y) {
    if (!InBolt(x, y, 1.0f)) return Rgba{};
    if (!InBolt(x, y, -2.5f)) return Rgba{0.85f, 0.45f, 0.05f, 1};
    return x < 30 && y < 34 ? Rgba{1.0f, 0.95f, 0.55f, 1} : Rgba{1.0f, 0.82f, 0.15f, 1};
}

// A green upward arrow with a plus: growth by levels.
Rgba LevelIcon(float x, float y) {
    const Rgba green{0.30f, 0.85f, 0.35f, 1};
    const float head = std::max(std::fabs(x - 28) - (y - 6) * 0.95f, y - 30);
    const float shaft = std::max(std::fabs(x - 28) - 8, std::max(30 - y, y - 58));
    const float d = std::min(std::max(head, 6 - y), shaft);
    const float plus = std::min(std::max(std::fabs(x - 52) - 9, std::fabs(y - 16) - 3), std::max(std::fabs(x - 52) - 3, std::fabs(y - 16) - 9));
    if (plus < 0) return plus > -1.5f ? Rgba{0.75f, 0.6f, 0.05f, 1} : Rgba{1.0f, 0.85f, 0.2f, 1};
    if (d > 0) return Rgba{};
    return d > -2.5f ? Shade(green, 0.6f) : green;
}

// A treasure chest from the front: a wooden body, a domed lid, golden bands and a lock. Opened,
// the lid stands behind and the chest shows its gold.
Rgba ChestIcon(float x, float y, bool open) {
    const Rgba wood{0.62f, 0.36f, 0.16f, 1};
    const Rgba gold{1.0f, 0.78f, 0.18f, 1};
    const float body = std::max(std::fabs(x - 32) - 26, std::max(32 - y, y - 58));
    if (open) {
        const float lid = std::max(std::fabs(x - 32) - 24, std::max(6 - y, y - 24));
        const float coins = Circle(x, y, 32, 40, 20);
        if (body <= 0) {
            if (y < 38 && coins < 0) return Circle(x, y, 26, 32, 3) < 0 ? Rgba{1, 1, 0.85f, 1} : gold;
            if (body > -2.5f) return Shade(wood, 0.55f);
            if (std::fabs(x - 32) > 18 && std::fabs(x - 32) < 23) return Shade(gold, 0.85f);
            return y < 38 ? Shade(wood, 0.45f) : wood;
        }
        if (lid <= 0) return lid > -2.5f ? Shade(wood, 0.55f) : (std::fabs(x - 32) > 18 && std::fabs(x - 32) < 23 ? Shade(gold, 0.85f) : Shade(wood, 0.8f));
        if (coins < 0 && y < 34) return Circle(x, y, 26, 30, 3) < 0 ? Rgba{1, 1, 0.85f, 1} : gold;
        return Rgba{};
    }
    const float lid = std::max(std::max(std::fabs(x - 32) - 26, y - 32), std::hypot((x - 32) / 26.0f, (y - 32) / 22.0f) - 1.0f) ;
    const float d = std::min(body, lid * 20.0f);
    if (d > 0) return Rgba{};
    const float lock = RoundedBox(x - (32 - 32), y - (36 - 32), 64, 25, 2);
    if (lock < 0) return Circle(x, y, 32, 35, 2) < 0 || (std::fabs(x - 32) < 1 && y > 35 && y < 39) ? Rgba{0.3f, 0.2f, 0.05f, 1} : gold;
    if (d > -2.5f) return Shade(wood, 0.55f);
    if (std::fabs(y - 32) < 2.5f || (std::fabs(x - 32) > 18 && std::fabs(x - 32) < 23)) return Shade(gold, 0.9f);
    return y < 32 ? Shade(wood, 1.12f) : wood;
}

// The boss: a red horned head with angry eyes.
Rgba BossIcon(float x, float y) {
    const Rgba red{0.88f, 0.20f, 0.18f, 1};
    const Rgba horn{0.95f, 0.90f, 0.80f, 1};
    for (const float side : {-1.0f, 1.0f}) {
        const float hx = 32 + side * 20;
        if (Segment(x, y, hx, 24, hx + side * 6, 4) < 5.0f - (24 - std::min(24.0f, y)) * 0.18f && y < 26) return y < 10 ? horn : Shade(horn, 0.85f);
    }
    const float face = Circle(x, y, 32, 38, 22);
    if (face > 0) return Rgba{};
    if (face > -2.5f) return Shade(red, 0.6f);
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = 32 + side * 9;
        // An eye cut by a slanted brow.
        if (Circle(x, y, ex, 35, 5) < 0 && (y - 31) > side * (x - ex) * 0.6f) return Circle(x, y, ex, 36, 2) < 0 ? Rgba{0.1f, 0.05f, 0.05f, 1} : Rgba{1, 0.95f, 0.6f, 1};
    }
    if (std::fabs(y - 50) < 2 && std::fabs(x - 32) < 10) return Rgba{0.35f, 0.05f, 0.05f, 1};
    return red;
}

// A gold crown with three points and red gems.
Rgba CrownIcon(float x, float y) {
    const Rgba gold{1.0f, 0.80f, 0.18f, 1};
    const float band = std::max(std::fabs(x - 32) - 24, std::max(40 - y, y - 52));
    // Three spikes from the band up to the points at x = 10, 32, 54.
    float spikes = 1e9f;
    for (const float px : {10.0f, 32.0f, 54.0f}) spikes = std::min(spikes, std::max(std::fabs(x - px) - (y - 12) * 0.4f, std::max(12 - y, y - 42)));
    const float d = std::min(band, std::max(spikes, std::fabs(x - 32) - 24));
    for (const float px : {10.0f, 32.0f, 54.0f}) {
        if (Circle(x, y, px, 11, 4) < 0) return Rgba{1.0f, 0.92f, 0.6f, 1};
    }
    if (d > 0) return Rgba{};
    if (Circle(x, y, 32, 46, 3.5f) < 0) return Rgba{0.85f, 0.15f, 0.2f, 1};
    return d > -2.5f ? Shade(gold, 0.7f) : gold;
}

// A white gear (tinted when used).
Rgba GearIcon(float x, float y) {
    const float r = std::hypot(x - 32, y - 32);
    const float angle = std::atan2(y - 32, x - 32);
    const float tooth = std::cos(angle * 8) > 0.2f ? 27.0f : 21.0f;
    if (r > tooth || r < 9) return Rgba{};
    return Rgba{1, 1, 1, 1};
}

// A screen with a play mark: watch an ad. White (tinted when used).
Rgba AdIcon(float x, float y) {
    const float frame = RoundedBox(x, y + 0, 64, 6, 10);
    if (frame > 0) return Rgba{};
    // The play triangle is cut out of the screen.
    const bool triangle = x > 25 && x < 44 && std::fabs(y - 32) < (44 - x) * 0.6f;
    return triangle ? Rgba{} : Rgba{1, 1, 1, 1};
}

// A padlock. White (tinted when used).
Rgba LockIcon(float x, float y) {
    const float shackle = std::fabs(Circle(x, y, 32, 26, 12)) - 3.5f;
    if (shackle < 0 && y < 30) return Rgba{1, 1, 1, 1};
    if (shackle < 0 && y >= 30 && y < 34) return Rgba{1, 1, 1, 1};
    const float body = std::max(std::fabs(x - 32) - 19, std::fabs(y - 44) - 14);
    if (body > 0) return Rgba{};
    if (Circle(x, y, 32, 42, 4) < 0 || (std::fabs(x - 32) < 2 && y > 42 && y < 51)) return Rgba{};
    return Rgba{1, 1, 1, 1};
}

// The tutorial's hand: a white glove pointing up with its index finger, a dark outline, and a
// pressed variant whose finger is bent a little and circled by a tap ring.
float HandDistance(float x, float y, bool pressed) {
    const float top = pressed ? 14.0f : 6.0f;
    const float finger = Segment(x, y, 28, top + 6, 28, 40) - 6.5f;
    const float palm = RoundedBox(x - 8, y - 14, 64, 18, 9) ;
    float knuckles = 1e9f;
    for (const float kx : {38.0f, 46.0f}) knuckles = std::min(knuckles, Segment(x, y, kx, 34, kx, 42) - 5.5f);
    const float thumb = Segment(x, y, 16, 46, 22, 40) - 5.5f;
    return std::min({finger, palm, knuckles, thumb});
}

Rgba HandIcon(float x, float y, bool pressed) {
    if (pressed) {
        const float ring = std::fabs(Circle(x, y, 28, 12, 10)) - 1.5f;
        if (ring < 0 && y < 16) return Rgba{1, 1, 1, 0.8f};
    }
    const float d = HandDistance(x, y, pressed);
    if (d > 2.5f) return Rgba{};
    if (d > 0) return Rgba{0.12f, 0.12f, 0.18f, 1};
    return y > 50 ? Rgba{0.85f, 0.87f, 0.92f, 1} : Rgba{1, 1, 1, 1};
}

// The battle pass's tier badge: a disc with a darker rim, grey before the tier is reached and
// gold once it is.
Rgba BadgeIcon(float x, float y, Rgba fill) {
    const float d = Circle(x, y, 32, 32, 29);
    if (d > 0) return Rgba{};
    if (d > -4) return Shade(fill, 0.7f);
    return y < 20 ? Rgba{std::min(1.0f, fill.r * 1.1f), std::min(1.0f, fill.g * 1.1f), std::min(1.0f, fill.b * 1.1f), 1} : fill;
}

// A soft frame that glows round what can be claimed; nine-slice border 20, clear middle.
Rgba GlowFrame(float x, float y) {
    const float d = RoundedBox(x, y, 64, 3, 18);
    if (d > 0) return Rgba{1, 1, 1, std::max(0.0f, 1 - d / 3) * 0.5f};
    if (d > -5) return Rgba{1, 1, 1, 1};
    return Rgba{};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: coilfray_spritegen <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    // A panel: white body with a soft darker rim; nine-slice border 20.
    ok &= Write(folder, "Panel.png", 64, [](float x, float y) {
        const float d = RoundedBox(x, y, 64, 2, 16);
        if (d > 0) return Rgba{};
        const float rim = d > -4 ? 0.82f : 1.0f;
        return Rgba{rim, rim, rim, 1};
    });
    // A button: a pill with a shade along its lower edge; nine-slice border 24.
    ok &= Write(folder, "Button.png", 64, [](float x, float y) {
        if (RoundedBox(x, y, 64, 1, 22) > 0) return Rgba{};
        const float shade = y > 50 ? 0.8f : 1.0f;
        return Rgba{shade, shade, shade, 1};
    });
    // A coin: gold disc with a lighter ring.
    ok &= Write(folder, "Coin.png", 64, [](float x, float y) {
        const float d = Circle(x, y, 32, 32, 29);
        if (d > 0) return Rgba{};
        if (d > -4) return Rgba{0.80f, 0.55f, 0.05f, 1};
        if (Circle(x, y, 32, 32, 17) > 0 && Circle(x, y, 32, 32, 20) < 0) return Rgba{1.0f, 0.90f, 0.45f, 1};
        return Rgba{1.0f, 0.76f, 0.12f, 1};
    });
    // A gem: a cyan rhombus with a lighter upper facet.
    ok &= Write(folder, "Gem.png", 64, [](float x, float y) {
        const float d = std::abs(x - 32) / 26 + std::abs(y - 32) / 30;
        if (d > 1) return Rgba{};
        if (d > 0.85f) return Rgba{0.05f, 0.45f, 0.70f, 1};
        return y < 32 ? Rgba{0.55f, 0.95f, 1.0f, 1} : Rgba{0.15f, 0.75f, 0.95f, 1};
    });
    // A battle-pass point: a purple disc carrying a white star.
    ok &= Write(folder, "BattlePassPoint.png", 64, [](float x, float y) {
        if (Circle(x, y, 32, 32, 29) > 0) return Rgba{};
        if (InStar(x, y, 32, 33, 20, 8)) return Rgba{1, 1, 1, 1};
        return Rgba{0.55f, 0.25f, 0.85f, 1};
    });
    // A star, white (tinted when used).
    ok &= Write(folder, "Star.png", 64, [](float x, float y) {
        return InStar(x, y, 32, 34, 30, 12) ? Rgba{1, 1, 1, 1} : Rgba{};
    });
    // A check mark.
    ok &= Write(folder, "Check.png", 32, [](float x, float y) {
        const float d = std::min(Segment(x, y, 6, 17, 13, 24), Segment(x, y, 13, 24, 26, 8));
        return d < 3.0f ? Rgba{1, 1, 1, 1} : Rgba{};
    });
    // A cross for close buttons.
    ok &= Write(folder, "Close.png", 32, [](float x, float y) {
        const float d = std::min(Segment(x, y, 8, 8, 24, 24), Segment(x, y, 24, 8, 8, 24));
        return d < 3.0f ? Rgba{1, 1, 1, 1} : Rgba{};
    });
    // A page dot.
    ok &= Write(folder, "Dot.png", 32, [](float x, float y) { return Circle(x, y, 16, 16, 13) < 0 ? Rgba{1, 1, 1, 1} : Rgba{}; });
    // The on-screen stick's ring: a white rim around a faint disc.
    ok &= Write(folder, "StickRing.png", 128, [](float x, float y) {
        const float d = Circle(x, y, 64, 64, 62);
        if (d > 0) return Rgba{};
        return d > -6 ? Rgba{1, 1, 1, 0.9f} : Rgba{1, 1, 1, 0.25f};
    });
    // The stick's knob: a solid disc with a soft rim.
    ok &= Write(folder, "StickKnob.png", 64, [](float x, float y) {
        const float d = Circle(x, y, 32, 32, 30);
        if (d > 0) return Rgba{};
        const float rim = d > -4 ? 0.85f : 1.0f;
        return Rgba{rim, rim, rim, 1};
    });
    // The remote's selection outline: a rounded frame with a clear middle; nine-slice border 16.
    ok &= Write(folder, "Outline.png", 48, [](float x, float y) {
        const float d = RoundedBox(x, y, 48, 1, 14);
        return d <= 0 && d > -6 ? Rgba{1, 1, 1, 1} : Rgba{};
    });
    // The shop's snake skins, each in its models' colours.
    struct SnakeLook {
        const char* file;
        Rgba body;
        Rgba band;
    };
    const SnakeLook snakes[] = {
        {"SkinClassic.png", {0.3f, 0.68f, 1.0f, 1}, {0.95f, 0.95f, 1.0f, 1}},
        {"SkinTiger.png", {1.0f, 0.6f, 0.1f, 1}, {0.3f, 0.17f, 0.06f, 1}},
        {"SkinNeon.png", {0.3f, 1.0f, 0.45f, 1}, {0.95f, 0.2f, 0.9f, 1}},
        {"SkinCoral.png", {1.0f, 0.52f, 0.5f, 1}, {1.0f, 0.9f, 0.82f, 1}},
    };
    for (const SnakeLook& look : snakes) ok &= Write(folder, look.file, 64, [&look](float x, float y) { return SnakeIcon(x, y, look.body, look.band); });
    // The shop's food skins, in their pieces' colours.
    ok &= Write(folder, "FoodApple.png", 64, [](float x, float y) { return AppleIcon(x, y, {0.92f, 0.16f, 0.14f, 1}); });
    ok &= Write(folder, "FoodBerry.png", 64, [](float x, float y) { return BerryIcon(x, y, {0.55f, 0.22f, 0.9f, 1}); });
    ok &= Write(folder, "FoodCandy.png", 64, [](float x, float y) { return CandyIcon(x, y, {1.0f, 0.5f, 0.8f, 1}); });
    ok &= Write(folder, "EvolutionTwoHeads.png", 64, TwoHeadsIcon);
    ok &= Write(folder, "EvolutionLegs.png", 64, LegsIcon);
    ok &= Write(folder, "EvolutionDrone.png", 64, DroneIcon);
    ok &= Write(folder, "EvolutionAssistant.png", 64, AssistantIcon);
    // The boosters, each in its own colours.
    ok &= Write(folder, "BoosterMagnet.png", 64, MagnetIcon);
    ok &= Write(folder, "BoosterSpeed.png", 64, SpeedIcon);
    ok &= Write(folder, "BoosterLevel.png", 64, LevelIcon);
    ok &= Write(folder, "Chest.png", 64, [](float x, float y) { return ChestIcon(x, y, false); });
    ok &= Write(folder, "ChestOpen.png", 64, [](float x, float y) { return ChestIcon(x, y, true); });
    ok &= Write(folder, "Boss.png", 64, BossIcon);
    ok &= Write(folder, "Crown.png", 64, CrownIcon);
    ok &= Write(folder, "Gear.png", 64, GearIcon);
    ok &= Write(folder, "Ad.png", 64, AdIcon);
    ok &= Write(folder, "Lock.png", 64, LockIcon);
    ok &= Write(folder, "Hand.png", 64, [](float x, float y) { return HandIcon(x, y, false); });
    ok &= Write(folder, "HandPressed.png", 64, [](float x, float y) { return HandIcon(x, y, true); });
    ok &= Write(folder, "BadgeLocked.png", 64, [](float x, float y) { return BadgeIcon(x, y, {0.62f, 0.64f, 0.72f, 1}); });
    ok &= Write(folder, "BadgeReached.png", 64, [](float x, float y) { return BadgeIcon(x, y, {1.0f, 0.78f, 0.18f, 1}); });
    ok &= Write(folder, "Glow.png", 64, GlowFrame);
    // The reward wheel's pointer: a white bar with a dark rim; nine-slice border 8.
    ok &= Write(folder, "WheelPointer.png", 32, [](float x, float y) {
        const float d = RoundedBox(x, y, 32, 1, 7);
        if (d > 0) return Rgba{};
        return d > -2.5f ? Rgba{0.12f, 0.12f, 0.18f, 1} : Rgba{1, 1, 1, 1};
    });
    return ok ? 0 : 1;
}
