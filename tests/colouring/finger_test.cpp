// Every region a child must colour takes a finger, at the size the picture is shown on the
// screen that shows it smallest: a disc one world unit across fits where every touch colours
// it, somewhere in it and also round its digit, where a child aims. The touch map is drawn from
// the pictures' data as the scene layers them (each region over the ones before it, its
// outline band over it, a touch on a line colouring nothing, a touch on a linked region
// colouring its group); a distance transform over it gives the discs, and the scene's own hit
// test then confirms the touches round each digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "art/raskraska.h"
#include "colouring/kisti_controller.h"
#include "colouring/raskras_menya.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;
namespace pic = art::raskraska;

namespace {

constexpr float kFinger = 1.0f;  // world units
constexpr float kCell = 0.02f;   // picture units

// Which region a touch at each cell of the frame lands on: its index, or -1 for none (a line,
// or beyond the frame).
struct TouchMap {
    int w = 0, h = 0;
    Vec2 origin;  // the first cell's middle
    std::vector<int> at;
    Vec2 centre(int x, int y) const { return origin + Vec2{float(x), float(y)} * kCell; }

    explicit TouchMap(const pic::Picture& p) {
        const Vec2 half = pic::kFrame * 0.5f + Vec2{pic::kLine, pic::kLine};
        w = int(std::ceil(2 * half.x / kCell));
        h = int(std::ceil(2 * half.y / kCell));
        origin = Vec2{-half.x, -half.y} + Vec2{kCell, kCell} * 0.5f;
        at.assign(size_t(w) * size_t(h), -1);
        for (size_t i = 0; i < p.regions.size(); ++i) {
            fill(p.regions[i].outline, int(i));
            line(p.regions[i].outline, pic::kLine / 2);
        }
    }

    // Even-odd scanlines through the cells' middles.
    void fill(const std::vector<Vec2>& poly, int id) {
        const size_t n = poly.size();
        std::vector<float> xs;
        for (int y = 0; y < h; ++y) {
            const float cy = centre(0, y).y;
            xs.clear();
            for (size_t i = 0; i < n; ++i) {
                Vec2 a = poly[i], b = poly[(i + 1) % n];
                if ((a.y > cy) != (b.y > cy)) xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                int x0 = std::max(0, int(std::ceil((xs[k] - origin.x) / kCell)));
                int x1 = std::min(w - 1, int(std::floor((xs[k + 1] - origin.x) / kCell)));
                for (int x = x0; x <= x1; ++x) at[size_t(y) * size_t(w) + size_t(x)] = id;
            }
        }
    }

    // The cells within `r` of the closed outline touch nothing.
    void line(const std::vector<Vec2>& poly, float r) {
        const size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % n], ab = b - a;
            const float len2 = ab.x * ab.x + ab.y * ab.y;
            int x0 = std::max(0, int(std::floor((std::min(a.x, b.x) - r - origin.x) / kCell)));
            int x1 = std::min(w - 1, int(std::ceil((std::max(a.x, b.x) + r - origin.x) / kCell)));
            int y0 = std::max(0, int(std::floor((std::min(a.y, b.y) - r - origin.y) / kCell)));
            int y1 = std::min(h - 1, int(std::ceil((std::max(a.y, b.y) + r - origin.y) / kCell)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    Vec2 p = centre(x, y), ap = p - a;
                    float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
                    if ((p - (a + ab * t)).length() <= r) at[size_t(y) * size_t(w) + size_t(x)] = -1;
                }
        }
    }

    // Over the cells whose region is in `group`: the middle of the largest disc, its radius, and
    // the radius of the largest disc about `probe`, in picture units, each measured to the
    // nearest middle of another cell less half a cell (the border between).
    struct Disc {
        Vec2 centre;
        float radius = 0;
        float atProbe = 0;
    };
    Disc largest(const std::vector<bool>& group, Vec2 probe) const {
        constexpr double kFar = 1e20;
        std::vector<double> d(at.size());
        for (size_t i = 0; i < at.size(); ++i) d[i] = at[i] >= 0 && group[size_t(at[i])] ? kFar : 0;
        // Squared distances, by columns and then by rows (Felzenszwalb and Huttenlocher).
        auto pass = [](std::vector<double>& f) {
            const int n = int(f.size());
            std::vector<double> out(f.size()), z(f.size() + 1);
            std::vector<int> v(f.size());
            int k = 0;
            v[0] = 0;
            z[0] = -kFar;
            z[1] = kFar;
            for (int q = 1; q < n; ++q) {
                double s;
                while (true) {
                    s = ((f[size_t(q)] + double(q * q)) - (f[size_t(v[size_t(k)])] + double(v[size_t(k)] * v[size_t(k)]))) /
                        double(2 * (q - v[size_t(k)]));
                    if (s > z[size_t(k)] || k == 0) break;
                    --k;
                }
                if (s <= z[size_t(k)]) {
                    v[0] = q;
                    z[0] = -kFar;
                } else {
                    ++k;
                    v[size_t(k)] = q;
                    z[size_t(k)] = s;
                }
                z[size_t(k) + 1] = kFar;
            }
            k = 0;
            for (int q = 0; q < n; ++q) {
                while (z[size_t(k) + 1] < double(q)) ++k;
                double dq = double(q - v[size_t(k)]);
                out[size_t(q)] = dq * dq + f[size_t(v[size_t(k)])];
            }
            f = out;
        };
        std::vector<double> line;
        for (int x = 0; x < w; ++x) {
            line.assign(size_t(h), 0);
            for (int y = 0; y < h; ++y) line[size_t(y)] = d[size_t(y) * size_t(w) + size_t(x)];
            pass(line);
            for (int y = 0; y < h; ++y) d[size_t(y) * size_t(w) + size_t(x)] = line[size_t(y)];
        }
        for (int y = 0; y < h; ++y) {
            line.assign(d.begin() + y * w, d.begin() + (y + 1) * w);
            pass(line);
            std::copy(line.begin(), line.end(), d.begin() + y * w);
        }
        auto radius = [](double d2) { return std::max(0.f, (float(std::sqrt(d2)) - 0.5f) * kCell); };
        Disc best;
        size_t bi = 0;
        for (size_t i = 0; i < d.size(); ++i)
            if (d[i] > d[bi]) bi = i;
        best.centre = centre(int(bi % size_t(w)), int(bi / size_t(w)));
        best.radius = radius(d[bi]);
        const int px = int(std::lround((probe.x - origin.x) / kCell)), py = int(std::lround((probe.y - origin.y) / kCell));
        if (px >= 0 && py >= 0 && px < w && py < h) best.atProbe = radius(d[size_t(py) * size_t(w) + size_t(px)]);
        return best;
    }
};

TEST(RaskraskaPictures, EveryRegionToColourHoldsAFingerOnEveryScreen) {
    const struct Screen {
        int w, h;
    } screens[] = {{1280, 720}, {1024, 768}, {1680, 720}};
    testing_support::TestEngine te{true};
    Engine& e = *te;
    Glavnaya::izZadaniya = false;
    game::registerScenes(e);
    ASSERT_TRUE(game::start(e, "raskraska"));
    e.step();
    Object* c = e.activeScene().Find("KistiController");
    KistiController* kc = c ? c->GetComponent<KistiController>() : nullptr;
    ASSERT_NE(kc, nullptr);
    // The smallest of the shapes counts; the hit test is checked there.
    float scale = 0;
    Screen smallest = screens[0];
    for (const Screen& sc : screens) {
        e.setScreenSize(sc.w, sc.h);
        e.step();
        float shown = kc->massivKartinok[0].kartinka->transform().lossyScale().x;
        EXPECT_GT(shown, 0.5f) << sc.w << "x" << sc.h;
        if (scale == 0 || shown < scale) {
            scale = shown;
            smallest = sc;
        }
    }
    e.setScreenSize(smallest.w, smallest.h);
    e.step();
    const auto& all = pic::pictures();
    ASSERT_EQ(kc->massivKartinok.size(), all.size());
    Camera* cam = e.mainCamera();
    for (size_t pi = 0; pi < all.size(); ++pi) {
        const pic::Picture& p = all[pi];
        Object* k = kc->massivKartinok[pi].kartinka.get();
        for (auto& other : kc->massivKartinok) other.kartinka->SetActive(other.kartinka.get() == k);
        e.step();
        const std::vector<RaskrasMenya*> shown = k->GetComponentsInChildren<RaskrasMenya>();
        ASSERT_EQ(shown.size(), p.regions.size()) << p.name;
        const TouchMap map(p);
        auto lead = [&p](size_t i) { return p.regions[i].follows >= 0 ? size_t(p.regions[i].follows) : i; };
        auto leadOf = [](RaskrasMenya* rm) { return rm && rm->vedushiy ? rm->vedushiy.get() : rm; };
        for (size_t i = 0; i < p.regions.size(); ++i) {
            const pic::Region& r = p.regions[i];
            if (r.follows >= 0 && r.labelSize <= 0) continue;  // no digit: its group is touched elsewhere
            std::vector<bool> group(p.regions.size());
            for (size_t j = 0; j < group.size(); ++j) group[j] = lead(j) == lead(i);
            const TouchMap::Disc disc = map.largest(group, r.label);
            const float widest = 2 * disc.radius * scale, atDigit = 2 * disc.atProbe * scale;
            if (widest < kFinger || (r.labelSize > 0 && atDigit < kFinger)) {
                ADD_FAILURE() << p.name << "/" << r.name << ": " << widest << " world units across at its widest, " << atDigit
                              << " about its digit";
                continue;
            }
            // The scene's hit test agrees across a finger on the digit.
            const Vec2 aim = k->transform().worldMatrix().apply(r.labelSize > 0 ? r.label : disc.centre);
            for (int j = -1; j < 16; ++j) {
                const float a = 2 * kPi * float(j) / 16;
                const Vec2 at = j < 0 ? aim : aim + Vec2{std::cos(a), std::sin(a)} * (0.48f * kFinger);
                Object* hit = e.pickObject(cam->WorldToScreenPoint({at.x, at.y, 0}));
                RaskrasMenya* rm = hit ? hit->GetComponentInParent<RaskrasMenya>() : nullptr;
                if (leadOf(rm) != leadOf(shown[i])) {
                    ADD_FAILURE() << p.name << "/" << r.name << ": a touch at (" << at.x << ", " << at.y << ") lands on "
                                  << (rm ? rm->object().name : std::string("nothing"));
                    break;
                }
            }
        }
    }
}

}  // namespace
