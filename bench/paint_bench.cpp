// Our brush rasteriser against cairo on the game's painting work: a pen moving a few texels a frame over a
// 2048 x 2048 sheet, painted one segment per call as the game does frame by frame.
//
// paint_bench prints both painters' times, then the cairo / ours time ratios (fastest and median of five
// repeats, wall and CPU time) and our cost per call at 80 px segments over that at 7 px. For instruction
// counts, --only=ours or --only=cairo (with --segment=7 or 80) runs one pass of the work by one painter:
//   valgrind --tool=callgrind --toggle-collect='*PaintWith*' paint_bench --only=ours
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/paint/BrushRaster.h"

namespace {

constexpr int kSheet = 2048;
constexpr int kStrokes = 8;
constexpr int kPointsPerStroke = 200;
constexpr int kCallsPerPass = kStrokes * (kPointsPerStroke - 1);
constexpr float kRadius = 20.0f;
constexpr engine::Color32 kPaper{245, 240, 228, 255};
constexpr engine::Color32 kInk{40, 90, 200, 255};

using Polyline = std::vector<glm::vec2>;

// A pen wandering smoothly over the sheet (sums of sines, phases set by the stroke's index), sampled every
// `step` texels along a straight line from the previous sample. Deterministic, so every run paints the same.
Polyline WanderingStroke(int index, float step) {
    const double p = 1.7 * index + 0.3;
    const auto pen = [p](double s) {
        return glm::vec2(
            static_cast<float>(1024 + 620 * std::sin(0.83 * s + p) + 230 * std::sin(2.9 * s + 2 * p)),
            static_cast<float>(1024 + 600 * std::sin(1.07 * s + 3 * p) + 250 * std::cos(2.3 * s - p)));
    };
    Polyline points{pen(0)};
    for (double s = 0; points.size() < kPointsPerStroke; s += 2e-5 * step) {
        const glm::vec2 q = pen(s);
        const glm::vec2 d = q - points.back();
        if (d.x * d.x + d.y * d.y >= step * step) points.push_back(q);
    }
    return points;
}

std::vector<Polyline> Work(float step) {
    std::vector<Polyline> strokes;
    for (int i = 0; i < kStrokes; ++i) strokes.push_back(WanderingStroke(i, step));
    return strokes;
}

// Kept out of line so callgrind can count just the painting.
[[gnu::noinline]] void PaintWithOurs(engine::Texture& sheet, const std::vector<Polyline>& strokes) {
    for (const Polyline& line : strokes) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            benchmark::DoNotOptimize(engine::PaintCapsule(sheet, {line[i - 1], line[i], kRadius, kInk}));
            (void)sheet.TakeDirty();  // the renderer takes the changes every frame
        }
    }
}

[[gnu::noinline]] void PaintWithCairo(cairo_t* cr, const std::vector<Polyline>& strokes) {
    for (const Polyline& line : strokes) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Cairo's y runs down; flip so both sheets hold the same picture.
            cairo_move_to(cr, line[i - 1].x, kSheet - line[i - 1].y);
            cairo_line_to(cr, line[i].x, kSheet - line[i].y);
            cairo_stroke(cr);
        }
    }
}

void SetCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kCallsPerPass);
    state.counters["per_call"] = benchmark::Counter(
        kCallsPerPass, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Ours(benchmark::State& state) {
    const std::vector<Polyline> strokes = Work(static_cast<float>(state.range(0)));
    engine::Texture sheet(kSheet, kSheet, kPaper);
    for (auto _ : state) {
        PaintWithOurs(sheet, strokes);
        benchmark::ClobberMemory();
    }
    SetCounters(state);
}

void Cairo(benchmark::State& state) {
    const std::vector<Polyline> strokes = Work(static_cast<float>(state.range(0)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheet, kSheet);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, kPaper.r / 255.0, kPaper.g / 255.0, kPaper.b / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, kInk.r / 255.0, kInk.g / 255.0, kInk.b / 255.0, kInk.a / 255.0);
    cairo_set_line_width(cr, 2 * kRadius);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (auto _ : state) {
        PaintWithCairo(cr, strokes);
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    SetCounters(state);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Passes every result on to the console and keeps each one's times for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred)
                times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    struct Times {
        double real = 0, cpu = 0;
    };
    // `statistic` ("min", "median") over repetitions; the single run's time when there were none.
    [[nodiscard]] Times Time(const std::string& name, const std::string& statistic) const {
        for (const std::string& key : {name + "_" + statistic, name}) {
            if (const auto it = times.find(key); it != times.end()) return it->second;
        }
        return {};
    }

private:
    std::map<std::string, Times> times;
};

double Ratio(double numerator, double denominator) {
    return numerator > 0 && denominator > 0 ? numerator / denominator : 0.0;
}

// Wall time and CPU time both: on a shared machine the wall clock also counts the time others had the core.
void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& top,
                const std::string& bottom) {
    std::printf("%s:", what);
    for (const char* statistic : {"min", "median"}) {
        const RatioReporter::Times a = reporter.Time(top, statistic), b = reporter.Time(bottom, statistic);
        std::printf(" %s %.2f (cpu %.2f)%s", statistic, Ratio(a.real, b.real), Ratio(a.cpu, b.cpu),
                    statistic[1] == 'i' ? "," : "\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Timings on a shared machine drift, so by default each case runs five times, interleaved with the
    // others, and the ratios are given for the fastest and the median of the five. Flags given on the command
    // line come later and win.
    std::vector<std::string> flags{"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true"};
    std::string only, segment = "7";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) == 0) {
            only = argv[i] + 7;
        } else if (std::strncmp(argv[i], "--segment=", 10) == 0) {
            segment = argv[i] + 10;
        } else {
            flags.emplace_back(argv[i]);
        }
    }
    if (!only.empty()) {
        if ((only != "ours" && only != "cairo") || (segment != "7" && segment != "80")) {
            std::fprintf(stderr, "--only takes ours or cairo, --segment 7 or 80\n");
            return 2;
        }
        flags.push_back("--benchmark_repetitions=1");
        flags.push_back("--benchmark_filter=^" + std::string(only == "ours" ? "Ours" : "Cairo") + "/" +
                        segment + "(/|$)");
    }

    for (const char* name : {"Ours", "Cairo"}) {
        for (const int step : {7, 80}) {
            auto* bench = benchmark::RegisterBenchmark(name, name[0] == 'O' ? Ours : Cairo)->Arg(step);
            bench->Unit(benchmark::kMillisecond);
            // The least disturbed of the repeats, beside the median: the figure a loaded machine moves least.
            bench->ComputeStatistics("min", [](const std::vector<double>& v) {
                return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
            });
            if (!only.empty()) bench->Iterations(1);  // one pass of the work, for an instruction count
        }
    }

    std::vector<char*> args{argv[0]};
    for (std::string& flag : flags) args.push_back(flag.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintRatio(reporter, "cairo / ours time at 7 px segments", "Cairo/7", "Ours/7");
    PrintRatio(reporter, "cairo / ours time at 80 px segments", "Cairo/80", "Ours/80");
    PrintRatio(reporter, "ours, cost per call at 80 px / 7 px", "Ours/80", "Ours/7");
    return 0;
}
