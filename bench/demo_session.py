# The demo company served on loopback for the benchmarks that drive the program against it: a home
# of its own, the company remembered there, and the environment the program and a browser run in.
import os, signal, subprocess, tempfile


class DemoSession:
    def __init__(self, bin_dir):
        self.root = os.geteuid() == 0
        self.home = home = tempfile.mkdtemp(prefix="corvane-bench.")
        for sub in ("config", "data", "cache", "state", "runtime", "tmp"):
            os.makedirs(f"{home}/{sub}", mode=0o700)
        self.server = subprocess.Popen([f"{bin_dir}/demo_company_server", home], stdout=subprocess.PIPE, text=True,
                                       env={**os.environ, "TMPDIR": f"{home}/tmp"})
        self.values = values = {}
        for line in self.server.stdout:
            line = line.strip()
            if line == "ready":
                break
            name, _, value = line.partition("=")
            values[name] = value
        os.makedirs(f"{home}/config/corvane/corvane-one")
        with open(f"{home}/config/corvane/corvane-one/companies.ini", "w") as f:
            f.write(f"[companies]\n1\\api_base_url={values['api_base_url']}\n1\\company_id={values['company_id']}\n"
                    f"1\\company_name={values['company_name']}\n1\\launch_mode=web_erp\nsize=1\n")
        self.env = {k: v for k, v in os.environ.items() if k.lower() not in ("http_proxy", "all_proxy", "no_proxy")}
        self.env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
                        XDG_CACHE_HOME=f"{home}/cache", XDG_STATE_HOME=f"{home}/state",
                        XDG_RUNTIME_DIR=f"{home}/runtime", TMPDIR=f"{home}/tmp", https_proxy=values["proxy"],
                        HTTPS_PROXY=values["proxy"], SSL_CERT_FILE=values["ca_file"])
        if self.root:
            self.env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"

    def close(self):
        import shutil
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def tree(pid):
    """The process and all its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
                children.setdefault(int(stat[stat.rindex(")") + 2:].split()[1]), []).append(int(entry))
            except OSError:
                pass
    found, pending = [], [pid]
    while pending:
        p = pending.pop()
        found.append(p)
        pending += children.get(p, [])
    return found


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    process.wait()
