/*
 * Finds shots that win a stage with at least one star by playing candidates in headless runs, as a
 * beam search over shot sequences. Each round extends the kept sequences by one shot: Expand
 * sweeps aims, refines around the best and passes on those that made progress, and Pick keeps a
 * few for the next round. No run is resumed: a sequence is replayed from the start with the same
 * seed, so equal shots must give equal results. The first win is played once more before it is
 * reported; the search also stops when nothing progresses or time runs out.
 */
#include "tools/autoplay/Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// One sequence of shots played from a fresh start, with what came of it. A default Trial, with no
// shots and no kills, is the root of the search.
struct Trial {
    std::vector<SolutionShot> shots;
    RunOutcome outcome;
    std::string failure;
    double score = 0;
};

// Aim values on a binary grid read back from the solution file bit for bit.
float Snap(float value) {
    // Steps of 1/64 are exact in binary: 0.1 becomes 6/64 = 0.09375. The aim tried and the aim
    // read back are then the same number, which a replay needs to end alike.
    return std::round(value * 64.0f) / 64.0f;
}

// fmod keeps the sign, so negative angles need the extra turn: -30 gives 330.
float Wrap(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Takes the shorter way round the circle: 350 and 10 are 340 apart one way, so the gap is 20.
float AngleGap(float a, float b) {
    float d = std::fabs(Wrap(a) - Wrap(b));
    return std::min(d, 360.0f - d);
}

float AngleOf(Vector2 d) {
    return Wrap(static_cast<float>(std::atan2(d.y, d.x) * 180.0 / M_PI));
}

Vector2 Heading(float degrees) {
    const double radians = degrees * M_PI / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

// Kills first; then how near the shot came to an enemy, then how much it set moving.
double Score(const RunOutcome& o) {
    if (o.won) return 1e6 + o.stars;
    // A loss with enemies left ranks below a resting stage with the same kills: two kills give 150
    // here, while a single kill without a loss can reach 100 + 36 + 20 = 156.
    if (o.lost && o.kills < o.enemies) return o.kills * 100.0 - 50;
    // A closest of 2 gives 10 * 3 = 30; from 12 units on, and at the 1e9 default, it adds nothing.
    // Nearness and stirring add at most 56 together, less than the 100 of one kill.
    const double nearness = std::max(0.0, 12.0 - std::min<double>(o.closest, 12.0));
    return o.kills * 100.0 + nearness * 3 + std::min(o.stirred, 40.0f) * 0.5;
}

// A way for the missile found on the stage as it stands: legs clear of what ends the missile.
struct SteerPlan {
    SolutionShot shot;
    float length = 0;  // of the whole way, to prefer the short ones
};

// What the stage looks like before a shot.
struct Survey {
    AimKind kind = AimKind::None;
    float maxLength = 1;
    Vector2 origin;
    std::vector<Vector2> targets;
    std::vector<SteerPlan> plans;  // the missile's, shortest first
    std::string failure;
};

// The missile's body with some room to spare.
constexpr float kMissileClearance = 0.4f;
// Leg times tried for a turn; the stick leg is timed to the frame grid the file keeps.
constexpr float kLegSeconds[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f};
// Applies to each target apart, so three targets can leave up to 144 ways.
constexpr size_t kPlansKept = 48;
// Fewer one-turn ways than this, and ways round two corners are looked for too.
constexpr size_t kFewWays = 8;

// Holds the state of one search. The clock starts in the constructor and the trial count is not
// reset, so each search takes a new object, as SolveStage does.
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
        if (survey.kind == AimKind::Stick)
            Say(std::to_string(survey.plans.size()) + " clear ways for the missile planned");
        std::vector<Trial> frontier{Trial{}};
        std::optional<Trial> best;
        for (int depth = 1; !frontier.empty(); ++depth) {
            std::vector<Trial> next;
            for (const Trial& parent : frontier) {
                std::optional<Trial> win = Expand(parent, next);
                if (win) return Verify(*win, result);
                if (OutOfTime()) break;
            }
            // Taken before the time check, so a round cut short still counts towards the best try
            // reported.
            for (const Trial& t : next)
                if (!best || t.score > best->score) best = t;
            if (OutOfTime()) break;
            // Comes back empty when no shot made progress, which ends the loop.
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
    // The stage after the shots, as the next shot finds it.
    Survey Look(const std::vector<SolutionShot>& shots = {}) {
        Survey s;
        LevelRun run(stage_, run_);
        if (!run.Start(options_.seed)) {
            s.failure = run.failure();
            return s;
        }
        for (const SolutionShot& shot : shots) {
            if (!run.Play(shot)) break;
        }
        // A sequence that leaves the hero without a further shot stops here: Expand sees the
        // failure and returns no children for it.
        if (!run.CanAim()) {
            s.failure = stage_.Name() + ": the hero cannot aim after the shots";
            return s;
        }
        s.kind = run.aimKind();
        s.maxLength = run.maxAimLength();
        s.origin = run.AimOrigin();
        s.targets = run.EnemyTargets();
        if (s.kind == AimKind::Stick) {
            std::vector<Vector2> ends = s.targets;
            // Crates are ends for the missile's ways only; targets keeps just the enemies, by
            // which Coarse sorts the sweep.
            for (Vector2 crate : run.BlastTargets()) ends.push_back(crate);
            s.plans = Plan(run, s, ends);
        }
        return s;
    }

    // Ways for the missile to each enemy and explosive crate: straight, or one turn (two when no
    // one-turn way is clear), each leg clear of what ends the missile; shortest first.
    static std::vector<SteerPlan> Plan(const LevelRun& run, const Survey& s,
                                       const std::vector<Vector2>& ends) {
        std::vector<SteerPlan> plans;
        const float speed = run.missileSpeed();
        if (speed <= 0) return plans;
        auto clear = [&](Vector2 a, Vector2 b) { return run.ClearWay(a, b, kMissileClearance); };
        struct Waypoint {
            Vector2 at;
            float angle, seconds;
        };
        std::vector<Waypoint> firsts;
        // Up to 36 headings by 9 times = 324 first legs, worked out once because they do not
        // depend on the target. At a speed of 10, heading 0 for 0.3 s puts the turn 3 units along
        // x.
        for (int a = 0; a < 360; a += 10) {
            for (float t : kLegSeconds) {
                const Vector2 at = s.origin + Heading(float(a)) * (speed * t);
                if (clear(s.origin, at)) firsts.push_back({at, float(a), t});
            }
        }
        for (Vector2 target : ends) {
            std::vector<SteerPlan> mine;
            const float straight = (target - s.origin).magnitude();
            if (clear(s.origin, target))
                mine.push_back({{Snap(AngleOf(target - s.origin)), 1, {}}, straight});
            for (const Waypoint& w : firsts) {
                if (!clear(w.at, target)) continue;
                const float length = speed * w.seconds + (target - w.at).magnitude();
                mine.push_back(
                    {{w.angle, 1, {{Snap(w.seconds), Snap(AngleOf(target - w.at))}}}, length});
            }
            // The straight way counts here too. The step is kept for hard targets because it is
            // costly: up to 18 headings by 4 times for each first leg.
            if (mine.size() < kFewWays) {
                // Round two corners: a second leg from each first one.
                for (const Waypoint& w : firsts) {
                    for (int a = 0; a < 360; a += 20) {
                        // Gaps of 0 and 10 degrees are skipped, since such a leg nearly carries on
                        // the first one.
                        if (AngleGap(float(a), w.angle) < 20) continue;
                        for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
                            const Vector2 at = w.at + Heading(float(a)) * (speed * t);
                            if (!clear(w.at, at) || !clear(at, target)) continue;
                            const float length =
                                speed * (w.seconds + t) + (target - at).magnitude();
                            // A turn's after is the time flown on the leg before it, not the time
                            // since the launch: legs of 0.2 s and 0.4 s are kept as about 0.2 and
                            // 0.4, not 0.2 and 0.6.
                            mine.push_back({{w.angle,
                                             1,
                                             {{Snap(w.seconds), float(a)},
                                              {Snap(t), Snap(AngleOf(target - at))}}},
                                            length});
                        }
                    }
                }
            }
            std::stable_sort(mine.begin(), mine.end(),
                             [](const auto& a, const auto& b) { return a.length < b.length; });
            if (mine.size() > kPlansKept) mine.resize(kPlansKept);
            plans.insert(plans.end(), mine.begin(), mine.end());
        }
        // Merges the lists of the separate targets, so the shortest way to any of them is tried
        // first.
        std::stable_sort(plans.begin(), plans.end(),
                         [](const auto& a, const auto& b) { return a.length < b.length; });
        return plans;
    }

    // Plays the whole sequence in a new run, earlier shots included, so trials share no game
    // state. A failed run scores -1e6, under the -1e5 floor that Best is given.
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
    static std::vector<SolutionShot> Coarse(const Survey& survey) {
        std::vector<SolutionShot> aims;
        switch (survey.kind) {
            case AimKind::Pointing:
                for (int a = 0; a < 360; a += 5) aims.push_back({float(a), 1});
                break;
            // 31 angles by 7 lengths make 217 aims; -30 is stored as 330, and the arc between 210
            // and 330 is left out. By the square rule a factor of 0.7 gives about half the full
            // reach, 0.3 about a tenth.
            case AimKind::Drag:
                // A throw's reach goes with the square of the drag, so short drags are spaced
                // finer than long ones.
                for (int a = -30; a <= 210; a += 8)
                    for (float f : {1.0f, 0.85f, 0.7f, 0.58f, 0.47f, 0.38f, 0.3f})
                        aims.push_back({Wrap(float(a)), Snap(survey.maxLength * f)});
                break;
            case AimKind::Stick:
                for (int a = 0; a < 360; a += 10) aims.push_back({float(a), 1});
                break;
            case AimKind::None:
                break;
        }
        std::vector<float> towards;
        for (Vector2 t : survey.targets) towards.push_back(AngleOf(t - survey.origin));
        auto nearness = [&](const SolutionShot& s) {
            float gap = 360;
            for (float a : towards) gap = std::min(gap, AngleGap(s.angle, a));
            return gap;
        };
        // Without targets each gap is 360, and the stable sort keeps the sweep's own order. Drags
        // at one angle stay longest first.
        std::stable_sort(aims.begin(), aims.end(),
                         [&](const auto& a, const auto& b) { return nearness(a) < nearness(b); });
        // The missile's planned ways go first: they reach the enemies round what is in between.
        if (!survey.plans.empty()) {
            std::vector<SolutionShot> planned;
            for (const SteerPlan& p : survey.plans) planned.push_back(p.shot);
            // Inserted after the sort, so they keep their own order, shortest first. The plain
            // sweep still follows in case none of them wins.
            aims.insert(aims.begin(), planned.begin(), planned.end());
        }
        return aims;
    }

    // Gives two angle steps each way and, with a length step, one length each way: 14 neighbours
    // for a drag, 4 otherwise. A length clamped at the limit can repeat another aim, which Expand
    // then drops through Seen.
    std::vector<SolutionShot> Around(const SolutionShot& at, float angleStep, float lengthStep) {
        if (!at.turns.empty()) return AroundTurns(at, angleStep);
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

    // A steered way's neighbours: the first heading, the first turn's time and the last heading
    // moved by a step each.
    static std::vector<SolutionShot> AroundTurns(const SolutionShot& at, float angleStep) {
        std::vector<SolutionShot> aims;
        // In the second round the step is 0.5 / 40 = 0.0125 s, or 0.8 of a grid step, which Snap
        // still rounds to a move of 1/64 s.
        const float timeStep = angleStep / 40;  // 0.05 s at the first round
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                for (int k = -1; k <= 1; ++k) {
                    if (i == 0 && j == 0 && k == 0) continue;
                    SolutionShot s = at;
                    s.angle = Wrap(Snap(at.angle + i * angleStep));
                    s.turns.front().after =
                        Snap(std::max(0.05f, at.turns.front().after + j * timeStep));
                    // With a single turn, front and back are the same entry, so its time and
                    // heading both move. With two, the first turn's heading and the second turn's
                    // time stay as they were.
                    s.turns.back().angle = Wrap(Snap(at.turns.back().angle + k * angleStep));
                    aims.push_back(s);
                }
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
            // A win without a star lands here too: its score tops the ranking, so refining starts
            // around it, but as an ended stage it does not become a child.
            tried.push_back(std::move(t));
            return std::nullopt;
        };
        // Earlier shots may have killed enemies or moved things, so the origin, targets and
        // missile ways are surveyed again for a later shot.
        Survey survey = parent.shots.empty() ? survey_ : Look(parent.shots);
        if (!survey.failure.empty()) return std::nullopt;
        for (const SolutionShot& aim : Coarse(survey)) {
            if (Seen(tried, parent.shots.size(), aim)) continue;
            if (auto win = attempt(aim)) return win;
            if (OutOfTime()) break;
        }
        const bool drag = survey_.kind == AimKind::Drag;
        float angleStep = drag ? 3 : 2;
        float lengthStep = drag ? survey_.maxLength * 0.1f : 0;
        for (int round = 0; round < 2 && !OutOfTime(); ++round) {
            // Best returns copies, and the loop needs them: attempt appends to tried, and a
            // reallocation would leave references into it dangling. The second round ranks the
            // first round's trials as well.
            std::vector<Trial> ranked = Best(tried, 4, -1e5);
            for (const Trial& t : ranked) {
                for (const SolutionShot& aim : Around(t.shots.back(), angleStep, lengthStep)) {
                    if (Seen(tried, parent.shots.size(), aim)) continue;
                    if (auto win = attempt(aim)) return win;
                    if (OutOfTime()) break;
                }
            }
            // Angle steps go from 3 to 0.75 degrees for a drag and from 2 to 0.5 for the others.
            angleStep /= 4;
            lengthStep /= 3;
        }
        for (Trial& t : tried) {
            if (!t.outcome.ended() && t.failure.empty() && Progressed(parent, t))
                children.push_back(std::move(t));
        }
        return std::nullopt;
    }

    // A shot worth following: it killed, or it set the stage moving.
    static bool Progressed(const Trial& parent, const Trial& child) {
        if (child.outcome.kills != parent.outcome.kills)
            return child.outcome.kills > parent.outcome.kills;
        // A near miss that moved nothing does not pass, though its score can draw refining. From
        // the root, with nothing stirred, a shot without a kill must stir more than 0.5.
        return child.outcome.stirred > parent.outcome.stirred + 0.5f;
    }

    // Comparing the one shot at index is enough, as the trials of one Expand share the shots
    // before it.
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
            // Runs down the ranking, so the better of two like aims stays: at equal length, 42
            // degrees is dropped when 40 is already picked. Turns and earlier shots are not
            // compared.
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

    // Children of different parents compete for the same beam places, so one strong parent may
    // fill them all.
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
            // A win that does not repeat ends the search; no other sequence is tried after it.
            result.failure = stage_.Name() + ": the winning shots did not win again on replay";
            return Done(result);
        }
        result.found = true;
        result.shots = win.shots;
        return Done(result);
    }

    // Each way out of Run passes through here to fill in the totals. trials_ counts the runs made
    // by Try, not the surveys or the final replay.
    SolveResult Done(SolveResult& result) {
        result.trials = trials_;
        result.seconds = Elapsed();
        return result;
    }

    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - began_).count(); }
    // Read between runs, not during one, so a run under way is finished first and the search can
    // go past the limit.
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
