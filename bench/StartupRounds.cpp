// Times starts of programs on an X display: from just before a program is
// executed to the first MapNotify of a top-level window on the X server, as
// a client of the server sees it, not as the program reports it. Rounds are
// interleaved, each in an order shuffled afresh, so that a slow spell of the
// machine falls on all of them alike and none always starts after the same
// one.
//
// Usage: bench_startup_rounds <rounds> <title>, with the programs on standard
// input, one a line: its name, a tab, the program file, and its arguments
// each after a tab. The first program is measured against the second.
// Prints each median, its ratio to the second's with a 95 % bootstrap
// interval over the rounds, and whether the first meets the target of 1.00:
// met, not met, or undecided where the interval holds 1.00.
#include "StartupStatistics.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/poll.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds MapTimeout{20};

struct TProgram {
    std::string Name;
    std::vector<std::string> Argv;
    std::vector<double> Milliseconds;  // one per round
};

[[noreturn]] void Fail(const std::string &why)
{
    std::cerr << "bench_startup_rounds: " << why << '\n';
    std::exit(1);
}

std::vector<TProgram> ReadPrograms()
{
    std::vector<TProgram> programs;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        TProgram program;
        std::getline(fields, program.Name, '\t');
        for (std::string field; std::getline(fields, field, '\t');)
            program.Argv.push_back(field);
        if (program.Argv.empty())
            Fail("no program file for \"" + program.Name + "\"");
        programs.push_back(std::move(program));
    }
    if (programs.size() < 2)
        Fail("two programs at least: the one measured, and the one it is measured against");
    return programs;
}

// The X connection that watches the root window's children being mapped.
class TMapWatch {
public:
    TMapWatch() : Connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(Connection))
            Fail("no X server at DISPLAY");
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
        Drain();
    }
    ~TMapWatch() { xcb_disconnect(Connection); }

    // Forgets what happened so far: the windows of the program before go
    // away while the next one starts.
    void Drain()
    {
        std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(Connection))
            std::free(event);
    }

    // Waits for a window that is no pop-up to be mapped on the root; false
    // when `ended` says the program is gone first, or after the timeout.
    template <class Ended>
    bool WaitForMap(Clock::time_point deadline, Ended ended)
    {
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(Connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            if (xcb_connection_has_error(Connection))
                Fail("the X connection broke");
            if (ended() || Clock::now() >= deadline)
                return false;
            pollfd waiting{xcb_get_file_descriptor(Connection), POLLIN, 0};
            ::poll(&waiting, 1, 5);  // short, to see an early end too
        }
    }

private:
    xcb_connection_t *Connection;
    xcb_window_t Root = 0;
};

double StartOnce(TMapWatch &watch, const TProgram &program)
{
    std::vector<char *> argv;
    for (const std::string &argument : program.Argv)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    watch.Drain();
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        Fail("cannot start " + program.Argv[0]);
    int status = 0;
    bool gone = false;
    const bool mapped = watch.WaitForMap(start + MapTimeout, [&] {
        gone = waitpid(pid, &status, WNOHANG) == pid;
        return gone;
    });
    const Clock::time_point end = Clock::now();
    if (!gone) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    if (!mapped)
        Fail(program.Name + ": no window was mapped" + (gone ? ", the program ended first" : " in time"));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        Fail("usage: bench_startup_rounds <rounds> <title>, the programs on standard input");
    const int rounds = std::atoi(argv[1]);
    if (rounds < 1)
        Fail("at least one round");
    std::vector<TProgram> programs = ReadPrograms();

    TMapWatch watch;
    for (const std::vector<std::size_t> &order : RoundOrders(programs.size(), rounds))
        for (const std::size_t i : order)
            programs[i].Milliseconds.push_back(StartOnce(watch, programs[i]));

    const TProgram &against = programs[1];
    const double reference = Median(against.Milliseconds);
    std::printf("%s: exec to first map, median of %d interleaved rounds\n", argv[2], rounds);
    std::printf("  %-34s %9s  %-28s\n", "", "ms",
                ("against the " + against.Name + " (95 % interval)").c_str());
    constexpr double Target = 1.0;
    for (const TProgram &program : programs) {
        const double median = Median(program.Milliseconds);
        const TComparison comparison = Compare(program.Milliseconds, against.Milliseconds, Target);
        std::printf("  %-34s %9.1f  %.2fx (%.2f-%.2f), %+.1f ms\n", program.Name.c_str(), median,
                    comparison.Ratio, comparison.Interval.Low, comparison.Interval.High, median - reference);
    }
    const TComparison first = Compare(programs[0].Milliseconds, against.Milliseconds, Target);
    // Three places, so that an end that rounds to the target still shows its side.
    std::printf("  target: the %s <= %.2fx the %s: %s (%.2fx, %.3f-%.3f)\n", programs[0].Name.c_str(), Target,
                against.Name.c_str(), first.Verdict, first.Ratio, first.Interval.Low, first.Interval.High);
    return 0;
}
