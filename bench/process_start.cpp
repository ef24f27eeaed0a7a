// Whole processes side by side, as a host starts them: an empty process,
// the program without arguments (its usage line) and the refresh run of the
// sample position, each forked, executed and waited for. The refresh run,
// which a host starts for every position of a project, should take at most
// five times as long as the empty process; the ratio is printed at the end.
// KVO_BENCH_BASELINE may name another build of the program to run beside it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The runtime tree of the sample position, made once.
struct Tree {
    std::string root;
    Tree() {
        std::string pattern = "/tmp/kvo-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        for (const char *dir : {"EXEC/6W-EC203", "DATA/NAD", "DRAM", "TEMP", "PRIVAT", "POS"})
            fs::create_directories(root + "/" + dir);
        for (const auto &entry : fs::directory_iterator(std::string(KVO_SOURCE_DIR) + "/data/NAD"))
            fs::copy_file(entry.path(), root + "/DATA/NAD/" + entry.path().filename().string());
        for (const char *name : {"KONS0001_01.INP", "KONS_01.TXT"})
            fs::copy_file(std::string(KVO_SOURCE_DIR) + "/examples/" + name, root + "/POS/" + name);
    }
    ~Tree() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::vector<std::string> Environment() const {
        return {"EXEC=" + root + "/EXEC",
                "DATA=" + root + "/DATA",
                "DRAM=" + root + "/DRAM",
                "TEMP=" + root + "/TEMP",
                "KVO_PRIVATE_DATAPATH=" + root + "/PRIVAT",
                "KVO_APPLICATION_NUMBER=127"};
    }
};

const Tree &The_Tree() {
    static Tree tree;
    return tree;
}

// One whole process in the position folder, its output to /dev/null; its exit status.
int Run(std::vector<std::string> args) {
    std::vector<std::string> env = The_Tree().Environment();
    std::vector<char *> argv, envp;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string folder = The_Tree().root + "/POS";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1), dup2(null, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void Measure(benchmark::State &state, const std::vector<std::string> &args, int expected) {
    for (auto _ : state)
        if (Run(args) != expected) {
            state.SkipWithError("the process ended with another status");
            break;
        }
}

void BM_Empty_Process(benchmark::State &state) { Measure(state, {KVO_EMPTY_PROCESS}, 0); }
void BM_Program_Without_Arguments(benchmark::State &state) { Measure(state, {KVO_PROGRAM}, 0); }
void BM_Refresh_Run_Of_The_Sample(benchmark::State &state) {
    Measure(state, {KVO_PROGRAM, "KONS0001", "0", "1", "1", "-refresh"}, 1);
}
// Another build of the program (KVO_BENCH_BASELINE=path), for a before and after in one run.
void BM_Refresh_Run_Of_The_Baseline(benchmark::State &state) {
    const char *baseline = std::getenv("KVO_BENCH_BASELINE");
    if (!baseline || !*baseline) {
        state.SkipWithError("KVO_BENCH_BASELINE names no program");
        for (auto _ : state) {
        }
        return;
    }
    Measure(state, {baseline, "KONS0001", "0", "1", "1", "-refresh"}, 1);
}
BENCHMARK(BM_Empty_Process)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Program_Without_Arguments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh_Run_Of_The_Sample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Refresh_Run_Of_The_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, and the real time of each benchmark kept for the ratios.
class Reporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> realMs;
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One run, or the median of repetitions.
        for (const Run &run : runs)
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
                realMs[run.run_name.str()] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto empty = reporter.realMs.find("BM_Empty_Process/real_time");
    if (empty == reporter.realMs.end() || empty->second <= 0) return 0;
    for (const char *name :
         {"BM_Program_Without_Arguments/real_time", "BM_Refresh_Run_Of_The_Sample/real_time",
          "BM_Refresh_Run_Of_The_Baseline/real_time"}) {
        const auto it = reporter.realMs.find(name);
        if (it != reporter.realMs.end())
            std::printf("%s: %.1f times the empty process\n", name, it->second / empty->second);
    }
    benchmark::Shutdown();
    return 0;
}
