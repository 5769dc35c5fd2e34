#include "tools/autoplay/Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

struct Trial {
    std::vector<SolutionShot> shots;
    RunOutcome outcome;
    std::string failure;
    double score = 0;
};

// Aim values on a binary grid read back from the solution file bit for bit.
float Snap(float value) {
    return std::round(value * 64.0f) / 64.0f;
}

float Wrap(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

float AngleGap(float a, float b) {
    float d = std::fabs(Wrap(a) - Wrap(b));
    return std::min(d, 360.0f - d);
}

double Score(const RunOutcome& o) {
    if (o.won) return 1e6 + o.stars;
    if (o.lost && o.kills < o.enemies) return o.kills * 100.0 - 50;
    return o.kills * 100.0 + std::min(o.stirred, 40.0f);
}

// What the stage looks like before the first shot.
struct Survey {
    AimKind kind = AimKind::None;
    float maxLength = 1;
    Vector2 origin;
    std::vector<Vector2> targets;
    std::string failure;
};

class Search {
public:
    Search(const StageId& stage, const SolveOptions& options)
        : stage_(stage), options_(options), began_(Clock::now()) {
        run_.assetsDir = options.assetsDir;
    }

    SolveResult Run() {
        SolveResult result;
        Survey survey = Look();
        if (!survey.failure.empty()) {
            result.failure = survey.failure;
            return Done(result);
        }
        survey_ = survey;
        std::vector<Trial> frontier{Trial{}};
        std::optional<Trial> best;
        for (int depth = 1; !frontier.empty(); ++depth) {
            std::vector<Trial> next;
            for (const Trial& parent : frontier) {
                std::optional<Trial> win = Expand(parent, next);
                if (win) return Verify(*win, result);
                if (OutOfTime()) break;
            }
            for (const Trial& t : next)
                if (!best || t.score > best->score) best = t;
            if (OutOfTime()) break;
            frontier = Pick(next);
            if (!frontier.empty())
                Say("shot " + std::to_string(depth) + ": best keeps " +
                    std::to_string(frontier.front().outcome.kills) + " of " +
                    std::to_string(frontier.front().outcome.enemies) + " enemies down");
        }
        result.failure = stage_.Name() + ": no winning shots found" +
                         (OutOfTime() ? " within the time limit" : "");
        if (best) {
            result.outcome = best->outcome;
            result.failure += " (best try: " + std::to_string(best->outcome.kills) + " of " +
                              std::to_string(best->outcome.enemies) + " enemies in " +
                              std::to_string(best->shots.size()) + " shots)";
        }
        return Done(result);
    }

private:
    Survey Look() {
        Survey s;
        LevelRun run(stage_, run_);
        if (!run.Start(options_.seed)) {
            s.failure = run.failure();
            return s;
        }
        s.kind = run.aimKind();
        s.maxLength = run.maxAimLength();
        s.origin = run.AimOrigin();
        s.targets = run.EnemyTargets();
        return s;
    }

    Trial Try(std::vector<SolutionShot> shots) {
        ++trials_;
        Trial t;
        t.shots = std::move(shots);
        LevelRun run(stage_, run_);
        if (run.Start(options_.seed)) {
            for (const SolutionShot& shot : t.shots) {
                if (!run.Play(shot)) break;
            }
            // A stage out of shots ends by itself; one with shots left is judged as it rests.
            if (!run.outcome().ended() && run.failure().empty() && NoShotsLeft(run)) run.Finish();
        }
        t.outcome = run.outcome();
        t.failure = run.failure();
        t.score = t.failure.empty() ? Score(t.outcome) : -1e6;
        return t;
    }

    static bool NoShotsLeft(const LevelRun& run) { return !run.CanAim(); }

    // The aims to sweep for one shot, nearest the enemies' directions first.
    std::vector<SolutionShot> Coarse() const {
        std::vector<SolutionShot> aims;
        switch (survey_.kind) {
            case AimKind::Pointing:
                for (int a = 0; a < 360; a += 5) aims.push_back({float(a), 1});
                break;
            case AimKind::Drag:
                for (int a = -30; a <= 210; a += 10)
                    for (float f : {1.0f, 0.75f, 0.5f, 0.3f})
                        aims.push_back({Wrap(float(a)), Snap(survey_.maxLength * f)});
                break;
            case AimKind::Stick:
                for (int a = 0; a < 360; a += 10) aims.push_back({float(a), 1});
                break;
            case AimKind::None:
                break;
        }
        std::vector<float> towards;
        for (Vector2 t : survey_.targets) {
            Vector2 d = t - survey_.origin;
            towards.push_back(Wrap(static_cast<float>(std::atan2(d.y, d.x) * 180.0 / M_PI)));
        }
        auto nearness = [&](const SolutionShot& s) {
            float gap = 360;
            for (float a : towards) gap = std::min(gap, AngleGap(s.angle, a));
            return gap;
        };
        std::stable_sort(aims.begin(), aims.end(),
                         [&](const auto& a, const auto& b) { return nearness(a) < nearness(b); });
        return aims;
    }

    std::vector<SolutionShot> Around(const SolutionShot& at, float angleStep, float lengthStep) {
        std::vector<SolutionShot> aims;
        for (int i = -2; i <= 2; ++i) {
            for (int j = (lengthStep > 0 ? -1 : 0); j <= (lengthStep > 0 ? 1 : 0); ++j) {
                if (i == 0 && j == 0) continue;
                SolutionShot s{
                    Wrap(Snap(at.angle + i * angleStep)),
                    Snap(std::clamp(at.length + j * lengthStep, 0.05f, survey_.maxLength))};
                aims.push_back(s);
            }
        }
        return aims;
    }

    // Tries the aims for the parent's next shot: the coarse sweep, then two rounds of refining
    // around the best. Returns a win at once; otherwise adds what it tried to children.
    std::optional<Trial> Expand(const Trial& parent, std::vector<Trial>& children) {
        std::vector<Trial> tried;
        auto attempt = [&](const SolutionShot& aim) -> std::optional<Trial> {
            std::vector<SolutionShot> shots = parent.shots;
            shots.push_back(aim);
            Trial t = Try(std::move(shots));
            if (t.outcome.won && t.outcome.stars >= 1) return t;
            tried.push_back(std::move(t));
            return std::nullopt;
        };
        for (const SolutionShot& aim : Coarse()) {
            if (auto win = attempt(aim)) return win;
            if (OutOfTime()) break;
        }
        const bool drag = survey_.kind == AimKind::Drag;
        float angleStep = drag ? 4 : 2;
        float lengthStep = drag ? survey_.maxLength * 0.1f : 0;
        for (int round = 0; round < 2 && !OutOfTime(); ++round) {
            std::vector<Trial> ranked = Best(tried, 4, parent.score);
            for (const Trial& t : ranked) {
                for (const SolutionShot& aim : Around(t.shots.back(), angleStep, lengthStep)) {
                    if (Seen(tried, parent.shots.size(), aim)) continue;
                    if (auto win = attempt(aim)) return win;
                    if (OutOfTime()) break;
                }
            }
            angleStep /= 4;
            lengthStep /= 3;
        }
        for (Trial& t : tried) {
            if (!t.outcome.ended() && t.failure.empty() && t.score > parent.score)
                children.push_back(std::move(t));
        }
        return std::nullopt;
    }

    static bool Seen(const std::vector<Trial>& tried, size_t index, const SolutionShot& aim) {
        return std::any_of(tried.begin(), tried.end(),
                           [&](const Trial& t) { return t.shots[index] == aim; });
    }

    // The best trials above floor whose last aims differ.
    static std::vector<Trial> Best(const std::vector<Trial>& trials, int count, double floor) {
        std::vector<const Trial*> order;
        for (const Trial& t : trials)
            if (t.failure.empty() && t.score > floor) order.push_back(&t);
        std::stable_sort(order.begin(), order.end(),
                         [](const Trial* a, const Trial* b) { return a->score > b->score; });
        std::vector<Trial> picked;
        for (const Trial* t : order) {
            bool apart = std::all_of(picked.begin(), picked.end(), [&](const Trial& p) {
                return AngleGap(p.shots.back().angle, t->shots.back().angle) >= 3 ||
                       std::fabs(p.shots.back().length - t->shots.back().length) > 0.2f;
            });
            if (!apart) continue;
            picked.push_back(*t);
            if (static_cast<int>(picked.size()) == count) break;
        }
        return picked;
    }

    std::vector<Trial> Pick(const std::vector<Trial>& children) const {
        return Best(children, options_.beam, -1e5);
    }

    SolveResult Verify(const Trial& win, SolveResult& result) {
        Say("won in " + std::to_string(win.shots.size()) + " shots with " +
            std::to_string(win.outcome.stars) + " stars; replaying it from a fresh start");
        LevelRun replay(stage_, run_);
        const RunOutcome& again = replay.PlayAll(options_.seed, win.shots);
        result.outcome = again;
        if (!again.won || again.stars < 1) {
            result.failure = stage_.Name() + ": the winning shots did not win again on replay";
            return Done(result);
        }
        result.found = true;
        result.shots = win.shots;
        return Done(result);
    }

    SolveResult Done(SolveResult& result) {
        result.trials = trials_;
        result.seconds = Elapsed();
        return result;
    }

    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - began_).count(); }
    bool OutOfTime() const { return Elapsed() > options_.timeLimitSeconds; }
    void Say(const std::string& line) const {
        if (options_.progress) options_.progress(stage_.Name() + ": " + line);
    }

    StageId stage_;
    SolveOptions options_;
    LevelRun::Options run_;
    Survey survey_;
    Clock::time_point began_;
    int trials_ = 0;
};

}  // namespace

SolveResult SolveStage(const StageId& stage, const SolveOptions& options) {
    return Search(stage, options).Run();
}
