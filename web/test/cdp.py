"""A small Chrome DevTools protocol client for the browser test.

Starts Debian's chromium headless with the protocol on a pipe (--remote-debugging-pipe: file
descriptors 3 and 4, messages separated by NUL bytes), so no port is opened and no tool
downloads a browser of its own. Knows only what the test uses: commands and their answers,
events collected per session, a bounded wait for either. Every wait has a deadline.
"""

import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(RuntimeError):
    pass


def find_chromium():
    """Debian's chromium: $NESTSWEEP_CHROMIUM, else `chromium` on PATH."""
    configured = os.environ.get("NESTSWEEP_CHROMIUM")
    if configured:
        return configured if os.access(configured, os.X_OK) else None
    return shutil.which("chromium")


class Browser:
    """One headless chromium with a fresh profile; close() ends it and removes the profile.
    `extra_flags` go on its command line after the usual ones."""

    def __init__(self, executable, log_path, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="nestsweep-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile,
            "--enable-unsafe-swiftshader",  # software WebGL
            "--remote-debugging-pipe",
        ] + list(extra_flags)
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # chromium refuses to sandbox itself as root
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        self._log = open(log_path, "wb")

        def wire_pipes():
            # In the child, before the other descriptors are closed: move both ends out of the
            # way first (either may be 3 or 4 already), then onto 3 and 4.
            reading = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD, 10)
            writing = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD, 10)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            [executable] + flags + ["about:blank"], stdin=subprocess.DEVNULL, stdout=self._log,
            stderr=subprocess.STDOUT, pass_fds=(3, 4), preexec_fn=wire_pipes)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._answers = {}
        self._posted = set()  # commands sent without waiting for their answer
        self._events = []
        self._lock = threading.Condition()
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._closed = True
                    self._lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._lock.notify_all()

    def _write(self, method, params, session):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        except OSError as error:  # chromium has gone (its end of the pipe is closed)
            raise ProtocolError("%s: chromium is not there any more (%s)" % (method, error))
        return ident

    def post(self, method, params=None, session=None):
        """Sends one command without waiting for its answer; check_posted() reports a failure."""
        ident = self._write(method, params, session)
        with self._lock:
            self._posted.add((ident, method))

    def check_posted(self):
        """Raises ProtocolError for a posted command whose answer has come back as an error."""
        with self._lock:
            answered = [(i, m) for i, m in self._posted if i in self._answers]
            for ident, method in answered:
                self._posted.discard((ident, method))
                answer = self._answers.pop(ident)
                if "error" in answer:
                    raise ProtocolError("%s: %s" % (method, answer["error"].get("message")))

    def send(self, method, params=None, session=None, timeout=30):
        """Runs one command; returns its result or raises ProtocolError."""
        ident = self._write(method, params, session)
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise ProtocolError("%s: no answer from chromium (%s)" %
                                        (method, "it exited" if self._closed else "timed out"))
                self._lock.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise ProtocolError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def events(self, method, session=None):
        """The events of this kind received so far (kept; oldest first)."""
        with self._lock:
            return [e for e in self._events
                    if e.get("method") == method and (session is None or e.get("sessionId") == session)]

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except ProtocolError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab, attached with its own session."""

    def __init__(self, browser, width, height):
        self.browser = browser
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = browser.send("Target.attachToTarget",
                                    {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Runtime"):
            self.send(domain + ".enable")
        self.scale = 1
        self.phone = False
        self.workers = {}  # service worker target -> session
        self.resize(width, height)

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def post(self, method, params=None):
        self.browser.post(method, params, session=self.session)

    def resize(self, width, height):
        """The viewport in CSS pixels (a phone turned: width and height swapped)."""
        metrics = {"width": width, "height": height, "deviceScaleFactor": self.scale, "mobile": self.phone}
        if self.phone:
            metrics["screenOrientation"] = ({"type": "landscapePrimary", "angle": 90} if width > height
                                            else {"type": "portraitPrimary", "angle": 0})
        self.send("Emulation.setDeviceMetricsOverride", metrics)

    def emulate_phone(self, width, height, scale):
        """A phone's browser: a mobile viewport of width x height CSS pixels, `scale` screen
        pixels to a CSS pixel, touch input."""
        self.scale = scale
        self.phone = True
        self.resize(width, height)
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def network(self, offline=False, bytes_per_second=-1):
        """DevTools' network emulation: offline, or a download speed (-1: no limit), for the tab
        and, as DevTools' own switch does, for the service workers running (their requests are
        not the tab's)."""
        conditions = {"offline": offline, "latency": 0, "downloadThroughput": bytes_per_second,
                      "uploadThroughput": bytes_per_second}
        for session in [self.session] + self._worker_sessions():
            self.browser.send("Network.enable", {"maxTotalBufferSize": 0, "maxResourceBufferSize": 0},
                              session=session)
            self.browser.send("Network.emulateNetworkConditions", conditions, session=session)

    def _worker_sessions(self):
        for info in self.browser.send("Target.getTargets")["targetInfos"]:
            if info["type"] == "service_worker" and info["targetId"] not in self.workers:
                self.workers[info["targetId"]] = self.browser.send(
                    "Target.attachToTarget", {"targetId": info["targetId"], "flatten": True})["sessionId"]
        return list(self.workers.values())

    def run_before_each_load(self, source):
        """Runs `source` in every document of this tab before the page's own scripts."""
        return self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]

    def stop_running_before_each_load(self, identifier):
        self.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": identifier})

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression (promises are awaited)."""
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise ProtocolError("evaluate %r: %s" % (expression, text))
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout=60):
        """Polls a JavaScript expression until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise ProtocolError("timed out after %d s waiting for %s" % (timeout, what))
            time.sleep(0.05)

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", {"format": "png"}, timeout=60)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def console_lines(self):
        lines = []
        for event in self.browser.events("Runtime.consoleAPICalled", self.session):
            args = event["params"].get("args", [])
            lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        for event in self.browser.events("Runtime.exceptionThrown", self.session):
            details = event["params"]["exceptionDetails"]
            lines.append("exception: " + (details.get("exception", {}).get("description")
                                          or details.get("text", "")))
        return lines

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                   "buttons": 1 if kind == "mousePressed" else 0,
                                                   "clickCount": 1})

    def touch(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def finger(self, kind, x=0, y=0):
        """One finger's touch event ("down", "move" at x, y in CSS pixels; "up" where it was),
        sent without waiting for the browser's answer: the caller sees it arrive in the page."""
        if kind == "up":
            self.post("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        else:
            self.post("Input.dispatchTouchEvent", {"type": "touchStart" if kind == "down" else "touchMove",
                                                   "touchPoints": [{"x": x, "y": y, "id": 0}]})

    def press_escape(self):
        for kind in ("keyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                 "windowsVirtualKeyCode": 27,
                                                 "nativeVirtualKeyCode": 27})
