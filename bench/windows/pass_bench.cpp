// The rename pass of the Windows program against a bare loop of the system's no-replace rename
// over the same pairs (equal ones too), in the same run: the pass as 按钮4 runs it (the real
// window, its progress window, the log), the loop as nothing but MoveFileExW(old, new, 0) on paths
// converted before the clock starts. Fresh files for every sample; the two take turns at going
// first. Prints each size's medians and their ratio.
//
//     brelquin_windows_bench [--sizes 2000,4000] [--rounds 3] [--only pass|loop]

#include <windows.h>

#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontends/win32/main_window.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/win32_dialogs.h"
#include "renaming/rename_pass.h"
#include "renaming/rename_preview.h"
#include "selection/picked_folder.h"

namespace brelquin::bench {
namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::exit(1);
}

template <typename F>
double seconds(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t m = times.size() / 2;
    return times.size() % 2 ? times[m] : (times[m - 1] + times[m]) / 2;
}

// The real progress window over the real window; the completion box is taken as read.
class BenchDialogs : public Win32Dialogs {
  public:
    void messageBox(const std::string& text, const std::optional<std::string>&) override {
        messages.push_back(text);
    }
    std::vector<std::string> messages;
};

// Names as a user's photos have them: Chinese names, some already numbered, in list order.
std::vector<std::wstring> fileNames(int n) {
    std::vector<std::wstring> names;
    for (int k = 1; k <= n; ++k)
        names.push_back(k % 10 == 0 ? std::to_wstring(k) + L".jpg"
                                    : L"春节照片（" + std::to_wstring(100000 + k) + L"）.jpg");
    return names;
}

void createFiles(const std::wstring& folder, const std::vector<std::wstring>& names) {
    std::filesystem::create_directories(folder);
    for (const std::wstring& name : names) {
        const HANDLE file = CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) fail("cannot create a file");
        CloseHandle(file);
    }
}

long long existing(const std::vector<std::wstring>& paths) {
    return std::count_if(paths.begin(), paths.end(), [](const std::wstring& path) {
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    });
}

// One size: the picked paths, the preview's new names for them, and the pairs that move.
struct Case {
    std::vector<std::wstring> names;
    std::vector<std::string> paths;
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    std::vector<std::wstring> targets;
    long long moving = 0;  // pairs whose two paths differ
};

Case makeCase(int n, const std::wstring& folder, MainWindow& window) {
    Case c;
    c.names = fileNames(n);
    for (const std::wstring& name : c.names) c.paths.push_back(utf8(folder + L"\\" + name));
    State state;
    state.extensionText = "jpg";
    state.currentFiles = TextList(c.paths);
    renamePreview(window.units(), state);
    for (long long k = 1; k <= n; ++k) {
        const std::wstring from = wide(state.currentFiles.entry(k));
        const std::wstring to = wide(state.newNames.entry(k));
        c.targets.push_back(to);
        c.moving += from != to;
        c.pairs.emplace_back(from, to);
    }
    return c;
}

double bareLoop(const Case& c, const std::wstring& folder) {
    createFiles(folder, c.names);
    long long renamed = 0;
    const double time = seconds([&] {
        for (const auto& [from, to] : c.pairs) renamed += MoveFileExW(from.c_str(), to.c_str(), 0);
    });
    if (renamed < c.moving || existing(c.targets) != static_cast<long long>(c.targets.size()))
        fail("the bare loop did not rename every file");
    std::filesystem::remove_all(folder);
    return time;
}

// The read and the preview are done before the files exist, as for the loop; then 按钮4's pass.
double pass(const Case& c, const std::wstring& folder, MainWindow& window, BenchDialogs& dialogs) {
    State state;
    state.extensionText = "jpg";
    state.currentFiles = TextList(c.paths);
    renamePreview(window.units(), state);
    window.units().日志框.setText("");
    dialogs.messages.clear();
    createFiles(folder, c.names);
    holdPickedFolder(state);  // as the read holds the folder of its files
    const double time = seconds([&] { renamePass(window.units(), state, dialogs); });
    if (dialogs.messages != std::vector<std::string>{"整理完成！"} ||
        window.units().日志框.text().find("错误：") != std::string::npos ||
        existing(c.targets) != static_cast<long long>(c.targets.size()))
        fail("the rename pass did not rename every file");
    std::filesystem::remove_all(folder);
    return time;
}

std::vector<int> sizesOf(const char* text) {
    std::vector<int> sizes;
    for (const char* p = text; *p;) {
        sizes.push_back(std::atoi(p));
        while (*p && *p != ',') ++p;
        if (*p) ++p;
    }
    return sizes;
}

}  // namespace
}  // namespace brelquin::bench

int wmain(int argc, wchar_t** argv) {
    using namespace brelquin;
    using namespace brelquin::bench;
    std::vector<int> sizes{2000, 4000};
    int rounds = 3;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = utf8(argv[i]), value = utf8(argv[i + 1]);
        if (option == "--sizes") sizes = sizesOf(value.c_str());
        if (option == "--rounds") rounds = std::max(1, std::atoi(value.c_str()));
        if (option == "--only") only = value;
    }
    SetConsoleOutputCP(CP_UTF8);
    OleInitialize(nullptr);
    MainWindow window;
    if (window.handle() == nullptr) fail("no window");
    window.showCentred();
    BenchDialogs dialogs;
    dialogs.setOwner(window.handle());

    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring folder = std::wstring(temp) + L"brelquin-bench-" +
                                std::to_wstring(GetCurrentProcessId()) + L"\\相片";
    std::printf(
        "rename pass (按钮4, progress window, log) against a bare MoveFileExW(old, new, 0) "
        "loop over the same pairs; median of %d\n",
        rounds);
    std::printf("%8s %10s %10s %12s\n", "files", "loop s", "pass s", "pass / loop");
    for (int n : sizes) {
        const Case c = makeCase(n, folder, window);
        std::vector<double> loopTimes, passTimes;
        for (int r = 0; r < rounds; ++r) {
            const bool loopFirst = r % 2 == 0;
            if (loopFirst && only != "pass") loopTimes.push_back(bareLoop(c, folder));
            if (only != "loop") passTimes.push_back(pass(c, folder, window, dialogs));
            if (!loopFirst && only != "pass") loopTimes.push_back(bareLoop(c, folder));
        }
        const double loop = loopTimes.empty() ? 0 : median(loopTimes);
        const double run = passTimes.empty() ? 0 : median(passTimes);
        std::printf("%8d %10.3f %10.3f %12.2f\n", n, loop, run, loop > 0 ? run / loop : 0.0);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder.substr(0, folder.rfind(L'\\')));
    return 0;
}
