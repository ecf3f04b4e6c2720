# Run by bench/idle inside its namespace and display: bin folder, seconds.
# The CPU the program's whole process tree spends while nothing happens on the start screen, the
# dashboard and the workspace, after each has settled.
import os, subprocess, sys, time

from demo_session import DemoSession, stop, tree

bin_dir, seconds = sys.argv[1], float(sys.argv[2])
session = DemoSession(bin_dir)
ticks_per_second = os.sysconf("SC_CLK_TCK")
# The workspace's end marker: the company's first page has loaded.
PAGE_LOADED = ("(() => { const n = performance.getEntriesByType('navigation')[0];"
               " return location.pathname.startsWith('/erp/') && n && n.loadEventEnd ? Date.now() : 0; })()")


def cpu_ticks(pid):
    total = 0
    for p in tree(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass  # gone meanwhile
    return total


def idle_share(screen):
    probe = subprocess.Popen([f"{bin_dir}/workspace_open_probe", session.values["user"], session.values["password"],
                              PAGE_LOADED], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=open(f"{session.home}/tmp/probe.log", "w"), text=True,
                             env={**session.env, "PROBE_SCREEN": screen}, start_new_session=True)
    try:
        if not any(line.strip() == "ready" for line in probe.stdout):
            raise SystemExit(f"idle: the program did not reach the {screen}:\n"
                             + "".join(open(f"{session.home}/tmp/probe.log").readlines()[-15:]))
        time.sleep(5)  # entrance motion, first loads and the update check end
        before, start = cpu_ticks(probe.pid), time.monotonic()
        time.sleep(seconds)
        spent = (cpu_ticks(probe.pid) - before) / ticks_per_second
        return spent, spent / (time.monotonic() - start) * 100
    finally:
        stop(probe)


try:
    print(f"CPU of the process tree over {seconds:.0f} s after 5 s of settling (one run each)")
    for screen in ("start", "dashboard", "workspace"):
        spent, share = idle_share(screen)
        print(f"{screen:10s} {spent:6.2f} s of CPU   {share:5.2f} % of a core")
finally:
    session.close()
