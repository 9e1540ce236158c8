"""Screenshots of a page in headless Chromium.

Chromium is the program named by the environment variable TRIANGLE_CHROMIUM,
or else `chromium` (Debian's package) or `chromium-browser` on the PATH.
Each screenshot starts a browser of its own with a new, empty profile, and
asks nothing of the network.
"""

import os
import pathlib
import shutil
import subprocess
import tempfile

# Enough for a browser's first start on a slow machine; a hung browser is a
# failure, not a wait without end.
_TIME_LIMIT = 180


def find():
    """The path of Chromium, or None."""
    named = os.environ.get("TRIANGLE_CHROMIUM")
    if named:
        return shutil.which(named)
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def screenshot(chromium, page, png, width, height, scale=1):
    """Renders the file `page` in a window of `width` x `height` CSS pixels
    at `scale` device pixels to the CSS pixel, into the PNG file `png`."""
    png = pathlib.Path(png)
    if png.exists():
        png.unlink()
    with tempfile.TemporaryDirectory(prefix="triangle-chromium-") as profile:
        command = [
            chromium,
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={profile}",
            "--hide-scrollbars",
            f"--force-device-scale-factor={scale}",
            f"--window-size={width},{height}",
            f"--screenshot={png}",
        ]
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        command.append(pathlib.Path(page).resolve().as_uri())
        result = subprocess.run(
            command,
            stdin=subprocess.DEVNULL,
            capture_output=True,
            timeout=_TIME_LIMIT,
            check=False,
        )
    if result.returncode != 0 or not png.is_file():
        raise RuntimeError(
            f"{chromium} made no screenshot of {page} (status {result.returncode}):\n"
            + result.stderr.decode("utf-8", "replace")
        )
    return png
