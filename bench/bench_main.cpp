// Brelquin's benchmark: the naming rule, the read-list action and the preview through the real
// window, and the rename pass against the bare no-replace rename loop, for n = 1,000, 10,000 and
// 100,000 generated entries; then the peak memory of one large read and preview (a to d). Prints
// median times and ratios. For these no dialog is shown: the window's dialogs are answered.
// (e) reads real files through the real open-file dialog, Ctrl+A and Open, at 2,000, 20,000 and
// 100,000 files, each read in a process of its own whose peak memory it prints: Qt's own widget
// dialog with --qt-dialog, otherwise the one that the platform theme gives (the desktop's own,
// driven through the X display with xdotool). (f) matches the chosen paths back to their folder's
// entries, as every read through a real dialog does. (g) types a name into Qt's own dialog at the
// same sizes, key to screen, the program's dialog against a bare QFileDialog. (h) reads the
// largest of them through Qt's own dialog with Qt's accessibility bridge off and on, a screen
// reader's listeners on the accessibility bus. (i) reads 1,000,000 files through Qt's own dialog
// against 100,000, each beside the peak of a bare dialog that has listed the folder. (j) goes
// through the whole flow at the largest size, Qt's own dialogs and boxes real.
//
//   brelquin_bench [--sizes 1000,10000,100000] [--rounds R] [--steps abcdf] [--dir FOLDER]
//                  [--fresh-memory] [--dialog-sizes 2000,20000,100000] [--qt-dialog]
//                  [--settle SECONDS] [--large-dialog-size 1000000]
//   brelquin_bench --peak-memory N     (one read and preview of N entries; prints ru_maxrss)
//   brelquin_bench [--qt-dialog] --dialog-read FOLDER N SETTLE bare|program
//                                      (one read through a dialog; prints seconds, files, VmHWM,
//                                      the wait after it, the seconds until it listed them)
//   brelquin_bench --whole-flow FOLDER N [at-read]
//                                      (the whole flow once, the open-file dialog made at the
//                                      choice of the folder or at the read; prints its seconds)
//   brelquin_bench --dialog-list FOLDER N SETTLE
//                                      (a bare dialog lists a folder; prints seconds, VmHWM)
//   brelquin_bench --typing FOLDER N SETTLE bare|program
//                                      (one name typed into Qt's own dialog; prints each key's
//                                      seconds, then whether the name selected its file)

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/naming_rule.h"
#include "dialog_read.h"
#include "file_set.h"
#include "matching.h"
#include "sample_paths.h"
#include "screen_reader_process.h"
#include "timing.h"
#include "typing.h"
#include "whole_flow.h"
#include "window_run.h"

extern char** environ;

namespace brelquin::bench {
namespace {

const char* const kFolder = "/home/李明/图片/2023年春节";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "brelquin_bench: %s\n", what.c_str());
    std::exit(1);
}

// Times per size, one per round; the rounds go over all sizes in turn, so that a slower phase of
// a busy machine does not fall on one size alone.
struct Samples {
    explicit Samples(std::size_t sizes) : times(sizes) {}
    std::vector<std::vector<double>> times;
    double at(std::size_t i) const { return median(times[i]); }
};

// (a) The naming rule alone over paths from several folders; each sample is the mean of enough
// calls to take some 20 ms.
Samples namingRule(const std::vector<int>& sizes, int rounds) {
    std::vector<TextList> lists;
    for (int n : sizes) lists.emplace_back(mixedFolderPaths(n));
    Samples samples(sizes.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const int calls = std::max(1, 100'000 / sizes[i]);
            long long unchanged = 0;
            const double time = seconds([&] {
                for (int c = 0; c < calls; ++c)
                    unchanged += applyNamingRule(lists[i], "jpg", 1).unchangedCount;
            });
            if (unchanged == 0) fail("the naming rule found no entry that already is its number");
            samples.times[i].push_back(time / calls);
        }
    }
    return samples;
}

// The length of the text that a box holds with one line per entry.
std::size_t linesLength(const TextList& list) {
    std::size_t length = 0;
    for (long long k = 1; k <= entryCount(list); ++k) length += list.entry(k).size() + 2;
    return length;
}

// (b) 按钮2 and 按钮3 clicked in a fresh window for every sample.
std::pair<Samples, Samples> readAndPreview(const std::vector<int>& sizes, int rounds) {
    std::vector<std::vector<std::string>> paths;
    for (int n : sizes) paths.push_back(inFolder(kFolder, fileNames(n)));
    Samples read(sizes.size()), preview(sizes.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            WindowRun run;
            run.chooseFolder(kFolder);
            read.times[i].push_back(run.readList(paths[i]));
            preview.times[i].push_back(run.preview());
            if (entryCount(run.state().newNames) != sizes[i] ||
                run.units().编辑框2.text().size() != linesLength(run.state().currentFiles) ||
                run.units().编辑框4.text().size() != linesLength(run.state().newNames))
                fail("the boxes do not hold one line per entry");
        }
    }
    return {read, preview};
}

// The pairs of one size: the picked files and the new names that the preview gives them.
struct RenameCase {
    std::vector<std::string> names, paths, targets;
    PathPairs pairs, namePairs;  // full paths; the names alone in their folder
    long long moving = 0;        // pairs whose two paths differ
};

RenameCase renameCase(int n, const std::string& folder) {
    RenameCase c;
    c.names = fileNames(n);
    c.paths = inFolder(folder, c.names);
    WindowRun run;
    run.chooseFolder(folder);
    run.readList(c.paths);
    run.preview();
    for (long long k = 1; k <= n; ++k) {
        c.pairs.emplace_back(run.state().currentFiles.entry(k), run.state().newNames.entry(k));
        const auto nameOf = [](const std::string& path) {
            return path.substr(path.rfind('/') + 1);
        };
        c.namePairs.emplace_back(nameOf(c.pairs.back().first), nameOf(c.pairs.back().second));
        c.targets.push_back(c.pairs.back().second);
        c.moving += c.pairs.back().first != c.pairs.back().second;
    }
    return c;
}

double bareLoop(const RenameCase& c, const std::string& folder, bool inFolder) {
    createFiles(folder, c.names);
    long long renamed = 0;
    const double time = seconds([&] {
        renamed = inFolder ? renameLoopInFolder(folder, c.namePairs) : renameLoop(c.pairs);
    });
    if (renamed != c.moving || existing(c.targets) != static_cast<long long>(c.targets.size()))
        fail("the bare rename loop failed");
    removeFolder(folder);
    return time;
}

// The files are created afresh for the pass as for the loop, before the read, which holds their
// folder. `shown` counts the passes during which the progress indicator was on screen.
double pass(const RenameCase& c, const std::string& folder, int& shown) {
    createFiles(folder, c.names);
    WindowRun run;
    run.chooseFolder(folder);
    run.readList(c.paths);
    run.preview();
    const double time = run.renameAll();
    shown += run.progressShown();
    if (run.dialogs().messages != std::vector<std::string>{"整理完成！"} ||
        run.units().日志框.text().find("错误：") != std::string::npos ||
        existing(c.targets) != static_cast<long long>(c.targets.size()))
        fail("the rename pass failed");
    removeFolder(folder);
    return time;
}

// (c) The pass on 按钮4 and the bare loop over the same pairs in the same folder, on files created
// afresh for each sample; the two take turns at going first.
struct RenameTimes {
    Samples baseline, inFolder, pass;  // the loop by full paths and by names in the folder
    std::vector<int> indicatorShown;   // per size, in how many of the passes
};

RenameTimes renamePasses(const std::vector<int>& sizes, int rounds, const std::string& folder) {
    std::vector<RenameCase> cases;
    for (int n : sizes) cases.push_back(renameCase(n, folder));
    RenameTimes t{Samples(sizes.size()), Samples(sizes.size()), Samples(sizes.size()),
                  std::vector<int>(sizes.size())};
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const auto loops = [&] {
                t.baseline.times[i].push_back(bareLoop(cases[i], folder, false));
                t.inFolder.times[i].push_back(bareLoop(cases[i], folder, true));
            };
            if (r % 2 == 0) loops();
            t.pass.times[i].push_back(pass(cases[i], folder, t.indicatorShown[i]));
            if (r % 2 == 1) loops();
        }
    }
    return t;
}

long long maxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// (d), in the child process: the window, then one read and one preview of n entries. Prints the
// peak resident size with the window shown and at the end, in KiB.
int peakMemoryChild(int n) {
    WindowRun run;
    const long long before = maxRssKb();
    run.chooseFolder(kFolder);
    run.readList(inFolder(kFolder, fileNames(n)));
    run.preview();
    if (entryCount(run.state().newNames) != n) fail("the preview did not run");
    std::printf("%lld %lld\n", before, maxRssKb());
    return 0;
}

// Runs this program again with `args` and returns what it printed, or nothing when it failed.
// `environment` (NAME=VALUE entries) replaces this process's environment where given.
std::optional<std::string> runChild(const char* self, std::vector<std::string> args,
                                    const std::vector<std::string>* environment = nullptr) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), self);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy;
    std::vector<char*> env;
    if (environment) {
        envCopy = *environment;
        for (std::string& entry : envCopy) env.push_back(entry.data());
        env.push_back(nullptr);
    }
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(),
                                    environment ? env.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// Runs the child before this process has grown: Linux hands a process's peak on through exec, so a
// child started later would report this process's size.
bool measurePeakMemory(const char* self, int n, long long& before, long long& peak) {
    const std::optional<std::string> text = runChild(self, {"--peak-memory", std::to_string(n)});
    return text && std::sscanf(text->c_str(), "%lld %lld", &before, &peak) == 2;
}

// The peak resident size of this process's own memory, in KiB. Unlike ru_maxrss it starts afresh
// at exec, so a child started by a grown process reports its own peak.
long long highWaterKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    long long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lld kB", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// (e), in the child process: one read through a dialog. Prints the seconds, the files read and
// the peak resident size in KiB, then which dialog it was.
int dialogReadChild(const std::string& folder, int n, double settle, bool bare) {
    const DialogRead r =
        bare ? readThroughPlainDialog(folder, n, settle) : readThroughDialog(folder, n, settle);
    std::printf("%.6f %lld %lld %.6f %.6f %s\n", r.seconds, r.read, highWaterKb(), r.answerSeconds,
                r.listedSeconds, r.dialog.c_str());
    return 0;
}

// (i), in the child process: a bare dialog lists the folder. Prints the seconds and VmHWM in KiB.
int dialogListChild(const std::string& folder, int n, double settle) {
    const double listed = listThroughPlainDialog(folder, n, settle);
    if (listed < 0) return 1;
    std::printf("%.6f %lld\n", listed, highWaterKb());
    return 0;
}

// (j), in the child process: the whole flow once. Prints its seconds, those until the dialog
// listed the files, then the completion box's text.
int wholeFlowChild(const std::string& folder, int n, bool prepare) {
    const WholeFlow flow = runWholeFlow(folder, n, prepare);
    std::printf("%.6f %.6f %s\n", flow.seconds, flow.listedSeconds, flow.box.c_str());
    return 0;
}

// (g), in the child process: one name typed into Qt's own dialog.
int typingChild(const std::string& folder, int n, double settle, bool bare) {
    const Typing t = typeIntoDialog(folder, n, settle, bare);
    for (double s : t.seconds) std::printf("%.6f ", s);
    std::printf("%s\n", t.selected ? "selected" : "not-selected");
    return 0;
}

std::string grouped(long long n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

// time(n) ÷ time(n/10), 10 for linear growth; a dash where the size before is not n/10.
std::string growth(const Samples& s, std::size_t i, const std::vector<int>& sizes) {
    if (i == 0 || sizes[i] != sizes[i - 1] * 10) return "—";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", s.at(i) / s.at(i - 1));
    return text;
}

double ms(double s) {
    return s * 1000.0;
}

struct Options {
    std::vector<int> sizes = {1'000, 10'000, 100'000};
    std::vector<int> dialogSizes = {2'000, 20'000, 100'000};
    bool qtDialog = false;
    double settle = -1;  // seconds for the desktop's dialog to list the folder; < 0: by size
    int rounds = 7;
    int largeDialogSize = 1'000'000;  // (i)
    int largeRounds = 3;
    std::string steps = "abcdf";
    std::string dir;
    bool keepHeap = true;
    int quickRounds() const { return 3 * rounds; }  // for the steps that take little time
    bool wanted(char step) const { return steps.find(step) != std::string::npos; }
};

// The names of one folder for the dialog, all with the extension that the read asks for.
std::vector<std::string> dialogNames(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("照片_" + std::to_string(100000 + i) + ".jpg");
    return names;
}

// A figure to one decimal, or a dash for what was not measured (< 0).
std::string figureOrDash(double value) {
    if (value < 0) return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string msOrDash(double seconds) {
    return seconds < 0 ? figureOrDash(seconds) : figureOrDash(ms(seconds));
}

struct ChildRead {
    DialogRead read;
    long long peakKb = -1;
};

ChildRead readInChild(const Options& o, const std::string& folder, int n, double settle, bool bare,
                      const std::vector<std::string>* environment = nullptr) {
    std::vector<std::string> args;
    if (o.qtDialog) args.emplace_back("--qt-dialog");
    args.insert(args.end(), {"--dialog-read", folder, std::to_string(n), std::to_string(settle),
                             bare ? "bare" : "program"});
    const std::optional<std::string> text = runChild("/proc/self/exe", args, environment);
    ChildRead r;
    int used = 0;
    if (!text ||
        std::sscanf(text->c_str(), "%lf %lld %lld %lf %lf %n", &r.read.seconds, &r.read.read,
                    &r.peakKb, &r.read.answerSeconds, &r.read.listedSeconds, &used) < 5)
        fail("the dialog read failed");
    r.read.dialog = text->substr(static_cast<std::size_t>(used));
    while (!r.read.dialog.empty() && r.read.dialog.back() == '\n') r.read.dialog.pop_back();
    return r;
}

// (e), one read per size and dialog, each in a fresh process: a dialog takes long, the read's cost
// is the dialog's, and the peak memory is that of the whole process.
void dialogReads(const Options& o, const std::string& base) {
    std::printf(
        "(e) read list through the real open-file dialog (Ctrl+A over the listed files, then "
        "Open, until the read has filled the boxes) against a bare QFileDialog answered alike "
        "(until its selectedFiles()); each read in a process of its own, with its peak resident "
        "size (VmHWM), and for the desktop's dialog the longest that the window did not answer in "
        "the seconds after the read (5 + n / 5,000); for Qt's own dialog how long it took to list "
        "the files, the bare one from its exec(), the program's from the click on 读取文件列表 "
        "%.0f s after the folder was chosen\n",
        kChoosingTheExtension);
    std::printf("%10s %12s %12s %8s %12s %12s %10s %14s %12s %12s  %s\n", "n", "baseline ms",
                "read ms", "÷ base", "base MiB", "read MiB", "files", "no answer ms", "base listed",
                "listed ms", "dialog");
    std::fflush(stdout);
    for (int n : o.dialogSizes) {
        const std::string folder = base + "/对话框" + std::to_string(n);
        createFiles(folder, dialogNames(n));
        const double settle = o.settle >= 0 ? o.settle : 1.0 + n / 10000.0;
        const ChildRead plain = readInChild(o, folder, n, settle, true);
        const ChildRead r = readInChild(o, folder, n, settle, false);
        removeFolder(folder);
        if (plain.read.read != n || r.read.read != n)
            std::fprintf(stderr, "brelquin_bench: %lld and %lld of %d files read\n",
                         plain.read.read, r.read.read, n);
        std::printf("%10s %12.1f %12.1f %8.2f %12.1f %12.1f %10s %14s %12s %12s  %s\n",
                    grouped(n).c_str(), ms(plain.read.seconds), ms(r.read.seconds),
                    r.read.seconds / plain.read.seconds, plain.peakKb / 1024.0, r.peakKb / 1024.0,
                    grouped(r.read.read).c_str(), msOrDash(r.read.answerSeconds).c_str(),
                    msOrDash(plain.read.listedSeconds).c_str(),
                    msOrDash(r.read.listedSeconds).c_str(), r.read.dialog.c_str());
        std::fflush(stdout);
    }
    std::printf("\n");
}

// One name typed in a child process: the seconds of each key; fails the run when a key was never
// painted or the name did not select its file.
std::vector<double> typeInChild(const std::string& folder, int n, double settle, bool bare) {
    const std::optional<std::string> text = runChild(
        "/proc/self/exe",
        {"--typing", folder, std::to_string(n), std::to_string(settle), bare ? "bare" : "program"});
    if (!text) fail("the typing run failed");
    std::vector<double> times;
    const char* p = text->c_str();
    double t = 0;
    int used = 0;
    while (std::sscanf(p, "%lf %n", &t, &used) == 1) {
        if (t < 0) fail("a typed key was never painted");
        times.push_back(t);
        p += used;
    }
    if (std::strncmp(p, "selected", 8) != 0) fail("the typed name did not select its file");
    return times;
}

// (g) Key to screen in the name field of Qt's own dialog, each dialog in a process of its own.
void typing(const Options& o, const std::string& base) {
    std::printf(
        "(g) typing \"%s%s\" into the name field of Qt's own open-file dialog, key to screen "
        "(a key to the dialog's window until it has painted), the program's dialog against a bare "
        "QFileDialog on the same folder; median and slowest of the %zu keys\n",
        kTypedPrefix, kTypedKeys, std::strlen(kTypedKeys));
    std::printf("%10s %12s %12s %12s %12s %8s\n", "n", "bare ms", "bare max", "program ms",
                "program max", "÷ bare");
    std::fflush(stdout);
    for (int n : o.dialogSizes) {
        const std::string folder = base + "/键入" + std::to_string(n);
        createFiles(folder, dialogNames(n));
        const double settle = o.settle >= 0 ? o.settle : 1.0 + n / 20000.0;
        const std::vector<double> bare = typeInChild(folder, n, settle, true);
        const std::vector<double> program = typeInChild(folder, n, settle, false);
        removeFolder(folder);
        const auto slowest = [](const std::vector<double>& t) {
            return *std::max_element(t.begin(), t.end());
        };
        std::printf("%10s %12.1f %12.1f %12.1f %12.1f %8.2f\n", grouped(n).c_str(),
                    ms(median(bare)), ms(slowest(bare)), ms(median(program)), ms(slowest(program)),
                    median(program) / median(bare));
        std::fflush(stdout);
    }
    std::printf("\n");
}

// This environment with Qt's accessibility bridge forced on, or without the variable that does.
std::vector<std::string> bridgeEnvironment(bool on) {
    const std::string name = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, name.c_str(), name.size()) != 0) env.emplace_back(*e);
    if (on) env.push_back(name + "1");
    return env;
}

// (h) The read of the largest dialog size through Qt's own dialog with Qt's accessibility bridge
// off and on, a screen reader's listeners on the accessibility bus (brelquin_screen_reader); the
// two take turns, each read in a process of its own.
void accessibilityReads(const Options& o, const std::string& base) {
    const int n = o.dialogSizes.back();
    const std::string folder = base + "/无障碍" + std::to_string(n);
    createFiles(folder, dialogNames(n));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    ScreenReader reader(self.substr(0, self.rfind('/')) + "/brelquin_screen_reader");
    if (!reader.listening())
        fail(
            "the screen reader found no accessibility bus (run under "
            "dbus-run-session with at-spi-bus-launcher, as scripts/bench does)");
    const double settle = o.settle >= 0 ? o.settle : 1.0 + n / 10000.0;
    const std::vector<std::string> off = bridgeEnvironment(false), on = bridgeEnvironment(true);
    std::vector<double> offTimes, onTimes;
    for (int r = 0; r < o.rounds; ++r) {
        const bool onFirst = r % 2 == 1;
        if (onFirst) onTimes.push_back(readInChild(o, folder, n, settle, false, &on).read.seconds);
        offTimes.push_back(readInChild(o, folder, n, settle, false, &off).read.seconds);
        if (!onFirst) onTimes.push_back(readInChild(o, folder, n, settle, false, &on).read.seconds);
    }
    removeFolder(folder);
    const std::string heard = reader.stop();
    std::printf(
        "(h) read list of %s files through Qt's own dialog (as in e) with Qt's accessibility "
        "bridge "
        "off and on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), a screen reader's listeners on the "
        "accessibility bus; medians of %d reads each\n",
        grouped(n).c_str(), o.rounds);
    std::printf("%10s %12s %12s %8s\n", "n", "off ms", "on ms", "÷ off");
    std::printf("%10s %12.1f %12.1f %8.2f\n", grouped(n).c_str(), ms(median(offTimes)),
                ms(median(onTimes)), median(onTimes) / median(offTimes));
    std::printf("  the screen reader heard %s\n\n", heard.c_str());
    std::fflush(stdout);
}

// The peak of a bare QFileDialog that has listed the folder, in a process of its own, in KiB.
long long listingPeakKb(const std::string& folder, int n, double settle) {
    const std::optional<std::string> text = runChild(
        "/proc/self/exe", {"--dialog-list", folder, std::to_string(n), std::to_string(settle)});
    double seconds = 0;
    long long kb = -1;
    if (!text || std::sscanf(text->c_str(), "%lf %lld", &seconds, &kb) != 2)
        fail("the bare dialog's listing failed");
    return kb;
}

// (i) The program's read through Qt's own dialog at `large` files against its read at a tenth of
// them in the same run (10 for linear growth): a bare dialog cannot be the baseline there, as its
// own Ctrl+A grows with the square of the files. Each peak beside that of a bare QFileDialog that
// has only listed the same folder.
void largeReads(const Options& o, const std::string& base) {
    const int large = o.largeDialogSize, small = large / 10;
    std::printf(
        "(i) read list through Qt's own dialog (as in e) of %s files against %s, each beside a "
        "bare QFileDialog that has listed the same folder (its peak resident size); medians of "
        "%d reads\n",
        grouped(large).c_str(), grouped(small).c_str(), o.largeRounds);
    std::printf("%10s %12s %8s %14s %12s %8s\n", "n", "read ms", "÷ n/10", "listed MiB", "read MiB",
                "− listed");
    std::fflush(stdout);
    double previous = 0;
    for (int n : {small, large}) {
        const std::string folder = base + "/大量" + std::to_string(n);
        createFiles(folder, dialogNames(n));
        const double settle = o.settle >= 0 ? o.settle : 1.0 + n / 10000.0;
        const long long listedKb = listingPeakKb(folder, n, settle);
        std::vector<double> times;
        long long peakKb = 0;
        for (int r = 0; r < o.largeRounds; ++r) {
            const ChildRead read = readInChild(o, folder, n, settle, false);
            if (read.read.read != n) fail("the large read did not read every file");
            times.push_back(read.read.seconds);
            peakKb = std::max(peakKb, read.peakKb);
        }
        removeFolder(folder);
        const double growth = previous > 0 ? median(times) / previous : -1;
        previous = median(times);
        std::printf("%10s %12.1f %8s %14.1f %12.1f %8.1f\n", grouped(n).c_str(), ms(median(times)),
                    figureOrDash(growth).c_str(), listedKb / 1024.0, peakKb / 1024.0,
                    (peakKb - listedKb) / 1024.0);
        std::fflush(stdout);
    }
    std::printf("\n");
}

// One whole flow in a process of its own on fresh files: its seconds and those until the dialog
// listed the files.
std::pair<double, double> wholeFlowInChild(const std::string& folder, int n, bool prepare) {
    createFiles(folder, dialogNames(n));
    std::vector<std::string> args = {"--whole-flow", folder, std::to_string(n)};
    if (!prepare) args.emplace_back("at-read");
    const std::optional<std::string> text = runChild("/proc/self/exe", args);
    removeFolder(folder);
    double flow = 0, listed = 0;
    int used = 0;
    if (!text || std::sscanf(text->c_str(), "%lf %lf %n", &flow, &listed, &used) < 2 ||
        text->find("整理完成！", static_cast<std::size_t>(used)) == std::string::npos)
        fail("the whole flow did not end in its completion box");
    return {flow, listed};
}

// (j) The whole flow through the window at the largest dialog size: from 读取文件列表 until the
// box that says the pass is done, with the open-file dialog made at the choice of the folder (as
// the program does) and at the read (as it did); the two take turns.
void wholeFlows(const Options& o, const std::string& base) {
    const int n = o.dialogSizes.back();
    std::printf(
        "(j) the whole flow at %s files through Qt's own dialogs: the folder chosen, %.0f s to "
        "choose the extension, then from the click on 读取文件列表 (Ctrl+A and Open once the "
        "dialog lists the files, 开始预览, 开始整理) until the completion box, the open-file "
        "dialog made at the choice of the folder and at the read; medians of %d\n",
        grouped(n).c_str(), kChoosingTheExtension, o.largeRounds);
    std::printf("%10s %14s %14s %14s %14s\n", "n", "flow ms", "listed ms", "at read: flow",
                "listed ms");
    std::fflush(stdout);
    const std::string folder = base + "/整个流程" + std::to_string(n);
    std::vector<double> flows[2], listings[2];
    for (int r = 0; r < o.largeRounds; ++r) {
        for (int at = 0; at < 2; ++at) {
            const int which = r % 2 == 0 ? at : 1 - at;
            const auto [flow, listed] = wholeFlowInChild(folder, n, which == 0);
            flows[which].push_back(flow);
            listings[which].push_back(listed);
        }
    }
    std::printf("%10s %14.1f %14.1f %14.1f %14.1f\n\n", grouped(n).c_str(), ms(median(flows[0])),
                ms(median(listings[0])), ms(median(flows[1])), ms(median(listings[1])));
    std::fflush(stdout);
}

// (f) The paths of a folder matched back to its entries' bytes, against a bare read of it.
void matching(const Options& o, const std::string& base) {
    std::printf(
        "(f) chosen paths matched back to their folder's entries by bytes, against a bare "
        "opendir/readdir of the folder\n");
    std::printf("%10s %14s %14s %10s %10s\n", "n", "readdir ms", "matching ms", "÷ base", "÷ n/10");
    double previous = 0;
    for (std::size_t i = 0; i < o.sizes.size(); ++i) {
        const std::string folder = base + "/匹配" + std::to_string(o.sizes[i]);
        createFiles(folder, fileNames(o.sizes[i]));
        const MatchTimes t = matchFolder(folder, o.quickRounds());
        removeFolder(folder);
        std::string growth = "—";
        if (i > 0 && o.sizes[i] == o.sizes[i - 1] * 10) {
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", t.matching / previous);
            growth = text;
        }
        previous = t.matching;
        std::printf("%10s %14.3f %14.3f %10.2f %10s\n", grouped(o.sizes[i]).c_str(), ms(t.baseline),
                    ms(t.matching), t.matching / t.baseline, growth.c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
}

void report(const Options& o, const std::string& folder) {
    const std::vector<int>& sizes = o.sizes;
    std::printf(
        "Brelquin benchmark: Qt %s, platform %s, %s build; medians of %d rounds for (a) and (b), "
        "%d for (c), each round over all sizes; %s\n\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), BRELQUIN_BENCH_BUILD,
        o.quickRounds(), o.rounds,
        o.keepHeap ? "freed memory kept by the process"
                   : "freed memory handed back (--fresh-memory)");
    std::fflush(stdout);
    if (o.wanted('a')) {
        const Samples rule = namingRule(sizes, o.quickRounds());
        std::printf(
            "(a) naming rule alone: paths in 6 folders (3 Chinese), 30%% Chinese file names, "
            "15%% already numbered, 20%% without \".jpg\"\n");
        std::printf("%10s %14s %10s\n", "n", "ms", "÷ n/10");
        for (std::size_t i = 0; i < sizes.size(); ++i)
            std::printf("%10s %14.3f %10s\n", grouped(sizes[i]).c_str(), ms(rule.at(i)),
                        growth(rule, i, sizes).c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
    if (o.wanted('b')) {
        const auto [read, preview] = readAndPreview(sizes, o.quickRounds());
        std::printf(
            "(b) through the window, click until painted: read list (按钮2: 编辑框2 and the "
            "log), preview (按钮3: 编辑框4 and the log)\n");
        std::printf("%10s %14s %10s %14s %10s\n", "n", "read ms", "÷ n/10", "preview ms", "÷ n/10");
        for (std::size_t i = 0; i < sizes.size(); ++i)
            std::printf("%10s %14.3f %10s %14.3f %10s\n", grouped(sizes[i]).c_str(), ms(read.at(i)),
                        growth(read, i, sizes).c_str(), ms(preview.at(i)),
                        growth(preview, i, sizes).c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
    if (o.wanted('c')) {
        const RenameTimes t = renamePasses(sizes, o.rounds, folder);
        std::printf(
            "(c) rename pass (按钮4 with its progress indicator and message box) against a "
            "bare renameat2(RENAME_NOREPLACE) loop over the same pairs, by full paths (base) and "
            "by names in the folder's descriptor (in folder); fresh files on %s\n",
            fileSystemName(folder.substr(0, folder.rfind('/'))).c_str());
        std::printf("%10s %14s %14s %14s %10s %10s %15s\n", "n", "baseline ms", "in folder ms",
                    "pass ms", "÷ base", "÷ folder", "indicator seen");
        for (std::size_t i = 0; i < sizes.size(); ++i)
            std::printf("%10s %14.3f %14.3f %14.3f %10.3f %10.3f %10d of %d\n",
                        grouped(sizes[i]).c_str(), ms(t.baseline.at(i)), ms(t.inFolder.at(i)),
                        ms(t.pass.at(i)), t.pass.at(i) / t.baseline.at(i),
                        t.pass.at(i) / t.inFolder.at(i), t.indicatorShown[i], o.rounds);
        std::printf("\n");
        std::fflush(stdout);
    }
    const std::string base = folder.substr(0, folder.rfind('/'));
    if (o.wanted('e')) dialogReads(o, base);
    if (o.wanted('f')) matching(o, base);
    if (o.wanted('g')) typing(o, base);
    if (o.wanted('h')) accessibilityReads(o, base);
    if (o.wanted('i')) largeReads(o, base);
    if (o.wanted('j')) wholeFlows(o, base);
}

std::vector<int> parseSizes(const char* text) {
    std::vector<int> sizes;
    for (const char* p = text; *p;) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p || n <= 0) fail("--sizes takes positive numbers separated by commas");
        sizes.push_back(static_cast<int>(n));
        p = *end == ',' ? end + 1 : end;
    }
    return sizes;
}

void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest that glibc takes
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// The offscreen platform says so for every fixed-size window; nothing else is dropped.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_message_output(type, context, message);
}

}  // namespace
}  // namespace brelquin::bench

int main(int argc, char** argv) {
    using namespace brelquin::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--peak-memory" && i + 1 < argc) {
            QApplication app(argc, argv);
            return peakMemoryChild(std::atoi(argv[++i]));
        }
        if (arg == "--sizes" && i + 1 < argc) {
            o.sizes = parseSizes(argv[++i]);
        } else if (arg == "--dialog-sizes" && i + 1 < argc) {
            o.dialogSizes = parseSizes(argv[++i]);
        } else if (arg == "--qt-dialog") {
            QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
            o.qtDialog = true;
        } else if (arg == "--dialog-read" && i + 4 < argc) {
            QApplication app(argc, argv);
            const std::string folder = argv[i + 1];
            return dialogReadChild(folder, std::atoi(argv[i + 2]), std::atof(argv[i + 3]),
                                   std::strcmp(argv[i + 4], "bare") == 0);
        } else if (arg == "--whole-flow" && i + 2 < argc) {
            QApplication app(argc, argv);
            return wholeFlowChild(argv[i + 1], std::atoi(argv[i + 2]),
                                  i + 3 >= argc || std::strcmp(argv[i + 3], "at-read") != 0);
        } else if (arg == "--dialog-list" && i + 3 < argc) {
            QApplication app(argc, argv);
            return dialogListChild(argv[i + 1], std::atoi(argv[i + 2]), std::atof(argv[i + 3]));
        } else if (arg == "--large-dialog-size" && i + 1 < argc) {
            o.largeDialogSize = std::max(10, std::atoi(argv[++i]));
        } else if (arg == "--typing" && i + 4 < argc) {
            QApplication app(argc, argv);
            return typingChild(argv[i + 1], std::atoi(argv[i + 2]), std::atof(argv[i + 3]),
                               std::strcmp(argv[i + 4], "bare") == 0);
        } else if (arg == "--settle" && i + 1 < argc) {
            o.settle = std::atof(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            o.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--steps" && i + 1 < argc) {
            o.steps = argv[++i];
        } else if (arg == "--fresh-memory") {
            o.keepHeap = false;
        } else if (arg == "--dir" && i + 1 < argc) {
            o.dir = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--sizes 1000,10000,100000] [--rounds R] [--steps abcdf] "
                         "[--dir FOLDER] [--fresh-memory] [--dialog-sizes 2000,20000,100000] "
                         "[--qt-dialog] [--settle SECONDS] [--large-dialog-size N]\n",
                         argv[0]);
            return 2;
        }
    }
    long long before = 0, peak = 0;
    if (o.wanted('d') && !measurePeakMemory("/proc/self/exe", o.sizes.back(), before, peak))
        fail("the peak-memory run failed");

    // Freed memory stays with the process, so that every size runs on pages that it has touched
    // before. Otherwise the C library hands large blocks back to the system, and only the largest
    // size pays for the first touch of fresh pages again in every round.
    if (o.keepHeap) keepFreedMemory();
    QApplication app(argc, argv);
    const QString parent = o.dir.empty() ? QDir::tempPath() : QString::fromStdString(o.dir);
    QTemporaryDir base(parent + "/brelquin-bench-XXXXXX");
    if (!base.isValid()) fail("cannot create a temporary folder in " + parent.toStdString());
    report(o, base.path().toStdString() + "/相片");
    if (o.wanted('d'))
        std::printf(
            "(d) peak memory (ru_maxrss) of one read and preview of %s entries in a process "
            "of its own: %.1f MiB (%.1f MiB with the window shown, before the read)\n",
            grouped(o.sizes.back()).c_str(), peak / 1024.0, before / 1024.0);
    return 0;
}
