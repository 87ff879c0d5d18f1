#!/usr/bin/python3
"""The program under a real X server, driven with real keys and clicks.

Offscreen Qt has no window manager and no real focus: it hands a key's press
and release to one widget, and a window that closes on the press never lets
its release reach another one. Here Xvfb, openbox and xdotool do what an
operator does, in both modes, and the program's own files are checked at the
end. Windows are waited for by their titles; a screenshot of each step is
written into the folder given with --shots.
"""

import argparse
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import zipfile

CEILING = 30.0  # seconds a window may take to appear or go
POLL = 0.05
GRACE = 0.5  # seconds a program that should live on is watched after a key

LUMORA_MAIN = r"^LUM  Sınav no"
ASKING = r"^Sınav Değerlendirme$"  # our message and input boxes
CONSTANTS = r"^Sabitlerin Girilmesi$"
GRID = r"^Son Kontrol$"
LUMORA_REVIEW = r"^Okunan Kağıtların Kontrolü$"
EXPORT = r"^Dışa Aktar$"
TIPS = r"^İpucu$"
READER = r"^Optik Okuyucu - "
READER_QUESTION = r"^Optik Okuyucu$"

CLIENT_HEIGHT_PX = (7995 + 7) // 15


def px(twips):
    return (twips + 7) // 15


class Failure(Exception):
    pass


class Display:
    """Xvfb on a display it picks itself, with openbox as window manager."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self.wm_ready, "openbox to take the screen")

    def wm_ready(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout
        return "window id" in out

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
        return result

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def wait_for(condition, what, ceiling=CEILING):
    deadline = time.monotonic() + ceiling
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {ceiling:.0f} s for {what}")
        time.sleep(POLL)


class Road:
    """One program run in its own copy of the program folder."""

    current = None  # the road whose failure is shown in a last screenshot

    def __init__(self, display, folder, shots, prefix):
        Road.current = self
        self.x = display
        self.folder = folder
        self.shots = shots
        self.prefix = prefix
        self.step = 0
        self.program = None
        self.shot_names = []

    # The program.

    def start(self):
        env = dict(self.x.env, QT_QPA_PLATFORM="xcb", LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
        self.log = open(os.path.join(self.folder, "program.log"), "ab")
        self.program = subprocess.Popen([os.path.join(self.folder, "sinav")], cwd=self.folder,
                                        env=env, stdout=self.log, stderr=self.log)
        self.main = self.window(r"Sınav no")

    def running(self, after):
        if self.program.poll() is not None:
            self.shot("ended_" + re.sub(r"\W+", "_", after))
            raise Failure(f"the program ended (code {self.program.returncode}) after {after}")

    def goes_on(self, after):
        """The program lives on after a key: a release it mishandled would end it
        within a moment, so that moment is given; a live program passes whatever
        the timing."""
        try:
            self.program.wait(GRACE)
        except subprocess.TimeoutExpired:
            return
        self.running(after)

    def ended(self, after):
        try:
            code = self.program.wait(CEILING)
        except subprocess.TimeoutExpired:
            self.shot("still_running")
            raise Failure(f"the program did not end after {after}")
        if code != 0:
            raise Failure(f"the program ended with code {code} after {after}")
        self.log.close()

    # Windows.

    def windows(self, title):
        out = self.x.run(["xdotool", "search", "--onlyvisible", "--name", title], check=False)
        return [int(w) for w in out.stdout.split()]

    def window(self, title, old=()):
        """The shown window whose title matches, once it is there and has the keyboard."""
        def shown():
            self.running(f"waiting for {title!r}")
            return [w for w in self.windows(title) if w not in old]
        found = wait_for(shown, f"a window titled {title!r}")
        wid = found[-1]
        self.x.run(["xdotool", "windowactivate", "--sync", str(wid)], check=False)
        wait_for(lambda: self.x.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
                 == str(wid), f"the focus in {title!r}")
        return wid

    def gone(self, wid, what):
        wait_for(lambda: wid not in self.windows(".*"), f"{what} to close")

    def new_window(self, before, what):
        """A shown window that was not there before, larger than a tooltip."""
        def fresh():
            for wid in self.windows(".+"):
                if wid in before:
                    continue
                geometry = self.x.run(["xdotool", "getwindowgeometry", str(wid)], check=False).stdout
                m = re.search(r"Geometry: (\d+)x(\d+)", geometry)
                if m and int(m.group(1)) > 300 and int(m.group(2)) > 300:
                    return wid
            return None
        try:
            wid = wait_for(fresh, what)
        except Failure:
            shown = [(w, self.title(w)) for w in self.windows(".+") if w not in before]
            raise Failure(f"waited {CEILING:.0f} s for {what}; new windows: {shown}")
        self.x.run(["xdotool", "windowactivate", "--sync", str(wid)], check=False)
        return wid

    def title(self, wid):
        return self.x.run(["xdotool", "getwindowname", str(wid)]).stdout.strip()

    # Input.

    def key(self, *keys):
        self.x.run(["xdotool", "key", "--delay", "30", *keys])

    def type(self, text):
        self.x.run(["xdotool", "type", "--delay", "20", text])

    def click(self, wid, x, y):
        self.x.run(["xdotool", "mousemove", "--window", str(wid), str(x), str(y), "click", "1"])

    def menu_height(self):
        geometry = self.x.run(["xdotool", "getwindowgeometry", str(self.main)]).stdout
        return int(re.search(r"Geometry: \d+x(\d+)", geometry).group(1)) - CLIENT_HEIGHT_PX

    def click_in_frame(self, frame, place):
        """The centre of a control placed in twips in a frame of the main window."""
        left, top, width, height = place
        x = px(frame[0]) + px(left + width // 2)
        y = self.menu_height() + px(frame[1]) + px(top + height // 2)
        self.click(self.main, x, y)

    def click_in_window(self, wid, place):
        left, top, width, height = place
        self.click(wid, px(left + width // 2), px(top + height // 2))

    def replace_text(self, text):
        self.key("ctrl+a", "BackSpace")
        self.type(text)

    # Steps.

    def shot(self, name):
        self.step += 1
        file = f"road_{self.prefix}_{self.step:02d}_{name}.png"
        self.x.run(["import", "-window", "root", os.path.join(self.shots, file)], check=False)
        self.shot_names.append(file)

    def escape_on(self, title, opened_by, name, old=()):
        """Opens a window, presses Esc on it and checks that the program goes on."""
        opened_by()
        wid = self.window(title, old)
        self.shot(name)
        self.key("Escape")
        self.gone(wid, title)
        self.goes_on(f"Esc on {name}")
        self.x.run(["xdotool", "windowactivate", "--sync", str(self.main)], check=False)
        return wid

    def answer(self, title, text, name):
        wid = self.window(title)
        self.replace_text(text)
        self.shot(name)
        self.key("Return")
        self.gone(wid, title)

    def menu(self, title_key, item_key):
        """A menu item by its keys: the item's key once the menu is shown, done
        once it has closed, so that the next click is not taken by the menu."""
        self.x.run(["xdotool", "windowactivate", "--sync", str(self.main)], check=False)
        before = set(self.windows(".*"))
        deadline = time.monotonic() + CEILING
        popup = set()
        # The menus stay locked while a run is busy: the key is pressed again
        # until they open.
        while not popup:
            self.running(f"the menu key {title_key}")
            if time.monotonic() > deadline:
                raise Failure(f"waited {CEILING:.0f} s for the menu of {title_key}")
            self.key(title_key)
            try:
                popup = wait_for(lambda: set(self.windows(".*")) - before, "", ceiling=1.0)
            except Failure:
                pass
        self.key(item_key)
        wait_for(lambda: not popup & set(self.windows(".*")), "the menu to close")


# The sheets of the road, as the reader writes them.

def tevo_line(name, number, first, second, booklet="A"):
    return (name.ljust(20) + number.ljust(11) + first.ljust(120) + second.ljust(120) +
            booklet).encode("cp1254") + b"\r\n"


def lumora_line(name, group, number, booklet, answers):
    return (name.ljust(20) + group.ljust(3) + number.ljust(5) + booklet +
            answers.ljust(100)).encode("cp1254") + b"\r\n"


TEVO_SHEETS = [
    ("AYSE YILMAZ", "11111111111", "A" * 120, "A" * 120),
    ("BORA KAYA", "22222222222", "B" * 120, "B" * 120),
    ("CEM ONAT", "33333333333", "A" * 60 + "B" * 60, "A" * 60 + "B" * 60),
]
LUMORA_KEY = "ABCDEABCDE"
LUMORA_SHEETS = [
    ("AYSE", "101", "7", "A", LUMORA_KEY),
    ("BORA", "101", "8", "A", "ABCDEEEEEE"),
]

# Places in twips: frames of the main window, then controls.
KEY_FRAME = (0, 840)
KEY_BOXES = {0: (1200, 720, 7335, 360), 2: (1200, 1800, 7335, 360),
             1: (1200, 2880, 7335, 360), 3: (1200, 3840, 7335, 360)}
LUMORA_KEY_BOXES = {10: (1200, 720, 6150, 360), 11: (1200, 1560, 6150, 360)}
KEY_SAVE = (6600, 5160, 1095, 495)
KEY_EXIT = (7800, 5160, 1095, 495)
REVIEW_FRAME = (10, 840)
PICTURE = 480


def picture(left, top):
    return (left, top, PICTURE, PICTURE)


TEVO_REVIEW = {
    "boxes": {0: (1800, 360, 2900, 315), 1: (1800, 780, 1700, 315), 2: (1800, 1200, 400, 315),
              4: (1800, 2160, 6600, 315), 5: (1800, 2880, 6600, 315),
              6: (1800, 3600, 6600, 315), 7: (1800, 4320, 6600, 315)},
    "first": picture(240, 4920), "previous": picture(1920, 4920), "grid": picture(8400, 4920),
    "save": picture(3600, 5520), "exit": picture(8400, 5520),
}
LUMORA_REVIEW_PLACES = {
    "boxes": {0: (1560, 240, 2400, 315), 1: (1560, 660, 600, 315), 2: (1560, 1080, 900, 315),
              3: (1560, 1500, 400, 315), 4: (1560, 2280, 5760, 315), 5: (1560, 3000, 5760, 315)},
    "previous": picture(1755, 3540), "save": picture(3390, 4200), "exit": picture(6660, 4200),
}
STAGE_FRAME = (60, 840)


def stage_option(n):
    # The start of the caption: a click beyond its text misses the option.
    return (120, 360 + n * 540, 600, 375)


STAGE_ACCEPT = (240, 2640, 1335, 495)
CONSTANTS_ROW = 420


def constants_box(row, width):
    return (4080, 240 + CONSTANTS_ROW * row, width, 315)


def choose_exam(road, number, name):
    """The start's chooser, or Sınav No Değiştir: the number and Enter (Tamam)."""
    road.type(number)
    road.shot(name)
    road.key("Return")
    road.main = road.window(rf"Sınav no: {number}$")


def export(road, preview, extension, target):
    """Dışa Aktar of the preview: Esc on the file dialog first, then the file."""
    before = road.windows(".+")
    for attempt in ("esc", "file"):
        open_export(road, preview)
        prompt = road.window(EXPORT, before)
        road.key("Home")
        if extension == "xlsx":
            road.key("Down")
        road.shot(f"{extension}_prompt")
        road.key("Return")
        road.gone(prompt, "the export prompt")
        chooser = road.window(EXPORT, before + [prompt])
        if attempt == "esc":
            road.shot(f"{extension}_file_esc")
            road.key("Escape")
            road.gone(chooser, "the file dialog")
            road.running(f"Esc on the {extension} file dialog")
            continue
        road.replace_text(target)
        road.shot(f"{extension}_file")
        road.key("Return")
        road.gone(chooser, "the file dialog")
    road.running(f"the {extension} export")
    wait_for(lambda: os.path.exists(target), f"{target} to be written")


def open_export(road, preview):
    """The page takes the focus on a click; Dışa Aktar comes before it."""
    road.x.run(["xdotool", "windowactivate", "--sync", str(preview)], check=False)
    road.click(preview, 600, 500)
    road.key("shift+Tab", "space")


def list_exports(road, asks_first, target):
    """Liste of Karne ve Listeler (the TEVO list asks for an export before it
    shows), Esc on its preview, the list exported as PDF and as XLSX, the
    preview closed and Kapat of the report panel."""
    before = road.windows(".+")
    road.menu("alt+r", "k")
    if asks_first:
        road.escape_on(EXPORT, lambda: road.key("alt+l"), "preview_export_esc", before)
    else:
        road.key("alt+l")
    preview = road.new_window(before, "the list preview")
    road.shot("preview")
    road.key("Escape")
    road.goes_on("Esc on the preview")
    export(road, preview, "pdf", target + ".pdf")
    export(road, preview, "xlsx", target + ".xlsx")
    road.x.run(["xdotool", "windowclose", str(preview)], check=False)
    road.gone(preview, "the preview")
    road.x.run(["xdotool", "windowactivate", "--sync", str(road.main)], check=False)
    road.key("alt+k")


def reader_program(road, file_name):
    """Optik Okuyucu: the reader's own window writes the mode's file; asked
    before it replaces the file, Esc keeps it."""
    reader_file = os.path.join(road.folder, file_name)
    road.menu("alt+b", "o")
    reader = road.window(READER)
    road.key("alt+o")
    wait_for(lambda: os.path.exists(reader_file) and os.path.getsize(reader_file) > 0,
             f"the reader program's {file_name}")
    road.shot("reader_program")
    written = read(road.folder, file_name)
    road.key("alt+o")
    road.escape_on(READER_QUESTION, lambda: None, "reader_replace_esc")
    check(read(road.folder, file_name) == written, f"Esc on the question keeps {file_name}")
    road.x.run(["xdotool", "windowactivate", "--sync", str(reader)], check=False)
    road.key("alt+k")
    road.gone(reader, "the reader program")
    road.running("Optik Okuyucu")


def correct_first_sheet(road, click, places):
    """Enter in every sheet box, which does nothing; the first sheet's name
    corrected and stored with Kaydet; Önceki on the first sheet, whose message
    Esc closes."""
    for box in places["boxes"].values():
        click(box)
        road.key("Return")
    road.goes_on("Enter in the review boxes")
    click(places["boxes"][0])
    road.replace_text("ayse demir")
    click(places["save"])
    road.shot("review_corrected")
    road.escape_on(ASKING, lambda: click(places["previous"]), "first_record_esc")


def check_caption(road, caption, after):
    road.goes_on(after)
    check(road.title(road.main) == caption, f"the caption {caption!r} after {after}")


def enter_under_covering_frames(road):
    """Exam 3 chosen, then 7 typed into the chooser without Enter and a
    working frame opened over it: the review of YOL, the key screen, the
    evaluation stage. Enter in the frame chooses no exam: the caption stays
    exam 3's. Exam 7 is chosen again at the end."""
    road.menu("alt+s", "n")
    choose_exam(road, "3", "exam_3_chosen")
    caption = "TEVO  Sınav no: 3"

    def covered(open_frame, name):
        road.menu("alt+s", "n")
        road.type("7")
        open_frame()
        road.shot(name)
        road.key("Return")
        check_caption(road, caption, f"Enter in the {name}")

    def review():
        road.menu("alt+b", "k")
        road.answer(ASKING, "YOL", "kontrol_over_chooser")
        road.click_in_frame(REVIEW_FRAME, TEVO_REVIEW["boxes"][1])
    covered(review, "review_over_chooser")
    road.click_in_frame(REVIEW_FRAME, TEVO_REVIEW["exit"])

    def keys():
        road.menu("alt+b", "c")
        road.click_in_frame(KEY_FRAME, KEY_BOXES[0])
    covered(keys, "keys_over_chooser")
    road.click_in_frame(KEY_FRAME, KEY_EXIT)

    def stage():
        road.menu("alt+b", "d")
        road.click_in_frame(STAGE_FRAME, stage_option(0))
    covered(stage, "stage_over_chooser")
    road.key("Escape")  # İptal of the stage frame
    check_caption(road, caption, "Esc on the stage frame")

    road.menu("alt+s", "n")
    choose_exam(road, "7", "exam_7_chosen_again")


def report_panel_letters(road):
    """Alt+B and Alt+S of the TEVO report panel, whose letters the locked
    "&Bilgi" and "&Sınav" menus share: each opens its list (Esc on the export
    prompt first), and Alt+K closes the panel."""
    road.menu("alt+r", "k")
    for letter, name in (("alt+b", "sciences_list"), ("alt+s", "name_list")):
        before = road.windows(".+")
        road.escape_on(EXPORT, lambda: road.key(letter), f"{name}_export_esc", before)
        preview = road.new_window(before, f"the preview of {letter}")
        road.shot(name)
        road.x.run(["xdotool", "windowclose", str(preview)], check=False)
        road.gone(preview, "the preview")
        road.x.run(["xdotool", "windowactivate", "--sync", str(road.main)], check=False)
    road.key("alt+k")
    road.goes_on("Kapat of the report panel")


def centre(road, wid):
    geometry = road.x.run(["xdotool", "getwindowgeometry", str(wid)]).stdout
    x, y = map(int, re.search(r"Position: (\d+),(\d+)", geometry).groups())
    w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", geometry).groups())
    return x + w // 2, y + h // 2


def hayir_then_esc(road, window, places, file_name):
    """A write-back that fails (a folder in the reader file's place): Çıkış
    from a sheet box, Tamam on the failure, Hayır on the question whether to
    close without the file. The question stands over the review, the focus
    comes back to it, and the next Esc, in the box, ends nothing. The folder
    goes again, so that the next Çıkış writes the file."""
    reader_file = os.path.join(road.folder, file_name)
    os.remove(reader_file)
    os.mkdir(reader_file)
    road.x.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
    road.click_in_window(window, places["boxes"][0])
    road.click_in_window(window, places["exit"])
    failed = road.window(ASKING)
    road.shot("write_back_failed")
    road.key("Return")
    road.gone(failed, "the failure's message")
    question = road.window(ASKING)
    road.shot("leave_question")
    (qx, qy), (rx, ry) = centre(road, question), centre(road, window)
    check(abs(qx - rx) < 40 and abs(qy - ry) < 40,
          f"the question at {qx},{qy} stands over the review at {rx},{ry}")
    road.key("alt+h")
    road.gone(question, "the question")
    wait_for(lambda: road.x.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
             == str(window), "the focus back in the review")
    road.key("Escape")
    road.goes_on("Esc after Hayır")
    road.shot("after_hayir_esc")
    check(window in road.windows(LUMORA_REVIEW), "the review stays after Hayır and Esc")
    check(not road.windows(ASKING), "Esc in the box asks nothing")
    os.rmdir(reader_file)


def folder_files(folder):
    """Every file of the program folder with its bytes and its time of change,
    but for the running program's own log."""
    state = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name != "program.log" and os.path.isfile(path):
            state[name] = (read(folder, name), os.stat(path).st_mtime_ns)
    return state


def second_copy_refused(road):
    """A second sinav started on the folder while the first runs: it says so
    in its own message box, ends after its OK with nothing opened or written,
    and the first copy goes on."""
    before = folder_files(road.folder)
    env = dict(road.x.env, QT_QPA_PLATFORM="xcb", LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
    with tempfile.TemporaryFile() as log:
        second = subprocess.Popen([os.path.join(road.folder, "sinav")], cwd=road.folder,
                                  env=env, stdout=log, stderr=log)
        try:
            def its_windows(title):
                out = road.x.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                  str(second.pid), "--name", title], check=False)
                return [int(w) for w in out.stdout.split()]
            message = wait_for(lambda: its_windows(ASKING) or second.poll() is not None,
                               "the second copy's message")
            check(second.poll() is None, "the second copy shows its message before it ends")
            road.x.run(["xdotool", "windowactivate", "--sync", str(message[-1])], check=False)
            road.shot("second_copy_message")
            check(folder_files(road.folder) == before,
                  "the second copy has changed no file while its message is shown")
            check(not its_windows(r"Sınav no"), "the second copy shows no main window")
            road.key("Return")
            code = second.wait(CEILING)
        finally:
            if second.poll() is None:
                second.kill()
                second.wait()
    check(code == 0, f"the second copy ends by itself after its OK (code {code})")
    check(folder_files(road.folder) == before, "the second copy leaves every file as it was")
    road.running("the second copy")
    road.x.run(["xdotool", "windowactivate", "--sync", str(road.main)], check=False)


def begin(road, file_name, lines):
    """The road's reader file in its folder, and the program started."""
    with open(os.path.join(road.folder, file_name), "wb") as f:
        f.write(b"".join(lines))
    road.start()
    road.shot("start")
    return road


def tevo_road(display, folder, shots, results):
    road = begin(Road(display, folder, shots, "tevo"), "YOL.dat",
                 [tevo_line(*sheet) for sheet in TEVO_SHEETS])
    choose_exam(road, "7", "exam_chosen")

    # Messages and prompts on the way: Esc closes each, the program goes on.
    road.escape_on(ASKING, lambda: road.menu("alt+s", "b"), "gensab_message_esc")
    road.escape_on(ASKING, lambda: road.menu("alt+s", "v"), "delete_prompt_esc")

    # Constants: Esc is Çıkış; then the defaults, a date and an institution.
    road.escape_on(CONSTANTS, lambda: road.menu("alt+b", "s"), "constants_esc")
    road.menu("alt+b", "s")
    constants = road.window(CONSTANTS)
    road.key("alt+v")
    road.click_in_window(constants, constants_box(1, 1455))
    road.replace_text("12.03.2024")
    road.click_in_window(constants, constants_box(2, 3480))
    road.replace_text("kurs")
    road.shot("constants")
    road.key("Return")  # Kaydet, the window's default button
    road.gone(constants, "the constants window")
    road.running("Kaydet of the constants")

    # Keys of booklet A: Enter in every box first, which does nothing.
    road.menu("alt+b", "c")
    for box in (0, 2, 1, 3):
        road.click_in_frame(KEY_FRAME, KEY_BOXES[box])
        road.key("Return")
    road.goes_on("Enter in the key boxes")
    for box in (0, 2, 1, 3):
        road.click_in_frame(KEY_FRAME, KEY_BOXES[box])
        road.replace_text("a" * 60)
    road.shot("keys")
    road.click_in_frame(KEY_FRAME, KEY_SAVE)
    road.click_in_frame(KEY_FRAME, KEY_EXIT)
    road.running("the key screen")

    reader_program(road, "TEVO.dat")
    enter_under_covering_frames(road)

    # Kontrol: Esc on its prompt, then the review of YOL.
    road.escape_on(ASKING, lambda: road.menu("alt+b", "k"), "kontrol_prompt_esc")
    road.menu("alt+b", "k")
    road.answer(ASKING, "YOL", "kontrol_prompt")
    second_copy_refused(road)
    review = TEVO_REVIEW
    correct_first_sheet(road, lambda place: road.click_in_frame(REVIEW_FRAME, place), review)
    road.escape_on(GRID, lambda: road.click_in_frame(REVIEW_FRAME, review["grid"]), "grid_esc")
    # Esc in a sheet box ends the program, the stored correction written back.
    road.click_in_frame(REVIEW_FRAME, review["boxes"][1])
    road.key("Escape")
    road.ended("Esc in a sheet box")
    expected = [tevo_line("AYSE DEMİR", *TEVO_SHEETS[0][1:])] + [tevo_line(*s) for s in TEVO_SHEETS[1:]]
    check(read(folder, "YOL.dat") == b"".join(expected),
          "YOL.dat holds the correction after Esc in a sheet box")

    # A second run: the review again, a correction, Çıkış writes it back.
    road.start()
    road.shot("restart")
    choose_exam(road, "7", "exam_chosen_again")
    road.menu("alt+b", "k")
    road.answer(ASKING, "YOL", "kontrol_again")
    road.click_in_frame(REVIEW_FRAME, review["boxes"][1])
    road.replace_text("11111111112")
    road.click_in_frame(REVIEW_FRAME, review["save"])
    road.shot("review_second_correction")
    road.click_in_frame(REVIEW_FRAME, review["exit"])
    road.running("Çıkış of the review")
    expected[0] = tevo_line("AYSE DEMİR", "11111111112", *TEVO_SHEETS[0][2:])
    wait_for(lambda: read(folder, "YOL.dat") == b"".join(expected), "the write-back of Çıkış")

    # Evaluation: Esc on the file prompt, then stage 0 and stage 2.
    def evaluate(stage):
        road.menu("alt+b", "d")
        road.click_in_frame(STAGE_FRAME, stage_option(stage))
        road.click_in_frame(STAGE_FRAME, STAGE_ACCEPT)
    road.escape_on(ASKING, lambda: evaluate(0), "evaluation_prompt_esc")
    for stage in (0, 2):
        evaluate(stage)
        road.answer(ASKING, "YOL", f"evaluation_stage_{stage}")
        road.running(f"the evaluation stage {stage}")

    # Karne ve Listeler: Liste, exported as PDF and as XLSX.
    list_exports(road, True, os.path.join(results, "tevo_liste"))
    report_panel_letters(road)

    # İpucu: Esc leaves it open, Alt+T closes it.
    road.menu("alt+s", "p")
    tips = road.window(TIPS)
    road.key("Escape")
    road.shot("tips_after_esc")
    check(tips in road.windows(TIPS), "Esc leaves the tips window open")
    road.key("alt+t")
    road.gone(tips, "the tips window")

    # Dosya Düzenleme, then Çıkış.
    road.menu("alt+s", "z")
    road.shot("compacted")
    road.menu("alt+s", "k")
    road.ended("Çıkış")
    return road.shot_names


def lumora_road(display, folder, shots, results):
    road = begin(Road(display, folder, shots, "lum"), "LUMYOL.dat",
                 [lumora_line(*sheet) for sheet in LUMORA_SHEETS])
    road.menu("alt+s", "l")
    road.main = road.window(LUMORA_MAIN)
    road.menu("alt+s", "n")
    choose_exam(road, "5", "exam_chosen")

    road.escape_on(CONSTANTS, lambda: road.menu("alt+b", "s"), "constants_esc")
    road.menu("alt+b", "s")
    constants = road.window(CONSTANTS)
    for row, width, text in ((1, 1455, "12.03.2024"), (2, 3480, "kurs"), (3, 735, "0"),
                             (4, 1455, "mat"), (5, 735, "10"), (6, 1455, "2,5")):
        road.click_in_window(constants, constants_box(row, width))
        road.replace_text(text)
    road.shot("constants")
    road.key("Return")
    road.gone(constants, "the constants window")

    road.menu("alt+b", "c")
    for box in LUMORA_KEY_BOXES.values():
        road.click_in_frame(KEY_FRAME, box)
        road.key("Return")
    road.goes_on("Enter in the key boxes")
    road.click_in_frame(KEY_FRAME, LUMORA_KEY_BOXES[10])
    road.replace_text(LUMORA_KEY.lower())
    road.shot("keys")
    road.click_in_frame(KEY_FRAME, KEY_SAVE)
    road.click_in_frame(KEY_FRAME, KEY_EXIT)

    reader_program(road, "LUM.dat")
    check(not os.path.exists(os.path.join(folder, "TEVO.dat")),
          "the reader program started in the Lumora mode leaves TEVO.dat alone")

    # Kontrol: Esc on its prompt, then the review window of LUMYOL.
    road.escape_on(ASKING, lambda: road.menu("alt+b", "k"), "kontrol_prompt_esc")
    check(not road.windows(LUMORA_REVIEW), "Esc on the prompt leaves no review window")
    road.menu("alt+b", "k")
    road.answer(ASKING, "LUMYOL", "kontrol_prompt")
    window = road.window(LUMORA_REVIEW)
    places = LUMORA_REVIEW_PLACES
    correct_first_sheet(road, lambda place: road.click_in_window(window, place), places)
    hayir_then_esc(road, window, places, "LUMYOL.dat")
    road.x.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
    road.click_in_window(window, places["exit"])
    road.gone(window, "the review")
    road.running("Çıkış of the review")
    expected = [lumora_line("AYSE DEMİR", *LUMORA_SHEETS[0][1:])] + [lumora_line(*LUMORA_SHEETS[1])]
    check(read(folder, "LUMYOL.dat") == b"".join(expected), "LUMYOL.dat holds the correction")

    # Evaluation twice: the second asks before it overwrites; Esc is İptal.
    road.menu("alt+b", "d")
    road.answer(ASKING, "LUMYOL", "evaluation")
    road.menu("alt+b", "d")
    road.answer(ASKING, "LUMYOL", "evaluation_again")
    road.escape_on(ASKING, lambda: None, "evaluated_before_esc")

    list_exports(road, False, os.path.join(results, "lum_liste"))

    road.menu("alt+s", "z")
    road.shot("compacted")
    road.menu("alt+s", "k")
    road.ended("Çıkış")
    return road.shot_names


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def check(condition, what):
    if not condition:
        raise Failure("not so: " + what)


def rows(database, query):
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    # The program's own Turkish order; these checks only compare for equality.
    connection.create_collation("TR", lambda a, b: (a > b) - (a < b))
    try:
        return connection.execute(query).fetchall()
    except sqlite3.Error as error:
        raise Failure(f"{database}: {query}: {error}")
    finally:
        connection.close()


def check_stored(tevo_folder, lum_folder, results):
    main = os.path.join(tevo_folder, "sinav.mdb")
    (constants,) = rows(main, "SELECT s_no, tarih, der_adi, turss FROM sabit WHERE s_no = '7'")
    check(constants[2] == "KURS", f"the TEVO constants row {constants}")
    (key,) = rows(main, "SELECT sozel_a FROM cevap WHERE s_no = '7'")
    check(key[0] == "A" * 120, f"the TEVO key {key}")
    scored = rows(main, "SELECT E_Adi, E_Grno, E_GYD, E_EBD, der_TEV FROM arv7 ORDER BY der_TEV")
    check([r[0].strip() for r in scored] == ["AYSE DEMİR", "CEM ONAT", "BORA KAYA"],
          f"the TEVO ranks {scored}")
    check(scored[0][1].strip() == "11111111112", f"the corrected number {scored[0]}")
    check(scored[0][2] == 60 and scored[0][3] == 120, f"the first sheet's counts {scored[0]}")

    course = os.path.join(lum_folder, "lum.mdb")
    scored = rows(course, "SELECT E_Adi, E_SD, E_SY, der_sos FROM arv5 ORDER BY der_sos")
    check([(r[0].strip(), r[1], r[2], r[3]) for r in scored] ==
          [("AYSE DEMİR", 10, 0, 1), ("BORA", 6, 4, 2)], f"the Lumora results {scored}")

    for name in ("tevo_liste", "lum_liste"):
        pdf = read(results, name + ".pdf")
        check(pdf.startswith(b"%PDF-") and b"%%EOF" in pdf[-64:], f"{name}.pdf is a whole PDF")
        with zipfile.ZipFile(os.path.join(results, name + ".xlsx")) as sheet:
            text = "".join(sheet.read(entry).decode() for entry in sheet.namelist()
                           if entry.startswith("xl/") and entry.endswith(".xml"))
        check("AYSE DEMİR" in text, f"{name}.xlsx lists the corrected name")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the built program folder")
    parser.add_argument("--shots", required=True, help="where the screenshots go")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    display = Display()
    shots = []
    try:
        with tempfile.TemporaryDirectory(prefix="road-") as work:
            folders = {}
            for mode in ("tevo", "lum"):
                folders[mode] = os.path.join(work, mode)
                shutil.copytree(args.program, folders[mode], symlinks=False)
                for stale in ("sinav.ini", "TEVO.dat", "LUM.dat"):
                    if os.path.exists(os.path.join(folders[mode], stale)):
                        os.remove(os.path.join(folders[mode], stale))
            results = os.path.join(work, "exports")
            os.makedirs(results)
            shots += tevo_road(display, folders["tevo"], args.shots, results)
            shots += lumora_road(display, folders["lum"], args.shots, results)
            check_stored(folders["tevo"], folders["lum"], results)
    except Failure as failure:
        road = Road.current
        if road is not None:
            road.shot("failed")
            shots += road.shot_names[-1:]
        print("road test failed:", failure, file=sys.stderr)
        print("screenshots:", " ".join(shots), file=sys.stderr)
        return 1
    finally:
        if Road.current is not None and Road.current.program is not None:
            if Road.current.program.poll() is None:
                Road.current.program.kill()
                Road.current.program.wait()
        display.close()
    print("screenshots:", " ".join(shots))
    return 0


if __name__ == "__main__":
    sys.exit(main())
