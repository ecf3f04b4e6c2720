# Run by bench/workspace_open inside its namespace and display: bin folder, rounds.
import json, os, shutil, statistics, struct, subprocess, sys, tempfile, time

from demo_session import DemoSession, stop, tree

bin_dir, rounds = sys.argv[1], int(sys.argv[2])
session = DemoSession(bin_dir)
root, home, values, env = session.root, session.home, session.values, session.env
# Chromium trusts the demo's authority through the NSS database in its home.
os.makedirs(f"{home}/.pki/nssdb")
subprocess.run(["certutil", "-d", f"sql:{home}/.pki/nssdb", "-N", "--empty-password"], check=True)
subprocess.run(["certutil", "-d", f"sql:{home}/.pki/nssdb", "-A", "-t", "C,,", "-n", "demo", "-i", values["ca_file"]],
               check=True)

# The end marker, read the same way from both sides' page: the wall clock at which the company's
# first page (the invoices the hand-off leads to) ended its load event, 0 before. The engine the
# program draws with in software reports no paint timing, so the load event stands for the paint;
# the frame that shows it follows within a frame on either side.
END_MARKER = ("(() => { const n = performance.getEntriesByType('navigation')[0];"
              " return location.protocol === 'https:' && location.pathname.startsWith('/erp/') && n && n.loadEventEnd"
              " ? performance.timeOrigin + n.loadEventEnd : 0; })()")


def memory(pid):
    """MiB of distinct physical pages of the tree (root) or its Pss sum, and its private MiB."""
    frames, pss, private = set(), 0, 0
    for p in tree(pid):
        try:
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    key, *rest = line.split()
                    if key == "Pss:":
                        pss += int(rest[0])
                    elif key in ("Private_Clean:", "Private_Dirty:"):
                        private += int(rest[0])
            if not root:
                continue
            ranges, start = [], None
            with open(f"/proc/{p}/smaps") as f:
                for line in f:
                    head = line.split()
                    if "-" in head[0] and len(head) >= 5 and not head[0].endswith(":"):
                        lo, hi = (int(x, 16) for x in head[0].split("-"))
                        start = (lo, hi)
                    elif head[0] == "Rss:" and int(head[1]) > 0:
                        ranges.append(start)
            with open(f"/proc/{p}/pagemap", "rb") as pagemap:
                for lo, hi in ranges:
                    pagemap.seek(lo // 4096 * 8)
                    data = pagemap.read((hi - lo) // 4096 * 8)
                    for (entry,) in struct.iter_unpack("<Q", data):
                        if entry >> 63:
                            frames.add(entry & ((1 << 55) - 1))
        except OSError:
            pass
    counted = len(frames) * 4096 / 2**20 if root else pss / 1024
    return counted, private / 1024


def program_round():
    probe = subprocess.Popen([f"{bin_dir}/workspace_open_probe", "demo", "northwind", END_MARKER], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=open(f"{home}/tmp/probe.log", "w"), text=True,
                             env=env, start_new_session=True)
    out = {}
    for line in probe.stdout:
        if line.strip() == "ready":
            break
        key, value = line.split()
        out[key] = float(value)
    if "end_ms" not in out:
        stop(probe)
        raise SystemExit("workspace_open: the program did not show the page:\n"
                         + "".join(open(f"{home}/tmp/probe.log").readlines()[-15:]))
    time.sleep(3)  # the page settles, as in Chromium's round
    mib, private = memory(probe.pid)
    stop(probe)
    return out["end_ms"] - out["enter_ms"], mib, private


def handoff():
    """A fresh hand-off of the demo user, as the program's two sign-in calls get it."""
    base = values["api_base_url"]
    curl = ["curl", "-sS", "--proxy", values["proxy"], "--cacert", values["ca_file"], "-H",
            f"X-K7-Company-ID: {values['company_id']}", "-H", "Content-Type: application/json"]
    login = json.loads(subprocess.run(curl + ["-d", json.dumps({"username": "demo", "password": "northwind"}),
                                              base + "auth/login/"], capture_output=True, text=True, check=True).stdout)
    ticket = json.loads(subprocess.run(curl + ["-H", f"Authorization: Bearer {login['access']}", "-X", "POST",
                                               base + "auth/sso-ticket/"], capture_output=True, text=True,
                                       check=True).stdout)
    return ticket["launch_url"]


def devtools(read, write, message, replies={}):
    os.write(write, json.dumps(message).encode() + b"\0")
    buffer = replies.setdefault("buffer", b"")
    while True:
        while b"\0" in buffer:
            raw, buffer = buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == message["id"]:
                replies["buffer"] = buffer
                return reply
        buffer += os.read(read, 65536)


def chromium_round():
    url = handoff()
    profile = tempfile.mkdtemp(dir=f"{home}/tmp")
    to_chromium, from_us = os.pipe()
    from_chromium, to_us = os.pipe()
    flags = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}", f"--proxy-server={values['proxy']}", "--remote-debugging-pipe",
             "--window-size=1280,800", f"--app={url}"]
    if root:
        flags.insert(0, "--no-sandbox")

    def pipes():
        os.dup2(to_chromium, 3)
        os.dup2(to_us, 4)

    start = time.time() * 1000
    browser = subprocess.Popen(["chromium"] + flags, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=pipes, close_fds=False, start_new_session=True)
    os.close(to_chromium)
    os.close(to_us)
    replies = {}
    ids = iter(range(1, 10**6))
    paint = 0
    deadline = time.time() + 60
    while not paint and time.time() < deadline:
        targets = devtools(from_chromium, from_us, {"id": next(ids), "method": "Target.getTargets"}, replies)
        pages = [t for t in targets["result"]["targetInfos"] if t["type"] == "page" and t["url"].startswith("https:")]
        if pages:
            session = devtools(from_chromium, from_us, {"id": next(ids), "method": "Target.attachToTarget",
                                                         "params": {"targetId": pages[0]["targetId"], "flatten": True}},
                               replies)["result"]["sessionId"]
            while not paint and time.time() < deadline:
                answer = devtools(from_chromium, from_us, {
                    "id": next(ids), "sessionId": session, "method": "Runtime.evaluate", "params": {
                        "returnByValue": True, "expression": END_MARKER}}, replies)
                paint = answer.get("result", {}).get("result", {}).get("value", 0)
                if not paint:
                    time.sleep(0.05)
        else:
            time.sleep(0.05)
    if not paint:
        stop(browser)
        raise SystemExit("workspace_open: Chromium did not show the page")
    time.sleep(3)
    mib, private = memory(browser.pid)
    stop(browser)
    os.close(from_chromium)
    os.close(from_us)
    shutil.rmtree(profile, ignore_errors=True)
    return paint - start, mib, private


try:
    results = {"program": [], "chromium": []}
    for round_ in range(rounds + 1):  # the first round warms the caches and is dropped
        for name, run in (("program", program_round), ("chromium", chromium_round)):
            figures = run()
            if round_:
                results[name].append(figures)
    unit = "distinct physical pages" if root else "Pss sum"
    print(f"rounds: {rounds} each, alternating, after one warm-up round; memory: {unit} of the process tree")
    for name, rows in results.items():
        ms, mib, private = zip(*rows)
        print(f"{name:9s} Enter/launch to page loaded median {statistics.median(ms):7.1f} ms (min {min(ms):.1f}, "
              f"max {max(ms):.1f})   memory median {statistics.median(mib):6.1f} MiB (min {min(mib):.1f}, max "
              f"{max(mib):.1f})   private median {statistics.median(private):6.1f} MiB")
    for index, label in ((0, "time"), (1, "memory"), (2, "private memory")):
        ratios = [a[index] / b[index] for a, b in zip(results["program"], results["chromium"])]
        print(f"ratio program/chromium {label}: median {statistics.median(ratios):.2f}x "
              f"(min {min(ratios):.2f}x, max {max(ratios):.2f}x)")
finally:
    session.close()
